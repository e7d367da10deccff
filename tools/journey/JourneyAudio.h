#pragma once
/// The sound device of a journey, through the engine's two audio seams: as the mixer it keeps what the client
/// plays so that a line can check it, and as the capture device it is a microphone that hears a steady tone, at
/// the pace of the stepped clock. Installed into each run of the client; it outlives them all.

#include "engine/audio/AudioMixer.h"
#include "engine/audio/Microphone.h"

#include <cstdint>
#include <deque>
#include <memory>
#include <string>
#include <vector>

namespace orvex::journey {

/// The length and pitch of a clip as a listener would tell them.
struct Heard {
    double seconds = 0;
    /// The dominant pitch in Hz, from the upward swings through zero; 0 for silence.
    double pitch = 0;
};

/// What a clip sounds like: its length and, for its first channel, its pitch.
[[nodiscard]] Heard listen(const AudioClip& clip);

class JourneyAudio final : public AudioMixer, public CaptureDevice {
public:
    /// Installs the mixer, and the microphone once one has been given a tone, into the running client.
    void install();
    /// From now on the microphone hears a tone of `hz`; 0 takes the microphone away.
    void setTone(double hz);
    [[nodiscard]] bool hasMicrophone() const { return tone > 0; }
    /// The clips played since the last `forget`, oldest first (a bounded number of them).
    [[nodiscard]] const std::deque<std::shared_ptr<const AudioClip>>& played() const { return clips; }
    void forget();

    Voice play(std::shared_ptr<const AudioClip> clip, float volume, bool loop, double offset) override;
    void setVolume(Voice, float) override {}
    void setPaused(Voice, bool) override {}
    void stop(Voice) override {}

    std::vector<std::string> captureDevices() override;
    bool openCapture(std::string_view device, int frequency, std::string& error) override;
    void takeCaptured(std::vector<std::int16_t>& out) override;
    void closeCapture() override;

private:
    static constexpr std::size_t keptClips = 64;

    std::deque<std::shared_ptr<const AudioClip>> clips;
    Voice lastVoice = 0;
    double tone = 0;
    bool capturing = false;
    int rate = 0;
    double openedAt = 0;
    /// Samples handed over since the capture opened.
    std::int64_t given = 0;
};

} // namespace orvex::journey
