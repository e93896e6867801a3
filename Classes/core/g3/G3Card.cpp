/*
 * Draws one colour-word card at random and fixes its yes/no answer along with the colours that
 * make that answer true. A meaning and a differing entry are drawn first, then the answer, and the
 * question kind decides which element carries it. Since all draws share one sequence, their number
 * and order determine which cards a given seed produces.
 */
#include "core/g3/G3Card.h"

#include <cstdlib>
#include <string>

#include "data/GameData.h"
#include "engine/scene/Label.h"
#include "engine/scene/Sprite.h"
#include "util/Function.h"
#include "util/GameLog.h"

using namespace engine;

namespace {

long draw() { return lrand48(); }

Color3B colorOf(const G3_Data::_data& c) {
    return Color3B(static_cast<uint8_t>(c.r & 0xff), static_cast<uint8_t>(c.g & 0xff),
                   static_cast<uint8_t>(c.b & 0xff));
}

}  // namespace

G3Card makeG3Card(const G3_Data& data) {
    G3Card card;
    const int n = static_cast<int>(data.units.size());
    if (n < 2) {
        GAME_LOG("fewer than two colours");
        return card;
    }
    const int kind = data.maptype;
    Sprite* sprite = Sprite::create(kind == 1 ? "game3/tip_bg0.png" : "game3/tip_bg.png");
    if (!sprite) {
        GAME_LOG("card image missing");
        return card;
    }
    card.sprite = sprite;
    const Size size = sprite->getContentSize();
    const float w = size.width;
    const float h = size.height;
    // Kinds 2 and 3 raise the word to leave room for a picture or second word at 0.3 of the
    // height.
    const Vec2 wordAt = kind == 1 ? Vec2(0.5f * w, 0.5f * h) : Vec2(0.5f * w, 0.67f * h);

    const int meaningIndex = static_cast<int>(draw() % n);
    const G3_Data::_data& meaning = *data.units[meaningIndex];
    Label* word = CREATE_LB(sprite, meaning.name, 80, wordAt, "Thonburi");

    int otherIndex = 0;
    long t = 0;
    // Repeats until the index differs from the meaning's, which needs at least two entries. Each
    // pass also redraws t, so a rejected index uses up two draws. With n = 7 and t = 16, the free
    // pick is entry 2, which may match either of the others.
    do {
        otherIndex = static_cast<int>(draw() % n);
        t = draw();
    } while (otherIndex == meaningIndex);
    const G3_Data::_data& other = *data.units[otherIndex];
    const G3_Data::_data& any = *data.units[static_cast<int>(t % n)];

    const Color3B grey(136, 136, 136);
    if (Label* top = CREATE_LB(sprite, "意思", 26, Vec2(0.5f * w, 0.9f * h), "Thonburi")) {
        top->setTextColor(grey);
    }
    if (Label* bottom =
            CREATE_LB(sprite, kind == 2 ? "图片颜色" : "字体颜色", 26, Vec2(0.5f * w, 0.1f * h), "Thonburi")) {
        bottom->setTextColor(grey);
    }

    card.answer = static_cast<unsigned char>(draw() % 2);
    const Vec2 lowerAt(0.5f * w, 0.3f * h);
    Color3B wordColor = colorOf(meaning);
    // The word's own colour is a distraction here; the picture matches the meaning on a yes and
    // shows the other entry on a no.
    if (kind == 2) {
        wordColor = colorOf(any);
        const G3_Data::_data& shown = card.answer ? meaning : other;
        CREATE_SP(sprite, "game3/" + shown.image, lowerAt, 1.f);
    } else if (kind == 3) {
        wordColor = colorOf(any);
        // The lower word's font colour carries the answer. On a no its text is the free pick, so
        // it can still name the meaning.
        const G3_Data::_data& lowerText = card.answer ? meaning : any;
        const G3_Data::_data& lowerColor = card.answer ? meaning : other;
        if (Label* lower = CREATE_LB(sprite, lowerText.name, 80, lowerAt, "Thonburi")) {
            lower->setTextColor(colorOf(lowerColor));
        }
    } else if (!card.answer) {
        // Kind 1 has no lower element, so the word's own colour decides: its meaning's colour on a
        // yes, the other entry's on a no.
        wordColor = colorOf(other);
    }
    if (word) {
        word->setTextColor(wordColor);
    }
    return card;
}
