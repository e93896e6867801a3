/*
 * Plays game 1 from dumps alone, turning what one moment shows into picks made at a later one. For
 * each task, playLevel has watchTask store the marked faces in a map keyed by rounded block
 * position. Once the cover and banner are up, it splits the blocks into right and wrong by looking
 * their positions up in that map. Then pickBlock taps the chosen positions and waitBoardGone holds
 * until no block is left. The order matters, because the covered blocks all show the same plain
 * image. One frame counter, passed by pointer, runs through every wait and is measured against a
 * single limit for the level.
 */
#include "tests/kit/bots/G1Bot.h"

#include <algorithm>
#include <cctype>
#include <cmath>

namespace g1bot {

using engine::DumpNode;

namespace {

// The index in this table is the face kind, and it is compared directly with the digit in the
// banner's image name, so the order must not change.
const char* const kFaces[7] = {"game1/green.png",      "game1/blue.png",    "game1/yuan.png",  "game1/sanjiao.png",
                               "game1/greenround.png", "game1/greenth.png", "game1/normal.png"};
// Index of normal.png in kFaces. It also stands for any block with no remembered face.
const int kPlain = 6;
// Frames between looks at the screen (a dump costs far more than a frame).
const int kLookPoll = 12;
const int kCoverPoll = 6;
const int kGonePoll = 12;
// Frames spent past the moment all faces are up, safely inside their 2.0 s.
const int kLookFrames = 110;

// The cast matters because isdigit is undefined for negative char values, which the bytes of
// non-ASCII captions can be. Refusing empty text keeps it away from std::stoi.
bool allDigits(const std::string& text) {
    return !text.empty() && std::all_of(text.begin(), text.end(),
                                        [](char c) { return std::isdigit(static_cast<unsigned char>(c)) != 0; });
}

// Gives the full-size reference for the width and height tests; 0 when there are no blocks.
float tallest(const std::vector<SeenBlock>& blocks) {
    float h = 0.f;
    for (const SeenBlock& b : blocks) {
        h = std::max(h, b.height);
    }
    return h;
}

// The result points into `blocks`, so it is valid only until that vector is changed or reassigned.
const SeenBlock* findCell(const std::vector<SeenBlock>& blocks, const std::pair<int, int>& key) {
    for (const SeenBlock& b : blocks) {
        if (cellKey(b) == key) {
            return &b;
        }
    }
    return nullptr;
}

}  // namespace

int faceOf(const std::string& image) {
    for (int k = 0; k < 7; ++k) {
        if (image == kFaces[k]) {
            return k;
        }
    }
    return -1;
}

// Rounding gives an exact map key despite small float differences: x of 104.6 and 105.3 both
// become 105.
std::pair<int, int> cellKey(const SeenBlock& block) {
    return {static_cast<int>(std::lround(block.x)), static_cast<int>(std::lround(block.y))};
}

std::vector<SeenBlock> readBlocks(const std::vector<DumpNode>& nodes) {
    std::vector<SeenBlock> blocks;
    for (const DumpNode& n : nodes) {
        if (n.type != "G1Block") {
            continue;
        }
        SeenBlock b;
        b.x = n.posX();
        b.y = n.posY();
        float box[4] = {0.f, 0.f, 0.f, 0.f};
        // A block without a box keeps size 0, so it counts as moving as soon as another block has
        // a size.
        if (n.box(box)) {
            b.width = box[2];
            b.height = box[3];
        }
        b.image = n.image();
        blocks.push_back(b);
    }
    return blocks;
}

int bannerKind(const std::vector<DumpNode>& nodes, int* opacity) {
    for (const DumpNode& n : nodes) {
        const std::string image = n.image();
        const std::string prefix = "game1/mission_";
        // The length test ensures there is a character after the prefix to read as the kind:
        // "game1/mission_3.png" gives 3.
        if (image.compare(0, prefix.size(), prefix) != 0 || image.size() < prefix.size() + 1) {
            continue;
        }
        if (opacity) {
            *opacity = n.opacity();
        }
        return image[prefix.size()] - '0';
    }
    return -1;
}

int remainCount(const std::vector<DumpNode>& nodes) {
    bool afterCaption = false;
    for (const DumpNode& n : nodes) {
        if (!n.has("text")) {
            continue;
        }
        if (n.text() == "剩余方块数: ") {
            afterCaption = true;
            continue;
        }
        // Numbers listed before the caption are skipped; the first all-digit text after it is the
        // count.
        if (afterCaption && allDigits(n.text())) {
            return std::stoi(n.text());
        }
    }
    return -1;
}

std::vector<std::string> taskIcons(const std::vector<DumpNode>& nodes) {
    std::vector<std::string> icons;
    for (const DumpNode& n : nodes) {
        const std::string image = n.image();
        if (image == "game1/noanswer.png" || image == "game1/answering.png" || image == "game1/answererror.png" ||
            image == "game1/scuess.png") {
            icons.push_back(image);
        }
    }
    return icons;
}

// Sizes are compared with the tallest block: at a full height of 100, a width of 98 is moving and
// 99.5 is not. An empty board gives false, so callers must check for blocks themselves.
bool boardMoving(const std::vector<SeenBlock>& blocks) {
    const float full = tallest(blocks);
    for (const SeenBlock& b : blocks) {
        if (b.width < 0.99f * full || b.height < 0.99f * full) {
            return true;
        }
    }
    return false;
}

bool watchTask(const BotDriver& driver, Memory& memory, TaskSeen& seen, int frameLimit, int* framesRun) {
    memory.clear();
    int waited = 0;
    auto advance = [&](int n) {
        driver.frames(n);
        waited += n;
        *framesRun += n;
    };
    // The faces turn over together; once none moves they are all shown: remember them.
    for (;;) {
        const std::vector<SeenBlock> blocks = readBlocks(driver.dump());
        int faces = 0;
        for (const SeenBlock& b : blocks) {
            const int face = faceOf(b.image);
            faces += face >= 0 && face != kPlain ? 1 : 0;
        }
        // At least one marked face is required, since a still board of plain blocks may just be
        // covered.
        if (faces > 0 && !boardMoving(blocks)) {
            for (const SeenBlock& b : blocks) {
                const int face = faceOf(b.image);
                if (face >= 0 && face != kPlain) {
                    memory[cellKey(b)] = face;
                }
            }
            seen.cells = static_cast<int>(blocks.size());
            break;
        }
        if (waited > frameLimit) {
            return false;
        }
        advance(kLookPoll);
    }
    // They stay up for 2.0 s; then the board is covered and the banner comes up.
    advance(kLookFrames);
    for (;;) {
        const std::vector<DumpNode> nodes = driver.dump();
        const std::vector<SeenBlock> blocks = readBlocks(nodes);
        const int kind = bannerKind(nodes);
        // The check for an empty board is needed because the loop below would leave `covered` true
        // with no blocks to test.
        bool covered = kind >= 0 && !blocks.empty() && !boardMoving(blocks);
        for (const SeenBlock& b : blocks) {
            covered = covered && faceOf(b.image) == kPlain;
        }
        if (covered) {
            // Picking opens on the state machine's next tick.
            seen.kind = kind;
            seen.remain = remainCount(nodes);
            break;
        }
        if (waited > frameLimit) {
            return false;
        }
        advance(kCoverPoll);
    }
    advance(2);
    for (const auto& entry : memory) {
        seen.faceCounts[entry.second] += 1;
    }
    return true;
}

bool pickBlock(const BotDriver& driver, const std::pair<int, int>& key, int* framesRun) {
    for (int attempt = 0; attempt < 30; ++attempt) {
        std::vector<SeenBlock> blocks = readBlocks(driver.dump());
        const SeenBlock* block = findCell(blocks, key);
        if (!block) {
            return false;
        }
        // Taken before the tap, so the width after it is compared with the size at rest.
        const float full = tallest(blocks);
        driver.tap(block->x, block->y);
        *framesRun += 2;
        blocks = readBlocks(driver.dump());
        block = findCell(blocks, key);
        // A narrower block proves the tap was taken. One that is missing here does not count, and
        // the next attempt returns false if it is still missing.
        if (block && block->width < 0.99f * full) {
            return true;
        }
        driver.frames(2);
        *framesRun += 2;
    }
    return false;
}

bool waitBoardGone(const BotDriver& driver, int frameLimit, int* framesRun) {
    // A limit of 30 looks at frames 0, 12 and 24. A negative limit, when the level's frames are
    // used up, fails without looking.
    for (int waited = 0; waited <= frameLimit; waited += kGonePoll) {
        if (readBlocks(driver.dump()).empty()) {
            return true;
        }
        driver.frames(kGonePoll);
        *framesRun += kGonePoll;
    }
    return false;
}

LevelPlay playLevel(const BotDriver& driver, const std::set<int>& wrongTasks, float timeLimit, int firstTask) {
    LevelPlay play;
    // At 60 frames a second, 300 seconds give 18000 frames for all tasks together; each wait gets
    // what is left.
    const int limit = static_cast<int>(timeLimit * 60.f);
    for (int task = firstTask; task < 7; ++task) {
        Memory memory;
        TaskSeen seen;
        if (!watchTask(driver, memory, seen, limit - play.framesRun, &play.framesRun)) {
            play.error = "task " + std::to_string(task + 1) + ": no board or banner in time";
            return play;
        }
        std::vector<std::pair<int, int>> right;
        std::vector<std::pair<int, int>> wrong;
        // This dump supplies only positions; the faces come from memory.
        for (const SeenBlock& b : readBlocks(driver.dump())) {
            const auto key = cellKey(b);
            const auto it = memory.find(key);
            const int face = it == memory.end() ? kPlain : it->second;
            (face == seen.kind ? right : wrong).push_back(key);
        }
        // The top bar says how many to pick; the board may hold more of the kind.
        if (seen.remain >= 0 && right.size() > static_cast<size_t>(seen.remain)) {
            // With six matches and a count of 4, the first four in dump order are kept. A count of
            // -1 keeps them all.
            right.resize(static_cast<size_t>(seen.remain));
        }
        seen.answeredWrong = wrongTasks.count(task) != 0;
        if (seen.answeredWrong) {
            if (wrong.empty()) {
                play.error = "task " + std::to_string(task + 1) + ": no wrong block to pick";
                return play;
            }
            // Replaces the whole list, so a task to be failed gets a single tap.
            right.assign(1, wrong.front());
        }
        for (const auto& key : right) {
            if (!pickBlock(driver, key, &play.framesRun)) {
                play.error = "task " + std::to_string(task + 1) + ": a pick was not taken";
                return play;
            }
        }
        // Without this wait the next watchTask could take blocks of the old board for the new one.
        if (!waitBoardGone(driver, limit - play.framesRun, &play.framesRun)) {
            play.error = "task " + std::to_string(task + 1) + ": the board did not clear";
            return play;
        }
        // Reached only when every pick was taken and the board left, so on an error `tasks` holds
        // just the finished ones.
        play.tasks.push_back(seen);
    }
    play.ok = true;
    return play;
}

}  // namespace g1bot
