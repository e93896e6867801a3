/*
 * Converts a kit outcome into a GoogleTest result, keeping the failure's reason.
 */
#include <gtest/gtest.h>

#include "tests/kit/Check.h"

namespace mgtest {

Check::operator ::testing::AssertionResult() const {
    if (m_ok) {
        return ::testing::AssertionSuccess();
    }
    return ::testing::AssertionFailure() << m_why;
}

}  // namespace mgtest
