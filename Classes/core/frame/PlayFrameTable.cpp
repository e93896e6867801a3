/*
 * Keeps the per-game settings as one constant array and answers lookups into it, together with the
 * star grading for the rules that can be computed from counts. playFrameValues() picks a row by
 * game id; panelTitleOf() and starGrade() then work on values a caller has read from such a row.
 * The functions keep no state between calls, so they can be called in any order.
 */
#include "core/frame/PlayFrameTable.h"

#include "util/GameIds.h"

namespace frame {

namespace {

// The game id is the index, so the rows must stay in id order, with the empty row 0 kept for ids
// that have no game. A column left out takes its default from PlayFrameValues: game 1 gets the
// Cards countdown and the PauseToggle back key that way. Designated initialisers must follow the
// order in which the struct declares its fields.
const PlayFrameValues kRows[kGameCount + 1] = {
    {},
    {.gameId = 1,
     .title = "强力记忆",
     .idSent = "1",
     .grade = GradeRule::FullThenPass,
     .form = ResultForm::AnswerMarks,
     .markA = 0.13f,
     .markB = 0.125f,
     .icons = {.folder = "game1", .x = 0.75f, .y = 0.3f, .captionY = 0.55f},
     .logNavigation = true},
    {.gameId = 2,
     .title = "滚球",
     .keysDuringCountdown = true,
     .backKey = BackKeyKind::LeaveLevel,
     .idSent = "2",
     .grade = GradeRule::FullThenPass,
     .form = ResultForm::AnswerMarks,
     .markA = 0.22f,
     .markB = 0.12f,
     .icons = {.folder = "game2", .x = 0.75f, .y = 0.35f, .captionY = 0.65f},
     .logNavigation = true},
    {.gameId = 3,
     .title = "颜色混淆",
     .idSent = "3",
     .grade = GradeRule::PassThenFull,
     .hidePauseAtEnd = true,
     .form = ResultForm::PassBar,
     .tipEndMargins = 2},
    {.gameId = 4,
     .title = "堆叠圆盘",
     .keysDuringCountdown = true,
     .idSent = "4",
     .grade = GradeRule::FullThenPass,
     .form = ResultForm::PassInfo,
     .tipEndMargins = 2,
     .logResultStart = true,
     .logTimeUp = true},
    // Game 5 grades itself: four boards in time 3, out of time on the fourth 1.
    {.gameId = 5,
     .title = "管道工",
     .idSent = "5",
     .grade = GradeRule::GameOwn,
     .failedSendsRequest = false,
     .hidePauseAtEnd = true,
     .clearTopBarAtEnd = true,
     .dropTouchesAtEnd = true,
     .form = ResultForm::AnswerMarks,
     .markA = 0.2f,
     .markB = 0.2f,
     .icons = {.folder = "game1", .x = 0.8f, .y = 0.3f, .captionY = 0.55f},
     .logGateStates = true},
    // Game 6 reports the grade its own result card judges (more than 4 right passes, 7 is full).
    {.gameId = 6,
     .title = "连线避炸弹",
     .panelTitle = "躲避炸弹",
     .countdown = CountdownKind::Immediate,
     .idSent = "6",
     .grade = GradeRule::FullThenPass,
     .pause = PausePolicy::FreezeBoard,
     .hidePauseAtEnd = true,
     .clearTopBarAtEnd = true,
     .dropTouchesAtEnd = true,
     .form = ResultForm::AnswerMarks,
     .markA = 0.13f,
     .markB = 0.11f,
     .icons = {.folder = "game1", .x = 0.75f, .y = 0.3f, .captionY = 0.55f},
     .logNavigation = true,
     .logGateStates = true},
    {.gameId = 7,
     .title = "符号识别",
     .keysDuringCountdown = true,
     .idSent = "7",
     .grade = GradeRule::FullThenPass,
     .form = ResultForm::PassInfo,
     .gateLine = GateLineKind::FocusDecimal,
     .nextItemAtLastGate = true,
     .logResultStart = true,
     .logTipHide = true,
     .logTimeUp = true},
    {.gameId = 8,
     .title = "数字与字母",
     .idSent = "8",
     .grade = GradeRule::PassThenFull,
     .hidePauseAtEnd = true,
     .form = ResultForm::PassBar,
     .tipEndMargins = 2},
    // Games 9 and 10 send their own number, like the other eight.
    {.gameId = 9,
     .title = "消除方块",
     .countdown = CountdownKind::None,
     .backKey = BackKeyKind::Ignored,
     .idSent = "9",
     .grade = GradeRule::FullThenPass,
     .failedSendsRequest = false,
     .hidePauseAtEnd = true,
     .clearTopBarAtEnd = true,
     .dropTouchesAtEnd = true,
     .form = ResultForm::PassBar,
     .tipEndMargins = 2,
     .logNavigation = true},
    {.gameId = 10,
     .title = "数字排排坐",
     .keysDuringCountdown = true,
     .idSent = "10",
     .grade = GradeRule::FullThenPass,
     .pause = PausePolicy::HoldSpawns,
     .form = ResultForm::PassInfo,
     .gateLine = GateLineKind::FocusDecimal,
     .nextItemAtLastGate = true,
     .logResultStart = true,
     .logTipHide = true},
};
}  // namespace

const PlayFrameValues& playFrameValues(int gameId) {
    // Checked before indexing, since an id outside the array would read past its ends. The
    // reference points to static storage, so a caller may keep it.
    if (!isGameId(gameId)) {
        return kRows[0];
    }
    return kRows[gameId];
}

const char* panelTitleOf(const PlayFrameValues& values) { return values.panelTitle ? values.panelTitle : values.title; }

// The two counting rules differ only when done exceeds total or passCount exceeds total. With done
// 8, total 7, passCount 5, PassThenFull gives 1 (8 is not equal to 7) and FullThenPass gives 3.
// With done 3, total 3, passCount 4 they give 0 and 3.
int starGrade(GradeRule rule, int done, int total, int passCount) {
    switch (rule) {
    case GradeRule::PassThenFull:
        if (done < passCount) {
            return 0;
        }
        return done == total ? 3 : 1;
    case GradeRule::FullThenPass:
        // Doing more than asked (game 10 runs on past its task) is still every task done.
        if (done >= total) {
            return 3;
        }
        return done >= passCount ? 1 : 0;
    // Falls through to the final 0, which here means "not graded", not "failed".
    case GradeRule::GameOwn:
        break;
    }
    return 0;
}

}  // namespace frame
