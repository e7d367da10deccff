/*
 * Checks sound playback, WAV decoding, the clip store and microphone recording without any real
 * audio hardware. `FakeMixer` and `FakeCapture` stand in for the devices: the first logs each
 * request, the second hands out the samples a test puts into it. Time moves only through `frames`,
 * so the expected positions are plain sums of frame lengths. The devices and the clip source are
 * set globally as pointers to a test's local objects, so each test sets them back to null before
 * it ends.
 */
#include "support/Fresh.h"

#include "engine/assets/Assets.h"
#include "engine/audio/AudioClips.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/Microphone.h"
#include "engine/base/Log.h"

#include <gmock/gmock.h>

namespace orvex {
namespace {

using ::testing::ElementsAre;
using ::testing::HasSubstr;

/// A WAV file of 16-bit samples, with the data chunk's size as given (the real one when negative).
std::string wav(int channels, int rate, const std::vector<std::int16_t>& samples, int bits = 16, long dataSize = -1) {
    std::string out;
    const auto put32 = [&](std::uint32_t v) {
        // Lowest byte first, as WAV wants it: 0x12345678 is written as 78 56 34 12.
        for (int i = 0; i < 4; ++i)
            out.push_back(char(v >> (8 * i) & 0xff));
    };
    const auto put16 = [&](std::uint16_t v) {
        out.push_back(char(v & 0xff));
        out.push_back(char(v >> 8));
    };
    out += "RIFF";
    // The header takes 44 bytes and this size leaves out the first 8, hence 36 plus the samples.
    // It stays true to the real samples even when `dataSize` is not.
    put32(36 + std::uint32_t(samples.size() * 2));
    // The space after "fmt" belongs to the four-letter chunk name.
    out += "WAVEfmt ";
    // The format chunk has 16 bytes, and the 1 that follows means plain PCM.
    put32(16);
    put16(1);
    put16(std::uint16_t(channels));
    put32(std::uint32_t(rate));
    put32(std::uint32_t(rate * channels * 2));
    put16(std::uint16_t(channels * 2));
    // Only this field follows `bits`. The samples and the sizes above stay 16-bit, so another
    // value makes a header to be refused.
    put16(std::uint16_t(bits));
    out += "data";
    put32(dataSize < 0 ? std::uint32_t(samples.size() * 2) : std::uint32_t(dataSize));
    for (std::int16_t s : samples)
        put16(std::uint16_t(s));
    return out;
}

/// Writes down what the engine asks of the device.
class FakeMixer : public AudioMixer {
public:
    Voice play(std::shared_ptr<const AudioClip> clip, float volume, bool loop, double offset) override {
        log.push_back(fmt::format("play {} {} {} {:.1f}", clip->name(), volume, loop, offset));
        // Voices count up from 1, which is the number seen in the expected log lines.
        return ++last;
    }
    void setVolume(Voice voice, float volume) override { log.push_back(fmt::format("volume {} {}", voice, volume)); }
    void setPaused(Voice voice, bool paused) override { log.push_back(fmt::format("paused {} {}", voice, paused)); }
    void stop(Voice voice) override { log.push_back(fmt::format("stop {}", voice)); }

