#pragma once
// Game 3, colour words: a stack of cards, each a colour word in a coloured font (kind 1), over a
// colour picture (kind 2) or over a second word (kind 3); the player answers yes or no. The stack,
// its clock and the end of the level are the shared yes/no card level's; game 3 gives its cards
// (G3Card), its banner and its images ("game3/").

#include <memory>
#include <string>

#include "core/shared/YesNoCardLevel.h"

class G3_Data;

class G3_ColorMixture : public YesNoCardLevel {
public:
    // The layer for `data` (shared with DataParse), autoreleased; null when G3Problems refuses it.
    static G3_ColorMixture* create(std::shared_ptr<const G3_Data> data, int gate);

    G3_ColorMixture() : YesNoCardLevel(3, "game3") {}
    ~G3_ColorMixture() override;

    using GameLayer::init;
    bool init(std::shared_ptr<const G3_Data> data, int gate);
    const char* typeName() const override { return "G3_ColorMixture"; }

protected:
    shared::YesNoCard makeCard(int index) override;
    std::string bannerText() const override;

private:
    std::shared_ptr<const G3_Data> m_data;
};
