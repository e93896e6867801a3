/*
 * Keeps the pointer to the registered map.
 */
#include "core/frame/LevelNavigation.h"

LevelNavigation* LevelNavigation::s_current = nullptr;

LevelNavigation* LevelNavigation::current() { return s_current; }

LevelNavigation::~LevelNavigation() { unregisterNavigation(); }

void LevelNavigation::registerNavigation() { s_current = this; }

void LevelNavigation::unregisterNavigation() {
    // An older map destroyed late must not unregister the newer one.
    if (s_current == this) {
        s_current = nullptr;
    }
}
