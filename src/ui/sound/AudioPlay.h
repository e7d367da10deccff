#pragma once

#include "engine/audio/AudioSource.h"
#include "engine/core/Component.h"
#include "framework/util/extensions/Pos.h"

#include <cstdint>
#include <functional>
#include <vector>

namespace orvex {

template <class>
class Type;

/// Plays a sound each time its node becomes active: one clip of `audios` drawn from `randomAudio` (x inclusive,
/// y exclusive; x alone when they are equal), after `delay` seconds when that is not 0; or, when
/// `backGroundMusic` is set, that background track instead. Hiding the node before the delay ends cancels the clip.
///
///     <AudioPlay audios="open;open2;open3" delay="0.2"><randomAudio x="0" y="3"/></AudioPlay>
class AudioPlay : public Component {
public:
    static void describe(Type<AudioPlay>& type);

    void pauseBackGroundMusic();
    /// Waits `pSec` seconds of scaled game time, then runs `pAction` once.
    Routine delayAction(float pSec, std::function<void()> pAction);

    std::vector<SoundClip> audios;
    Pos randomAudio;
    Ref<AudioSource> backGroundMusic;
    bool playOnAwake = true;
    /// Kept for the scene files; clips always play once.
    bool isLoop = true;
    float delay = 0;
    std::int32_t enable = 0;

protected:
    void onEnable() override;

private:
    void playClip();
};

} // namespace orvex
