#pragma once

#include "engine/base/Math.h"
#include "engine/base/Ref.h"
#include "engine/base/Signal.h"
#include "engine/core/Component.h"
#include "engine/input/Pointer.h"

#include <optional>

namespace orvex {

class Node;
class Panel;
class ScrollBar;
class WrapList;
template <class>
class Type;

enum class ScrollMovement : std::uint8_t { Horizontal, Vertical, Free };

/// Scrolls the content below a clipping `Panel` on the same node: by drag with inertia, by the mouse wheel and by
/// its scroll bars, kept within the content's bounds by a spring.
///
/// Scrolling moves the node and shifts the panel's clip the other way, so the window stays where it is while the
/// children move behind it. Offsets and bounds are in the node's local units. The content is the node's children,
/// measured by their widgets, or the whole extent of a `WrapList` below it. It asks for frames only while it moves.
class ScrollView : public Component, public PointerTarget {
public:
    static void describe(Type<ScrollView>& type);

    ScrollMovement movement = ScrollMovement::Vertical;
    /// Keeps moving after a drag, slowing down.
    bool inertia = true;
    /// How fast the momentum dies: each second it keeps exp(-dampening) of itself.
    float dampening = 4;
    /// Springs the content back when it is let go beyond its bounds; the wheel never takes it beyond them.
    bool restrictWithinPanel = true;
    float springStrength = 8;
    /// Local units scrolled by one wheel step.
    float wheelStep = 60;
    Ref<ScrollBar> horizontalBar, verticalBar;

    /// After every change of the scroll position.
    Signal<> moved;
    /// When a drag is let go.
    Signal<> dragFinished;

    /// Moves the content by `offset` at once.
    void moveBy(Vec2 offset);
    /// Moves the content by `offset` with a spring: quickly at first, settling on the end. It stops at a press.
    void springBy(Vec2 offset, float strength);
    void springBy(Vec2 offset) { springBy(offset, springStrength); }
    /// Springs so that `target`'s origin comes to the middle of the window, on the axes the view can move along.
    void centerOn(const Node& target, float strength);
    void centerOn(const Node& target) { centerOn(target, springStrength); }
    /// Stops all movement and puts the content's start (its top, its left) at the window's start.
    void resetPosition();
    /// Brings the content within its bounds, at once or with the spring. False when it already was.
    bool restrictWithinBounds(bool instant);
    /// Scrolls to a fraction of the scrollable distance on each axis: 0 the start, 1 the end.
    void setScrollAmount(Vec2 amount);
    /// Ends momentum and springs.
    void stopMovement();
    /// Puts the scroll bars in line with the position; scrolling does it by itself.
    void updateScrollBars();

    [[nodiscard]] bool horizontal() const { return movement != ScrollMovement::Vertical; }
    [[nodiscard]] bool vertical() const { return movement != ScrollMovement::Horizontal; }
    /// Local units a second.
    [[nodiscard]] Vec2 velocity() const { return speed; }
    [[nodiscard]] bool springing() const { return springLeft != Vec2(0); }
    [[nodiscard]] bool pressed() const { return held; }
    /// The window in local units.
    [[nodiscard]] Rect viewBounds() const;
    /// The content in local units; none when there is nothing to scroll.
    [[nodiscard]] std::optional<Rect> contentBounds() const;
    /// The offset that would bring the content within its bounds on the movable axes.
    [[nodiscard]] Vec2 constrainOffset() const;

    void onPress(bool down, const PointerEvent& event) override;
    void onDrag(const PointerEvent& event) override;
    void onDragEnd(const PointerEvent& event) override;
    void onScroll(const PointerEvent& event) override;

protected:
    void onEnable() override;
    void onDisable() override;

private:
    friend class WrapList;

    [[nodiscard]] Panel* clipPanel() const;
    [[nodiscard]] Vec2 onAxes(Vec2 offset) const;
    [[nodiscard]] Vec2 pointerDelta(const PointerEvent& event) const;
    void release();
    void keepMoving();
    Routine motion();
    void step(float seconds);
    /// Folds the drag since the last measure, over `seconds`, into the speed.
    void measureDrag(float seconds);
    void followBar(ScrollBar& bar);

    bool held = false;
    Vec2 speed{0};
    Vec2 dragged{0};
    Vec2 springLeft{0};
    float springRate = 8;
    bool warned = false;
    RoutineHandle moving;
    Ref<WrapList> wrapped;
    Subscription bars;
};

/// Maps `rect` from `from`'s local units to `to`'s, as the box around its mapped corners.
[[nodiscard]] Rect mapRect(const Node& from, const Node& to, const Rect& rect);

/// Passes the pointer's press, drag and wheel on its node to the scroll view above it, so that a list scrolls
/// whichever row the drag began on.
class DragScrollView : public Component, public PointerTarget {
public:
    static void describe(Type<DragScrollView>& type);

    /// The nearest above when none is set.
    Ref<ScrollView> scrollView;

    void onPress(bool down, const PointerEvent& event) override;
    void onDrag(const PointerEvent& event) override;
    void onDragEnd(const PointerEvent& event) override;
    void onScroll(const PointerEvent& event) override;

private:
    [[nodiscard]] ScrollView* target();
};

} // namespace orvex
