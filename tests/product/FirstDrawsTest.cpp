// The first board or question every game draws from a fixed seed, pinned as text. A gate must
// play the same on every phone: a processor, compiler or flag that changes how a draw turns into
// a board (char signedness, fused multiply-adds in the float formulas, a libm difference) fails
// here under the game's name, with the board it drew. Floats are written with nine significant
// digits, so a difference in the last bit shows.
//
// Each row seeds the C library's generator the way the game does (srand48 with the pinned seed)
// and asks the game's own generator for its first board; games 3, 6 and 10 build theirs as nodes,
// so the engine runs headless for every row. A row's expected text comes from the native x86-64
// build; the aarch64 build under emulation must give the same.
#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "core/g1/G1TaskBuilder.h"
#include "core/g10/G10Board.h"
#include "core/g10/G10Sprite.h"
#include "core/g2/G2Rules.h"
#include "core/g3/G3Card.h"
#include "core/g4/G4Draws.h"
#include "core/g4/G4Questions.h"
#include "core/g6/G6Block.h"
#include "core/g6/G6Board.h"
#include "core/g7/G7Question.h"
#include "core/g8/G8CardPlan.h"
#include "core/g9/G9MapBuilder.h"
#include "data/GameData.h"
#include "data/LevelReaders.h"
#include "engine/core/Director.h"
#include "engine/platform/SceneDump.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Sprite.h"
#include "tests/kit/GameHarness.h"

