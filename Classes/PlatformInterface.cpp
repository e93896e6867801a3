/*
 * Carries messages both ways between the levels and the host app. A level's request goes through
 * LevelHost to BridgeHost, which adds the user id, and on to the installed channel; the reply
 * comes back through onResponse() to the registered delegate. The state is static, and the
 * delegate and channel pointers are not owned.
 */
#include "PlatformInterface.h"

#include "HostChannel.h"
#include "PlatformDelegate.h"
#include "core/frame/LevelHost.h"
#include "core/shell/MainScene.h"
#include "data/DataParse.h"
#include "util/GameLog.h"

std::string PlatformInterface::m_userid;
std::string PlatformInterface::m_response;
PlatformDelegate* PlatformInterface::m_pDelegate = nullptr;
HostChannel* PlatformInterface::s_channel = nullptr;

namespace {

std::string orEmpty(const char* text) { return text ? std::string(text) : std::string(); }

// Levels sit below the bridge and reach it through LevelHost. This file is linked wherever a
// level exists (it defines PlatformDelegate's destructor), so the bridge is always installed.
class BridgeHost final : public LevelHost {
public:
    // Runs during static initialisation. LevelHost::s_current starts as a constant null, set
    // before the constructors of globals run, so it cannot overwrite this install whatever the
    // link order.
    BridgeHost() { LevelHost::install(this); }
    void setDelegate(PlatformDelegate* delegate) override { PlatformInterface::setDelegate(delegate); }
    void onRequest(const char* gameId, const char* gate, int stars, const char* extra) override {
        PlatformInterface::onRequest(PlatformInterface::m_userid.c_str(), gameId, gate, stars, extra);
    }
};

BridgeHost s_bridge;

}  // namespace

void PlatformInterface::onRequest(const char* userId, const char* gameId, const char* gate, int stars,
                                  const char* extra) {
    if (!s_channel || !s_channel->sendRequest(orEmpty(userId), orEmpty(gameId), orEmpty(gate), stars, orEmpty(extra))) {
        GAME_LOG(" not found onRequest");
    }
}

void PlatformInterface::onResponse(const char* reply) {
    GAME_LOG("onResponse");
    // Stored before the delegate is called, so its onResponse() can read the new text.
    m_response = orEmpty(reply);
    if (m_pDelegate) m_pDelegate->onResponse();
}

void PlatformInterface::setGameId(int gameId) { MainScene::s_gameId = gameId; }

void PlatformInterface::setGameData(const char* csv) {
    DataParse* data = DataParse::getInstance();
    data->init();
    data->init(csv ? csv : "");
}

void PlatformInterface::setDelegate(PlatformDelegate* delegate) { m_pDelegate = delegate; }

void PlatformInterface::setHostChannel(HostChannel* channel) { s_channel = channel; }

HostChannel* PlatformInterface::hostChannel() { return s_channel; }

void PlatformInterface::forgetDelegate(const PlatformDelegate* delegate) {
    // A layer destroyed late must not clear a newer layer's registration, hence the comparison.
    if (m_pDelegate == delegate) m_pDelegate = nullptr;
}

PlatformDelegate::~PlatformDelegate() { PlatformInterface::forgetDelegate(this); }
