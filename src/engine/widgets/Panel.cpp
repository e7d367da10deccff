/*
 * Works out how a panel's clip and alpha combine with those of its ancestors. Both results are
 * computed by walking up the nodes on each call, so there is no stored copy to keep in step; the
 * setters invalidate the canvas after storing their value.
 */
#include "engine/widgets/Panel.h"

#include "engine/core/Node.h"
#include "engine/types/Type.h"
#include "engine/widgets/Canvas.h"
#include "engine/widgets/Widget.h"

namespace orvex {

void Panel::describe(Type<Panel>& type) {
    type.property("depth", &Panel::depth, &Panel::setDepth)
        .property("alpha", &Panel::alpha, &Panel::setAlpha)
        .field("clipping", &Panel::clipping)
        .field("clipCentre", &Panel::clipCentre)
        .field("clipSize", &Panel::clipSize)
        .property(
            "clipOffset", [](const Panel& p) { return p.clipOffset; }, &Panel::setClipOffset);
}
ORVEX_TYPE(Panel, Component);

void Panel::setDepth(int depth) {
    order = depth;
    canvas().invalidate();
}

void Panel::setAlpha(float alpha) {
    opacity = clamp01(alpha);
    canvas().invalidate();
}

void Panel::setClipOffset(Vec2 offset) {
    clipOffset = offset;
    canvas().invalidate();
}

std::optional<Rect> Panel::canvasClip() const {
    std::optional<Rect> clip;
    // Recursion starts above this node and ends at the topmost panel, so the result already holds
    // every outer clip.
    if (Node* parent = node().parent())
        if (const Panel* above = parent->getInParents<Panel>())
            clip = above->canvasClip();
    if (!clipping)
        return clip;
    const Vec2 centre = clipCentre + clipOffset;
    const Vec2 a = Canvas::worldToCanvas(node().transformPoint(Vec3(centre - clipSize / 2.0f, 0)));
    const Vec2 b = Canvas::worldToCanvas(node().transformPoint(Vec3(centre + clipSize / 2.0f, 0)));
    // Sorted again by min and max, since a mirrored node swaps the mapped corners.
    const Rect own{glm::min(a, b), glm::max(a, b)};
    return clip ? clip->clipped(own) : own;
}

float Panel::finalAlpha() const {
    float alpha = opacity;
    // Starts at the parent, so a widget on the panel's own node doesn't count. An alpha of 0.5
    // below a widget at 0.5 and a panel at 0.8 gives 0.2.
    for (const Node* at = node().parent(); at; at = at->parent()) {
        if (const auto* widget = at->get<Widget>())
            alpha *= widget->alpha();
        if (const auto* group = at->get<Panel>())
            alpha *= group->alpha();
    }
    return alpha;
}

bool Panel::shows(Vec2 canvasPoint) const {
    const auto clip = canvasClip();
    return !clip || clip->contains(canvasPoint);
}

} // namespace orvex
