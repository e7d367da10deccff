#pragma once

#include "engine/audio/AudioSource.h"
#include "engine/base/Signal.h"
#include "engine/types/Value.h"
#include "framework/core/PersistentSingleton.h"
#include "ui/sound/SoundEffects.h"

#include <memory>
#include <vector>

namespace orvex {

template <class>
class Type;

/// What a sound-switch event says. Only `TurnSound` and `TurnMusic` are raised.
enum class TypeNotifySfx : std::int32_t { TurnSound = 0, TurnMusic = 1, PlaySound = 2, PlayMusic = 3 };

/// A sound switch changed: raised on `NmEventManager` with the switch and its new state (a bool).
struct SfxNotifi {
    SfxNotifi(TypeNotifySfx pType, Value pValue) : value(std::move(pValue)), type(pType) {}

    Value value;
    TypeNotifySfx type;
};

/// The sound service of the app: the effect and music switches (kept in the preferences "Sound" and "Music", 1 on,
/// 0 off, absent on, and announced as `SfxNotifi`), one-shot and looping effects, and the one background track.
/// Kept for the whole run; the kept instance is the installed `soundEffects()`. Main thread only.
class SoundManager : public PersistentSingleton<SoundManager>, public SoundEffects {
public:
    static void describe(Type<SoundManager>& type);

    /// Writes "Music" every time and announces a change; starts (on) or stops (off) every source on an active node
    /// of the loaded scenes, effects included, also when the value did not change.
    [[nodiscard]] bool MusicOn() const { return musicOn; }
    void setMusicOn(bool value);
    /// Writes "Sound" every time and announces a change.
    [[nodiscard]] bool SfxOn() const { return sfxOn; }
    void setSfxOn(bool value);

    /// Makes `Music` the looping background track at `MusicVolume` and starts it, stopping the one before. Nothing
    /// while music is off (the source is then not remembered), nor when the present track has a clip of that name.
    virtual void PlayBackgroundMusic(Ref<AudioSource> Music);
    /// Plays `sfx` at `SfxVolume` on a new scene node named after it, at `location`. A single pass removes its node
    /// after the clip's length; a loop lives until `StopLoopingSound`. Null with effects off or no clip.
    virtual Ref<AudioSource> PlaySound(std::shared_ptr<const AudioClip> sfx, Vec3 location, bool loop);
    /// Removes the node of a source that `PlaySound` made; an empty one is ignored.
    virtual void StopLoopingSound(Ref<AudioSource> source);
    /// `PlaySound` of the sound of that name ("click" is "sounds/click.wav"), once, at the origin.
    void playOnce(std::string_view sound) override;

    /// Given to every background track; screens may change it (and the playing track's volume) as they need.
    float MusicVolume = 0.3f;
    float SfxVolume = 1.0f;
    /// The background track playing now, if any.
    Ref<AudioSource> _backgroundMusic;
    std::vector<Ref<Node>> sounds;

protected:
    /// After the singleton rule, reads both switches from the preferences through their setters.
    void awake() override;
    void onEnable() override;
    void onDisable() override;

private:
    /// At the end of each frame: a remembered track that stopped while music is on is replaced by a fresh copy of
    /// its node, which starts itself if its source plays on activation.
    void restartStoppedTrack();

    bool musicOn = true;
    bool sfxOn = true;
    Subscription frameEnd;
};

} // namespace orvex
