#pragma once
/// The countdown of a Sicbo table: the seconds left in the state, large in the middle while the table bets or
/// balances and as "mm:ss" under the plate during the result; the ring round the plate, which turns faster as the
/// betting runs out and bursts as it closes; and the tick and pulse of the last ten seconds of betting. It sits on
/// the table's node beside its `SicboManager`, which gives it each state and its seconds. Main thread.

#include "engine/core/Component.h"
#include "net/ids/SicboMessages.h"

namespace orvex {

class Label;
template <class>
class Type;

class SicboClock : public Component {
public:
    static void describe(Type<SicboClock>& type);

    /// The seconds left in the state about to be entered.
    void setSeconds(float seconds) { currentTime = seconds; }
    [[nodiscard]] float secondsLeft() const { return currentTime; }
    /// The table enters `next`: the ring bursts when the betting closes, then the ring and the seconds hide until
    /// the state shows them.
    void change(STATE_SICBO next);
    /// The ring shows again (betting and balancing).
    void showRing();

    Ref<Node> timerFrame;
    /// The result's "mm:ss", the seconds in the middle and their pulse.
    Ref<Label> _timerLabel, _timerLabel1, _timerEffect1;
    /// The ring round the plate.
    Ref<Node> effectCount;

protected:
    void update() override;

private:
    STATE_SICBO state = BETTING;
    float currentTime = 0;
    int oldTimer = -1;
    float ringSpeedNow = 1;
    float ringStep = 0;
};

} // namespace orvex
