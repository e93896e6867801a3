#include "core/g8/G8_NumberLetter.h"

#include <cstdlib>

#include "core/g8/G8Card.h"
#include "data/GameData.h"
#include "engine/base/Create.h"
#include "util/GameLog.h"

namespace {

bool s_seedPinned = false;
long s_pinnedSeed = 0;

}  // namespace

G8_NumberLetter* G8_NumberLetter::create(std::shared_ptr<const G8_Data> data) { return engine::create<G8_NumberLetter>(data); }

G8_NumberLetter::~G8_NumberLetter() = default;

bool G8_NumberLetter::init(std::shared_ptr<const G8_Data> data) {
    if (!data) {
        GAME_LOG("no level record");
        return false;
    }
    m_data = data;
    return initCardLevel(data.get(), YesNoLevelValues{data->task, data->target, data->time});
}

void G8_NumberLetter::pinSeed(long seed) {
    s_seedPinned = true;
    s_pinnedSeed = seed;
}

void G8_NumberLetter::unpinSeed() { s_seedPinned = false; }

shared::YesNoCard G8_NumberLetter::makeCard(int index) {
    if (index == 0 && s_seedPinned) {
        srand48(s_pinnedSeed);
    }
    return makeG8Card(*m_data, folder());
}

std::string G8_NumberLetter::bannerText() const { return "根据问题下方数字或字母判断是或否"; }
