#include "core/frame/PlayFrameTable.h"

namespace frame {

namespace {

PlayFrameValues makeRow(int id, const char* title, const char* idSent, GradeRule grade, ResultForm form,
                        const char* resultFunction) {
    PlayFrameValues v;
    v.gameId = id;
    v.title = title;
    v.idSent = idSent;
    v.grade = grade;
    v.form = form;
    v.resultFunction = resultFunction;
    return v;
}

struct Table {
    PlayFrameValues rows[11];

    Table() {
        rows[1] = makeRow(1, "强力记忆", "1", GradeRule::FullThenPass, ResultForm::AnswerMarks, "showResultLayer");
        rows[1].markCount = 7;
        rows[1].markA = 0.13f;
        rows[1].markB = 0.125f;
        rows[1].logNavigation = true;

        rows[2] = makeRow(2, "滚球", "2", GradeRule::FullThenPass, ResultForm::AnswerMarks, "showResultLayer");
        rows[2].backKey = BackKeyKind::LeaveLevel;
        rows[2].markCount = 6;
        rows[2].markA = 0.22f;
        rows[2].markB = 0.12f;
        rows[2].logNavigation = true;

        rows[3] = makeRow(3, "颜色混淆", "3", GradeRule::PassThenFull, ResultForm::PassBar, "finish");

        rows[4] = makeRow(4, "堆叠圆盘", "4", GradeRule::FullThenPass, ResultForm::PassInfo, "showResultLayer");
        rows[4].tipEndMargins = 2;
        rows[4].logResultStart = true;

        rows[5] = makeRow(5, "管道工", "5", GradeRule::GameOwn, ResultForm::AnswerMarks, "finish");
        rows[5].markCount = 4;
        rows[5].markA = 0.2f;
        rows[5].markB = 0.2f;
        rows[5].logGateStates = true;

        // Game 6 reports the grade its own result card judges (more than 4 right passes, 7 is full).
        rows[6] = makeRow(6, "连线避炸弹", "6", GradeRule::FullThenPass, ResultForm::AnswerMarks, "finish");
        rows[6].countdown = CountdownKind::Immediate;
        rows[6].markCount = 0;
        rows[6].markA = 0.13f;
        rows[6].markB = 0.11f;
        rows[6].logNavigation = true;
        rows[6].logGateStates = true;

        rows[7] = makeRow(7, "符号识别", "7", GradeRule::FullThenPass, ResultForm::PassInfo, "showResultLayer");
        rows[7].gateLine = GateLineKind::FocusDecimal;
        rows[7].nextItemAtLastGate = true;
        rows[7].logResultStart = true;
        rows[7].logTipHide = true;

        rows[8] = makeRow(8, "数字与字母", "8", GradeRule::PassThenFull, ResultForm::PassBar, "finish");

        // Games 9 and 10 send their own number, like the other eight.
        rows[9] = makeRow(9, "消除方块", "9", GradeRule::FullThenPass, ResultForm::PassBar, "finish");
        rows[9].countdown = CountdownKind::None;
        rows[9].backKey = BackKeyKind::Ignored;
        rows[9].logNavigation = true;

        rows[10] = makeRow(10, "数字排排坐", "10", GradeRule::FullThenPass, ResultForm::PassInfo, "showResultLayer");
        rows[10].gateLine = GateLineKind::FocusDecimal;
        rows[10].nextItemAtLastGate = true;
        rows[10].logResultStart = true;
        rows[10].logTipHide = true;
    }
};

}  // namespace

const PlayFrameValues& playFrameValues(int gameId) {
    static const Table table;
    if (gameId < 1 || gameId > 10) {
        return table.rows[0];
    }
    return table.rows[gameId];
}

int starGrade(GradeRule rule, int done, int total, int passCount) {
    switch (rule) {
    case GradeRule::PassThenFull:
        if (done < passCount) {
            return 0;
        }
        return done == total ? 3 : 1;
    case GradeRule::FullThenPass:
        if (done == total) {
            return 3;
        }
        return done >= passCount ? 1 : 0;
    case GradeRule::GameOwn:
        break;
    }
    return 0;
}

}  // namespace frame