    std::vector<std::string> log;
    Voice last = 0;
};

class Audio : public testing::Fresh {
protected:
    /// A mono clip of `seconds` at 1000 Hz.
    static std::shared_ptr<const AudioClip> clip(std::string name, double seconds) {
        // One channel at 1000 Hz, so half a second is 500 samples.
        return std::make_shared<AudioClip>(std::move(name), 1, 1000,
                                           std::vector<std::int16_t>(std::size_t(seconds * 1000), 100));
    }
};

TEST_F(Audio, PlayingEndsAtTheClipsLengthWithNoDevice) {
    Node& node = world().createRoot("sfx");
    auto& source = node.add<AudioSource>();
    source.setClip(clip("deal", 0.5));
    EXPECT_EQ(node.clone()->get<AudioSource>()->clip(), source.clip()) << "a copy shares a clip made in code";
    source.play();
    EXPECT_TRUE(source.isPlaying());
    // Four frames of 0.1 s reach 0.4 of 0.5 s, and the fifth reaches the end.
    frames(4, 0.1f);
    EXPECT_TRUE(source.isPlaying());
    EXPECT_NEAR(source.time(), 0.4, 1e-6);
    frames(1, 0.1f);
    EXPECT_FALSE(source.isPlaying()) << "0.5 s have gone by";

    // A pause keeps the place, through the time scale too: sound keeps real time.
    world().clock().timeScale = 0;
    // Playing again after the end starts from zero. Two frames bring it to 0.2 s although the time
    // scale is 0, the ten paused frames add nothing, and three more finish the clip.
    source.play();
    frames(2, 0.1f);
    source.pause();
    EXPECT_FALSE(source.isPlaying());
    frames(10, 0.1f);
    source.play();
    EXPECT_NEAR(source.time(), 0.2, 1e-6);
    frames(3, 0.1f);
    EXPECT_FALSE(source.isPlaying());

    source.setLoop(true);
    source.play();
    // 1.2 s of a 0.5 s loop is two full rounds and 0.2 s.
    frames(12, 0.1f);
    EXPECT_TRUE(source.isPlaying());
    EXPECT_NEAR(source.time(), 0.2, 1e-6);
    node.setActive(false);
    EXPECT_FALSE(source.isPlaying()) << "an inactive node is silent";
    source.playOnAwake = true;
    // `playOnAwake` takes effect on this activation too, though the node was active before.
    node.setActive(true);
    EXPECT_TRUE(source.isPlaying());
}

TEST_F(Audio, SourcesDriveTheDeviceAndAreListedWhileActive) {
    FakeMixer mixer;
    setAudioMixer(&mixer);
    Node& a = world().createRoot("a");
    auto& music = a.add<AudioSource>();
    music.setClip(clip("theme", 2));
    music.setVolume(0.5f);
    music.setLoop(true);
    music.play();
    frames(5, 0.1f);
    music.pause();
    // Going on after a pause uses the same voice and does not send a second `play`.
    music.unPause();
    // The volume is limited to 1, which is what the device gets.
    music.setVolume(2);
    music.stop();
    EXPECT_THAT(mixer.log,
                ElementsAre("play theme 0.5 true 0.0", "paused 1 true", "paused 1 false", "volume 1 1", "stop 1"));

    Node& b = a.addChild("b");
    auto& quiet = b.add<AudioSource>();
    Node& c = world().createRoot("c");
    c.add<AudioSource>();
    c.setActive(false);
    quiet.setEnabled(false);
    // A source is listed while its node is active and it is enabled, playing or not: `music` is
    // already stopped, `quiet` is disabled, and the one on `c` sits on an inactive node.
    EXPECT_THAT(activeAudioSources(), ElementsAre(&music));
    quiet.setEnabled(true);
    EXPECT_THAT(activeAudioSources(), ElementsAre(&music, &quiet));
    setAudioMixer(nullptr);
}

TEST_F(Audio, WavFilesAreReadOrRefused) {
    std::string error;
    // Six samples in two channels make three frames.
    const auto stereo = decodeWav("win", wav(2, 22050, {1, -1, 2, -2, 3, -3}), error);
    ASSERT_TRUE(stereo) << error;
    EXPECT_EQ(stereo->channels(), 2);
    EXPECT_EQ(stereo->frames(), 3);
    EXPECT_EQ(stereo->frequency(), 22050);
    EXPECT_THAT(std::vector<std::int16_t>(stereo->samples().begin(), stereo->samples().end()),
                ElementsAre(1, -1, 2, -2, 3, -3));

    // A size past the end of the file reads what is there.
    const auto cut = decodeWav("cut", wav(1, 8000, {5, 6, 7}, 16, 1000), error);
    // The header claims 1000 bytes where only 6 follow, which gives three mono frames.
    ASSERT_TRUE(cut);
    EXPECT_EQ(cut->frames(), 3);

    struct Bad {
        std::string bytes;
        std::string why;
    };
    // The header alone has 44 bytes. Cut to 36, it ends right after the format chunk, before
    // "data" begins.
    std::string noData = wav(1, 8000, {});
    noData.resize(36);
    // A rate of 0 is refused with the same message as a wrong sample size. The last case ends at
    // byte 30, inside the format chunk.
    const std::vector<Bad> cases = {
        {"RIFF", "not a WAV"},
        {wav(1, 8000, {1, 2}, 8), "16-bit"},
        {wav(3, 8000, {1, 2, 3}), "mono or stereo"},
        {wav(1, 0, {1}), "16-bit"},
        {noData, "no samples"},
        {wav(1, 8000, {1}).substr(0, 30), "short"},
    };
    for (const Bad& bad : cases) {
        // Emptied each time so that a message left by the case before cannot satisfy this one.
        error.clear();
        EXPECT_FALSE(decodeWav("x", bad.bytes, error)) << bad.why;
        EXPECT_THAT(error, HasSubstr(bad.why));
    }

    // Bundles hold them as "sounds/NAME.wav".
    MemorySource files;
    files.files["sounds/chip.wav"] = wav(1, 44100, std::vector<std::int16_t>(4410, 7));
    audioClips().setSource(&files);
    const auto chip = audioClips().find("chip");
    ASSERT_TRUE(chip);
    EXPECT_EQ(chip->name(), "chip");
    EXPECT_DOUBLE_EQ(chip->length(), 0.1);
    // The second lookup gives the very same clip object, not a new decoding.
    EXPECT_EQ(audioClips().find("chip"), chip);
    Node& node = world().createRoot();
    auto& source = node.add<AudioSource>();
    source.setClipName("chip");
    EXPECT_EQ(source.clip(), chip);

    int errors = 0;
    // The subscription lasts as long as `capture`, so it must be kept in a variable while the
    // lookups run.
    const auto capture = captureLog([&](LogLevel level, std::string_view) { errors += level == LogLevel::Error; });
    EXPECT_FALSE(audioClips().find("missing"));
    EXPECT_FALSE(audioClips().find("missing"));
    EXPECT_EQ(errors, 1) << "a missing sound is reported once";
    audioClips().setSource(nullptr);
}

/// Hands out the samples it is given, as a microphone would.
class FakeCapture : public CaptureDevice {
public:
    std::vector<std::string> captureDevices() override { return {"Built-in"}; }
    bool openCapture(std::string_view device, int rate, std::string& error) override {
        opened = fmt::format("{} at {}", device, rate);
        if (refuse)
            error = "the device is busy";
        return !refuse;
    }
    // Samples are added after what `out` already holds and then forgotten here, so each batch is
    // delivered once.
    void takeCaptured(std::vector<std::int16_t>& out) override {
        out.insert(out.end(), pending.begin(), pending.end());
        pending.clear();
    }
    void closeCapture() override { ++closed; }

