/*
 * Supplies the shared yes/no card level with colour-word cards: init refuses a record that cannot
 * be played and passes its task, target and time to the base, while makeCard and bannerText read
 * the same record.
 */
#include "core/g3/G3_ColorMixture.h"

#include "core/g3/G3Card.h"
#include "core/g3/G3Problems.h"
#include "data/GameData.h"
#include "engine/base/Create.h"
#include "util/GameLog.h"

G3_ColorMixture* G3_ColorMixture::create(std::shared_ptr<const G3_Data> data, int gate) {
    return engine::create<G3_ColorMixture>(data, gate);
}

G3_ColorMixture::~G3_ColorMixture() = default;

bool G3_ColorMixture::init(std::shared_ptr<const G3_Data> data, int gate) {
    if (!playable(G3Problems(data.get()))) {
        return false;
    }
    // Kept before initCardLevel runs, because makeCard and bannerText dereference m_data without a
    // check.
    m_data = data;
    return initCardLevel(data.get(), gate, YesNoLevelValues{data->task, data->target, data->time});
}

shared::YesNoCard G3_ColorMixture::makeCard(int) {
    const G3Card card = makeG3Card(*m_data);
    return shared::YesNoCard{card.sprite, card.answer};
}

std::string G3_ColorMixture::bannerText() const {
    switch (m_data->maptype) {
    case 1:
        return "词的意思和字体颜色一致吗？";
    case 2:
        return "这个词的意思和下面颜色一致吗？";
    default:
        return "最上面的词的意思和最下面的字体颜色一致吗？";
    }
}
