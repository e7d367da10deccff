/*
 * Runs the app's sound: two stored switches gate what may start, effects play on throwaway root
 * nodes, and one remembered source is the background track. awake() loads the switches through
 * their setters, so loading also writes them back and can raise events. While the component is
 * enabled, a callback in the Destruction phase looks at the track and puts a clone of its node in
 * place when it has stopped.
 */
#include "ui/sound/SoundManager.h"

#include "engine/audio/AudioClips.h"
#include "engine/core/World.h"
#include "engine/services/Services.h"
#include "engine/types/Type.h"
#include "framework/core/NmEventManager.h"

namespace orvex {
namespace {

constexpr const char* soundKey = "Sound";
constexpr const char* musicKey = "Music";

} // namespace

void SoundManager::describe(Type<SoundManager>& type) {
    type.property("MusicOn", &SoundManager::MusicOn, &SoundManager::setMusicOn)
        .field("MusicVolume", &SoundManager::MusicVolume)
        .property("SfxOn", &SoundManager::SfxOn, &SoundManager::setSfxOn)
        .field("SfxVolume", &SoundManager::SfxVolume)
        .field("_backgroundMusic", &SoundManager::_backgroundMusic)
        .field("sounds", &SoundManager::sounds)
        .action("PlayBackgroundMusic", &SoundManager::PlayBackgroundMusic)
        .action("StopLoopingSound", &SoundManager::StopLoopingSound);
}
ORVEX_TYPE(SoundManager, Component);

void SoundManager::awake() {
    PersistentSingleton::awake();
    if (_enabled)
        setSoundEffects(this);
    // With the switches still at their initial true, only a stored value other than 1 counts as a
    // change: a stored 0 raises TurnSound with false, a missing entry raises nothing.
    setSfxOn(services().preferences->getInt(soundKey, 1) == 1);
    setMusicOn(services().preferences->getInt(musicKey, 1) == 1);
}

void SoundManager::onEnable() {
    // After every component's late step, before the frame's condemned nodes go.
    frameEnd = world().onPhase(FramePhase::Destruction, [this] { restartStoppedTrack(); });
}

void SoundManager::onDisable() {
    frameEnd.reset();
}

// Effects already playing run on; the switch is read only when one is about to start.
void SoundManager::setSfxOn(bool value) {
    const bool before = sfxOn;
    sfxOn = value;
    services().preferences->setInt(soundKey, value ? 1 : 0);
    if (before != value)
        NmEventManager::TriggerEvent(SfxNotifi(TypeNotifySfx::TurnSound, value));
}

void SoundManager::setMusicOn(bool value) {
    const bool before = musicOn;
    musicOn = value;
    services().preferences->setInt(musicKey, value ? 1 : 0);
    if (before != value)
        NmEventManager::TriggerEvent(SfxNotifi(TypeNotifySfx::TurnMusic, value));
    // Stopping leaves _backgroundMusic set. The musicOn stored above is what keeps
    // restartStoppedTrack() from taking the silenced track for a finished one.
    for (AudioSource* source : activeAudioSources()) {
        if (!value)
            source->stop();
        else if (!source->isPlaying())
            source->play(); // a playing source keeps its place rather than starting over
    }
}

void SoundManager::PlayBackgroundMusic(Ref<AudioSource> Music) {
    if (!musicOn || !Music)
        return;
    // Clip names are compared, not sources: another source with the same clip is neither started
    // nor remembered, and the music goes on without a break.
    if (_backgroundMusic && _backgroundMusic->clipName() == Music->clipName())
        return;
    if (_backgroundMusic)
        _backgroundMusic->stop();
    _backgroundMusic = Music;
    Music->setVolume(MusicVolume);
    Music->setLoop(true);
    Music->play();
}

Ref<AudioSource> SoundManager::PlaySound(std::shared_ptr<const AudioClip> sfx, Vec3 location, bool loop) {
    if (!sfxOn || !sfx)
        return nullptr;
    Node& carrier = world().createRoot(sfx->name());
    carrier.setPosition(location);
    auto& source = carrier.add<AudioSource>();
    // Read before the clip is moved into the source, since sfx is empty from then on.
    const double length = sfx->length();
    source.setClip(std::move(sfx));
    source.setVolume(SfxVolume);
    source.setLoop(loop);
    source.play();
    if (!loop)
        carrier.destroy(float(length));
    return source;
}

// The whole node goes, so a source that shares its node with other components takes them along.
void SoundManager::StopLoopingSound(Ref<AudioSource> source) {
    if (source)
        source->node().destroy();
}

void SoundManager::playOnce(std::string_view sound) {
    // The test spares the clip lookup while effects are off; PlaySound would refuse anyway.
    if (sfxOn)
        PlaySound(audioClips().find(sound), Vec3(0), false);
}

void SoundManager::restartStoppedTrack() {
    if (!_backgroundMusic || !musicOn || _backgroundMusic->isPlaying())
        return;
    Node& old = _backgroundMusic->node();
    // The clone is not stored here, so the next frame's check finds no track and returns at once,
    // until PlayBackgroundMusic remembers one again.
    _backgroundMusic = nullptr;
    Node& copy = old.cloneUnder(old.parent());
    copy.setName(old.name());
    old.destroy();
}

} // namespace orvex
