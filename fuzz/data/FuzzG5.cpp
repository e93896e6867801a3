// Game 5 reader: the input as one of its three files, with a start taken from the input.
#include "FuzzSetup.h"
#include "data/LevelReaders.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    fuzzdata::quietLog();
    static const std::string row = fuzzdata::shipped("game5.json");
    static const std::string maps = fuzzdata::shipped("game5_1.json");
    static const std::string times = fuzzdata::shipped("game5_2.json");
    const std::string text = fuzzdata::textOf(data, size);
    const int level = fuzzdata::levelOf(size);
    // Any 64-bit start, negative ones included (a damaged stored setting).
    unsigned long long bits = 0;
    for (size_t i = 0; i < size && i < 8; ++i) {
        bits = (bits << 8) | data[i];
    }
    const long long start = static_cast<long long>(bits);
    // The input's length picks which file it stands for.
    switch (size % 3) {
    case 0:
        readers::parseG5_data(text.c_str(), maps.c_str(), times.c_str(), level, start);
        break;
    case 1:
        readers::parseG5_data(row.c_str(), text.c_str(), times.c_str(), level, start % 1000);
        break;
    default:
        readers::parseG5_data(row.c_str(), maps.c_str(), text.c_str(), level, start % 1000);
        break;
    }
    return 0;
}
