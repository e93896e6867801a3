#include "WebHost.h"

#include "WebPage.h"

WebHost::WebHost(int gameId, const std::string& progressText, const std::string& dataDir)
    : m_gameId(gameId), m_standIn(dataDir, gameId) {
    if (!progressText.empty()) m_standIn.setProgressText(progressText);
}

bool WebHost::sendRequest(const std::string& userId, const std::string& gameId, const std::string& gate, int stars,
                          const std::string& extra) {
    const bool sent = m_standIn.sendRequest(userId, gameId, gate, stars, extra);
    // The page is where requests go: each one reaches it once, as a results line.
    for (const std::string& line : m_standIn.takeNewRequests()) web::page::resultLine(line);
    return sent;
}

bool WebHost::reply(const std::string& text, std::string& error) {
    // Taken before the reply, since afterwards an answered request no longer shows as pending.
    const bool wasPending = m_standIn.hasPendingRequest();
    const bool ok = m_standIn.reply(text, error);
    storeIfAnswered(wasPending);
    return ok;
}

void WebHost::update(float dt) {
    const bool wasPending = m_standIn.hasPendingRequest();
    m_standIn.update(dt);
    storeIfAnswered(wasPending);
}

void WebHost::storeIfAnswered(bool wasPending) {
    // Stores only on the change from pending to not pending, so idle updates write nothing.
    if (!wasPending || m_standIn.hasPendingRequest()) return;
    web::page::storeProgress(m_gameId, m_standIn.progressText());
}
