#pragma once
// What differs per game in the play frame: countdown, back key, id sent to the host, grade rule,
// what the end of the level takes away, result-screen form and texts. The level skeleton
// (PlayLayer) reads every column; a game states its values once here.

#include <string>

namespace frame {

enum class CountdownKind {
    Cards,      // the turning card with ticks at 1.0 s, 2.2 s and 3.4 s
    Immediate,  // the three ticks run at once while the layer is built
    None        // play starts when the layer is created
};

enum class BackKeyKind {
    PauseToggle,  // opens the pause panel, or closes it when open
    LeaveLevel,   // leaves the level at once, as the result card's back button does
    Ignored
};

enum class GradeRule {
    PassThenFull,  // below the pass count 0, else every task right 3, else 1
    FullThenPass,  // every task right (or more) 3, else at least the pass count 1, else 0
    GameOwn        // the game computes its grade itself
};

// What the pause panel holds besides the play clocks (schedulePlay, afterPlayTime and the level
// clock stand still for every game).
enum class PausePolicy {
    Nothing,      // the clocks are all the game has
    FreezeBoard,  // the board the game names (PlayLayer::setPausedBoard) and its pieces stop their actions
    HoldSpawns    // a spawn that falls due waits for the resume (PlayLayer::spawnsHeld)
};

enum class ResultForm {
    AnswerMarks,  // form A: one mark per task
    PassBar,      // form B1: the bar with a pass mark and a win cap
    PassInfo      // form B2: the bar with the pass-info and player marks
};

enum class GateLineKind {
    ChineseNumerals,  // "第 %s 关", the gate in Chinese numerals
    FocusDecimal      // "专注力 第%d关"
};

// Form A: the row of task icons ("<folder>/noanswer.png", answering, scuess, answererror) on the
// top bar of size w x h: icon i at (x w + 25 i, y h), under the caption "通关进度" at (0.85 w,
// captionY h).
struct TaskIconRow {
    const char* folder = "game1";
    float x = 0.75f;         // first icon, in top-bar widths; the next ones 25 px apart
    float y = 0.3f;          // in top-bar heights
    float captionY = 0.55f;  // in top-bar heights
};

struct PlayFrameValues {
    int gameId = 0;  // the row's own game: a layer whose id has no row is refused
    // The game's title: the map's heading and the result screen's top bar; the ready panel's
    // too, unless panelTitle names another.
    const char* title = "";
    const char* panelTitle = nullptr;
    CountdownKind countdown = CountdownKind::Cards;
    bool keysDuringCountdown = false;  // the back key works while the countdown runs
    BackKeyKind backKey = BackKeyKind::PauseToggle;
    const char* idSent = "";  // game id string of the end-of-level request
    GradeRule grade = GradeRule::PassThenFull;
    bool failedSendsRequest = true;  // false: a failed level shows its card at once, asking nothing
    PausePolicy pause = PausePolicy::Nothing;
    // What the end of the level takes away at once (the board goes when the card comes).
    bool hidePauseAtEnd = false;
    bool clearTopBarAtEnd = false;
    bool dropTouchesAtEnd = false;
    ResultForm form = ResultForm::PassBar;
    GateLineKind gateLine = GateLineKind::ChineseNumerals;
    // Form A: the marks (one per task the game reports) sit at x = w * (markA + markB * i).
    float markA = 0.f;
    float markB = 0.f;
    TaskIconRow icons = TaskIconRow{};
    // Whether a pass on gate 30 still shows the next-gate item (it only brings the map back).
    bool nextItemAtLastGate = false;
    // Forms B1 and B2: the tip hides within this many tip widths of the bar's end.
    int tipEndMargins = 1;
    bool logResultStart = false;  // form B2 games log "显示游戏结果....." when the screen starts
    bool logTipHide = false;      // games 7 and 10 log an empty line when the tip hides
    bool logNavigation = false;   // games 1, 2, 6 and 9 log RestartGame and ShowMenu
    bool logGateStates = false;   // games 5 and 6 log the whole progress list on the result screen
    bool logTimeUp = false;       // games 4 and 7 log "时间到...." when the level clock runs out
};

// Values of game 1..10; an unknown id gives a zeroed row with gameId 0.
const PlayFrameValues& playFrameValues(int gameId);

// The title the ready panel shows: panelTitle where the row has one, else title.
const char* panelTitleOf(const PlayFrameValues& values);

// Star grade of a finished level: 0 failed, 1 passed, 3 every task right.
int starGrade(GradeRule rule, int done, int total, int passCount);

}  // namespace frame
