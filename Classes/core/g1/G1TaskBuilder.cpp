/*
 * Turns a level record's task into a plan: the kind to pick, how many, and a shuffled face for
 * every cell. buildG1Task() runs g1TaskProblem() first, and that check fills a trial board with
 * the same g1FaceList() that makes the real one, so both agree on what fits. Randomness comes in
 * through the caller's draw, and the same sequence of draws gives the same plan. The grid
 * functions stand apart and turn a face size and a board size into whole-number coordinates.
 */
#include "core/g1/G1TaskBuilder.h"

#include <algorithm>
#include <utility>

#include "engine/base/StringUtils.h"
#include "util/GameLog.h"

using engine::StringUtils::format;

namespace {

// The plain kind a combined kind's count is bounded by, besides green.
int partnerOf(G1Face kind) { return kind == G1_Data::GreenCircle ? G1_Data::Circle : G1_Data::Triangle; }

bool isCombined(int kind) { return kind == G1_Data::GreenCircle || kind == G1_Data::GreenTriangle; }

// Valid for the two combined kinds only, since partnerOf() answers Triangle for anything but
// GreenCircle.
int smallerCount(const G1_Data::_data& task, G1Face kind) {
    return std::min(task.mission[G1_Data::Green], task.mission[partnerOf(kind)]);
}

int countOf(const std::vector<G1Face>& faces, G1Face kind) {
    return static_cast<int>(std::count(faces.begin(), faces.end(), kind));
}

long nonNegative(long value) { return value < 0 ? -value : value; }

}  // namespace

const char* g1MissionText(G1Face kind) {
    switch (kind) {
    case G1_Data::Green:
        return "点击绿色的方块";
    case G1_Data::Blue:
        return "点击蓝色的方块";
    default:
        return "点击带有这些标志的方块";
    }
}

int g1CombinedCount(int smaller, long draw) {
    // Below 2 the draw has no range; one block is still a task.
    if (smaller < 2) {
        return 1;
    }
    // With smaller = 5 the draw mod 4 gives 0..3, so 1 to 4 blocks. The top value, smaller - 1, is
    // the bound g1TaskProblem() checks against the board; change both together.
    return 1 + static_cast<int>(nonNegative(draw) % (smaller - 1));
}

std::string g1TaskProblem(const G1_Data::_data& task) {
    if (task.units.size() < 4) {
        return "a task has fewer than four unit counts";
    }
    const int columns = task.size[0];
    const int rows = task.size[1];
    if (columns < 1 || rows < 1 || columns > kG1MaxSide || rows > kG1MaxSide) {
        return format("board %d x %d is outside 1..%d", columns, rows, kG1MaxSide);
    }
    const int cells = columns * rows;
    bool anyMission = false;
    for (int kind = 0; kind < 6; ++kind) {
        const int count = task.mission[kind];
        if (count <= 0) {
            continue;
        }
        anyMission = true;
        const G1Face face = static_cast<G1Face>(kind);
        // The most the draw can ask for; the board must hold that many.
        const int asked = isCombined(kind) ? std::max(1, smallerCount(task, face) - 1) : count;
        // Counting on a trial list catches units cut off by a small board. On 2 x 2 with 3 green
        // and 5 blue units, the list holds 3 green and 1 blue, so a mission for 2 blue is refused.
        const int onBoard = countOf(g1FaceList(cells, task.units, face, asked), face);
        if (asked > onBoard) {
            return format("mission kind %d asks for %d blocks, the board holds %d", kind, asked, onBoard);
        }
    }
    if (!anyMission) {
        return "a task has no mission kind";
    }
    return "";
}

std::vector<G1Face> g1FaceList(int cells, const std::vector<int>& units, G1Face missionColor, int mission) {
    std::vector<G1Face> faces;
    if (cells <= 0) {
        return faces;
    }
    faces.reserve(static_cast<size_t>(cells));
    int left[4] = {0, 0, 0, 0};
    for (size_t k = 0; k < 4 && k < units.size(); ++k) {
        left[k] = units[k];
    }
    int rem = mission;
    for (int cell = 0; cell < cells; ++cell) {
        // Combined blocks go in first so that the cell limit cannot cut them before the plain
        // kinds. Each one uses up a green unit and a unit of its mark; a count that drops below 0
        // simply yields no more blocks. For 6 cells, units 2,1,2,0 and one GreenCircle, the list
        // is GreenCircle, Green, Blue, Circle, Normal, Normal.
        if (missionColor == G1_Data::GreenCircle && rem > 0) {
            faces.push_back(G1_Data::GreenCircle);
            --rem;
            --left[G1_Data::Green];
            --left[G1_Data::Circle];
            continue;
        }
        if (missionColor == G1_Data::GreenTriangle && rem > 0) {
            faces.push_back(G1_Data::GreenTriangle);
            --rem;
            --left[G1_Data::Green];
            --left[G1_Data::Triangle];
            continue;
        }
        G1Face face = G1_Data::Normal;
        for (int k = 0; k < 4; ++k) {
            if (left[k] > 0) {
                face = static_cast<G1Face>(k);
                --left[k];
                break;
            }
        }
        faces.push_back(face);
    }
    return faces;
}

