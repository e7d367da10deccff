#pragma once

#include "engine/base/Math.h"
#include "engine/base/Ref.h"
#include "engine/base/Signal.h"
#include "engine/core/Component.h"
#include "engine/input/Pointer.h"
#include "engine/types/ActionCall.h"

#include <cstdint>
#include <vector>

namespace orvex {

class Node;
class Sprite;
template <class>
class Type;

enum class SliderDirection : std::uint8_t { Horizontal, Vertical };

/// A value from 0 to 1 along the widget on its node (the track): pressing or dragging on the track sets it. It
/// shows itself as the fill amount of `fill` and the place of `thumb` (a child of the track) along the track.
class Slider : public Component, public PointerTarget {
public:
    static void describe(Type<Slider>& type);

    [[nodiscard]] float value() const { return current; }
    /// Sets the value (kept in 0..1, on a step when there are steps) and, when it changed, runs the handlers. A
    /// handler that sets the value again is obeyed without a second round of handlers.
    void setValue(float value);
    /// Sets and shows the value; nothing is raised.
    void setValueSilently(float value);

    /// The number of places the value can take, ends included; 0 or 1 for any value.
    int steps = 0;
    /// Left to right, or bottom to top.
    SliderDirection direction = SliderDirection::Horizontal;
    Ref<Sprite> fill;
    Ref<Node> thumb;
    /// Run on a change, in order, then `changed`; an action taking one argument gets the new value.
    std::vector<ActionCall> change;
    Signal<float> changed;

protected:
    void onEnable() override;
    void onPress(bool down, const PointerEvent& event) override;
    void onDrag(const PointerEvent& event) override;

private:
    [[nodiscard]] float snapped(float value) const;
    void show();
    void follow(Vec2 canvasPoint);

    float current = 0;
    bool notifying = false;
};

} // namespace orvex
