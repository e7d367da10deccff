#pragma once

#include "engine/audio/AudioMixer.h"
#include "engine/audio/Microphone.h"

#include <cstdint>
#include <memory>
#include <mutex>
#include <span>
#include <string>
#include <vector>

namespace orvex {

/// The sound device on SDL audio: mixes the engine's voices into 16-bit stereo at 44100 Hz, and records from a
/// capture device. It works on SDL's "dummy" driver too, which plays into nothing. Install it with
/// `setAudioMixer` and `setCaptureDevice`; it must outlive neither. The mixing runs on SDL's audio thread; every
/// other call is made on the main thread.
class SdlAudio final : public AudioMixer, public CaptureDevice {
public:
    static constexpr int frequency = 44100;

    /// Opens the default output; null, with `error` saying why, when there is none. With `running` false the
    /// device stays paused and nothing is mixed but what `mix` is asked for.
    [[nodiscard]] static std::unique_ptr<SdlAudio> open(std::string& error, bool running = true);
    ~SdlAudio() override;
    SdlAudio(const SdlAudio&) = delete;
    SdlAudio& operator=(const SdlAudio&) = delete;

    Voice play(std::shared_ptr<const AudioClip> clip, float volume, bool loop, double offset) override;
    void setVolume(Voice voice, float volume) override;
    void setPaused(Voice voice, bool paused) override;
    void stop(Voice voice) override;
    /// Voices that have not ended.
    [[nodiscard]] int voices() const;
    /// Called now and then on the main thread: after two seconds with no voice the output is closed, since SDL's
    /// audio thread wakes some forty times a second even to play silence; the next voice opens it again.
    void rest();

    std::vector<std::string> captureDevices() override;
    bool openCapture(std::string_view device, int frequency, std::string& error) override;
    void takeCaptured(std::vector<std::int16_t>& out) override;
    void closeCapture() override;

    /// Mixes the next `out.size() / 2` stereo frames, as the device asks for them.
    void mix(std::span<std::int16_t> out);

private:
    struct Playing {
        Voice id;
        std::shared_ptr<const AudioClip> clip;
        double position; // in frames of the clip
        float volume;
        bool loop;
        bool paused;
    };

    SdlAudio() = default;
    /// Opens the output (again); false with `error` saying why.
    bool openOutput(std::string& error);
    static void playback(void* self, std::uint8_t* stream, int bytes);
    static void captured(void* self, std::uint8_t* stream, int bytes);
    Playing* find(Voice voice);

    std::uint32_t output = 0;
    bool running = false;
    std::uint64_t silentSince = 0; // SDL's ticks, 0 while a voice plays
    std::uint32_t input = 0;
    mutable std::mutex lock;
    std::vector<Playing> playing;
    Voice lastVoice = 0;
    std::vector<std::int16_t> recorded;
    std::size_t recordLimit = 0;
};

} // namespace orvex
