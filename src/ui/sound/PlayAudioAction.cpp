/*
 * Steps through a list of sound entries, one playing at a time. playStart plays the entry at
 * `index` and sets isStart; from then on update polls the current source and moves to the next
 * entry once it has stopped. SoundManager supplies the source, and a null one counts as finished.
 */
#include "ui/sound/PlayAudioAction.h"

#include "engine/services/Services.h"
#include "engine/types/Type.h"
#include "ui/sound/SoundManager.h"

namespace orvex {

void PlayAudioAction::describe(Type<PlayAudioAction>& type) {
    type.field("index", &PlayAudioAction::index).action("playStart", &PlayAudioAction::playStart);
}
ORVEX_TYPE(PlayAudioAction, Component);

std::shared_ptr<const AudioClip> PlayAudioAction::getAudio(int at) {
    if (at < 0 || std::size_t(at) >= audios.size() || audios[std::size_t(at)].empty())
        return nullptr;
    auto& entry = audios[std::size_t(at)];
    return entry[std::size_t(services().random.intIn(0, int(entry.size())))].get();
}

void PlayAudioAction::playStart() {
    currentSource = SoundManager::Instance().PlaySound(getAudio(index), Vec3(0), false);
    if (!currentSource)
        node().destroy();
    isStart = true;
}

void PlayAudioAction::update() {
    if (!isStart || (currentSource && currentSource->isPlaying()))
        return;
    ++index;
    if (std::size_t(index) >= audios.size()) {
        isStart = false;
        node().destroy();
        return;
    }
    // If this yields no source, the next update goes straight on to the following entry.
    currentSource = SoundManager::Instance().PlaySound(getAudio(index), Vec3(0), false);
}

} // namespace orvex
