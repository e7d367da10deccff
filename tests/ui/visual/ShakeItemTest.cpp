// The bowl's shake of the dice games: it jiggles round its rest pose and always comes back to it.
#include "support/Fresh.h"

#include "engine/core/Node.h"
#include "engine/core/World.h"
#include "ui/visual/ShakeItem.h"

#include <glm/gtc/quaternion.hpp>
#include <gtest/gtest.h>

namespace orvex {
namespace {

class ShakeItemTest : public testing::Fresh {
protected:
    ShakeItemTest() : bowl(world().createRoot("bowl")) {
        // The pose is off the origin and turned by 30 degrees, so a stop that reset the node to
        // zero would show up as a failure.
        bowl.setLocalPosition(Vec3(0.5f, -0.25f, 0));
        bowl.setLocalEulerAngles(Vec3(0, 0, 30));
        shake = &bowl.add<ShakeItem>();
        shake->shake_intensity = 0.05f;
        rest = bowl.position();
        turn = bowl.rotation();
    }
    void expectAtRest() const {
        EXPECT_NEAR(glm::distance(bowl.position(), rest), 0, 1e-5);
        // A quaternion and its negation are the same rotation, so the size of the dot product is
        // compared with 1, not its sign.
        EXPECT_NEAR(std::abs(glm::dot(bowl.rotation(), turn)), 1, 1e-5);
    }

    Node& bowl;
    ShakeItem* shake = nullptr;
    Vec3 rest{};
    Quaternion turn{};
};

TEST_F(ShakeItemTest, AStopBeforeAnyShakeLeavesTheBowlWhereItIs) {
    shake->StopShake();
    expectAtRest();
}

TEST_F(ShakeItemTest, ASecondShakeKeepsTheRestPose) {
    shake->Shake();
    frames(3);
    EXPECT_GT(glm::distance(bowl.position(), rest), 1e-4);
    // This call comes while the bowl is displaced; taking that pose as the rest pose would make
    // the later stop settle off centre.
    shake->Shake();
    frames(3);
    shake->StopShake();
    expectAtRest();
    EXPECT_FALSE(shake->shaking());
}

TEST_F(ShakeItemTest, TheShakeStaysWithinItsStrength) {
    shake->Shake();
    for (int i = 0; i < 30; ++i) {
        frames();
        EXPECT_LE(glm::distance(bowl.position(), rest), 0.05f + 1e-5);
    }
}

} // namespace
} // namespace orvex
