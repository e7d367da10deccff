#pragma once

#include <string_view>

namespace orvex {

/// The one thing widgets need of the sound service: a sound effect played once. The sound service implements it
/// and installs itself with `setSoundEffects`; while none is installed, widgets play nothing.
class SoundEffects {
public:
    virtual ~SoundEffects() = default;

    /// Plays the sound of that name ("click" for "sounds/click.wav") once, not looped, where the listener is;
    /// nothing while sound effects are switched off.
    virtual void playOnce(std::string_view sound) = 0;
};

/// The installed sound service, or null. It must be an `Object` (a component); once destroyed it counts as none.
[[nodiscard]] SoundEffects* soundEffects();
void setSoundEffects(SoundEffects* effects);

} // namespace orvex
