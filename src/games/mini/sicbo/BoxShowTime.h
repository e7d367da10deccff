#pragma once
/// The small floating badge of a closed Sicbo overlay: it asks its table's state every 5 s and shows the betting
/// seconds left, a spinning icon while there is no count to show, and the winning side after a result. A tap opens
/// the overlay again. The overlay hides its badge while it is open. It runs on timed waits alone: the count wakes
/// the frame loop once a second, the icon ten times a second while it shows, and nothing is stepped in between.

#include "engine/base/Signal.h"
#include "engine/core/Component.h"
#include "net/message/KxMessage.h"

#include <cstdint>

namespace orvex {

class Label;
template <class>
class Type;

class BoxShowTime : public Component {
public:
    static void describe(Type<BoxShowTime>& type);

    /// Opens the badge's overlay.
    void openGame();

    Ref<Label> TimeObject;
    Ref<Node> IconSicbo2;
    /// The table's message base: 4096 for the NORMAL badge, 6144 for the MD5 one.
    std::int32_t MsgDefine = 4096;

    [[nodiscard]] std::int32_t state() const { return _nState; }

protected:
    void onEnable() override;
    void onDisable() override;

private:
    void onMessage(const KxMessagePtr& message);
    Routine poll();
    /// Shows the betting seconds left until `bettingEndsAt`, changing the digit as each second runs out.
    Routine countDown();
    /// Tumbles the icon a quarter turn each tenth of a second, as the dice in the bowl do, while it shows.
    Routine spin();
    /// The count, or the spinning icon.
    void showCount(bool count);

    /// When the betting time ends, on the frame clock.
    double bettingEndsAt = 0;
    std::int32_t _nState = -1;
    RoutineHandle counting, spinning;
    Subscription messages;
};

} // namespace orvex
