#pragma once
// A player for game 1 that only looks at the screen: it reads the faces from the dump while they
// are shown, remembers them by place, reads the mission from the banner's mark, and picks from
// memory with real taps. Tasks named in `wrongTasks` are answered with one wrong block.

#include <map>
#include <set>
#include <string>
#include <vector>

#include "engine/platform/DumpFormat.h"
#include "tests/kit/BotDriver.h"

namespace g1bot {

using mgtest::BotDriver;

// One block as the screen shows it.
struct SeenBlock {
    float x = 0.f;  // anchor (the cell's centre)
    float y = 0.f;
    float width = 0.f;
    float height = 0.f;
    std::string image;
};

// Face kind of a face image: 0..5 the marked kinds, 6 the plain face, -1 any other image.
int faceOf(const std::string& image);

// The blocks on the board, visible or not, in dump order.
std::vector<SeenBlock> readBlocks(const std::vector<engine::DumpNode>& nodes);

// The kind the mission banner asks for (its mark "game1/mission_K.png"), -1 without a banner.
// `opacity` receives the banner's displayed opacity.
int bannerKind(const std::vector<engine::DumpNode>& nodes, int* opacity = nullptr);

// The number on the top bar after "剩余方块数: ", -1 when it is not shown.
int remainCount(const std::vector<engine::DumpNode>& nodes);

// The seven task icons on the top bar, in order (their images).
std::vector<std::string> taskIcons(const std::vector<engine::DumpNode>& nodes);

// True while some block is turned (narrower than tall) or not yet at full size.
bool boardMoving(const std::vector<SeenBlock>& blocks);

struct TaskSeen {
    int kind = -1;                  // the mission kind
    int remain = -1;                // the count to pick the top bar showed when picking opened
    int cells = 0;                  // blocks on the board
    std::map<int, int> faceCounts;  // faces remembered, by kind (plain blocks not counted)
    bool answeredWrong = false;
};

struct LevelPlay {
    bool ok = false;
    std::string error;
    std::vector<TaskSeen> tasks;
    int framesRun = 0;
};

// Remembered faces of the task in progress, by cell.
using Memory = std::map<std::pair<int, int>, int>;
std::pair<int, int> cellKey(const SeenBlock& block);

// Waits for the next task's faces, remembers them and waits until picking opens. Fills `seen`
// (kind, cells, face counts, remain). False on time-out (after `frameLimit` frames).
bool watchTask(const BotDriver& driver, Memory& memory, TaskSeen& seen, int frameLimit, int* framesRun);

// Taps the block at `key` and waits until it turns; false when it never did.
bool pickBlock(const BotDriver& driver, const std::pair<int, int>& key, int* framesRun);

// Waits until the board has left the screen.
bool waitBoardGone(const BotDriver& driver, int frameLimit, int* framesRun);

// Plays the tasks firstTask..6 of the level (the next one may still be on its way: countdown,
// clearing board). Task numbers in `wrongTasks` are 0-based.
LevelPlay playLevel(const BotDriver& driver, const std::set<int>& wrongTasks, float timeLimit = 300.f,
                    int firstTask = 0);

}  // namespace g1bot
