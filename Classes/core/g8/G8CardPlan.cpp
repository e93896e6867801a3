/*
 * Decides what a card shows from a stream of draws, starting with the answer and then choosing a
 * question and symbols that make this answer right. Each question kind fills a local plan and
 * copies it out at the end, so the caller's plan changes only on success. The order of the draws
 * is part of the behaviour: adding, dropping or swapping one changes this card and those after it.
 */
#include "core/g8/G8CardPlan.h"

#include <vector>

#include "data/GameData.h"

namespace g8 {

namespace {

using List = std::vector<std::string>;

long next(const Draw& draw) {
    const long d = draw();
    // Adding 1 before negating keeps the smallest long in range, where a plain minus would
    // overflow. So -1 becomes 0 and -7 becomes 6.
    return d < 0 ? -(d + 1) : d;  // a stray negative draw still indexes
}

const std::string& pick(const List& list, const Draw& draw) {
    // The list must not be empty, or the remainder would divide by zero; planCard checks all four
    // lists before its first draw. A draw of 11 on a list of 4 takes index 3.
    return list[static_cast<size_t>(next(draw) % static_cast<long>(list.size()))];
}

struct Lists {
    const List* letters = nullptr;
    const List* numbers = nullptr;
};

CardSpot spot(float x, float y) { return CardSpot{x, y}; }

}  // namespace

const char* questionText(Question q) {
    switch (q) {
    case Question::IsEven:
        return "这个数字是偶数吗";
    case Question::IsVowel:
        return "这个字母是元音吗";
    case Question::Odd:
        return "奇数?";
    case Question::Even:
        return "偶数?";
    case Question::Vowel:
        return "元音?";
    case Question::Consonant:
        return "辅音?";
    }
    return "";
}

bool asksAboutLetter(Question q) { return q == Question::IsVowel || q == Question::Vowel || q == Question::Consonant; }

const char* cardImage(int kind) { return kind == 1 ? "tip_bg0.png" : "tip_bg.png"; }

bool planCard(const G8_Data& record, const Draw& draw, CardPlan& plan) {
    // Every kind can reach all four lists, depending on its draws.
    if (record.odds.empty() || record.evens.empty() || record.vowels.empty() || record.consonants.empty() || !draw) {
        return false;
    }
    CardPlan out;
    out.answer = static_cast<unsigned char>(next(draw) % 2);
    const bool yes = out.answer == 1;
    // Serves kinds 1 and 2, where the letter follows the answer whatever is asked: a yes card
    // carries a vowel even under a number question.
    const List& vowelsIfYes = yes ? record.vowels : record.consonants;

    if (record.maptype == 1) {
        // Both questions hold for a vowel with an even number.
        const bool numberQuestion = next(draw) % 2 == 1;
        out.question = numberQuestion ? Question::IsEven : Question::IsVowel;
        // A number question stands in the upper half of the card and a letter question in the
        // lower, each with its text 0.2 of the height beneath it.
        out.questionAt = numberQuestion ? spot(0.5f, 0.9f) : spot(0.5f, 0.4f);
        out.textAt = numberQuestion ? spot(0.5f, 0.7f) : spot(0.5f, 0.2f);
        out.letter = pick(vowelsIfYes, draw);
        out.number = pick(yes ? record.evens : record.odds, draw);
        plan = out;
        return true;
    }

    if (record.maptype == 2) {
        // Draws of 4, 7, 5 and 3 give the answer no, the even question, the consonant at 5 modulo
        // its list's size and the odd number at 3 modulo its list's size.
        const long f = next(draw) % 3;
        const List* numbers = nullptr;
        if (f == 0) {
            out.question = Question::Odd;
            out.questionAt = spot(0.75f, 0.9f);
            out.textAt = spot(0.75f, 0.7f);
            numbers = yes ? &record.odds : &record.evens;
        } else if (f == 1) {
            out.question = Question::Even;
            out.questionAt = spot(0.25f, 0.9f);
            out.textAt = spot(0.25f, 0.7f);
            numbers = yes ? &record.evens : &record.odds;
        } else {
            out.question = Question::IsVowel;
            out.questionAt = spot(0.5f, 0.4f);
            out.textAt = spot(0.5f, 0.2f);
            // The number does not decide the answer; it is drawn as for the even question.
            numbers = yes ? &record.evens : &record.odds;
        }
        out.letter = pick(vowelsIfYes, draw);
        out.number = pick(*numbers, draw);
        plan = out;
        return true;
    }

    // Kind 3 and any unknown kind end up here. The symbol not asked about gets a coin of its own,
    // so it gives no hint of the answer, and a card takes five draws instead of four.
    const long f = next(draw) % 4;
    const List* letters = nullptr;
    switch (f) {
    case 0:
        out.question = Question::Odd;
        out.questionAt = spot(0.75f, 0.9f);
        out.textAt = spot(0.75f, 0.7f);
        break;
    case 1:
        out.question = Question::Even;
        out.questionAt = spot(0.25f, 0.9f);
        out.textAt = spot(0.25f, 0.7f);
        break;
    case 2:
        out.question = Question::Vowel;
        out.questionAt = spot(0.25f, 0.4f);
        out.textAt = spot(0.25f, 0.2f);
        letters = yes ? &record.vowels : &record.consonants;
        break;
    default:
        out.question = Question::Consonant;
        out.questionAt = spot(0.75f, 0.4f);
        out.textAt = spot(0.75f, 0.2f);
        letters = yes ? &record.consonants : &record.vowels;
        break;
    }
    // Still null only after the two number questions; the letter questions have set their list
    // from the answer.
    if (!letters) {
        // A number question: the letter list is a coin.
        letters = next(draw) % 2 == 1 ? &record.vowels : &record.consonants;
    }
    out.letter = pick(*letters, draw);
    const List* numbers = nullptr;
    if (f == 0) {
        numbers = yes ? &record.odds : &record.evens;
    } else if (f == 1) {
        numbers = yes ? &record.evens : &record.odds;
    } else {
        // A letter question: the number list is a coin, drawn after the letter.
        numbers = next(draw) % 2 == 1 ? &record.odds : &record.evens;
    }
    out.number = pick(*numbers, draw);
    plan = out;
    return true;
}

}  // namespace g8
