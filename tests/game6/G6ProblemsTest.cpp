// The playability check of a game 6 record: every reason listed, the first one for the panel.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "core/g6/G6Problems.h"
#include "data/GameData.h"

namespace {

// Builds the baseline that the cases edit: with seven tasks it must give no problems at all. It
// appends to listStep without clearing it, so the record passed in has to be fresh.
void fill(G6_Data& r, int tasks) {
    r.stage = 3;
    r.task = 5;
    r.target = 7;
    for (int i = 0; i < tasks; ++i) {
        auto* t = new G6_Data::_data();
        t->size = 5;
        t->bomb = 6;
        t->d_max = 6;
        r.listStep.push_back(t);
    }
}

}  // namespace

TEST(G6Problems, RefusesWhatPlayCannotUse) {
    struct Case {
        const char* name;
        std::function<void(G6_Data&)> edit;
        std::vector<std::string> shown;
    } cases[] = {
        {"a sound level", [](G6_Data&) {}, {}},
        {"no level entry", [](G6_Data& r) { r.stage = 0; }, {"本关数据缺失，无法开始"}},
        {"no tasks",
         [](G6_Data& r) {
             // The list holds raw pointers, so clear() alone would drop the tasks without freeing
             // them.
             for (auto* t : r.listStep) delete t;
             r.listStep.clear();
         },
         {"本关数据缺失，无法开始"}},
        {"six tasks",
         [](G6_Data& r) {
             delete r.listStep.back();
             r.listStep.pop_back();
         },
         {"本关任务数量不是7个，无法开始"}},
        {"board of one block", [](G6_Data& r) { r.listStep[1]->size = 1; }, {"本关第2个任务的棋盘大小有误，无法开始"}},
        {"board wider than the screen",
         [](G6_Data& r) { r.listStep[6]->size = 8; },
         {"本关第7个任务的棋盘大小有误，无法开始"}},
        {"largest board", [](G6_Data& r) { r.listStep[0]->size = 7; }, {}},
        {"path too short for a trace",
         [](G6_Data& r) { r.listStep[0]->d_max = 2; },
         {"本关第1个任务的路线太短，无法开始"}},
        {"negative bombs", [](G6_Data& r) { r.listStep[2]->bomb = -1; }, {"本关第3个任务的炸弹数量有误，无法开始"}},
        // As many bombs as fit are placed: playable.
        {"more bombs than blocks", [](G6_Data& r) { r.listStep[0]->bomb = 99; }, {}},
        {"a missing task",
         [](G6_Data& r) {
             // The slot is nulled, not erased, so the list still counts seven and the wrong-count
             // message stays out. Messages number tasks from one: index 4 is reported as task 5.
             delete r.listStep[4];
             r.listStep[4] = nullptr;
         },
         {"本关第5个任务数据缺失，无法开始"}},
        {"every reason listed",
         [](G6_Data& r) {
             // One task broken in two ways must give both messages, size before path length.
             r.listStep[0]->size = 0;
             r.listStep[0]->d_max = 0;
         },
         {"本关第1个任务的棋盘大小有误，无法开始", "本关第1个任务的路线太短，无法开始"}},
    };
    for (const Case& c : cases) {
        // A new record per case, because the edits delete and change tasks.
        G6_Data record;
        fill(record, 7);
        c.edit(record);
        std::vector<std::string> shown;
        for (const LevelProblem& p : G6Problems(&record)) {
            shown.push_back(p.shown);
            EXPECT_FALSE(p.reason.empty()) << c.name;
        }
        // Comparing whole vectors pins the number and order of the messages too, so an extra
        // problem fails the case.
        EXPECT_EQ(shown, c.shown) << c.name;
    }
    EXPECT_EQ(G6Problems(nullptr).size(), 1u);
}
