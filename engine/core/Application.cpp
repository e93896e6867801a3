/*
 * Keeps one process-wide pointer to the latest application constructed.
 */
#include "engine/core/Application.h"

#include "engine/base/Log.h"

namespace engine {

namespace {
Application* s_instance = nullptr;
}

Application::Application() {
    if (s_instance) log("APP: a second application replaces the first");
    s_instance = this;
}

Application::~Application() {
    // If B was constructed after A, destroying A must leave B registered.
    if (s_instance == this) s_instance = nullptr;
}

Application* Application::getInstance() { return s_instance; }

}  // namespace engine
