// The check that keeps a record game 3 cannot play off the screen.

#include <gtest/gtest.h>

#include <memory>

#include "core/g3/G3_ColorMixture.h"
#include "data/DataParse.h"
#include "data/GameData.h"

namespace {

struct RecordCase {
    const char* what;
    int mapnumber;
    int task;
    int target;
    int colours;
    bool playable;
};

const RecordCase kRecordCases[] = {
    {"a normal level", 3, 12, 8, 7, true},
    {"pass count equal to the cards", 3, 12, 12, 2, true},
    {"no level entry", 0, 0, 0, 7, false},
    {"no cards", 3, 0, 0, 7, false},
    {"one colour", 3, 12, 8, 1, false},
    {"pass count above the cards", 3, 12, 13, 7, false},
};

}  // namespace

TEST(G3Playable, RefusesRecordsThatCannotBePlayed) {
    DataParse* data = DataParse::getInstance();
    G3_Data* saved = data->m_g3Data;
    for (const RecordCase& c : kRecordCases) {
        auto record = std::make_unique<G3_Data>();
        record->mapnumber = c.mapnumber;
        record->maptype = 1;
        record->time = 30;
        record->task = c.task;
        record->target = c.target;
        for (int i = 0; i < c.colours; ++i) {
            auto* unit = new G3_Data::_data();
            unit->name = "色" + std::to_string(i);
            unit->image = "color_black.png";
            record->units.push_back(unit);
        }
        data->m_g3Data = record.get();
        const std::string message = checkColorMixturePlayable(*data);
        EXPECT_EQ(message.empty(), c.playable) << c.what << ": " << message;
    }
    data->m_g3Data = nullptr;
    EXPECT_FALSE(checkColorMixturePlayable(*data).empty()) << "no record at all";
    data->m_g3Data = saved;
}
