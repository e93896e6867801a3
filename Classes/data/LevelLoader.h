#pragma once
// Loading a gate: the game's level file and its other files, read through the engine's search
// path ("base/..." under Resources/), handed to the game's reader; the record goes into the store.

class RecordStore;

namespace loader {

// Reads "base/game%d.json" of game `gameId` and loads `gate` from it. A missing file or an id
// outside 1..10 loads nothing: the store keeps what it held (a missing file is logged).
void loadGate(RecordStore& records, int gameId, int gate);

// One per game: the record of `gate` from the level file text `json` (and the game's other files)
// replaces the game's record in `records`. A level that cannot be read leaves an empty or
// all-zero record and a log line; the slot is never left null.
void parseG1_data(RecordStore& records, const char* json, int gate);
void parseG2_data(RecordStore& records, const char* json, int gate);
void parseG3_data(RecordStore& records, const char* json, int gate);
void parseG4_data(RecordStore& records, const char* json, int gate);
void parseG5_data(RecordStore& records, const char* json, int gate);
void parseG6_data(RecordStore& records, const char* json, int gate);
void parseG7_data(RecordStore& records, const char* json, int gate);
void parseG8_data(RecordStore& records, const char* json, int gate);
void parseG9_data(RecordStore& records, const char* json, int gate);
void parseG10_data(RecordStore& records, const char* json, int gate);

}  // namespace loader
