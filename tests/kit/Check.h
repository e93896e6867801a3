#pragma once
// The outcome of a kit step: success, or a failure with its reason. In a test it reads like a
// GoogleTest assertion result (ASSERT_TRUE(app.start()) prints the reason); code without
// GoogleTest (benchmarks, the screens program) reads why().

#include <string>
#include <utility>

namespace testing {
class AssertionResult;
}  // namespace testing

namespace mgtest {

class Check {
public:
    static Check pass() { return Check(true, std::string()); }
    static Check fail(std::string why) { return Check(false, std::move(why)); }

    // Not explicit, like a GoogleTest assertion result: `return app.tapLabel(..);` gives a bool.
    operator bool() const { return m_ok; }
    const std::string& why() const { return m_why; }

    // Defined in CheckGtest.cpp, which only test binaries link (mg_kit_gtest).
    operator ::testing::AssertionResult() const;

private:
    Check(bool ok, std::string why) : m_ok(ok), m_why(std::move(why)) {}

    bool m_ok;
    std::string m_why;
};

}  // namespace mgtest
