#pragma once
/// The in-table tournament panel: the match against the matches of the round and a countdown, or at a Poker table
/// the bet level and the time until the bet rises. It is driven only by `InfoGiaiDau` on the event bus, which it
/// hears while its node is active; one per table scene.

#include "engine/base/Ref.h"
#include "engine/types/Type.h"
#include "framework/core/NmEventManager.h"
#include "framework/core/Singleton.h"
#include "table/model/InfoGiaiDau.h"

#include <cstdint>

namespace orvex {

class Label;
class NimoFrameCache;
class Node;
class Widget;

class BoxGiaidauController : public Singleton<BoxGiaidauController>, public NmEventListener<InfoGiaiDau> {
public:
    static void describe(Type<BoxGiaidauController>& type);

    void OnNmEvent(const InfoGiaiDau& e) override;
    /// The show button's handler; the panel stays as it is.
    void btnShowClick() {}

    // --- Scene data ---

    Ref<NimoFrameCache> btnShow;
    /// Frame 1 at every table but Poker, frame 0 at Poker.
    Ref<NimoFrameCache> itemGameName;
    Ref<Node> boxMove;
    Ref<Widget> boxContent;
    /// The extra-match marker; at Poker its label tells the time until the bet rises.
    Ref<Node> tranphu;
    /// The main-match marker.
    Ref<Node> tranchinh;
    /// Shown during a match; at Poker its label shows the bet level.
    Ref<Node> objectPlaying;
    Ref<Node> objectNotPlaying;
    /// "current/maximum".
    Ref<Label> countMatch;
    /// "minutes:seconds".
    Ref<Label> timeLeft;

    bool isShow = true;
    /// Seconds left on the countdown; it runs while above 0 and stops at 0.
    float currentTime = 0;
    /// At Poker: the last event shown. It starts at match 0, so an event for match 0 is ignored there.
    InfoGiaiDau cacheInfo;

protected:
    void onEnable() override;
    void onDisable() override;
    void update() override;

private:
    void showPoker(const InfoGiaiDau& e);
};

} // namespace orvex
