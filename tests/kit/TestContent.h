#pragma once
// A content folder of a test's own: every folder of the shipped content linked in except base/,
// where the test writes the level files it wants; while the object lives, MG_RESOURCES points at
// it, and the value it had before is put back when the object goes (after the game is stopped:
// declare it before anything that runs the game, or stop the game first).

#include <string>

#include "tests/kit/TempDir.h"

namespace mgtest {

class TestContent {
public:
    TestContent();
    ~TestContent();
    TestContent(const TestContent&) = delete;
    TestContent& operator=(const TestContent&) = delete;

    // False when the folder or its links could not be made (why() says which).
    bool valid() const { return m_why.empty(); }
    const std::string& why() const { return m_why; }
    const std::string& path() const { return m_dir.path(); }

    // Writes `text` to `relative` under the folder ("base/game4.json"); false when it could not.
    bool write(const std::string& relative, const std::string& text);

private:
    TempDir m_dir;
    std::string m_why;
    bool m_hadValue = false;
    std::string m_saved;
};

}  // namespace mgtest
