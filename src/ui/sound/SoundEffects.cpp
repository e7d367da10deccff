/*
 * Keeps the installed sound service in one run-local reference, shared by getter and setter, so a
 * later install replaces the earlier.
 */
#include "ui/sound/SoundEffects.h"

#include "engine/base/Ref.h"
#include "engine/base/RunLocal.h"

namespace orvex {

namespace {

Ref<SoundEffects>& installed() {
    return runLocal<Ref<SoundEffects>>();
}

} // namespace

SoundEffects* soundEffects() {
    return installed().get();
}

void setSoundEffects(SoundEffects* effects) {
    installed() = effects;
}

} // namespace orvex
