#pragma once

#include "engine/audio/AudioSource.h"
#include "engine/core/Component.h"

#include <string>

namespace orvex {

template <class>
class Type;

/// Chooses the background track of the overlay by the seasonal theme and the scene: its node alone is active and
/// it plays through `SoundManager::PlayBackgroundMusic`. Scene roots call `OnPlayBackgroundMusic` as they start
/// ("home" the lobby, "3x5" the line slot, "dong200" the free-spin slots).
class SoundBackgroundSub : public Component {
public:
    static void describe(Type<SoundBackgroundSub>& type);

    /// Nothing when `sceneNow` is what plays already.
    void OnPlayBackgroundMusic(std::string sceneNow);

    Ref<AudioSource> audioNormal;
    Ref<AudioSource> audioNoel;
    Ref<AudioSource> audioTulinh;
    Ref<AudioSource> audioViking;
    Ref<AudioSource> audioTet;
    /// The scene whose track plays now.
    std::string playing;

protected:
    void start() override;

private:
    [[nodiscard]] Ref<AudioSource> themed() const;
    void switchTo(const Ref<AudioSource>& chosen, std::string sceneNow);
};

} // namespace orvex
