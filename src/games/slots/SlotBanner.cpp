/*
 * Enabling the banner starts a timer when seconds is positive, and both the timer and a direct
 * call end in close. The banner does not hide itself but asks the overlay to, by game id and kind.
 */
#include "games/slots/SlotBanner.h"

#include "shell/overlay/TopLayer.h"

namespace orvex {

void SlotBanner::describe(Type<SlotBanner>& type) {
    type.field("gameId", &SlotBanner::gameId)
        .field("bingo", &SlotBanner::bingo)
        .field("seconds", &SlotBanner::seconds)
        .action("close", &SlotBanner::close);
}
ORVEX_TYPE(SlotBanner, Component);

void SlotBanner::onEnable() {
    if (seconds > 0)
        (void)startRoutine(closeLater());
}

Routine SlotBanner::closeLater() {
    // The qualified name is needed because the member seconds hides the function inside the class.
    co_await orvex::seconds(seconds);
    close();
}

void SlotBanner::close() {
    if (const Ref<TopLayer> top = TopLayer::InstanceRaw()) {
        if (bingo)
            top->hideBingo(gameId);
        else
            top->hideBigWin(gameId);
    }
}

} // namespace orvex
