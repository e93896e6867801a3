#include "WebPage.h"

#include <emscripten/em_js.h>

// clang-format off
EM_JS(void, mgweb_hook, (const char* name, int number, const char* text), {
    var page = Module["mgPage"];
    var hook = page && page[UTF8ToString(name)];
    if (typeof hook === "function") hook(number, UTF8ToString(text));
});
// clang-format on

namespace web::page {

void resultLine(const std::string& json) { mgweb_hook("result", 0, json.c_str()); }

void storeProgress(int gameId, const std::string& progressText) {
    mgweb_hook("storeProgress", gameId, progressText.c_str());
}

void ended() { mgweb_hook("ended", 0, ""); }

}  // namespace web::page
