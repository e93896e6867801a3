// Game 9 reader: the input as the level file (with the shipped game9_1.json), or as game9_1.json.
#include "FuzzSetup.h"
#include "data/LevelReaders.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    fuzzdata::quietLog();
    static const std::string main = fuzzdata::shipped("game9.json");
    static const std::string second = fuzzdata::shipped("game9_1.json");
    const std::string text = fuzzdata::textOf(data, size);
    const int level = fuzzdata::levelOf(size);
    // The input's length picks its role, so each run parses one pair of files.
    if (size % 2 == 0) {
        readers::parseG9_data(text.c_str(), second.c_str(), level);
    } else {
        readers::parseG9_data(main.c_str(), text.c_str(), level);
    }
    return 0;
}
