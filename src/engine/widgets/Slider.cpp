/*
 * Turns presses and drags on the track into a value from 0 to 1, and shows that value through the
 * fill and the thumb. Both pointer events go to `follow`, which maps the canvas point into the
 * track's local units and hands the fraction to `setValue`. That snaps it, stores and shows it
 * through `setValueSilently`, and only then announces it.
 */
#include "engine/widgets/Slider.h"

#include "engine/core/Node.h"
#include "engine/input/Collider.h"
#include "engine/types/Type.h"
#include "engine/widgets/Handlers.h"
#include "engine/widgets/Sprite.h"

#include <cmath>

namespace orvex {

template <>
struct EnumNames<SliderDirection> {
    static constexpr std::pair<SliderDirection, std::string_view> entries[] = {
        {SliderDirection::Horizontal, "horizontal"}, {SliderDirection::Vertical, "vertical"}};
    static constexpr std::span<const std::pair<SliderDirection, std::string_view>> list{entries};
};

void Slider::describe(Type<Slider>& type) {
    type.property("value", &Slider::value, &Slider::setValueSilently)
        .field("steps", &Slider::steps)
        .field("direction", &Slider::direction)
        .field("fill", &Slider::fill)
        .field("thumb", &Slider::thumb)
        .field("change", &Slider::change)
        .action("setValue", &Slider::setValue);
}
ORVEX_TYPE(Slider, Component);

float Slider::snapped(float value) const {
    // NaN and infinity become 0, so `current` is always finite and the comparison in `setValue`
    // can be relied on.
    value = std::isfinite(value) ? clamp01(value) : 0;
    // With 5 steps the places are 0, 0.25, 0.5, 0.75 and 1: a value of 0.6 gives 2.4, rounds to 2
    // and ends as 0.5.
    if (steps > 1)
        value = std::round(value * float(steps - 1)) / float(steps - 1);
    return value;
}

void Slider::setValueSilently(float value) {
    current = snapped(value);
    show();
}

void Slider::setValue(float value) {
    value = snapped(value);
    // Compared after snapping, so a drag that stays on one step raises nothing.
    if (value == current)
        return;
    setValueSilently(value);
    if (notifying)
        return;
    // A handler may destroy this slider, so members are touched again only if the reference still
    // holds.
    const Ref<Slider> self(this);
    notifying = true;
    runHandlers(change, node(), current);
    if (self) {
        changed(current);
        notifying = false;
    }
}

void Slider::onEnable() {
    show();
}

void Slider::show() {
    if (fill)
        fill->setFillAmount(current);
    const auto* track = node().get<Widget>();
    if (!thumb || !track)
        return;
    const Rect r = track->localRect();
    Vec3 at = thumb->localPosition();
    if (direction == SliderDirection::Horizontal)
        at.x = r.min.x + current * r.size().x;
    else
        at.y = r.min.y + current * r.size().y;
    thumb->setLocalPosition(at);
}

void Slider::follow(Vec2 canvasPoint) {
    const auto* track = node().get<Widget>();
    if (!track)
        return;
    const Matrix& world = node().worldMatrix();
    // A node scaled to nothing on some axis has no inverse to map the point with.
    if (std::abs(glm::determinant(world)) < 1e-12f)
        return;
    const auto local = canvasToLocal(glm::inverse(world), canvasPoint);
    if (!local)
        return;
    const Rect r = track->localRect();
    const bool across = direction == SliderDirection::Horizontal;
    const float length = across ? r.size().x : r.size().y;
    if (length <= 0)
        return;
    // On a track from -100 to 100 a press at 50 gives 150 / 200 = 0.75. A drag past either end
    // gives a fraction outside 0..1, which `snapped` clamps.
    setValue(((across ? local->x : local->y) - (across ? r.min.x : r.min.y)) / length);
}

void Slider::onPress(bool down, const PointerEvent& event) {
    if (down)
        follow(event.position);
}

void Slider::onDrag(const PointerEvent& event) {
    follow(event.position);
}

} // namespace orvex
