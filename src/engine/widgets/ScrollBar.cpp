/*
 * Sizes and places a thumb along a track from two numbers, the scrolled and the visible fraction,
 * both held within 0..1. Each setter stores its numbers and then calls `placeThumb`, which works
 * from them alone and can be repeated freely. Only `setValue` raises `valueChanged`, so a scroll
 * view can report through `show` without being told to follow itself.
 */
#include "engine/widgets/ScrollBar.h"

#include "engine/core/Node.h"
#include "engine/types/Type.h"
#include "engine/widgets/Sprite.h"

namespace orvex {

void ScrollBar::describe(Type<ScrollBar>& type) {
    type.field("thumb", &ScrollBar::thumb)
        .field("vertical", &ScrollBar::vertical)
        .property("value", &ScrollBar::value, &ScrollBar::setValue)
        .property("barSize", &ScrollBar::barSize, &ScrollBar::setBarSize);
}
ORVEX_TYPE(ScrollBar, Component);

void ScrollBar::start() {
    placeThumb();
}

void ScrollBar::setValue(float value) {
    value = clamp01(value);
    if (value == amount)
        return;
    amount = value;
    placeThumb();
    valueChanged(*this);
}

void ScrollBar::setBarSize(float size) {
    visible = clamp01(size);
    placeThumb();
}

void ScrollBar::show(float value, float size) {
    amount = clamp01(value);
    visible = clamp01(size);
    placeThumb();
}

void ScrollBar::placeThumb() {
    const auto* track = node().get<Widget>();
    Sprite* handle = thumb.get();
    // A thumb on the bar's own node would resize and move the track it is measured against.
    if (!track || !handle || &handle->node() == &node())
        return;
    const Rect span = track->localRect();
    Vec2 size = handle->size();
    Vec2 centre = span.centre();
    if (vertical) {
        size.y = span.size().y * visible;
        // On a track 200 high with `visible` at 0.25 the thumb is 50 long and has 150 to travel;
        // at an `amount` of 0.5 its centre lies 25 + 75 = 100 below the top.
        centre.y = span.max.y - size.y / 2 - amount * (span.size().y - size.y);
    } else {
        size.x = span.size().x * visible;
        centre.x = span.min.x + size.x / 2 + amount * (span.size().x - size.x);
    }
    // The size goes first, because the rectangle read next depends on it.
    handle->setSize(size);
    // The thumb's origin sits where its pivot is, which need not be its middle.
    const Vec2 fromOrigin = handle->localRect().centre();
    Node& at = handle->node();
    const Vec3 world = node().transformPoint(Vec3(centre, 0));
    const Vec3 inParent = at.parent() ? at.parent()->inverseTransformPoint(world) : world;
    at.setLocalPosition(Vec3(Vec2(inParent) - fromOrigin * Vec2(at.localScale()), at.localPosition().z));
}

} // namespace orvex
