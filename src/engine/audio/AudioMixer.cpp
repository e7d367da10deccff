/*
 * Keeps a borrowed pointer to the run's sound device; replacing it neither stops voices nor
 * deletes the old mixer.
 */
#include "engine/audio/AudioMixer.h"

#include "engine/base/RunLocal.h"

namespace orvex {
namespace {

struct InstalledMixer {
    AudioMixer* mixer = nullptr;
};

} // namespace

AudioMixer* audioMixer() {
    return runLocal<InstalledMixer>().mixer;
}

void setAudioMixer(AudioMixer* mixer) {
    runLocal<InstalledMixer>().mixer = mixer;
}

} // namespace orvex
