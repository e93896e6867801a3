// The web host's entry points, called from the page (platform/web/page/mindgates.js) through
// Module.ccall. One session per page: a reload starts another game.
#include <emscripten/emscripten.h>

#include <memory>
#include <string>

#include "WebInput.h"
#include "WebSession.h"

namespace {

std::unique_ptr<web::WebSession>& session() {
    static std::unique_ptr<web::WebSession> running;
    return running;
}

// The answer of the last command, kept until the next so the page can read it as a C string.
std::string& lastAnswer() {
    static std::string answer;
    return answer;
}

}  // namespace

extern "C" {

// Starts `gameId` on the canvas of `width` x `height` pixels with the browser's stored progress
// ("" when there is none); `scripted`: frames run only through protocol commands, from the first.
// 1 when the game runs, 0 otherwise (the log says why).
EMSCRIPTEN_KEEPALIVE int mg_start(int gameId, const char* progressText, int width, int height, int scripted) {
    if (session()) return 0;
    web::SessionConfig config;
    config.gameId = gameId;
    config.progressText = progressText ? progressText : "";
    config.width = width;
    config.height = height;
    config.scripted = scripted != 0;
    auto running = std::make_unique<web::WebSession>();
    if (!running->start(config)) return 0;
    web::listenForInput(*running, config.canvas);
    session() = std::move(running);
    return 1;
}

// One protocol command (tap, down/move/up, wait, frames, dump, key back, background, foreground,
// requests, reply, expect, stats); the answer lines as the desktop player prints them.
EMSCRIPTEN_KEEPALIVE const char* mg_command(const char* line) {
    lastAnswer() = session() ? session()->command(line ? line : "") : "error: not started\n";
    return lastAnswer().c_str();
}

// The scene dump, read without taking the clock from live play.
EMSCRIPTEN_KEEPALIVE const char* mg_dump() {
    lastAnswer() = session() ? session()->dump() : "";
    return lastAnswer().c_str();
}

// The canvas now has `width` x `height` pixels.
EMSCRIPTEN_KEEPALIVE void mg_resize(int width, int height) {
    if (session()) session()->resize(width, height);
}

// The browser's back button.
EMSCRIPTEN_KEEPALIVE void mg_back() {
    if (session()) session()->backKey();
}

// Frames run and drawn so far, as "RUN DRAWN" (the protocol's stats without taking the clock).
EMSCRIPTEN_KEEPALIVE const char* mg_frame_stats() {
    const player::FrameStats stats = session() ? session()->frameStats() : player::FrameStats();
    lastAnswer() = std::to_string(stats.run) + " " + std::to_string(stats.drawn);
    return lastAnswer().c_str();
}

// The slowest frame since the last call, in milliseconds.
EMSCRIPTEN_KEEPALIVE double mg_slowest_frame_ms() { return session() ? session()->takeSlowestFrameMs() : 0.0; }

}  // extern "C"

// The page starts the game once the runtime is ready; main only keeps the runtime alive.
int main() { return 0; }
