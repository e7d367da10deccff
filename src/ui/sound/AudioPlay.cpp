/*
 * Starts either a background track or one random clip whenever the component is enabled with
 * playOnAwake set. A background track takes precedence, and then the delay and the clip list are
 * not looked at. Otherwise playClip runs at once or from the delayAction routine, and both ways
 * end in SoundManager.
 */
#include "ui/sound/AudioPlay.h"

#include "engine/base/Log.h"
#include "engine/services/Services.h"
#include "engine/types/Type.h"
#include "ui/sound/SoundManager.h"

namespace orvex {

void AudioPlay::describe(Type<AudioPlay>& type) {
    type.field("audios", &AudioPlay::audios)
        .field("randomAudio", &AudioPlay::randomAudio)
        .field("backGroundMusic", &AudioPlay::backGroundMusic)
        .field("playOnAwake", &AudioPlay::playOnAwake)
        .field("isLoop", &AudioPlay::isLoop)
        .field("delay", &AudioPlay::delay)
        .field("enable", &AudioPlay::enable)
        .action("pauseBackGroundMusic", &AudioPlay::pauseBackGroundMusic);
}
ORVEX_TYPE(AudioPlay, Component);

void AudioPlay::onEnable() {
    if (!playOnAwake)
        return;
    if (backGroundMusic) {
        SoundManager::Instance().PlayBackgroundMusic(backGroundMusic);
        return;
    }
    if (delay != 0)
        startRoutine(delayAction(delay, [this] { playClip(); }));
    else
        playClip();
}

void AudioPlay::pauseBackGroundMusic() {
    backGroundMusic->pause();
}

// The parameters are taken by value so that they live in the coroutine's frame; a reference to the
// caller's temporary function would dangle after the wait.
Routine AudioPlay::delayAction(float pSec, std::function<void()> pAction) {
    co_await seconds(pSec);
    pAction();
}

void AudioPlay::playClip() {
    const int index = services().random.intIn(randomAudio.x, randomAudio.y);
    // The range comes from the scene and may not fit the list: x=0, y=3 draws 0 to 2 and needs
    // three clips. The sign is tested first, before the cast to an unsigned size.
    if (index < 0 || std::size_t(index) >= audios.size()) {
        logError("AudioPlay on {} has no clip {} of {}", node().path(), index, audios.size());
        return;
    }
    SoundManager::Instance().PlaySound(audios[std::size_t(index)].get(), Vec3(0), false);
}

} // namespace orvex
