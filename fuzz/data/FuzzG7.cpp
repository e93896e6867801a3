// Game 7 reader on any level file text.
#include "FuzzSetup.h"
#include "data/LevelReaders.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    fuzzdata::quietLog();
    const std::string text = fuzzdata::textOf(data, size);
    readers::parseG7_data(text.c_str(), fuzzdata::levelOf(size));
    return 0;
}
