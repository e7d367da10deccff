#pragma once

#include "engine/types/ActionCall.h"

#include <gtest/gtest.h>

#include <string_view>

namespace orvex::testing {

/// A call as a scene file writes it ("Type.action(arguments)"); a text that does not read fails the test.
inline ActionCall call(std::string_view text) {
    ActionCall made;
    EXPECT_TRUE(ActionCall::parse(text, made)) << text;
    return made;
}

} // namespace orvex::testing
