#pragma once
// The games of the library are numbered 1..kGameCount; every per-game table has one row per id
// (index 0 unused, so that row g belongs to game g).

constexpr int kGameCount = 10;

constexpr bool isGameId(int id) { return id >= 1 && id <= kGameCount; }
