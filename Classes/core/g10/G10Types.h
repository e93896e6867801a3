#pragma once
// Game 10 vocabulary shared by the block sprite, the board and the play layer: block kinds,
// the operations a group block can show, tints, and the board geometry.

namespace g10 {

// Block kinds; the values are fixed (the level generator and the images follow them).
enum SpriteType {
    NumberBlock = 0,  // "game10/shuzi.png", a number 1..9
    GroupBlock = 1,   // "game10/shuzizu.png", two cells wide, a small expression
    ArrowBlock = 2,   // "game10/zusai_0.png" with "game10/zusai_1.png" on top; vanishes at row 0
    StopBlock = 3     // "game10/zusai_0.png"
};

enum OperateType { OpNone = 0, OpAdd = 1, OpSub = 2, OpMul = 3, OpDiv = 4 };

enum ColorState { ColorNormal = 1, ColorSelected = 2 };

constexpr int kCols = 7;
constexpr int kRows = 12;
constexpr int kRestRows = 10;  // rows 0..9 hold resting blocks; the tenth block ends the level
constexpr int kSpawnRow = 10;  // where new blocks appear
constexpr int kGroupSpawnRow = 11;
constexpr float kCellPitch = 105.f;    // a resting block in (col, row) stands at (105 col, 105 row)
constexpr float kSpawnPitch = 95.f;    // a new block is first shown at (105 col, 95 row)
constexpr float kGroupOffsetX = 52.f;  // a group block stands between its two columns
constexpr float kBoardX = 60.f;        // the board node in the game layer
constexpr float kBoardY = 150.f;
constexpr float kRegisterDelay = 1.f;  // a spawned block waits this long before it falls
constexpr float kMinTimePerRow = 0.05f;

}  // namespace g10
