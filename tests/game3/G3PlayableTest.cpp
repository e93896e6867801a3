// G3Problems: the check that keeps a record game 3 cannot play off the screen. The ready panel
// shows its first reason; the content checker reports them all.

#include <gtest/gtest.h>

#include <memory>

#include "core/g3/G3Problems.h"
#include "data/GameData.h"

namespace {

struct RecordCase {
    const char* what;
    int mapnumber;
    int maptype;
    int task;
    int target;
    int colours;
    const char* shown;  // the panel's message ("" when the level can be played)
    size_t reasons;
};

const RecordCase kRecordCases[] = {
    {"a normal level", 3, 1, 12, 8, 7, "", 0},
    {"pass count equal to the cards", 3, 3, 12, 12, 2, "", 0},
    {"no level entry", 0, 1, 0, 0, 7, "本关数据缺失，无法开始", 1},
    {"no cards", 3, 1, 0, 0, 7, "本关数据缺失，无法开始", 1},
    {"one colour", 3, 1, 12, 8, 1, "颜色数据不足，无法开始", 1},
    {"unknown question kind", 3, 4, 12, 8, 7, "本关题目类型未知，无法开始", 1},
    {"pass count above the cards", 3, 1, 12, 13, 7, "本关目标超过题目数量，无法开始", 1},
    {"one colour and the pass count above the cards", 3, 1, 12, 13, 1, "颜色数据不足，无法开始", 2},
};

}  // namespace

TEST(G3Problems, RefusesRecordsThatCannotBePlayed) {
    for (const RecordCase& c : kRecordCases) {
        G3_Data record;
        record.mapnumber = c.mapnumber;
        record.maptype = c.maptype;
        record.time = 30;
        record.task = c.task;
        record.target = c.target;
        for (int i = 0; i < c.colours; ++i) {
            auto* unit = new G3_Data::_data();
            unit->name = "色" + std::to_string(i);
            unit->image = "color_black.png";
            record.units.push_back(unit);
        }
        const LevelProblems problems = G3Problems(&record);
        ASSERT_EQ(problems.size(), c.reasons) << c.what;
        if (!problems.empty()) {
            EXPECT_EQ(problems.front().shown, c.shown) << c.what;
            EXPECT_FALSE(problems.front().reason.empty()) << c.what;
        }
    }
    EXPECT_FALSE(G3Problems(nullptr).empty()) << "no record at all";
}
