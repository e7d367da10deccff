/*
 * Shows short notices in a single box with a single pending hide. Adding a toast goes through
 * showing one, so both restart the timer.
 */
#include "shell/overlay/OverlayToasts.h"

#include "engine/core/Node.h"
#include "engine/core/Time.h"
#include "engine/widgets/Label.h"

#include <string>

namespace orvex {

void OverlayToasts::describe(Type<OverlayToasts>& type) {
    type.field("box", &OverlayToasts::box);
}
ORVEX_TYPE(OverlayToasts, Component);

void OverlayToasts::showToast(std::string_view text, float seconds) {
    if (!box)
        return;
    if (Label* label = box->getInChildren<Label>(true))
        label->setText(std::string(text));
    // Without this the old timer would cut the new toast short: 3 s toasts shown at 0 and 2 would
    // vanish at 3 instead of 5.
    delayToast.stop();
    // Off and on again, so that whatever starts on activation starts anew.
    box->setActive(false);
    box->setActive(true);
    delayToast = startRoutine(hideToastAfter(seconds));
}

void OverlayToasts::addToast(std::string_view text, float seconds) {
    if (!box)
        return;
    std::string shown(text);
    // With "A" still up, adding "B" shows both on two lines for the new time.
    if (box->activeInScene())
        if (const Label* label = box->getInChildren<Label>(true); label && !label->text().empty())
            shown = label->text() + "\n" + shown;
    showToast(shown, seconds);
}

Routine OverlayToasts::hideToastAfter(float seconds) {
    co_await orvex::seconds(seconds);
    if (box)
        box->setActive(false);
}

} // namespace orvex
