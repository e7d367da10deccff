#pragma once

#include "engine/audio/AudioSource.h"
#include "engine/core/Component.h"

#include <cstdint>
#include <memory>
#include <vector>

namespace orvex {

template <class>
class Type;

/// Plays a sequence of sounds one after the other, one clip drawn at random from each entry, and removes its own
/// node when the last is over, or at once when the first plays nothing. An entry without a clip is passed over.
class PlayAudioAction : public Component {
public:
    static void describe(Type<PlayAudioAction>& type);

    /// A clip of entry `index`, drawn uniformly; null when there is no such entry or it is empty.
    [[nodiscard]] std::shared_ptr<const AudioClip> getAudio(int index);
    void playStart();

    std::vector<std::vector<SoundClip>> audios;
    std::int32_t index = 0;
    Ref<AudioSource> currentSource;
    bool isStart = false;

protected:
    void update() override;
};

} // namespace orvex
