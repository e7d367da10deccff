/*
 * Runs the scene calls that match the music and sound switches. awake asks SoundManager for both
 * states and runs one list for each. After that, SfxNotifi events heard between onEnable and
 * onDisable carry the new state themselves, and each runs a list only for the switch it names.
 */
#include "ui/sound/AudioBehavior.h"

#include "engine/types/Type.h"
#include "engine/widgets/Handlers.h"

namespace orvex {

void AudioBehavior::describe(Type<AudioBehavior>& type) {
    type.field("eventOnMusicOff", &AudioBehavior::eventOnMusicOff)
        .field("eventOnMusicOn", &AudioBehavior::eventOnMusicOn)
        .field("eventOnSoundOff", &AudioBehavior::eventOnSoundOff)
        .field("eventOnSoundOn", &AudioBehavior::eventOnSoundOn);
}
ORVEX_TYPE(AudioBehavior, Component);

void AudioBehavior::awake() {
    SoundManager& sound = SoundManager::Instance();
    runHandlers(sound.MusicOn() ? eventOnMusicOn : eventOnMusicOff, node());
    runHandlers(sound.SfxOn() ? eventOnSoundOn : eventOnSoundOff, node());
}

void AudioBehavior::onEnable() {
    NmEventManager::AddListener<SfxNotifi>(*this);
}

void AudioBehavior::onDisable() {
    NmEventManager::RemoveListener<SfxNotifi>(*this);
}

void AudioBehavior::OnNmEvent(const SfxNotifi& eventType) {
    // A value that does not read as a bool counts as off.
    const bool on = eventType.value.as<bool>().value_or(false);
    switch (eventType.type) {
    case TypeNotifySfx::TurnSound: runHandlers(on ? eventOnSoundOn : eventOnSoundOff, node()); break;
    case TypeNotifySfx::TurnMusic: runHandlers(on ? eventOnMusicOn : eventOnMusicOff, node()); break;
    default: break;
    }
}

} // namespace orvex
