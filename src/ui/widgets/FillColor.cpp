/*
 * Clamps a strength to 0..1, records it and passes it to the node's widget as alpha; waking
 * applies the recorded strength.
 */
#include "ui/widgets/FillColor.h"

#include "engine/core/Node.h"
#include "engine/widgets/Widget.h"

#include <algorithm>

namespace orvex {

void FillColor::describe(Type<FillColor>& type) {
    type.action("fill", &FillColor::fill);
}
ORVEX_TYPE(FillColor, Component);

void FillColor::awake() {
    fill(current);
}

void FillColor::fill(float alpha) {
    // 1.3 is recorded as 1, even without a widget.
    current = std::clamp(alpha, 0.0f, 1.0f);
    if (Widget* cover = node().get<Widget>())
        cover->setAlpha(current);
}

} // namespace orvex
