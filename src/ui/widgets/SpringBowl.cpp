/*
 * Lets a node be dragged away from a remembered rest position and brings it back with a tween. A
 * press records where the node stood, each drag places it at that spot plus the pointer's
 * movement, and letting go springs it back. `mPressed` ties the steps together: passing the limit
 * clears it before the node is hidden, so a release that follows finds nothing to do. `awake` has
 * to run first, since distances and returns are measured from `rest`.
 */
#include "ui/widgets/SpringBowl.h"

#include "engine/core/Node.h"
#include "engine/tween/Tweens.h"
#include "engine/types/Type.h"
#include "engine/widgets/Canvas.h"
#include "engine/widgets/Handlers.h"
#include "engine/widgets/Widget.h"

#include <glm/geometric.hpp>

namespace orvex {

void SpringBowl::describe(Type<SpringBowl>& type) {
    type.field("limitRange", &SpringBowl::limitRange).field("onOutRange", &SpringBowl::onOutRange);
}
ORVEX_TYPE(SpringBowl, Component);

void SpringBowl::awake() {
    rest = node().localPosition();
}

bool SpringBowl::atRest() const {
    const Vec3 away = node().localPosition() - rest;
    return glm::dot(away, away) < 1e-10f;
}

void SpringBowl::snapBack() {
    tweens().kill(node());
    node().setLocalPosition(rest);
}

void SpringBowl::closeOver(float seconds) {
    Node& bowl = node();
    Widget* look = bowl.get<Widget>();
    if (atRest()) {
        if (look)
            look->setAlpha(1);
        return;
    }
    tweenTo([&bowl] { return bowl.localPosition(); }, [&bowl](Vec3 at) { bowl.setLocalPosition(at); }, rest, seconds)
        ->setTarget(bowl);
    if (look)
        tweenTo([look] { return look->alpha(); }, [look](float a) { look->setAlpha(a); }, 1.0f, seconds)
            ->setTarget(bowl);
}

void SpringBowl::onPress(bool down, const PointerEvent&) {
    if (!enabled())
        return;
    if (down) {
        // A spring still running would keep writing the position and pull the bowl out of the
        // player's hand.
        tweens().kill(node());
        mPressed = true;
        grabbedAt = node().localPosition();
        return;
    }
    release();
}

void SpringBowl::onDrag(const PointerEvent& event) {
    if (!enabled() || !mPressed)
        return;
    // Canvas points on the parent's plane, so that the bowl stays under the finger whatever scales it.
    const Node* parent = node().parent();
    const auto local = [parent](Vec2 point) {
        const Vec3 world = Canvas::canvasToWorld(point);
        return parent ? parent->inverseTransformPoint(world) : world;
    };
    // Only the difference of the two points is used, and its z is dropped, so the bowl keeps the
    // depth it was grabbed at.
    const Vec3 moved = local(event.position) - local(event.pressedAt);
    node().setLocalPosition(grabbedAt + Vec3(moved.x, moved.y, 0));
    const Vec3 away = node().localPosition() - rest;
    // Squares are compared: with a limit of 150, an offset of (90, 120) gives 22500 and stays,
    // while (100, 120) gives 24400 and lifts off.
    if (glm::dot(away, away) > limitRange * limitRange) {
        mPressed = false;
        node().setActive(false);
        runHandlers(onOutRange, node());
        outOfRange();
    }
}

void SpringBowl::onDragEnd(const PointerEvent&) {
    release();
}

void SpringBowl::release() {
    // Both the pointer going up and the end of the drag lead here; the second finds the flag clear
    // and starts no second tween.
    if (!mPressed)
        return;
    mPressed = false;
    if (atRest())
        return;
    Node& bowl = node();
    tweenTo([&bowl] { return bowl.localPosition(); }, [&bowl](Vec3 at) { bowl.setLocalPosition(at); }, rest, 0.5f)
        ->setTarget(bowl);
}

} // namespace orvex
