// The host's progress text, and the splitting and numeral utilities it runs through.
#include "FuzzSetup.h"
#include "data/DataParse.h"
#include "util/Function.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    fuzzdata::quietLog();
    const std::string text = fuzzdata::textOf(data, size);
    DataParse progress;
    progress.init(text.c_str());
    // The map shows 30 gates; a few more cover the values a long text brings.
    for (std::size_t i = 0; i < progress.m_gateStates.size() && i < 40; ++i) {
        CV_B_COUNT(progress.m_gateStates[i]);
    }
    // Every piece of a float list is logged; a short prefix keeps the runs quick.
    parseToFloat(text.substr(0, 512), ",");
    return 0;
}
