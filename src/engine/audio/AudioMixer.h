#pragma once

#include "engine/audio/AudioClip.h"

#include <cstdint>
#include <memory>

namespace orvex {

/// The sound device as the engine drives it: voices that play clips. The platform implements it; with none
/// installed, sources keep their time on the frame clock alone and nothing is heard. Main thread only.
class AudioMixer {
public:
    /// A playing clip; 0 is none.
    using Voice = std::uint32_t;

    virtual ~AudioMixer() = default;
    /// Plays `clip` from `offset` seconds, at `volume` (0 to 1), round and round with `loop`. 0 when it cannot.
    /// A voice that is not looping ends by itself at the clip's end.
    [[nodiscard]] virtual Voice play(std::shared_ptr<const AudioClip> clip, float volume, bool loop, double offset) = 0;
    virtual void setVolume(Voice voice, float volume) = 0;
    virtual void setPaused(Voice voice, bool paused) = 0;
    /// Ends the voice; an ended or unknown one is ignored.
    virtual void stop(Voice voice) = 0;
};

/// The mixer of this run, or null. The app installs the device's and removes it before the device goes.
[[nodiscard]] AudioMixer* audioMixer();
void setAudioMixer(AudioMixer* mixer);

} // namespace orvex
