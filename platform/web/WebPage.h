#pragma once
// What the web host tells the page (platform/web/page/mindgates.js): results lines, the progress
// to keep, the end of the app. Each call lands in the page's `Module.mgPage` hooks; a page without
// them (or outside a browser) hears nothing.

#include <string>

namespace web::page {

// One finished level as a results line (the JSON object the desktop player's --results writes).
void resultLine(const std::string& json);
// The game's progress text, to keep in localStorage.
void storeProgress(int gameId, const std::string& progressText);
// One line of the engine's log on the browser's console: the engine's own reports ("GLUE: ...",
// "TEXTURE: ...") and the game's "[error]" lines as errors, "[warn]" as warnings, the rest as logs.
void logLine(const std::string& line);
// The first picture was drawn (the page times its start by it).
void firstFrame();
// The application asked to end (back on the map): the page shows its chooser.
void ended();

}  // namespace web::page
