// The journey's ear and microphone: what `heard` and `microphone` stand on.
#include "support/Fresh.h"

#include "engine/audio/AudioClip.h"
#include "engine/audio/Microphone.h"
#include "engine/core/Time.h"
#include "journey/JourneyAudio.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

namespace orvex::journey {
namespace {

// The samples are interleaved: one wave value per frame is pushed once for each channel. The
// amplitude of 10000 leaves room for the ripple, so at a noise of 0.05 the peak stays within 10500
// and fits 16 bits.
AudioClip toneClip(double hz, double seconds, int channels, double noise = 0) {
    constexpr int rate = 44100;
    std::vector<std::int16_t> samples;
    // Counts frames, not samples: 0.5 s gives 22050 frames, which makes 44100 samples on two
    // channels.
    for (int i = 0; i < int(seconds * rate); ++i) {
        // A little ripple twenty times the pitch, as a codec leaves, must not count as swings.
        const double wave = std::sin(2 * std::numbers::pi * hz * i / rate) +
                            noise * std::sin(2 * std::numbers::pi * hz * 20 * i / rate);
        for (int c = 0; c < channels; ++c)
            samples.push_back(std::int16_t(std::lround(10000 * wave)));
    }
    return AudioClip("tone", channels, rate, std::move(samples));
}

TEST(JourneyAudio, AListenerTellsTheLengthAndPitchOfAClip) {
    struct Case {
        double hz, seconds;
        int channels;
        double noise;
    };
    // The stereo case would come out twice as long and an octave low if samples were taken for
    // frames. The last case lays a 4400 Hz ripple over 220 Hz.
    for (const Case& each : {Case{440, 2.0, 1, 0}, Case{440, 0.5, 2, 0}, Case{220, 1.0, 1, 0.05}}) {
        const Heard heard = listen(toneClip(each.hz, each.seconds, each.channels, each.noise));
        EXPECT_NEAR(heard.seconds, each.seconds, 0.001);
        EXPECT_NEAR(heard.pitch, each.hz, each.hz * 0.01) << each.hz << " Hz, " << each.channels << " channels";
    }
    // Silence has no swings to count, so its pitch is exactly zero and not merely small.
    EXPECT_EQ(listen(AudioClip("quiet", 1, 44100, std::vector<std::int16_t>(44100, 0))).pitch, 0);
}

class JourneyMicrophone : public testing::Fresh {};

TEST_F(JourneyMicrophone, ItHearsItsToneAtThePaceOfTheClockAndNothingWithoutOne) {
    JourneyAudio audio;
    audio.install();
    EXPECT_FALSE(microphone().start("", true, 1, 44100)) << "a journey starts with no microphone";
    audio.setTone(440);
    auto clip = microphone().start("", true, 2, 44100);
    ASSERT_TRUE(clip);
    frameClock().advance(0.5f);
    // Half a second of frame time at 44100 Hz is 22050 frames; no real time has to pass.
    EXPECT_EQ(microphone().position(), 22050);
    microphone().end();
    // The clip was asked for with two seconds of room but only half a second has gone by, so just
    // the part before the position is listened to.
    auto half = std::make_shared<AudioClip>(
        "half", 1, 44100, std::vector<std::int16_t>(clip->samples().begin(), clip->samples().begin() + 22050));
    EXPECT_NEAR(listen(*half).pitch, 440, 4);
    // What the client plays is kept for `heard`.
    EXPECT_NE(audio.play(half, 1, false, 0), 0u);
    ASSERT_EQ(audio.played().size(), 1u);
    // Compares shared pointers, so it must be the very clip that was played and not an equal copy.
    EXPECT_EQ(audio.played().back(), half);
}

} // namespace
} // namespace orvex::journey
