/*
 * Reads the environment on each call; an empty MG_RESOURCES counts as unset and gives the
 * compiled-in folder.
 */
#include "platform/desktop/ContentFolder.h"

#include <cstdlib>

#ifndef MG_BUILTIN_RESOURCES
#define MG_BUILTIN_RESOURCES "Resources"
#endif

namespace player {

std::string builtinResourceDir() {
    const char* value = std::getenv("MG_RESOURCES");
    if (value && *value) return value;
    return MG_BUILTIN_RESOURCES;
}

}  // namespace player
