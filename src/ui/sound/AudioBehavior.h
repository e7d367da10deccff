#pragma once

#include "engine/core/Component.h"
#include "engine/types/ActionCall.h"
#include "framework/core/NmEventManager.h"
#include "ui/sound/SoundManager.h"

#include <vector>

namespace orvex {

template <class>
class Type;

/// Turns the two sound switches into scene calls, so that switch icons and toggles follow them: the present state
/// once when it is created, then every change while its node is active.
///
///     <AudioBehavior eventOnMusicOff="NimoFrameCache.setFrame(0)" eventOnMusicOn="NimoFrameCache.setFrame(1)"/>
class AudioBehavior : public Component, public NmEventListener<SfxNotifi> {
public:
    static void describe(Type<AudioBehavior>& type);

    void OnNmEvent(const SfxNotifi& eventType) override;

    std::vector<ActionCall> eventOnMusicOff;
    std::vector<ActionCall> eventOnMusicOn;
    std::vector<ActionCall> eventOnSoundOff;
    std::vector<ActionCall> eventOnSoundOn;

protected:
    void awake() override;
    void onEnable() override;
    void onDisable() override;
};

} // namespace orvex
