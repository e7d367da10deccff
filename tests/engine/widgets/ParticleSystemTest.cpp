/*
 * Runs one non-looping particle system through its whole life, counting particles at the start and
 * half way, drawing it once, and checking that it goes quiet at the end.
 */
#include "support/Fresh.h"

#include "../draw/Fakes.h"
#include "engine/widgets/Canvas.h"
#include "engine/widgets/ParticleSystem.h"

#include <gmock/gmock.h>

namespace orvex {
namespace {

class Particles : public testing::Fresh {};

TEST_F(Particles, APassEmitsAtItsRateThenTheLastParticleDiesAndTheFramesStop) {
    Node& root = world().createRoot("ui");
    root.add<UIRoot>();
    // Configured before it joins the tree, because adding it already releases the burst.
    auto made = std::make_unique<ParticleSystem>();
    made->looping = false;
    made->duration = 1;
    made->rate = 20;
    made->burst = 5;
    made->lifetime = {0.5f, 0.5f};
    made->gravity = 100;
    auto& sparks = static_cast<ParticleSystem&>(root.addChild("sparks").addComponent(std::move(made)));
    EXPECT_EQ(sparks.particleCount(), 5) << "the burst comes at once";

    // The burst lives 0.5 s and is gone after these 30 frames, leaving about 0.5 * 20 = 10 emitted
    // particles.
    frames(30, 1.0f / 60);
    EXPECT_TRUE(sparks.isPlaying());
    EXPECT_NEAR(sparks.particleCount(), 10, 2) << "half a second at 20 a second, the burst gone";
    testing::RecordingDevice device;
    canvas().draw(device);
    ASSERT_EQ(device.calls.size(), 1u) << "every particle in one batch";
    // A particle is a quad of two triangles, hence six indices.
    EXPECT_EQ(device.calls[0].indices, sparks.particleCount() * 6);

    // With the 30 before, 90 frames make 1.5 s: 1 s of emitting and 0.5 s for the last particle to
    // die.
    frames(60, 1.0f / 60);
    EXPECT_FALSE(sparks.isAlive());
    EXPECT_FALSE(world().busy()) << "a finished effect asks for no frames";
}

} // namespace
} // namespace orvex
