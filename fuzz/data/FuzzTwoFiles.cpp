// The reader of a game whose level needs two files (games 2, 3, 4, 6, 8 and 9), built once per
// game with MG_FUZZ_GAME set: the input as the level file (with the shipped second file), or as
// the second file (with the shipped level file).
#include "FuzzSetup.h"
#include "data/LevelReaders.h"

namespace {

struct TwoFileReader {
    int game;
    const char* main;
    const char* second;
    void (*read)(const char* main, const char* second, int level);
};

template <auto Parse>
void parse(const char* main, const char* second, int level) {
    Parse(main, second, level);
}

constexpr TwoFileReader kReaders[] = {
    {2, "game2.json", "game2_1.json", parse<readers::parseG2_data>},
    {3, "game3.json", "game3_1.json", parse<readers::parseG3_data>},
    {4, "game4.json", "game4_question.json", parse<readers::parseG4_data>},
    {6, "game6.json", "game6_1.json", parse<readers::parseG6_data>},
    {8, "game8.json", "game8_1.json", parse<readers::parseG8_data>},
    {9, "game9.json", "game9_1.json", parse<readers::parseG9_data>},
};

constexpr const TwoFileReader& readerOf(int game) {
    for (const TwoFileReader& r : kReaders) {
        if (r.game == game) return r;
    }
    return kReaders[0];
}

constexpr const TwoFileReader& kReader = readerOf(MG_FUZZ_GAME);
static_assert(kReader.game == MG_FUZZ_GAME, "MG_FUZZ_GAME names no game with two level files");

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    fuzzdata::quietLog();
    static const std::string main = fuzzdata::shipped(kReader.main);
    static const std::string second = fuzzdata::shipped(kReader.second);
    const std::string text = fuzzdata::textOf(data, size);
    const int level = fuzzdata::levelOf(size);
    // The input's length picks its role, so each run parses one pair of files.
    if (size % 2 == 0) {
        kReader.read(text.c_str(), second.c_str(), level);
    } else {
        kReader.read(main.c_str(), text.c_str(), level);
    }
    return 0;
}
