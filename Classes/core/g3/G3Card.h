#pragma once
// One card of game 3's stack: the colour word, its captions, and (kinds 2 and 3) the picture or
// the second word, coloured so that the right answer is yes or no at random.

namespace engine {
class Sprite;
}
class G3_Data;

struct G3Card {
    engine::Sprite* sprite = nullptr;  // autoreleased, not yet added anywhere
    unsigned char answer = 0;          // 1 when the right answer is yes
};

// Draws the card's colours from the process-wide lrand48 sequence. `data` must hold at least
// two colours. Returns a null sprite (and logs) when the card image is missing.
G3Card makeG3Card(const G3_Data& data);
