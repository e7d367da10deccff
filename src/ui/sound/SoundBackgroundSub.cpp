/*
 * Switches between five background tracks by scene name and theme. start and OnPlayBackgroundMusic
 * both pick a track and go through switchTo, which changes the active node, hands the track to
 * SoundManager and records the scene in `playing`. That record is what makes a repeated call for
 * the same scene do nothing.
 */
#include "ui/sound/SoundBackgroundSub.h"

#include "engine/types/Type.h"
#include "net/connection/ConnectManager.h"
#include "ui/sound/SoundManager.h"

namespace orvex {

void SoundBackgroundSub::describe(Type<SoundBackgroundSub>& type) {
    type.field("audioNormal", &SoundBackgroundSub::audioNormal)
        .field("audioNoel", &SoundBackgroundSub::audioNoel)
        .field("audioTulinh", &SoundBackgroundSub::audioTulinh)
        .field("audioViking", &SoundBackgroundSub::audioViking)
        .field("audioTet", &SoundBackgroundSub::audioTet)
        .field("playing", &SoundBackgroundSub::playing)
        .action("OnPlayBackgroundMusic", &SoundBackgroundSub::OnPlayBackgroundMusic);
}
ORVEX_TYPE(SoundBackgroundSub, Component);

Ref<AudioSource> SoundBackgroundSub::themed() const {
    switch (ConnectManager::Instance().nThemeId) {
    case 1: return audioNoel;
    case 2: return audioTet;
    default: return audioNormal;
    }
}

void SoundBackgroundSub::switchTo(const Ref<AudioSource>& chosen, std::string sceneNow) {
    // All are switched off first because the chosen track is one of them. With none chosen, they
    // all stay off.
    for (const Ref<AudioSource>* track : {&audioNormal, &audioNoel, &audioTulinh, &audioViking, &audioTet})
        if (*track)
            (*track)->node().setActive(false);
    if (chosen)
        chosen->node().setActive(true);
    SoundManager::Instance().PlayBackgroundMusic(chosen);
    playing = std::move(sceneNow);
}

void SoundBackgroundSub::start() {
    switchTo(themed(), "home");
}

void SoundBackgroundSub::OnPlayBackgroundMusic(std::string sceneNow) {
    if (playing == sceneNow)
        return;
    // These two scenes override the theme; any other name takes the themed track. The name is
    // compared here before it is moved from below.
    Ref<AudioSource> chosen = sceneNow == "3x5" ? audioViking : sceneNow == "dong200" ? audioTulinh : themed();
    switchTo(chosen, std::move(sceneNow));
}

} // namespace orvex
