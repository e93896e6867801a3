#pragma once

// The ten level readers as functions of file texts: DataParse reads the files and stores what
// these return. Each never returns null: a level that cannot be read gives an empty or all-zero
// record and a log line naming what was wrong. A null text reads as an empty (malformed) file.

#include <memory>

#include "data/GameData.h"

namespace readers {

std::unique_ptr<G1_Data> parseG1_data(const char* json, int level);
// `maps`: text of "base/game2_1.json".
std::unique_ptr<G2_Data> parseG2_data(const char* json, const char* maps, int level);
// `colours`: text of "base/game3_1.json".
std::unique_ptr<G3_Data> parseG3_data(const char* json, const char* colours, int level);
// `catalogue`: text of "base/game4_question.json".
std::unique_ptr<G4_Data> parseG4_data(const char* json, const char* catalogue, int level);
// `maps`, `times`: texts of "base/game5_1.json" and "base/game5_2.json"; `start` is the map
// window's start (the stored setting, or a random draw when there is none).
std::unique_ptr<G5_Data> parseG5_data(const char* json, const char* maps, const char* times, int level,
                                      long long start);
// `maps`: text of "base/game6_1.json".
std::unique_ptr<G6_Data> parseG6_data(const char* json, const char* maps, int level);
std::unique_ptr<G7_Data> parseG7_data(const char* json, int level);
// `symbols`: text of "base/game8_1.json".
std::unique_ptr<G8_Data> parseG8_data(const char* json, const char* symbols, int level);
// `maps`: text of "base/game9_1.json".
std::unique_ptr<G9_Data> parseG9_data(const char* json, const char* maps, int level);
std::unique_ptr<G10_Data> parseG10_data(const char* json, int level);

// Index of the first of game 5's four map picks for `start` and `level` (0..359).
int game5WindowIndex(long long start, int level);

}  // namespace readers
