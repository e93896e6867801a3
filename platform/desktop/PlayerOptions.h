#pragma once
// Command-line options of mindgates-player, kept in one table: every option is a row with its
// name, the name of its value, a help line and the function that applies it. The linked
// application (the demo, later the game) adds its own rows through PlayerApp::addOptions.

#include <functional>
#include <string>
#include <vector>

namespace player {

struct PlayerOptions {
    bool headless = false;
    bool help = false;
    std::string script;  // "" none, "-" standard input, else a file
    int width = 375;     // window (or offscreen) size in pixels
    int height = 667;
    std::string dataDir;                    // "" = $XDG_DATA_HOME/mindgates
    std::vector<std::string> resourceDirs;  // searched before the built-in folder, in order
    bool drawEveryFrame = false;            // draw unchanged frames too (to compare the cost)
    bool frameStats = false;                // print frames run and drawn when the player ends
};

struct OptionDef {
    std::string name;       // "--size"
    std::string valueName;  // "WxH"; empty for a flag
    std::string help;
    // Applies the option; on a bad value returns false with `error` set.
    std::function<bool(PlayerOptions& options, const std::string& value, std::string& error)> apply;
};

class OptionTable {
public:
    // The player's own options (--headless, --script, --size, --data-dir, --resources, --help).
    static OptionTable standard();

    void add(OptionDef option);
    // Parses argv[1..]; false with `error` set on an unknown option, a missing or a bad value.
    bool parse(int argc, const char* const* argv, PlayerOptions& options, std::string& error) const;
    std::string helpText(const std::string& program) const;
    bool has(const std::string& name) const;

private:
    const OptionDef* find(const std::string& name) const;
    std::vector<OptionDef> m_options;
};

// "375x667" -> 375, 667; false unless both are whole numbers in 1..8192.
bool parseSize(const std::string& text, int& width, int& height);

}  // namespace player
