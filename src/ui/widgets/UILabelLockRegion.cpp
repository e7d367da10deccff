/*
 * Holds a label within a panel's width by clamping its x each time the label reports a change. The
 * place it had at start is kept in `cachePos`, and each clamp begins from there, so a label that
 * was pushed aside returns once its text is short enough again.
 */
#include "ui/widgets/UILabelLockRegion.h"

#include "engine/core/Node.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/Panel.h"

#include <glm/geometric.hpp>

namespace orvex {

void UILabelLockRegion::describe(Type<UILabelLockRegion>& type) {
    type.field("regionLock", &UILabelLockRegion::regionLock)
        .required()
        .action("onChangeText", &UILabelLockRegion::onChangeText);
}
ORVEX_TYPE(UILabelLockRegion, Component);

namespace {

/// A width along a node's x axis, in world units.
float worldWidth(const Node& node, float width) {
    // Subtracting the transformed origin removes the node's position and leaves scale and
    // rotation: a width of 100 under a scale of 0.5 gives 50.
    return glm::length(node.transformPoint(Vec3(width, 0, 0)) - node.transformPoint(Vec3(0)));
}

} // namespace

void UILabelLockRegion::start() {
    label = node().get<Label>();
    if (label)
        resized = label->changed.connect([this](Widget&) { onChangeText(); });
    cachePos = node().position();
}

void UILabelLockRegion::onChangeText() {
    if (skip || !label || !regionLock)
        return;
    // Keeps the move below from re-entering this method should it make the label report another
    // change.
    skip = true;
    const Node& region = regionLock->node();
    const float r = worldWidth(region, regionLock->clipSize.x);
    const float l = worldWidth(node(), label->width());
    // Half the spare room, taking both positions as centres. A region 400 wide at x 0 and a label
    // of 100 give 150, so a start at 180 is pulled back to 150. A label wider than the region
    // makes this negative, and one edge is aligned while the other overhangs.
    const float h = (r - l) / 2;
    const float c = region.position().x;
    float x = cachePos.x;
    if (x < c - h)
        x = c - h;
    else if (x > c + h)
        x = c + h;
    node().setPosition({x, cachePos.y, cachePos.z});
    skip = false;
}

} // namespace orvex
