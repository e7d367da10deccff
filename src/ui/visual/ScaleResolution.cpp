#include "ui/visual/ScaleResolution.h"

#include "engine/base/Log.h"
#include "engine/types/Type.h"
#include "engine/widgets/Panel.h"

namespace orvex {

void ScaleResolution::describe(Type<ScaleResolution>& type) {
    type.field("defaultResolution", &ScaleResolution::defaultResolution)
        .field("panel", &ScaleResolution::panel)
        .field("scalePlatform", &ScaleResolution::scalePlatform);
}
ORVEX_TYPE(ScaleResolution, Component);

float ScaleResolution::scaleFor(Vec2 window, Vec2 design) {
    if (window.x <= 0 || window.y <= 0 || design.x <= 0 || design.y <= 0)
        return 0;
    return std::min(window.y / design.y, window.x / design.x);
}

Vec2 ScaleResolution::windowOf(const Panel* panel) {
    return panel && panel->clipping ? panel->clipSize : canvasSize;
}

void ScaleResolution::start() {
    const float scale = scaleFor(windowOf(panel.get()), defaultResolution);
    if (scale <= 0) {
        logError("{}: cannot fit a layout of {} x {}", node().path(), defaultResolution.x, defaultResolution.y);
        return;
    }
    node().setLocalScale(Vec3(scale, scale, 1));
}

} // namespace orvex
