/*
 * Holds the texts, pictures and entry styles of the ready panel, one row per game. Fixed values
 * are stored directly, while those that may depend on the level are functions that fetch the
 * game's record from DataParse when the panel is built. The panel asks for picture and goal before
 * it asks recordLoaded, so these functions must cope with a missing record; they put zeros or a
 * default picture in its place.
 */
#include "core/shell/ReadyPanelTable.h"

#include <cstdio>

#include "data/DataParse.h"
#include "data/GameData.h"
#include "util/Function.h"
#include "util/GameIds.h"

namespace {

// Text beyond 255 bytes is cut by snprintf. A format with a single %d uses only `a`; the extra
// argument is ignored.
std::string format(const char* fmt, int a, int b = 0) {
    char buf[256];
    std::snprintf(buf, sizeof buf, fmt, a, b);
    return buf;
}

// For example, square(9) gives "game9/square.png".
std::string square(int gameId) { return "game" + std::to_string(gameId) + "/square.png"; }

// Game 3's picture shows the kind of question the level asks.
std::string colourQuestionPicture(const DataParse& d) {
    const std::shared_ptr<const G3_Data> r = d.record<G3_Data>();
    // A missing record counts as kind 0 and, like every kind other than 1 and 2, ends at the third
    // picture.
    const int kind = r ? r->maptype : 0;
    if (kind == 1) return "game3/selectMission1.png";
    if (kind == 2) return "game3/selectMission2.png";
    return "game3/selectMission3.png";
}

const char* const kChoose = "根据提示选择出现的方块";
const char* const kYesNo = "根据问题选择是和否";

// The position in the array is the game id, so rows must stay in id order. Row 0 is a filler with
// null functions and must not be handed out.
const ReadyPanelValues kRows[kGameCount + 1] = {
    {},
    {kChoose, GateLineForm::Decimal, PanelLayout::Standard, PanelEntry::SlideFromLeft,
     [](const DataParse&) { return square(1); },
     [](const DataParse&) { return std::string("至少完成5个任务方可过关"); },
     [](const DataParse& d) { return d.record<G1_Data>() != nullptr; }},
    {"关注第一次出现的球", GateLineForm::Decimal, PanelLayout::Standard, PanelEntry::Placed,
     [](const DataParse&) { return square(2); }, [](const DataParse&) { return std::string("最少给出4个正确答案"); },
     [](const DataParse& d) { return d.record<G2_Data>() != nullptr; }},
    {kYesNo, GateLineForm::ChineseNumerals, PanelLayout::YesNo, PanelEntry::Placed, colourQuestionPicture,
     [](const DataParse& d) {
         // The shared pointer keeps the record alive while its fields are read. The order of the
         // arguments follows the text, seconds first: time 60 and target 10 give
         // "在60秒内最少给出10个正确答案".
         const std::shared_ptr<const G3_Data> r = d.record<G3_Data>();
         return format("在%d秒内最少给出%d个正确答案", r ? r->time : 0, r ? r->target : 0);
     },
     [](const DataParse& d) { return d.record<G3_Data>() != nullptr; }},
    {"选择与侧视图匹配的顶视图", GateLineForm::Decimal, PanelLayout::Standard, PanelEntry::Placed,
     [](const DataParse&) { return square(4); }, [](const DataParse&) { return std::string("最后给出5个正确答案"); },
     [](const DataParse& d) { return d.record<G4_Data>() != nullptr; }},
    {kChoose, GateLineForm::Decimal, PanelLayout::Standard, PanelEntry::Placed,
     [](const DataParse&) { return square(5); },
     [](const DataParse& d) {
         const std::shared_ptr<const G5_Data> r = d.record<G5_Data>();
         // The limit is the only number in this text, so the second argument is left at its
         // default.
         return format("在%d秒内完成任务方可过关", r ? r->timeLimit : 0);
     },
     [](const DataParse& d) { return d.record<G5_Data>() != nullptr; }},
    {kChoose, GateLineForm::Decimal, PanelLayout::Standard, PanelEntry::SlideFromRight,
     [](const DataParse&) { return square(6); },
     [](const DataParse& d) {
         const std::shared_ptr<const G6_Data> r = d.record<G6_Data>();
         return format("至少完成%d个任务方可过关", r ? r->task : 0);
     },
     [](const DataParse& d) { return d.record<G6_Data>() != nullptr; }},
    {kChoose, GateLineForm::Decimal, PanelLayout::Standard, PanelEntry::SlideFromRight,
     [](const DataParse&) { return square(7); },
     [](const DataParse& d) {
         const std::shared_ptr<const G7_Data> r = d.record<G7_Data>();
         // The required number is the record's `task` here, whereas games 3 and 8 read `target`;
         // the seconds again come first.
         return format("在%d秒内至少完成%d个任务方可过关", r ? r->time : 0, r ? r->task : 0);
     },
     [](const DataParse& d) { return d.record<G7_Data>() != nullptr; }},
    {kYesNo, GateLineForm::ChineseNumerals, PanelLayout::YesNo, PanelEntry::Placed,
     [](const DataParse&) { return square(8); },
     [](const DataParse& d) {
         const std::shared_ptr<const G8_Data> r = d.record<G8_Data>();
         return format("在%d秒内最少给出%d个正确答案", r ? r->time : 0, r ? r->target : 0);
     },
     [](const DataParse& d) { return d.record<G8_Data>() != nullptr; }},
    {kChoose, GateLineForm::Decimal, PanelLayout::Standard, PanelEntry::SlideFromRight,
     [](const DataParse&) { return square(9); },
     [](const DataParse&) { return std::string("至少完成5个任务方可过关"); },
     [](const DataParse& d) { return d.record<G9_Data>() != nullptr; }},
    {kChoose, GateLineForm::Decimal, PanelLayout::Standard, PanelEntry::SlideFromRight,
     [](const DataParse&) { return square(10); },
     [](const DataParse& d) {
         const std::shared_ptr<const G10_Data> r = d.record<G10_Data>();
         // Uses `target`, although the sentence is the same as game 6's, which is filled from
         // `task`.
         return format("至少完成%d个任务方可过关", r ? r->target : 0);
     },
     [](const DataParse& d) { return d.record<G10_Data>() != nullptr; }},
};

}  // namespace

const ReadyPanelValues* readyPanelValues(int gameId) {
    if (!isGameId(gameId)) return nullptr;
    // Points into the static table, so the caller may keep it and must not free it.
    return &kRows[gameId];
}

std::string readyPanelGateLine(GateLineForm form, int gate) {
    // This form has a space on each side of the numeral and the decimal form has none: gate 12
    // gives "第12关" there.
    if (form == GateLineForm::ChineseNumerals) return "第 " + CV_B_COUNT(gate) + " 关";
    return format("第%d关", gate);
}
