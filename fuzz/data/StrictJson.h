#pragma once
// Forced into every data-layer source of the fuzz build: any RapidJSON call made on a value of
// the wrong kind stops the run, instead of reading the wrong member of the value's union.
#define RAPIDJSON_ASSERT(x) ((x) ? (void)0 : __builtin_trap())
