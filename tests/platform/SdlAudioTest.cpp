/*
 * Plays and records through SDL's dummy audio driver, so no sound card is needed. The first test
 * calls mix() itself and compares the samples; the others let the device run and poll it, because
 * it works in its own time. Mixer and capture device are set as plain pointers to a local object,
 * so each test that sets one clears it before that object goes away.
 */
#include "platform/SdlAudio.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/Microphone.h"
#include "engine/core/World.h"
#include "support/Fresh.h"

#include <gmock/gmock.h>

#include <chrono>
#include <cstdlib>
#include <thread>

namespace orvex {
namespace {

using ::testing::ElementsAre;

class SdlAudioTest : public testing::Fresh {
protected:
    SdlAudioTest() {
        // SDL's dummy driver plays into nothing and needs no sound card.
        setenv("SDL_AUDIODRIVER", "dummy", 1);
    }
};

TEST_F(SdlAudioTest, MixesVoicesByVolumeChannelsAndRate) {
    std::string error;
    auto audio = SdlAudio::open(error, false);
    ASSERT_TRUE(audio) << error;
    // Mono at half the device's rate: each sample twice, on both sides.
    auto mono = std::make_shared<AudioClip>("m", 1, SdlAudio::frequency / 2, std::vector<std::int16_t>{1000, 2000});
    auto stereo = std::make_shared<AudioClip>("s", 2, SdlAudio::frequency, std::vector<std::int16_t>{30000, -30000});
    const auto a = audio->play(mono, 0.5f, false, 0);
    const auto b = audio->play(stereo, 1, true, 0);
    ASSERT_NE(a, 0u);
    // Twelve samples are six stereo frames. The filler 99 would show up if mix() added to the
    // buffer or left part of it alone.
    std::vector<std::int16_t> out(12, 99);
    audio->mix(out);
    // Mono at half volume adds 500 for two frames and 1000 for two more. On the left that gives
    // 30000 + 500 = 30500, then 31000; on the right -29500, then -29000.
    EXPECT_THAT(out,
                ElementsAre(30500, -29500, 30500, -29500, 31000, -29000, 31000, -29000, 30000, -30000, 30000, -30000))
        << "the sum is clamped to 16 bits; the single pass ended after its fourth frame";
    EXPECT_EQ(audio->voices(), 1);

    audio->setPaused(b, true);
    audio->mix(out);
    EXPECT_THAT(out, ::testing::Each(0));
    audio->setPaused(b, false);
    // The looping clip is one frame long, so the first sample is 30000 * 0.1 = 3000 wherever the
    // loop stood.
    audio->setVolume(b, 0.1f);
    audio->mix(out);
    EXPECT_EQ(out[0], 3000);
    audio->stop(b);
    EXPECT_EQ(audio->voices(), 0);
    // No clip means no voice, and 0 is the number that says so.
    EXPECT_EQ(audio->play(nullptr, 1, false, 0), 0u);
}

TEST_F(SdlAudioTest, ASourcePlaysThroughTheDeviceAndItsVoiceEndsOnItsOwn) {
    std::string error;
    auto audio = SdlAudio::open(error);
    ASSERT_TRUE(audio) << error;
    setAudioMixer(audio.get());
    Node& node = world().createRoot();
    auto& source = node.add<AudioSource>();
    // A twentieth of the rate in mono samples lasts 50 ms.
    source.setClip(std::make_shared<AudioClip>("blip", 1, SdlAudio::frequency,
                                               std::vector<std::int16_t>(SdlAudio::frequency / 20, 500)));
    source.play();
    EXPECT_EQ(audio->voices(), 1);
    // Waits at most 200 * 10 ms, two seconds, and leaves as soon as the voice is gone.
    for (int i = 0; i < 200 && audio->voices() > 0; ++i)
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    EXPECT_EQ(audio->voices(), 0) << "the device played the 50 ms clip to its end";
    setAudioMixer(nullptr);
}

TEST_F(SdlAudioTest, CaptureRecordsAndSaysWhenThereIsNoSuchDevice) {
    std::string error;
    auto audio = SdlAudio::open(error);
    ASSERT_TRUE(audio) << error;
    setCaptureDevice(audio.get());
    EXPECT_FALSE(microphone().start("no such microphone", true, 1));
    EXPECT_THAT(microphone().error(), ::testing::StartsWith("No microphone: "));
    EXPECT_GT(microphone().error().size(), std::string("No microphone: ").size()) << "with the device's reason";

    // The dummy driver records silence from its one device.
    ASSERT_THAT(microphone().devices(), ::testing::SizeIs(1));
    // With an empty name recording starts, while the unknown name above was refused.
    const auto clip = microphone().start("", true, 1);
    ASSERT_TRUE(clip) << microphone().error();
    EXPECT_EQ(clip->frequency(), 44100);
    int position = 0;
    for (int i = 0; i < 200 && position == 0; ++i) {
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
        position = microphone().position();
    }
    EXPECT_GT(position, 0) << "samples arrive";
    microphone().end();
    setCaptureDevice(nullptr);
}

} // namespace
} // namespace orvex
