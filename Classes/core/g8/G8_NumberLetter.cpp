/*
 * Supplies the shared yes/no card level with this game's record values, cards and banner, after
 * refusing records that cannot be played.
 */
#include "core/g8/G8_NumberLetter.h"

#include <cstdlib>

#include "core/g8/G8Card.h"
#include "core/g8/G8Problems.h"
#include "data/GameData.h"
#include "engine/base/Create.h"
#include "util/GameLog.h"

G8_NumberLetter* G8_NumberLetter::create(std::shared_ptr<const G8_Data> data, int gate) {
    return engine::create<G8_NumberLetter>(data, gate);
}

G8_NumberLetter::~G8_NumberLetter() = default;

bool G8_NumberLetter::init(std::shared_ptr<const G8_Data> data, int gate) {
    if (!playable(G8Problems(data.get()))) {
        return false;
    }
    // Stored before initCardLevel because makeCard dereferences it unchecked.
    m_data = data;
    return initCardLevel(data.get(), gate, YesNoLevelValues{data->task, data->target, data->time});
}

// The index is ignored: a card depends on the record and the draws, not its position.
shared::YesNoCard G8_NumberLetter::makeCard(int) { return makeG8Card(*m_data, folder()); }

std::string G8_NumberLetter::bannerText() const { return "根据问题下方数字或字母判断是或否"; }