namespace {

// The draw play hands to the generators that take one.
long libcDraw() { return lrand48(); }

std::string num(float v) {
    char buf[32];
    std::snprintf(buf, sizeof buf, "%.9g", static_cast<double>(v));
    return buf;
}

std::string game1(long seed) {
    G1_Data::_data task;
    task.size[0] = 4;
    task.size[1] = 4;
    task.units = {3, 3, 2, 2};
    task.mission[G1_Data::Green] = 2;
    task.mission[G1_Data::Blue] = 2;
    task.mission[G1_Data::GreenCircle] = 3;
    srand48(seed);
    G1TaskPlan plan;
    if (!buildG1Task(task, libcDraw, plan)) return "task refused";
    return "mission " + std::to_string(plan.missionColor) + " x" + std::to_string(plan.mission) + " faces " +
           g1FacesText(plan.faces);
}

// Three balls of the first stage: their images, then (after the stage's reseed) where each
// appears and its heading, as play draws them.
std::string game2(long seed) {
    srand48(seed);
    std::string out;
    for (int i = 0; i < 3; ++i) {
        const long colour = lrand48();
        const long pattern = lrand48();
        out += g2::ballImage(colour, pattern).substr(6) + " ";
    }
    srand48(seed);
    for (int i = 0; i < 3; ++i) {
        float x = 0.f, y = 0.f;
        const float r = g2::unitDraw(lrand48());
        const float r2 = g2::unitDraw(lrand48());
        g2::spawnPoint(r, r2, 750.f, 1334.f, 86.f, 86.f, x, y);
        out += "(" + num(x) + "," + num(y) + " heading " + num(g2::headingOf(lrand48())) + ")";
    }
    return out;
}

// The card's words and pictures with their colours, as the dump shows them.
std::string game3(long seed, int kind) {
    G3_Data data;
    data.maptype = kind;
    const struct {
        int r, g, b;
        const char* name;
        const char* image;
    } colours[] = {{255, 0, 0, "红", "color_red.png"},
                   {0, 160, 0, "绿", "color_green.png"},
                   {0, 0, 255, "蓝", "color_blue.png"},
                   {255, 220, 0, "黄", "color_yellow.png"}};
    for (const auto& c : colours) {
        auto* unit = new G3_Data::_data;
        unit->r = c.r;
        unit->g = c.g;
        unit->b = c.b;
        unit->name = c.name;
        unit->image = c.image;
        data.units.push_back(unit);
    }
    srand48(seed);
    const G3Card card = makeG3Card(data);
    if (!card.sprite) return "no card";
    std::string out = "answer " + std::to_string(card.answer);
    for (const engine::DumpNode& node : engine::parseDump(engine::dumpScene(card.sprite))) {
        if (node.type == "Label") out += " " + node.get("text") + "/" + node.get("color");
        if (node.type == "Sprite" && node.get("image") != "game3/tip_bg.png" &&
            node.get("image") != "game3/tip_bg0.png")
            out += " " + node.get("image");
    }
    return out;
}

std::string disks(const g4::DiskList& list) {
    std::string out;
    for (const g4::Disk& d : list) out += (out.empty() ? "" : " ") + std::to_string(d.size) + d.color;
    return out;
}

// A question of each class: {class, disks, options, colours}.
std::string game4(long seed, int questionClass) {
    const g4::QuestionShape shapes[] = {{1, 5, 4, 5}, {2, 7, 4, 3}, {3, 7, 4, 3}};
    const g4::QuestionShape& shape = shapes[questionClass - 1];
    srand48(seed);
    g4::LibcDraws draws;
    g4::Question q;
    if (!g4::createQuestion(shape, draws, q)) return "stuck: " + q.stuck;
    std::string out = "stack " + disks(q.stack) + " | top " + disks(q.topView) + " | options";
    for (const g4::DiskList& option : q.options) out += " [" + disks(option) + "]";
    return out + " | correct " + std::to_string(q.correct);
}

// The loader's one draw: where the level's window of boards starts.
std::string game5(long seed) {
    srand48(seed);
    const long long start = lrand48() % 360;
    return "start " + std::to_string(start) + " window " + std::to_string(readers::game5WindowIndex(start, 7));
}

// The board column by column: '.' empty, 'P' path, 'B' bomb.
std::string game6(long seed) {
    G6_Data::_data task;
    task.size = 6;
    task.bomb = 9;
    task.d_max = 10;
    srand48(seed);
    G6Board* board = G6Board::create(task, false);
    if (!board) return "no board";
    engine::Director::getInstance()->getRunningScene()->addChild(board, 100);
    board->layPath();
    std::string out;
    for (const G6Block* block : board->blocks()) {
        out += block->kind == G6_Data::Bomb ? 'B' : block->kind == G6_Data::Path ? 'P' : '.';
    }
    board->removeFromParent();
    return out;
}

// Target, distractors, start points and places, in the order the desk draws them.
std::string game7(long seed, int mapType) {
    srand48(seed);
    g7::QuestionPlan plan;
    if (!g7::drawQuestion(mapType, 7, 3, plan)) return "no question";
    const int count = 1 + static_cast<int>(plan.distractors.size());
    std::string out = plan.target.imageName() + " spin " + std::to_string(plan.target.rotation) + " |";
    for (const g7::DistractorKind& kind : plan.kinds) {
        out +=
            " " + kind.look.imageName() + "x" + std::to_string(kind.copies) + "/" + std::to_string(kind.look.rotation);
    }
    out += " | starts";
    for (const g7::StartPoint& p : g7::drawStartPoints(count, 750.f, 1334.f)) {
        out += " " + std::to_string(p.x) + "," + std::to_string(p.y);
    }
    std::vector<int> places;
    if (!g7::drawPlaces(count, places)) return out + " | no places";
    out += " | places";
    for (int p : places) out += " " + std::to_string(p);
    return out;
}

std::string game8(long seed, int kind) {
    G8_Data record;
    record.maptype = kind;
    record.odds = {"1", "3", "5", "7", "9"};
    record.evens = {"2", "4", "6", "8"};
    record.vowels = {"A", "E", "I", "O", "U"};
    record.consonants = {"B", "C", "D", "F", "G", "H"};
    srand48(seed);
    std::string out;
    for (int card = 0; card < 3; ++card) {
        g8::CardPlan plan;
        if (!g8::planCard(
                record, [] { return lrand48(); }, plan))
            return "no card";
        out += std::string(card ? " | " : "") + std::to_string(plan.answer) + " " + g8::questionText(plan.question) +
               " @" + num(plan.questionAt.x) + "," + num(plan.questionAt.y) + " " + plan.text() + " @" +
               num(plan.textAt.x) + "," + num(plan.textAt.y);
    }
    return out;
}

// A board row by row from the top, each cell its group number ('.' for none).
std::string g9Board(const g9::BlockBoard& board) {
    std::string out;
    for (int j = board.grid.rows() - 1; j >= 0; --j) {
        out += out.empty() ? "" : "/";
        for (int i = 0; i < board.grid.cols(); ++i) {
            const g9::BlockState* b = board.grid.at(i, j);
            if (!b) {
                out += " .";
                continue;
            }
            const size_t from = b->text.find('\n') + 1;
            out += " " + b->text.substr(from, b->text.find('-', from) - from);
        }
    }
    return out;
}

std::string game9(long seed) {
    g9::MapShape shape;
    shape.cols = 5;
    shape.rows = 5;
    shape.unitsNumber = 25;
    shape.baceMap = 2;
    shape.targetMap = 4;
    shape.capLength = 4;
    srand48(seed);
    g9::BuiltMap map;
    if (!g9::buildMap(shape, map) || !map.play) return "no map";
    return "play" + g9Board(*map.play) + " | target" + g9Board(map.target);
}

class NoPause : public G10BoardListener {
public:
    bool boardPaused() const override { return false; }
    void boardOverflowed() override {}
};

// The first fill: each column's block, its row and its number.
std::string game10(long seed) {
    static NoPause listener;
    G10BoardConfig config;
    config.speedStart = 0.5f;
    config.speedEnd = 0.1f;
    G10Board* board = G10Board::create(config, &listener);
    if (!board) return "no board";
    engine::Director::getInstance()->getRunningScene()->addChild(board, 100);
    srand48(seed);
    board->createQuestion();
    std::string out;
    for (int c = 0; c < g10::kCols; ++c) {
        for (int r = 0; r < g10::kRows; ++r) {
            if (G10Sprite* b = board->blockAt(c, r)) {
                out += (out.empty() ? "" : " ") + std::to_string(c) + ":" + std::to_string(r) + "=" +
                       std::to_string(b->getResult());
            }
        }
    }
    board->removeFromParent();
    return out;
}

struct FirstDraw {
    const char* name;
    int game;  // the game whose engine is running while the row draws
    long seed;
    std::function<std::string(long)> draw;
    const char* expected;
};

const FirstDraw kFirstDraws[] = {
    {"game 1 board", 1, 11, game1, "mission 0 x2 faces 6,3,3,1,2,6,0,6,1,6,0,1,6,6,2,0"},
    {"game 2 balls", 2, 1002, game2,
     "unit_fa.png unit_fa.png unit_ji.png (499.120453,706.999817 heading 155)(272.295166,698.735413 heading "
     "71)(131.285385,317.907013 heading 131)"},
    {"game 3 card, font colour", 3, 31, [](long s) { return game3(s, 1); },
     "answer 0 黄/255,0,0 意思/136,136,136 字体颜色/136,136,136"},
    {"game 3 card, picture", 3, 32, [](long s) { return game3(s, 2); },
     "answer 1 蓝/0,0,255 意思/136,136,136 图片颜色/136,136,136 game3/color_blue.png"},
    {"game 3 card, second word", 3, 33, [](long s) { return game3(s, 3); },
     "answer 1 红/0,160,0 意思/136,136,136 字体颜色/136,136,136 红/255,0,0"},
    {"game 4 question, class 1", 4, 41, [](long s) { return game4(s, 1); },
     "stack 10red 9purple 7aqua 4yellow 1blue | top 10red 9purple 7aqua 4yellow 1blue | options [10red 9aqua 4yellow "
     "1blue] [10red 9purple 7aqua 4yellow 1blue] [10blue 9purple 7aqua 4yellow] [10red 9purple 7blue 4yellow] | "
     "correct 1"},
    {"game 4 question, class 2", 4, 42, [](long s) { return game4(s, 2); },
     "stack 9yellow 7red 6red 4yellow 3purple | top 9yellow 7red 4yellow 3purple | options [9yellow 7red 1aqua] "
     "[9yellow 7red 4yellow 3purple] [9yellow 7brown 3purple] [8yellow 7red 3purple] | correct 1"},
    {"game 4 question, class 3", 4, 43, [](long s) { return game4(s, 3); },
     "stack 8purple 7purple 5yellow 2red 1yellow | top 8purple 5yellow 2red 1yellow | options [8purple 5yellow 2red "
     "1yellow] [8purple 5yellow 2red] [8purple 7yellow 1red] [8purple 6yellow 2red] | correct 0"},
    {"game 5 window", 5, 51, game5, "start 265 window 293"},
    {"game 6 board", 6, 106, game6, "..PPPBB.BBP..BPPPB.PPB...PBB........"},
    {"game 7 question, still", 7, 71, [](long s) { return game7(s, 1); },
     "game7/f_b_2.png spin 0 | game7/f_b_1.pngx3/0 game7/f_r_3.pngx2/0 game7/f_g_1.pngx1/0 | starts 375,1049 -379,1211 "
     "-393,1346 267,1414 21,1602 556,1775 470,1909 | places 18 34 27 22 14 1 10"},
    {"game 7 question, spinning", 7, 73, [](long s) { return game7(s, 3); },
     "game7/p_r_1.png spin 0 | game7/p_r_2.pngx3/0 game7/t_r_1.pngx2/60 game7/p_b_1.pngx1/-60 | starts 375,1499 "
     "208,1502 359,1878 -446,1291 -454,1167 452,1849 678,2284 | places 47 3 28 19 25 13 30"},
    {"game 8 cards, numbers or letters", 8, 81, [](long s) { return game8(s, 1); },
     "0 这个数字是偶数吗 @0.5,0.899999976 C9 @0.5,0.699999988 | 1 这个数字是偶数吗 @0.5,0.899999976 O8 "
     "@0.5,0.699999988 | 1 这个字母是元音吗 @0.5,0.400000006 O2 @0.5,0.200000003"},
    {"game 8 cards, every question", 8, 83, [](long s) { return game8(s, 3); },
     "1 元音? @0.25,0.400000006 O2 @0.25,0.200000003 | 0 偶数? @0.25,0.899999976 D7 @0.25,0.699999988 | 1 偶数? "
     "@0.25,0.899999976 E4 @0.25,0.699999988"},
    {"game 9 map", 9, 9, game9,
     "play 5 9 10 10 ./ 5 9 4 6 1/ 5 5 6 6 1/ . 2 2 . 1/ . 2 8 11 1 | target 5 . 10 10 ./ 5 . 4 6 1/ 5 5 6 6 1/ . 2 2 "
     ". 1/ . 2 . 11 1"},
    {"game 10 first fill", 10, 10, game10, "0:7=9 1:5=9 2:7=7 3:6=7 4:5=7 5:7=2 6:6=4"},
};

class FirstDrawsTest : public mgtest::GameHarness {};

TEST_F(FirstDrawsTest, EveryGameDrawsItsPinnedFirstBoard) {
    for (const FirstDraw& row : kFirstDraws) {
        SCOPED_TRACE(row.name);
        ASSERT_TRUE(start(row.game, mgtest::progressText({2})));
        EXPECT_EQ(row.draw(row.seed), row.expected) << row.name << " drew another board from seed " << row.seed;
    }
}

}  // namespace
