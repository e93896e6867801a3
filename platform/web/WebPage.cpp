/*
 * Passes news from the C++ side to the page's JavaScript. Most notices go through mgweb_hook,
 * which looks the name up in Module.mgPage and calls it with a number and a text, 0 or "" where
 * there is nothing to say. Log lines go to the browser's console instead, at a level picked from
 * how the line begins.
 */
#include "WebPage.h"

#include <emscripten/emscripten.h>

// clang-format off
EM_JS(void, mgweb_hook, (const char* name, int number, const char* text), {
    var page = Module["mgPage"];
    var hook = page && page[UTF8ToString(name)];
    if (typeof hook === "function") hook(number, UTF8ToString(text));
});
EM_JS(void, mgweb_console, (int level, const char* text), {
    var line = UTF8ToString(text);
    if (level == 2) console.error(line);
    else if (level == 1) console.warn(line);
    else console.log(line);
});
// clang-format on

namespace {

// An engine report: a subsystem in capitals, a colon, a space ("GLUE: ...").
bool isEngineReport(const std::string& line) {
    size_t i = 0;
    while (i < line.size() && ((line[i] >= 'A' && line[i] <= 'Z') || (line[i] >= '0' && line[i] <= '9'))) ++i;
    // "GLUE: x" stops at i = 4 and matches; "Glue: x" stops at i = 1 and does not.
    return i > 0 && line.compare(i, 2, ": ") == 0;
}

}  // namespace

namespace web::page {

void resultLine(const std::string& json) { mgweb_hook("result", 0, json.c_str()); }

void storeProgress(int gameId, const std::string& progressText) {
    mgweb_hook("storeProgress", gameId, progressText.c_str());
}

void logLine(const std::string& line) {
    int level = 0;
    if (line.rfind("[error]", 0) == 0 || isEngineReport(line)) {
        level = 2;
    } else if (line.rfind("[warn]", 0) == 0) {
        level = 1;
    }
    mgweb_console(level, line.c_str());
}

void firstFrame() { mgweb_hook("firstFrame", 0, ""); }

void ended() { mgweb_hook("ended", 0, ""); }

}  // namespace web::page
