#pragma once
// A reply receiver that counts the host's replies it was given.

#include "PlatformDelegate.h"

namespace mgtest {

struct CountingDelegate : PlatformDelegate {
    int replies = 0;
    void onResponse() override { ++replies; }
};

}  // namespace mgtest
