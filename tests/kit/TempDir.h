#pragma once
// A fresh folder under $TMPDIR (default /tmp), removed with everything in it when the object goes.
// path() is empty when the folder could not be made.

#include <string>

namespace mgtest {

class TempDir {
public:
    TempDir();
    ~TempDir();
    TempDir(const TempDir&) = delete;
    TempDir& operator=(const TempDir&) = delete;

    const std::string& path() const { return m_path; }
    std::string file(const std::string& name) const { return m_path + "/" + name; }

    // Makes a fresh folder the caller owns (and removes); "" on failure.
    static std::string make();

private:
    std::string m_path;
};

}  // namespace mgtest
