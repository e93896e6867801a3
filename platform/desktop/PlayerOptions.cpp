/*
 * Turns the command line into a PlayerOptions by way of a table of rows. standard() builds the
 * player's own rows and add() extends or replaces them. parse() then looks each argument up,
 * settles where its value comes from and hands that to the row's apply function, which checks and
 * stores it. helpText() prints from the same rows, so an added option shows up in the help too.
 */
#include "PlayerOptions.h"

#include <cstdlib>
#include <sstream>

namespace player {

// Accepts one to five plain digits, so atoi cannot overflow and signs, spaces and an empty string
// fail: "00375" gives 375, "8193" is refused. `out` is written only on success.
static bool parseDimension(const std::string& text, int& out) {
    if (text.empty() || text.size() > 5) return false;
    for (char c : text) {
        if (c < '0' || c > '9') return false;
    }
    int value = std::atoi(text.c_str());
    if (value < 1 || value > 8192) return false;
    out = value;
    return true;
}

// Splits at the first 'x', so "375x667x2" fails because "667x2" is not all digits. The locals keep
// width and height unchanged unless both halves are good.
bool parseSize(const std::string& text, int& width, int& height) {
    size_t x = text.find('x');
    if (x == std::string::npos) return false;
    int w = 0, h = 0;
    if (!parseDimension(text.substr(0, x), w) || !parseDimension(text.substr(x + 1), h)) return false;
    width = w;
    height = h;
    return true;
}

OptionTable OptionTable::standard() {
    OptionTable table;
    table.add(
        {"--headless", "", "run offscreen, without a window", [](PlayerOptions& o, const std::string&, std::string&) {
             o.headless = true;
             return true;
         }});
    table.add({"--script", "FILE|-", "run protocol commands from FILE, or one by one from standard input",
               [](PlayerOptions& o, const std::string& v, std::string& err) {
                   if (v.empty()) {
                       err = "--script needs a file name or -";
                       return false;
                   }
                   o.script = v;
                   return true;
               }});
    table.add({"--size", "WxH", "window size in pixels (default 375x667)",
               [](PlayerOptions& o, const std::string& v, std::string& err) {
                   if (parseSize(v, o.width, o.height)) return true;
                   err = "--size wants WxH with whole numbers from 1 to 8192, got '" + v + "'";
                   return false;
               }});
    table.add({"--data-dir", "DIR", "folder for the player's data (default $XDG_DATA_HOME/mindgates)",
               [](PlayerOptions& o, const std::string& v, std::string& err) {
                   if (v.empty()) {
                       err = "--data-dir needs a folder";
                       return false;
                   }
                   o.dataDir = v;
                   return true;
               }});
    table.add({"--resources", "DIR", "content folder searched before the built-in one (repeatable)",
               [](PlayerOptions& o, const std::string& v, std::string& err) {
                   if (v.empty()) {
                       err = "--resources needs a folder";
                       return false;
                   }
                   // Appending keeps repeated options in command-line order, which is also the
                   // search order.
                   o.resourceDirs.push_back(v);
                   return true;
               }});
    table.add({"--draw-every-frame", "", "draw every frame, even when nothing on screen changed",
               [](PlayerOptions& o, const std::string&, std::string&) {
                   o.drawEveryFrame = true;
                   return true;
               }});
    table.add({"--frame-stats", "", "print the frames run and drawn when the player ends",
               [](PlayerOptions& o, const std::string&, std::string&) {
                   o.frameStats = true;
                   return true;
               }});
    table.add({"--help", "", "show this help", [](PlayerOptions& o, const std::string&, std::string&) {
                   o.help = true;
                   return true;
               }});
    return table;
}

// A row whose name is already in the table is replaced in place and keeps its position in the
// help. Names therefore stay unique, and find() has one possible match.
void OptionTable::add(OptionDef option) {
    for (OptionDef& existing : m_options) {
        if (existing.name == option.name) {
            existing = std::move(option);
            return;
        }
    }
    m_options.push_back(std::move(option));
}

// The pointer refers into m_options, so it is good only until the next add(), which may move the
// rows.
const OptionDef* OptionTable::find(const std::string& name) const {
    for (const OptionDef& option : m_options) {
        if (option.name == name) return &option;
    }
    return nullptr;
}

bool OptionTable::has(const std::string& name) const { return find(name) != nullptr; }

bool OptionTable::parse(int argc, const char* const* argv, PlayerOptions& options, std::string& error) const {
    for (int i = 1; i < argc; ++i) {
        std::string arg = argv[i] ? argv[i] : "";
        std::string value;
        bool inlineValue = false;
        size_t eq = arg.find('=');
        // Only the first '=' splits, so "--data-dir=/a=b" gives the value "/a=b". inlineValue
        // tells "--script=", whose empty value goes to apply, from "--script", which takes the
        // next argument.
        if (arg.rfind("--", 0) == 0 && eq != std::string::npos) {
            value = arg.substr(eq + 1);
            arg = arg.substr(0, eq);
            inlineValue = true;
        }
        const OptionDef* option = find(arg);
        if (!option) {
            error = "unknown option '" + arg + "'";
            return false;
        }
        // A flag refuses even an empty inline value, as in "--headless=".
        if (option->valueName.empty()) {
            if (inlineValue) {
                error = arg + " takes no value";
                return false;
            }
        } else if (!inlineValue) {
            if (i + 1 >= argc || !argv[i + 1]) {
                error = arg + " needs a value (" + option->valueName + ")";
                return false;
            }
            // The next argument is consumed as it stands, even if it begins with "--"; advancing i
            // keeps it from being looked up as an option.
            value = argv[++i];
        }
        // Parsing stops at the first failure, but options applied before it stay in `options`.
        if (!option->apply(options, value, error)) return false;
    }
    return true;
}

std::string OptionTable::helpText(const std::string& program) const {
    std::ostringstream out;
    out << "usage: " << program << " [options]\n\noptions:\n";
    for (const OptionDef& option : m_options) {
        std::string left = "  " + option.name;
        if (!option.valueName.empty()) left += " " + option.valueName;
        out << left;
        // Help starts after 24 characters: "  --size WxH" is 12 long and gets 12 spaces. A left
        // part of 24 or more moves the help to the next line.
        if (left.size() < 24)
            out << std::string(24 - left.size(), ' ');
        else
            out << "\n" << std::string(24, ' ');
        out << option.help << "\n";
    }
    return out.str();
}

}  // namespace player