void g1ShufflePass(std::vector<G1Face>& faces, const G1Draw& draw) {
    for (size_t p = 1; p < faces.size(); ++p) {
        // The range includes p itself, so an entry may stay where it is. At p = 3 a draw of 10
        // gives 10 mod 4 = 2 and swaps entries 3 and 2. A pass takes one draw less than the list
        // has entries.
        const size_t j = static_cast<size_t>(nonNegative(draw()) % static_cast<long>(p + 1));
        std::swap(faces[p], faces[j]);
    }
}

std::string g1FacesText(const std::vector<G1Face>& faces) {
    std::string text;
    for (size_t i = 0; i < faces.size(); ++i) {
        if (i > 0) {
            text += ",";
        }
        text += std::to_string(static_cast<int>(faces[i]));
    }
    return text;
}

bool buildG1Task(const G1_Data::_data& task, const G1Draw& draw, G1TaskPlan& plan) {
    const std::string problem = g1TaskProblem(task);
    if (!problem.empty()) {
        GAME_LOG("task refused: " + problem);
        return false;
    }
    std::vector<std::pair<G1Face, int>> candidates;
    for (int kind = 0; kind < 6; ++kind) {
        if (task.mission[kind] > 0) {
            candidates.emplace_back(static_cast<G1Face>(kind), task.mission[kind]);
        }
    }
    // n is at least 1 here, because g1TaskProblem() refuses a task without a mission count above
    // 0; the modulo below relies on it.
    const long n = static_cast<long>(candidates.size());
    // These results are only logged, but the draws move the sequence on; dropping one would change
    // every later choice for the same seed. A plain mission on a 4 x 4 board takes 10 + 1 + 5 * 15
    // = 86 draws, a combined one 87.
    for (int i = 0; i < 10; ++i) {
        // Drawn outside the log line: the log may skip formatting its message.
        const int unused = static_cast<int>(nonNegative(draw()) % n);
        GAME_LOG(format("%d %d", i, unused));
    }
    const auto& chosen = candidates[static_cast<size_t>(nonNegative(draw()) % n)];
    plan.missionColor = chosen.first;
    plan.mission = chosen.second;
    // A combined kind's own mission count only makes it a candidate; the number to pick is drawn
    // from the green and mark counts.
    if (isCombined(plan.missionColor)) {
        plan.mission = g1CombinedCount(smallerCount(task, plan.missionColor), draw());
    }
    GAME_LOG(format("m_mission : %d", plan.mission));

    plan.columns = task.size[0];
    plan.rows = task.size[1];
    plan.faces = g1FaceList(plan.columns * plan.rows, task.units, plan.missionColor, plan.mission);
    int made[7] = {0, 0, 0, 0, 0, 0, 0};
    for (G1Face face : plan.faces) {
        made[face] += 1;
    }
    GAME_LOG(format("创建结果 : %d %d %d %d %d %d", made[0], made[1], made[2], made[3], made[4], made[5]));
    for (int pass = 0; pass < 5; ++pass) {
        g1ShufflePass(plan.faces, draw);
        GAME_LOG(" 打散结果 : " + g1FacesText(plan.faces));
    }
    return true;
}

int g1FirstCoord(int centre, int pitch, int count) {
    if (count % 2 == 1) {
        return static_cast<int>(static_cast<float>(centre) -
                                static_cast<float>(pitch) * static_cast<float>((count - 1) / 2));
    }
    // An even count has no middle cell, so the centre falls in the gap between two. For centre
    // 375, pitch 110 and 4 cells the first is 375 - 55 - 110 = 210, giving 210, 320, 430, 540;
    // with 3 cells it is 265.
    return static_cast<int>(static_cast<float>(centre) - 0.5f * static_cast<float>(pitch) -
                            static_cast<float>(pitch) * static_cast<float>(count / 2 - 1));
}

G1Grid g1Grid(float faceWidth, float faceHeight, int columns, int rows) {
    G1Grid grid;
    grid.pitchX = static_cast<int>(faceWidth + 10.f);
    grid.pitchY = static_cast<int>(faceHeight + 10.f);
    grid.x0 = g1FirstCoord(375, grid.pitchX, columns);
    grid.y0 = g1FirstCoord(667, grid.pitchY, rows);
    return grid;
}
