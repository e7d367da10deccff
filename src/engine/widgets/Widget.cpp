/*
 * Holds what widgets share: size, pivot, colour, depth, material and anchors. Setters ignore equal
 * values; otherwise they store the new one, call `markChanged` to have the canvas draw again, and
 * then raise `changed`. Geometry starts from `localRect`, which the node's transform carries to
 * world corners and on to canvas bounds. `updateAnchors` goes the other way and derives position
 * and size from the edges of other nodes.
 */
#include "engine/widgets/Widget.h"

#include "engine/types/Type.h"
#include "engine/widgets/Canvas.h"
#include "engine/widgets/Panel.h"

namespace orvex {

void Anchor::describe(Type<Anchor>& type) {
    type.field("target", &Anchor::target).field("relative", &Anchor::relative).field("absolute", &Anchor::absolute);
}
ORVEX_TYPE(Anchor, Anchor);

void Widget::describe(Type<Widget>& type) {
    type.property("size", &Widget::size, &Widget::setSize)
        .property("pivot", &Widget::pivot, &Widget::setPivot)
        .property("color", &Widget::color, &Widget::setColor)
        .property("alpha", &Widget::alpha, &Widget::setAlpha)
        .property("depth", &Widget::depth, &Widget::setDepth)
        .field("left", &Widget::leftAnchor)
        .field("right", &Widget::rightAnchor)
        .field("bottom", &Widget::bottomAnchor)
        .field("top", &Widget::topAnchor)
        .field("material", &Widget::material)
        .field("properties", &Widget::properties);
}
ORVEX_TYPE(Widget, Component);

void Widget::markChanged() {
    ++revision;
    canvas().invalidate();
}

void Widget::setSize(Vec2 size) {
    size = glm::max(size, Vec2(0));
    if (size == extent)
        return;
    extent = size;
    markChanged();
    // The new size is stored by now, so the override and the listeners both read it.
    onResize();
    changed(*this);
}

void Widget::setPivot(Vec2 pivot) {
    if (pivot == pivotPoint)
        return;
    pivotPoint = pivot;
    markChanged();
    changed(*this);
}

void Widget::setColor(Color color) {
    if (color == tint)
        return;
    tint = color;
    markChanged();
    changed(*this);
}

void Widget::setAlpha(float alpha) {
    setColor(tint.withAlpha(clamp01(alpha)));
}

void Widget::setDepth(int depth) {
    if (depth == order)
        return;
    order = depth;
    markChanged();
    changed(*this);
}

Material& Widget::ownMaterial() {
    // A copy is made on the first call, and again whenever `material` has since been pointed
    // elsewhere. Otherwise the same copy comes back, so edits to it add up and leave the shared
    // material alone.
    if (!ownCopy || material.get() != ownCopy.get()) {
        auto made = std::make_unique<Material>();
        if (const Material* shared = material.get())
            made->copyFrom(*shared);
        ownCopy = std::move(made);
        material = ownCopy.get();
        markChanged();
    }
    return *ownCopy;
}

void Widget::onEnable() {
    markChanged();
}

void Widget::onDisable() {
    markChanged();
}

// Multiplies the widget's own alpha with that of each widget and panel above it, and with a panel
// on its own node. An alpha of 0.8 below a widget at 0.5 and a panel at 0.5 gives 0.2.
float Widget::finalAlpha() const {
    float alpha = tint.a;
    for (const Node* at = node().parent(); at; at = at->parent()) {
        if (const auto* widget = at->get<Widget>())
            alpha *= widget->alpha();
        if (const auto* group = at->get<Panel>())
            alpha *= group->alpha();
    }
    if (const auto* group = node().get<Panel>())
        alpha *= group->alpha();
    return alpha;
}

Rect Widget::localRect() const {
    // The node's origin lies at the pivot: a size of 100 by 40 with the pivot at (0.5, 0.5) starts
    // at (-50, -20).
    const Vec2 min = -pivotPoint * extent;
    return {min, min + extent};
}

std::array<Vec3, 4> Widget::worldCorners() const {
    const Rect r = localRect();
    // The order is bottom-left, top-left, top-right, bottom-right; `updateAnchors` relies on 0 and
    // 2 being opposite corners.
    return {node().transformPoint({r.min.x, r.min.y, 0}), node().transformPoint({r.min.x, r.max.y, 0}),
            node().transformPoint({r.max.x, r.max.y, 0}), node().transformPoint({r.max.x, r.min.y, 0})};
}

Rect Widget::canvasBounds() const {
    const auto corners = worldCorners();
    // Starts as a point on the first corner, so that the canvas's origin is not drawn into the
    // box.
    Rect bounds{Canvas::worldToCanvas(corners[0]), Canvas::worldToCanvas(corners[0])};
    for (const Vec3& corner : corners)
        bounds = bounds.united({Canvas::worldToCanvas(corner), Canvas::worldToCanvas(corner)});
    return bounds;
}

Panel* Widget::panel() const {
    return node().getInParents<Panel>();
}

bool Widget::anchored() const {
    return leftAnchor.target || rightAnchor.target || bottomAnchor.target || topAnchor.target;
}

void Widget::updateAnchors() {
    Node* parent = node().parent();
    if (!anchored() || !parent)
        return;
    // Each target's extent, as the parent's local units see it.
    const auto extentOf = [&](const Ref<Node>& target) -> Rect {
        Rect box{};
        if (const auto* widget = target->get<Widget>()) {
            const auto corners = widget->worldCorners();
            const Vec2 a = Vec2(parent->inverseTransformPoint(corners[0]));
            const Vec2 b = Vec2(parent->inverseTransformPoint(corners[2]));
            // A turned or mirrored node can swap the two corners, so they are sorted again.
            box = {glm::min(a, b), glm::max(a, b)};
        } else if (target->get<UIRoot>()) {
            const Vec2 a = Vec2(parent->inverseTransformPoint(Canvas::canvasToWorld(-canvasSize / 2.0f)));
            const Vec2 b = Vec2(parent->inverseTransformPoint(Canvas::canvasToWorld(canvasSize / 2.0f)));
            box = {glm::min(a, b), glm::max(a, b)};
        } else {
            // A target without a widget or root counts as a point, so `relative` makes no
            // difference and only `absolute` shifts the side.
            const Vec2 at = Vec2(parent->inverseTransformPoint(target->position()));
            box = {at, at};
        }
        return box;
    };
    // Starts from the present edges, so a side without a target stays where it is.
    Rect now{Vec2(node().localPosition()) + localRect().min, Vec2(node().localPosition()) + localRect().max};
    const auto place = [&](const Anchor& anchor, float& side, bool horizontal) {
        if (!anchor.target)
            return;
        const Rect box = extentOf(anchor.target);
        const float from = horizontal ? box.min.x : box.min.y;
        const float to = horizontal ? box.max.x : box.max.y;
        // For a target from 0 to 200, a relative of 0.5 and an absolute of 10 put the side at 110.
        side = from + (to - from) * anchor.relative + anchor.absolute;
    };
    place(leftAnchor, now.min.x, true);
    place(rightAnchor, now.max.x, true);
    place(bottomAnchor, now.min.y, false);
    place(topAnchor, now.max.y, false);
    // Anchors that cross would give a negative size; it becomes zero.
    const Vec2 size = glm::max(now.size(), Vec2(0));
    // Undoes `localRect`: a left edge at -50 with width 100 and pivot 0.5 puts the origin at 0.
    const Vec2 origin = now.min + pivotPoint * size;
    // The position goes first, because `setSize` may run listeners, and they should find the
    // widget in its new place.
    node().setLocalPosition(Vec3(origin, node().localPosition().z));
    setSize(size);
}

void Widget::fill(DrawContext&) {}

std::optional<Rect> widgetBounds(const Node& node) {
    std::optional<Rect> bounds;
    const Matrix toLocal = glm::inverse(node.worldMatrix());
    node.walk(false, [&](const Node& at) {
        // Disabled widgets do not count; if no enabled one is found, the result stays empty.
        if (const auto* widget = at.get<Widget>(); widget && widget->enabled())
            for (const Vec3& corner : widget->worldCorners()) {
                const Vec2 p = Vec2(toLocal * glm::vec4(corner, 1));
                // The first corner starts the box, so `node`'s own origin is not included unless a
                // widget covers it.
                bounds = bounds ? bounds->united({p, p}) : Rect{p, p};
            }
        return false;
    });
    return bounds;
}

} // namespace orvex
