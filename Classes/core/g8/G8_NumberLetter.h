#pragma once
// Game 8, numbers and letters: the yes/no card stack of game 3 with cards that show a letter
// followed by a number and ask whether the number is odd or even, or the letter a vowel or a
// consonant. Everything but the cards, the banner and the images ("game8/") is the stack's.

#include <memory>
#include <string>

#include "core/shared/YesNoCardLevel.h"

class G8_Data;

class G8_NumberLetter : public YesNoCardLevel {
public:
    // The layer for `data` (shared with DataParse), autoreleased; null when G8Problems refuses it.
    static G8_NumberLetter* create(std::shared_ptr<const G8_Data> data, int gate);

    G8_NumberLetter() : YesNoCardLevel(8, "game8") {}
    ~G8_NumberLetter() override;

    using GameLayer::init;
    bool init(std::shared_ptr<const G8_Data> data, int gate);
    const char* typeName() const override { return "G8_NumberLetter"; }

protected:
    shared::YesNoCard makeCard(int index) override;
    std::string bannerText() const override;

private:
    std::shared_ptr<const G8_Data> m_data;
};
