#pragma once

#include "engine/base/RunLocal.h"
#include "engine/core/World.h"

#include <gtest/gtest.h>

namespace orvex::testing {

/// A test that starts and ends with a fresh run of the engine.
class Fresh : public ::testing::Test {
protected:
    Fresh() { endRun(); }
    ~Fresh() override { endRun(); }

    /// Runs `count` frames of `seconds` each.
    static void frames(int count = 1, float seconds = 1.0f / 60) {
        for (int i = 0; i < count; ++i)
            world().frame(seconds);
    }
};

} // namespace orvex::testing
