/*
 * Keeps one bool and redraws the switch from it: every change of `value` ends in `updateValue`,
 * which places the knob and picks the frames. `turnValue` alone raises the event, so code can set
 * the value without setting off the listeners.
 */
#include "ui/widgets/ToogleSlider.h"

#include "engine/core/Node.h"
#include "ui/widgets/NimoFrameCache.h"

namespace orvex {

void ToogleSlider::describe(Type<ToogleSlider>& type) {
    type.field("backGround", &ToogleSlider::backGround)
        .field("slide", &ToogleSlider::slide)
        .required()
        .field("icon", &ToogleSlider::icon)
        .field("posTrue", &ToogleSlider::posTrue)
        .field("posFalse", &ToogleSlider::posFalse)
        .field("eventOnChange", &ToogleSlider::eventOnChange)
        .property("value", &ToogleSlider::Value, &ToogleSlider::setValue)
        .action("turnValue", &ToogleSlider::turnValue)
        .action("updateValue", &ToogleSlider::updateValue);
}
ORVEX_TYPE(ToogleSlider, Component);

void ToogleSlider::awake() {
    updateValue();
}

void ToogleSlider::setValue(bool on) {
    value = on;
    updateValue();
}

void ToogleSlider::updateValue() {
    // Without a knob nothing is drawn, the background and icon included.
    if (!slide)
        return;
    // A missing end node leaves the knob where it is, but the frames below still change.
    if (Node* place = (value ? posTrue : posFalse).get())
        slide->node().setPosition(place->position());
    const int frame = value ? 1 : 0;
    slide->setFrameIndexUnPixelPerfect(frame);
    if (backGround)
        backGround->setFrameIndex(frame);
    if (icon)
        icon->setFrameIndexUnPixelPerfect(frame);
}

void ToogleSlider::turnValue() {
    value = !value;
    updateValue();
    // Raised last, so a listener that reads the switch finds the new value already shown.
    eventOnChange.raise(node(), value);
}

} // namespace orvex