    std::vector<std::int16_t> pending;
    std::string opened;
    bool refuse = false;
    int closed = 0;
};

TEST_F(Audio, MicrophoneRecordsRoundALoopingClipAndSaysWhenThereIsNone) {
    // No capture device is set yet, so starting fails with a message and the list is empty.
    EXPECT_FALSE(microphone().start("", true, 1));
    EXPECT_THAT(microphone().error(), HasSubstr("No microphone"));
    EXPECT_TRUE(microphone().devices().empty());

    FakeCapture device;
    setCaptureDevice(&device);
    EXPECT_THAT(microphone().devices(), ElementsAre("Built-in"));
    const auto clip = microphone().start("Built-in", true, 1);
    ASSERT_TRUE(clip);
    EXPECT_EQ(device.opened, "Built-in at 44100");
    EXPECT_EQ(clip->frames(), 44100);
    EXPECT_EQ(clip->frequency(), 44100);
    EXPECT_TRUE(microphone().isRecording());

    device.pending.assign(44000, 1000);
    // Asking for the position is what fetches the waiting samples, with no frame run in between.
    EXPECT_EQ(microphone().position(), 44000);
    // 44000 + 200 passes the end of 44100 frames by 100, so writing goes on from the start.
    device.pending.assign(200, 2000);
    EXPECT_EQ(microphone().position(), 100) << "round past the end";
    std::vector<float> read(200);
    // This read wraps as well: 100 frames at the end and 100 at the start, all from the second
    // batch.
    ASSERT_TRUE(clip->getData(read, 44000));
    EXPECT_FLOAT_EQ(read[0], 2000 / 32767.0f);
    EXPECT_FLOAT_EQ(read[199], 2000 / 32767.0f);
    std::vector<float> older(1);
    // Frame 100 is the first one the second round has not overwritten.
    ASSERT_TRUE(clip->getData(older, 100));
    EXPECT_FLOAT_EQ(older[0], 1000 / 32767.0f);

    // Without looping the recording ends when the clip is full.
    const auto once = microphone().start("", false, 1, 100);
    ASSERT_TRUE(once);
    // The clip has room for 100 frames, so the other 50 samples are not wrapped round.
    device.pending.assign(150, 3);
    EXPECT_EQ(microphone().position(), 0);
    EXPECT_FALSE(microphone().isRecording());
    // One close for the looping recording that the second `start` replaced, one for the clip that
    // filled up.
    EXPECT_EQ(device.closed, 2);

    device.refuse = true;
    EXPECT_FALSE(microphone().start("", true, 1));
    EXPECT_EQ(microphone().error(), "No microphone: the device is busy");
    setCaptureDevice(nullptr);
}

} // namespace
} // namespace orvex
