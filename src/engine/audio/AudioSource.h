#pragma once

#include "engine/audio/AudioMixer.h"
#include "engine/core/Component.h"

#include <memory>
#include <string>
#include <vector>

namespace orvex {

template <class>
class Type;

/// A clip as a scene names it: "deal" is the sound "sounds/deal.wav" of `audioClips()`, read when first played
/// (it may sit in another bundle than the scene). Copies share the clip.
struct SoundClip {
    std::string name;
    std::shared_ptr<const AudioClip> clip;

    /// The clip, read by name on first use; null when there is none.
    const std::shared_ptr<const AudioClip>& get();
    static bool parse(std::string_view text, SoundClip& out);
};

/// Plays a clip on its node: volume, loop, play, pause and stop. Whether it plays follows the frame clock
/// (unscaled, as sound is), so it works the same with no sound device: a single pass stops playing once the
/// clip's length has gone by. It stops when its node becomes inactive, and plays on activation with
/// `playOnAwake`.
///
///     <AudioSource clip="deal" volume="0.8" playOnAwake="true"/>   (the sound "sounds/deal.wav")
class AudioSource : public Component {
public:
    static void describe(Type<AudioSource>& type);

    [[nodiscard]] const std::shared_ptr<const AudioClip>& clip() const { return sound.get(); }
    /// Stops what was playing.
    void setClip(std::shared_ptr<const AudioClip> clip);
    /// The clip's name; setting one loads it from `audioClips()`.
    [[nodiscard]] std::string clipName() const;
    void setClipName(std::string name);

    [[nodiscard]] float volume() const { return level; }
    void setVolume(float volume);
    [[nodiscard]] bool loop() const { return looping; }
    void setLoop(bool loop);
    bool playOnAwake = false;

    /// From the start, or on from where a pause left it.
    void play();
    void pause();
    /// Goes on after a pause; otherwise nothing.
    void unPause();
    void stop();
    [[nodiscard]] bool isPlaying() const;
    [[nodiscard]] bool isPaused() const { return state == State::Paused; }
    /// Seconds into the clip.
    [[nodiscard]] double time() const;

protected:
    void onEnable() override;
    void onDisable() override;
    void onDestroy() override;

private:
    enum class State : std::uint8_t { Stopped, Playing, Paused };

    [[nodiscard]] double elapsed() const;
    void startVoice(double offset);
    void endVoice();

    mutable SoundClip sound;
    float level = 1;
    bool looping = false;
    State state = State::Stopped;
    /// Playing: the clock's unscaled time at the clip's start. Paused: seconds played.
    double mark = 0;
    AudioMixer::Voice voice = 0;
};

/// The enabled sources on active nodes of the loaded scenes, scene roots first.
[[nodiscard]] std::vector<AudioSource*> activeAudioSources();

} // namespace orvex
