#pragma once
// The page's input through emscripten's HTML5 API, turned into the session's calls: touches with
// several fingers, the mouse as finger 0, Escape as the back key, the tab's visibility as the app's
// background and foreground, and WebGL context loss.

#include <string>

namespace web {

class WebSession;

// Listens on `canvas` (a CSS selector) and the document; `session` must outlive the page.
void listenForInput(WebSession& session, const std::string& canvas);

}  // namespace web
