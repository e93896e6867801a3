#pragma once
// What one card of game 8 shows, free of any node: the right answer, the question and where it
// stands, the letter and the number. The draws come in a fixed order per question kind:
//
//   kind 1:        answer, question (number or letter), letter, number
//   kind 2:        answer, question (odd, even, letter), letter, number
//   kind 3, other: answer, question (odd, even, vowel, consonant),
//                  [letter list coin when the question is about the number], letter,
//                  [number list coin when the question is about the letter], number
//
// For a yes card the symbol the question is about comes from the list the question holds for, for
// a no card from the other one; the symbol the question is not about does not decide the answer.

#include <functional>
#include <string>

class G8_Data;

namespace g8 {

// The six questions a card can ask, with the text it shows.
enum class Question {
    IsEven,    // kind 1: "这个数字是偶数吗"
    IsVowel,   // kinds 1 and 2: "这个字母是元音吗"
    Odd,       // kinds 2 and 3: "奇数?"
    Even,      // kinds 2 and 3: "偶数?"
    Vowel,     // kind 3: "元音?"
    Consonant  // kind 3: "辅音?"
};

const char* questionText(Question q);

// Whether the question asks about the letter (else the number).
bool asksAboutLetter(Question q);

// A place on the card as fractions of its width and height.
struct CardSpot {
    float x = 0.f;
    float y = 0.f;
};

struct CardPlan {
    unsigned char answer = 0;  // 1 when yes is right
    Question question = Question::IsEven;
    CardSpot questionAt;
    CardSpot textAt;
    std::string letter;
    std::string number;
    std::string text() const { return letter + number; }
};

// One non-negative draw per call (lrand48 in play, a script in tests).
using Draw = std::function<long()>;

// The card image of a question kind: "tip_bg0.png" for kind 1, "tip_bg.png" for every other.
const char* cardImage(int kind);

// Plans one card of `record` (its maptype and its four symbol lists). False, with `plan`
// untouched, when a list the card draws from is empty: nothing is drawn then.
bool planCard(const G8_Data& record, const Draw& draw, CardPlan& plan);

}  // namespace g8
