/*
 * Steps the world by hand to check that a spinning ring turns by its speed times the elapsed time,
 * wraps its angle into 0 to 360 and asks for frames while it is active.
 */
#include "support/Fresh.h"

#include "engine/core/Node.h"
#include "engine/core/World.h"
#include "ui/visual/Spin.h"

#include <gtest/gtest.h>

namespace orvex {
namespace {

class Spins : public testing::Fresh {};

TEST_F(Spins, ARingTurnsOnlyWhileItShowsAndKeepsItsAngleInRange) {
    Node& ring = world().createRoot("ring");
    Spin& spin = ring.add<Spin>();
    for (int i = 0; i < 60; ++i)
        world().frame(1.0f / 60);
    EXPECT_NEAR(ring.localEulerAngles().z, 90, 0.5) << "-270 degrees a second from 0";
    EXPECT_TRUE(world().busy());

    spin.degreesPerSecond = 500;
    // 90 + 2 * 500 = 1090, which is three rounds and 10 degrees, so taking off a single round
    // would leave 730.
    world().frame(2.0f); // a long stall turns it by more than a whole round
    EXPECT_GE(ring.localEulerAngles().z, 0);
    EXPECT_LT(ring.localEulerAngles().z, 360);

    ring.setActive(false);
    const float still = ring.localEulerAngles().z;
    world().frame(1.0f / 60);
    EXPECT_EQ(ring.localEulerAngles().z, still);
    EXPECT_FALSE(world().busy()) << "a hidden ring asks for no frames";
}

} // namespace
} // namespace orvex
