#include "engine/scene/SceneHost.h"

namespace engine {

namespace {
SceneHost* g_host = nullptr;  // not owned; the director installs itself once
}  // namespace

SceneHost* SceneHost::get() { return g_host; }

void SceneHost::install(SceneHost* host) { g_host = host; }

}  // namespace engine
