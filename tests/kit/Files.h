#pragma once
// A whole file's bytes as text ("" when it cannot be read).

#include <fstream>
#include <sstream>
#include <string>

namespace mgtest {

inline std::string readFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

}  // namespace mgtest
