/*
 * Holds the one installed bridge through which levels reach the host.
 */
#include "core/frame/LevelHost.h"

LevelHost* LevelHost::s_current = nullptr;

LevelHost* LevelHost::current() { return s_current; }

void LevelHost::install(LevelHost* host) { s_current = host; }
