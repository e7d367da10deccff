/*
 * Plays one clip on a node by keeping a state and a time mark against the unscaled frame clock,
 * and mirrors each change to a mixer voice if there is one. Position and "is playing" are worked
 * out from the clock on request, so they hold without a device. Every way to end or change the
 * clip goes through `stop`, which resets the mark and gives up the voice.
 */
#include "engine/audio/AudioSource.h"

#include "engine/audio/AudioClips.h"
#include "engine/core/World.h"
#include "engine/types/Type.h"

#include <cmath>

namespace orvex {

// A failed lookup leaves the clip null, so the next call asks `audioClips()` again and can succeed
// once its kept miss is forgotten.
const std::shared_ptr<const AudioClip>& SoundClip::get() {
    if (!clip && !name.empty())
        clip = audioClips().find(name);
    return clip;
}

bool SoundClip::parse(std::string_view text, SoundClip& out) {
    out.name = std::string(trimText(text));
    out.clip = nullptr;
    return true;
}

void AudioSource::describe(Type<AudioSource>& type) {
    type.field("clip", &AudioSource::sound)
        .property("volume", &AudioSource::volume, &AudioSource::setVolume)
        .property("loop", &AudioSource::loop, &AudioSource::setLoop)
        .field("playOnAwake", &AudioSource::playOnAwake)
        .action("play", &AudioSource::play)
        .action("pause", &AudioSource::pause)
        .action("unPause", &AudioSource::unPause)
        .action("stop", &AudioSource::stop);
}
ORVEX_TYPE(AudioSource, Component);

void AudioSource::setClip(std::shared_ptr<const AudioClip> clip) {
    // Stops first, while the voice still belongs to the old clip.
    stop();
    sound.name = clip ? clip->name() : std::string();
    sound.clip = std::move(clip);
}

std::string AudioSource::clipName() const {
    return sound.name;
}

void AudioSource::setClipName(std::string name) {
    stop();
    sound = {std::move(name), nullptr};
}

void AudioSource::setVolume(float volume) {
    level = std::clamp(volume, 0.0f, 1.0f);
    if (AudioMixer* mixer = audioMixer(); mixer && voice)
        mixer->setVolume(voice, level);
}

void AudioSource::setLoop(bool loop) {
    if (loop == looping)
        return;
    // The device's voice takes the new setting from where it is.
    const bool wasPlaying = isPlaying();
    // Read before `looping` changes, because `time()` depends on it: 5 seconds into a looping
    // 2-second clip it gives 1, but with the loop already off it would give 2, the end.
    const double at = time();
    looping = loop;
    if (wasPlaying) {
        // Moves the start mark so that `elapsed()` agrees with the offset the new voice starts
        // from.
        mark = frameClock().unscaledTime - at;
        startVoice(at);
    }
}

double AudioSource::elapsed() const {
    switch (state) {
    case State::Playing: return frameClock().unscaledTime - mark;
    case State::Paused: return mark;
    case State::Stopped: break;
    }
    return 0;
}

// A single pass that has run out stays in `State::Playing`; only the comparison with the clip's
// length shows that it is over. The clip is not loaded here.
bool AudioSource::isPlaying() const {
    if (state != State::Playing || !sound.clip)
        return false;
    return looping ? sound.clip->length() > 0 : elapsed() < sound.clip->length();
}

double AudioSource::time() const {
    if (!sound.clip || sound.clip->length() <= 0 || state == State::Stopped)
        return 0;
    const double played = elapsed();
    return looping ? std::fmod(played, sound.clip->length()) : std::min(played, sound.clip->length());
}

// Calling this while the clip is already playing starts it again from the beginning.
void AudioSource::play() {
    if (!sound.get())
        return;
    if (state == State::Paused) {
        unPause();
        return;
    }
    state = State::Playing;
    mark = frameClock().unscaledTime;
    startVoice(0);
}

void AudioSource::pause() {
    if (state != State::Playing)
        return;
    if (!isPlaying()) {
        // A single pass that is over has nothing left to pause.
        stop();
        return;
    }
    // The mark changes meaning with the state, so `elapsed()` must be read before the state is
    // set. Started at clock 10 and paused at 13, the mark becomes 3.
    mark = elapsed();
    state = State::Paused;
    if (AudioMixer* mixer = audioMixer(); mixer && voice)
        mixer->setPaused(voice, true);
}

void AudioSource::unPause() {
    if (state != State::Paused)
        return;
    state = State::Playing;
    // Turns seconds played back into a start time: a mark of 3 resumed at clock 20 becomes 17, so
    // at 21 `elapsed()` is 4.
    mark = frameClock().unscaledTime - mark;
    if (AudioMixer* mixer = audioMixer(); mixer && voice)
        mixer->setPaused(voice, false);
}

void AudioSource::stop() {
    state = State::Stopped;
    mark = 0;
    endVoice();
}

// The old voice is ended first, since overwriting its number would leave nothing to stop it by.
void AudioSource::startVoice(double offset) {
    endVoice();
    if (AudioMixer* mixer = audioMixer(); mixer && sound.clip)
        voice = mixer->play(sound.clip, level, looping, offset);
}

void AudioSource::endVoice() {
    if (AudioMixer* mixer = audioMixer(); mixer && voice)
        mixer->stop(voice);
    // Cleared even with no mixer installed, so that an old number is not used on a later one.
    voice = 0;
}

void AudioSource::onEnable() {
    if (playOnAwake)
        play();
}

void AudioSource::onDisable() {
    stop();
}

void AudioSource::onDestroy() {
    stop();
}

// The list is built anew on each call and holds plain pointers, so use it before a source can be
// destroyed.
std::vector<AudioSource*> activeAudioSources() {
    std::vector<AudioSource*> found;
    for (Node* root : world().roots())
        for (AudioSource* source : root->getAllInChildren<AudioSource>())
            if (source->enabled())
                found.push_back(source);
    return found;
}

} // namespace orvex
