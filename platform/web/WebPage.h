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
// The application asked to end (back on the map): the page shows its chooser.
void ended();

}  // namespace web::page
