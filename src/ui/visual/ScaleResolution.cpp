/*
 * Fits a layout into its window by setting one scale on the root node at start. The window comes
 * from the panel or the canvas, the rule from ScaleConfig, and nothing computes the scale again
 * when either changes later.
 */
#include "ui/visual/ScaleResolution.h"

#include "engine/base/Log.h"
#include "engine/types/Type.h"
#include "engine/widgets/Panel.h"

namespace orvex {

void ScaleConfig::describe(Type<ScaleConfig>& type) {
    type.field("isContraint", &ScaleConfig::isContraint)
        .field("contraintByWidth", &ScaleConfig::contraintByWidth)
        .field("isEnable", &ScaleConfig::isEnable);
}
ORVEX_TYPE(ScaleConfig, Component);

void ScaleResolution::describe(Type<ScaleResolution>& type) {
    type.field("defaultResolution", &ScaleResolution::defaultResolution)
        .field("panel", &ScaleResolution::panel)
        .field("scalePlatform", &ScaleResolution::scalePlatform);
}
ORVEX_TYPE(ScaleResolution, Component);

float ScaleResolution::scaleFor(Vec2 window, Vec2 design, bool constrained) {
    // Keeps the divisions below from a zero divisor; start() treats the 0 as a failure.
    if (window.x <= 0 || window.y <= 0 || design.x <= 0 || design.y <= 0)
        return 0;
    const float byWidth = window.x / design.x, byHeight = window.y / design.y;
    // A design wider in shape than the window is limited by width, otherwise by height. For a 1000
    // x 1000 design in 1280 x 720 the ratios are 1.28 and 0.72, and both rules give 0.72.
    if (constrained)
        return design.x / design.y > window.x / window.y ? byWidth : byHeight;
    return std::min(byHeight, byWidth);
}

Vec2 ScaleResolution::windowOf(const Panel* panel) {
    return panel && panel->clipping ? panel->clipSize : canvasSize;
}

void ScaleResolution::start() {
    const ScaleConfig& config = ScaleConfig::Instance();
    if (!config.isEnable)
        return;
    const float scale = scaleFor(windowOf(panel.get()), defaultResolution, config.isContraint);
    if (scale <= 0) {
        logError("{}: cannot fit a layout of {} x {}", node().path(), defaultResolution.x, defaultResolution.y);
        return;
    }
    // Depth keeps a scale of 1; only the layout's plane is fitted.
    node().setLocalScale(Vec3(scale, scale, 1));
}

void ScaleTransform::describe(Type<ScaleTransform>& type) {
    type.action("setScale", &ScaleTransform::setScale);
}
ORVEX_TYPE(ScaleTransform, Component);

void ScaleTransform::setScale(float pScale) {
    node().setLocalScale(pScale);
}

} // namespace orvex
