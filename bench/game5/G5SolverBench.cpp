// Game 5's breadth-first search over slides on every map of the shipped content (what the bot
// runs before each slide and the content checker runs on every board).
#include <benchmark/benchmark.h>
#include <rapidjson/document.h>

#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "core/g5/G5Problems.h"
#include "core/g5/G5Rules.h"
#include "data/DataParse.h"
#include "platform/desktop/ContentFolder.h"
#include "util/Function.h"

namespace {

// Every map of base/game5_1.json as the rules see it.
std::vector<g5::Board> contentBoards() {
    // A file that cannot be opened leaves the text empty. RapidJSON reports an empty document as a
    // parse error, so the function returns no boards and the benchmark is skipped.
    std::ifstream in(player::builtinResourceDir() + "/base/game5_1.json");
    std::stringstream text;
    text << in.rdbuf();
    rapidjson::Document doc;
    doc.Parse(text.str().c_str());
    std::vector<g5::Board> boards;
    if (doc.HasParseError() || !doc.IsObject() || !doc.HasMember("map_data")) return boards;
    for (const auto& map : doc["map_data"].GetArray()) {
        G5_Data::Map rows;
        // The keys are listed in order because rows is filled by push_back: line1 becomes row 0
        // and line4 row 3.
        for (const char* key : {"line1", "line2", "line3", "line4"}) {
            std::vector<std::string> codes;
            parse(map["map_information"][key].GetString(), ",", codes);
            G5_Data::Row row;
            for (const std::string& code : codes) row.push_back(DataParse::getGame5Direction(code.c_str()));
            rows.push_back(row);
        }
        // The board is built while the cells are still alive. Rows hold raw pointers that the
        // vectors do not free, hence the delete loop afterwards; deleting a null cell does
        // nothing.
        boards.push_back(g5BoardOf(rows));
        for (auto& row : rows)
            for (auto* cell : row) delete cell;
    }
    return boards;
}

void BM_G5SolveEveryContentMap(benchmark::State& state) {
    // Loaded once before the timed loop, so reading and parsing the JSON stays out of the
    // measurement.
    const std::vector<g5::Board> boards = contentBoards();
    if (boards.empty()) {
        state.SkipWithError("no content maps");
        return;
    }
    size_t slides = 0;
    for (auto _ : state) {
        // Reset on each pass, so the counter gives the slides for one pass over the maps, however
        // many iterations run.
        slides = 0;
        for (const g5::Board& b : boards) {
            const g5::Solution s = g5::solve(b, 30);
            benchmark::DoNotOptimize(s.found);
            slides += s.slides.size();
        }
    }
    state.counters["maps"] = static_cast<double>(boards.size());
    state.counters["slides"] = static_cast<double>(slides);
    // The rate is maps times iterations over elapsed time, and kInvert turns it into time per map:
    // 100 maps in a 20 ms pass give 0.0002 s, or 200 us.
    state.counters["per_map_us"] =
        benchmark::Counter(static_cast<double>(boards.size()),
                           benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}
BENCHMARK(BM_G5SolveEveryContentMap)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
