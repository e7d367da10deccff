/*
 * Scrolls content by moving this node one way and its panel's clip offset the other, so the window
 * stands still while the content passes under it. Pointer events, scroll bars and direct calls
 * each work out an offset in local units, and `moveBy` is the one place that applies it. A drag
 * collects in `dragged`, a routine turns that into `speed` frame by frame, and letting go leaves
 * either momentum or a spring back into bounds. The routine ends once nothing is held, moving or
 * springing. `DragScrollView` hands the same events to a scroll view elsewhere.
 */
#include "engine/widgets/ScrollView.h"

#include "engine/base/Log.h"
#include "engine/core/Node.h"
#include "engine/core/Time.h"
#include "engine/types/Type.h"
#include "engine/widgets/Canvas.h"
#include "engine/widgets/Panel.h"
#include "engine/widgets/ScrollBar.h"
#include "engine/widgets/Widget.h"
#include "engine/widgets/WrapList.h"

#include <cmath>

namespace orvex {

template <>
struct EnumNames<ScrollMovement> {
    static constexpr std::pair<ScrollMovement, std::string_view> entries[] = {
        {ScrollMovement::Horizontal, "horizontal"},
        {ScrollMovement::Vertical, "vertical"},
        {ScrollMovement::Free, "free"}};
    static constexpr std::span<const std::pair<ScrollMovement, std::string_view>> list{entries};
};

namespace {

// Below this many local units a second the momentum counts as spent.
constexpr float stopSpeed = 10;
// Beyond the bounds the momentum dies this much faster, so that a fling overshoots a little and springs back.
constexpr float outsideDampening = 20;
// A spring this close to its end finishes there.
constexpr float springSnap = 0.05f;
// Offsets smaller than this are rounding, not a place to go.
constexpr float tolerance = 0.001f;

Vec2 dropNoise(Vec2 offset) {
    return {std::abs(offset.x) < tolerance ? 0.0f : offset.x, std::abs(offset.y) < tolerance ? 0.0f : offset.y};
}

} // namespace

// All four corners are mapped, since under a rotation any of them can become the outermost. The
// result is the upright box around them: a square of side 10 turned by 45 degrees gives one of
// about 14.1.
Rect mapRect(const Node& from, const Node& to, const Rect& rect) {
    if (&from == &to)
        return rect;
    const Matrix map = glm::inverse(to.worldMatrix()) * from.worldMatrix();
    const Vec2 corners[] = {rect.min, {rect.min.x, rect.max.y}, rect.max, {rect.max.x, rect.min.y}};
    std::optional<Rect> box;
    for (const Vec2& corner : corners) {
        const Vec2 p = Vec2(map * glm::vec4(corner, 0, 1));
        box = box ? box->united({p, p}) : Rect{p, p};
    }
    return *box;
}

void ScrollView::describe(Type<ScrollView>& type) {
    type.field("movement", &ScrollView::movement)
        .field("inertia", &ScrollView::inertia)
        .field("dampening", &ScrollView::dampening)
        .field("restrictWithinPanel", &ScrollView::restrictWithinPanel)
        .field("springStrength", &ScrollView::springStrength)
        .field("wheelStep", &ScrollView::wheelStep)
        .field("horizontalBar", &ScrollView::horizontalBar)
        .field("verticalBar", &ScrollView::verticalBar)
        .action("resetPosition", &ScrollView::resetPosition)
        .action("updateScrollBars", &ScrollView::updateScrollBars);
}
ORVEX_TYPE(ScrollView, Component);

void ScrollView::onEnable() {
    // The connections live in `bars` until `onDisable` resets it, so a disabled view ignores its
    // bars and enabling it again does not connect them twice.
    for (ScrollBar* bar : {horizontalBar.get(), verticalBar.get()})
        if (bar)
            bars += bar->valueChanged.connect([this](ScrollBar& moved) { followBar(moved); });
    updateScrollBars();
}

void ScrollView::onDisable() {
    bars.reset();
    held = false;
    stopMovement();
}

Panel* ScrollView::clipPanel() const {
    return node().get<Panel>();
}

Vec2 ScrollView::onAxes(Vec2 offset) const {
    return {horizontal() ? offset.x : 0.0f, vertical() ? offset.y : 0.0f};
}

// The window in this node's local units. It travels through them as the content scrolls, because
// `moveBy` takes from the clip offset what it adds to the node.
Rect ScrollView::viewBounds() const {
    const Panel* panel = clipPanel();
    return panel ? Rect::around(panel->clipCentre + panel->clipOffset, panel->clipSize) : Rect{};
}

std::optional<Rect> ScrollView::contentBounds() const {
    // An enabled wrap list answers alone: without an extent there are no bounds, and the children
    // are not measured instead.
    if (const WrapList* list = wrapped.get(); list && list->activeAndEnabled()) {
        const auto extent = list->extent();
        return extent ? std::optional(mapRect(list->node(), node(), *extent)) : std::nullopt;
    }
    std::optional<Rect> bounds;
    for (const Node* child : node().children()) {
        if (child->condemned() || !child->activeInScene())
            continue;
        if (const auto own = widgetBounds(*child)) {
            const Rect mapped = mapRect(*child, node(), *own);
            bounds = bounds ? bounds->united(mapped) : mapped;
        }
    }
    return bounds;
}

// The shortest move that puts the content back in bounds, zero when it is there already. With a
// window from y 0 to 100 and content from -250 to 50, the top falls short and the answer is +50;
// with content from 20 to 320 the bottom does, and it is -20.
Vec2 ScrollView::constrainOffset() const {
    const auto content = contentBounds();
    if (!content)
        return Vec2(0);
    const Rect view = viewBounds();
    Vec2 offset{0};
    if (horizontal()) {
        if (content->size().x < view.size().x)
            offset.x = view.min.x - content->min.x; // short content keeps to the left
        else if (content->min.x > view.min.x)
            offset.x = view.min.x - content->min.x;
        else if (content->max.x < view.max.x)
            offset.x = view.max.x - content->max.x;
    }
    if (vertical()) {
        if (content->size().y < view.size().y)
            offset.y = view.max.y - content->max.y; // short content keeps to the top
        else if (content->max.y < view.max.y)
            offset.y = view.max.y - content->max.y;
        else if (content->min.y > view.min.y)
            offset.y = view.min.y - content->min.y;
    }
    return dropNoise(offset);
}

void ScrollView::moveBy(Vec2 offset) {
    Panel* panel = clipPanel();
    if (!panel && !warned) {
        warned = true;
        logError("the scroll view at {} has no panel to scroll", node().path());
    }
    if (!panel || offset == Vec2(0))
        return;
    // The w of 0 applies the node's rotation and scale but not its position, as the offset is a
    // distance and not a point.
    const Vec3 inParent = Vec3(node().localMatrix() * glm::vec4(offset, 0, 0));
    node().setLocalPosition(node().localPosition() + inParent);
    // The opposite of the node's move: an offset of (0, 30) raises the content by 30 and lowers
    // the clip by 30. Without this the window would travel along with the content.
    panel->setClipOffset(panel->clipOffset - offset);
    updateScrollBars();
    moved();
}

// Replaces a spring under way rather than adding to it, and drops any momentum so that the two do
// not pull against each other.
void ScrollView::springBy(Vec2 offset, float strength) {
    speed = Vec2(0);
    springLeft = dropNoise(offset);
    springRate = strength;
    if (springing())
        keepMoving();
}

void ScrollView::centerOn(const Node& target, float strength) {
    const Vec2 at = Vec2(node().inverseTransformPoint(target.position()));
    springBy(onAxes(viewBounds().centre() - at), strength);
}

void ScrollView::resetPosition() {
    stopMovement();
    const auto content = contentBounds();
    if (!content) {
        updateScrollBars();
        return;
    }
    const Rect view = viewBounds();
    const Vec2 offset = dropNoise(onAxes({view.min.x - content->min.x, view.max.y - content->max.y}));
    // `moveBy` returns early for a zero offset, before it would refresh the bars.
    if (offset == Vec2(0))
        updateScrollBars();
    moveBy(offset);
}

// The result tells whether the content was out of bounds, not whether it is back: without
// `instant` the spring has only begun.
bool ScrollView::restrictWithinBounds(bool instant) {
    const Vec2 offset = constrainOffset();
    if (offset == Vec2(0))
        return false;
    if (instant) {
        stopMovement();
        moveBy(offset);
    } else {
        springBy(offset);
    }
    return true;
}

void ScrollView::setScrollAmount(Vec2 amount) {
    const auto content = contentBounds();
    if (!content)
        return;
    const Rect view = viewBounds();
    const Vec2 room = content->size() - view.size();
    Vec2 offset{0};
    if (horizontal() && room.x > 0)
        offset.x = view.min.x - (content->min.x + clamp01(amount.x) * room.x);
    // With content 300 high, a window 100 high and both tops at y 100, the room is 200; an amount
    // of 0.5 gives 100 - (100 - 100) = 100, so the content rises by 100. An axis without room
    // stays where it is.
    if (vertical() && room.y > 0)
        offset.y = view.max.y - (content->max.y - clamp01(amount.y) * room.y);
    stopMovement();
    moveBy(dropNoise(offset));
}

void ScrollView::followBar(ScrollBar& bar) {
    const auto content = contentBounds();
    if (!content)
        return;
    // Keep the other axis where it is.
    const Rect view = viewBounds();
    const Vec2 room = content->size() - view.size();
    Vec2 amount{room.x > 0 ? (view.min.x - content->min.x) / room.x : 0,
                room.y > 0 ? (content->max.y - view.max.y) / room.y : 0};
    (&bar == verticalBar.get() ? amount.y : amount.x) = bar.value();
    // This comes back to the bars through `show`, which raises no signal, so the call does not
    // loop.
    setScrollAmount(amount);
}

void ScrollView::stopMovement() {
    speed = Vec2(0);
    springLeft = Vec2(0);
    dragged = Vec2(0);
}

void ScrollView::updateScrollBars() {
    if (!horizontalBar && !verticalBar)
        return;
    const auto content = contentBounds();
    const Rect view = viewBounds();
    // Content dragged beyond its bounds shrinks the thumb, as the window then shows some emptiness.
    const Rect all = content ? content->united(view) : view;
    // A window 100 high over content 300 high that is pulled 50 below its start spans 350
    // together, so the thumb shrinks from 0.33 to 0.29 of the track.
    const Vec2 room = all.size() - view.size();
    const Vec2 shown{all.size().x > 0 ? view.size().x / all.size().x : 1,
                     all.size().y > 0 ? view.size().y / all.size().y : 1};
    if (ScrollBar* bar = horizontalBar.get())
        bar->show(room.x > tolerance ? (view.min.x - all.min.x) / room.x : 0, shown.x);
    if (ScrollBar* bar = verticalBar.get())
        bar->show(room.y > tolerance ? (all.max.y - view.max.y) / room.y : 0, shown.y);
}

// Both ends of the move pass through the same transform, so the node's position cancels out and
// its scale is undone: at scale 2, a move of 10 in the world is 5 here, which `moveBy` turns into
// 10 again.
Vec2 ScrollView::pointerDelta(const PointerEvent& event) const {
    const Vec3 now = node().inverseTransformPoint(Canvas::canvasToWorld(event.position));
    const Vec3 before = node().inverseTransformPoint(Canvas::canvasToWorld(event.position - event.delta));
    return Vec2(now - before);
}

void ScrollView::onPress(bool down, const PointerEvent&) {
    if (!down) {
        release();
        return;
    }
    // A press catches content that is still flying or springing.
    stopMovement();
    held = true;
    keepMoving();
}

void ScrollView::onDrag(const PointerEvent& event) {
    // A drag can arrive with no hold in place; it then begins one as a press would.
    if (!held) {
        stopMovement();
        held = true;
        keepMoving();
    }
    Vec2 offset = onAxes(pointerDelta(event));
    if (restrictWithinPanel) {
        // Beyond the bounds the content follows the pointer at half its pace, like something on elastic.
        const Vec2 back = constrainOffset();
        // The product is negative where the drag leads further out. With +30 to go back, a drag of
        // -8 becomes -4, while +8 keeps its full length.
        for (int axis = 0; axis < 2; ++axis)
            if (back[axis] * offset[axis] < 0)
                offset[axis] *= 0.5f;
    }
    moveBy(offset);
    // Added after the halving, so the speed measured from it matches how the content really moved.
    dragged += offset;
}

void ScrollView::onDragEnd(const PointerEvent&) {
    release();
}

// Reached both when the press is lifted and when the drag ends; `held` lets only the first of them
// act.
void ScrollView::release() {
    if (!held)
        return;
    held = false;
    // A flick that lifts in the frame of its last drag has not been measured yet: that last stretch is its speed.
    if (dragged != Vec2(0))
        measureDrag(frameClock().unscaledDeltaTime);
    dragged = Vec2(0);
    if (!inertia)
        speed = Vec2(0);
    // Out of bounds this starts a spring, which clears the momentum measured above; in bounds the
    // momentum is kept.
    if (restrictWithinPanel)
        restrictWithinBounds(false);
    dragFinished();
    if (speed != Vec2(0) || springing())
        keepMoving();
}

void ScrollView::onScroll(const PointerEvent& event) {
    if (event.wheel == 0)
        return;
    stopMovement();
    // Away from the user goes towards the start: the content moves down, or to the right.
    const float distance = event.wheel * wheelStep;
    // Where both axes scroll, the wheel moves the vertical one.
    moveBy(vertical() ? Vec2(0, -distance) : Vec2(distance, 0));
    // Any overshoot is taken back within the same event, so the wheel stops at the edge with no
    // spring.
    if (restrictWithinPanel)
        moveBy(constrainOffset());
}

// One routine serves holding, springing and momentum alike; a second one would advance them twice
// a frame.
void ScrollView::keepMoving() {
    if (!moving.running())
        moving = startRoutine(motion());
}

Routine ScrollView::motion() {
    while (held || speed != Vec2(0) || springing()) {
        co_await nextFrame();
        step(frameClock().unscaledDeltaTime);
    }
}

void ScrollView::measureDrag(float seconds) {
    if (seconds <= 0)
        return;
    // The speed follows the drag of the last frames; holding still lets it fall away.
    const float follow = 1 - std::exp(-40 * seconds);
    speed = onAxes(glm::mix(speed, dragged / seconds, follow));
    dragged = Vec2(0);
}

void ScrollView::step(float seconds) {
    if (seconds <= 0)
        return;
    if (held) {
        // `onDrag` has moved the content already, so a held frame only measures.
        measureDrag(seconds);
        return;
    }
    if (springing()) {
        Vec2 part = springLeft * (1 - std::exp(-springRate * seconds));
        // Each step covers a share of what is left and would never quite arrive, so the last
        // stretch is taken whole.
        if (glm::length(springLeft - part) < springSnap)
            part = springLeft;
        springLeft -= part;
        moveBy(part);
        return;
    }
    if (speed == Vec2(0))
        return;
    moveBy(speed * seconds);
    float keep = std::exp(-dampening * seconds);
    // Out of bounds the two decay rates add up: at 60 frames a second the extra factor is about
    // 0.72 a frame.
    if (restrictWithinPanel && constrainOffset() != Vec2(0))
        keep *= std::exp(-outsideDampening * seconds);
    speed *= keep;
    if (glm::length(speed) < stopSpeed) {
        speed = Vec2(0);
        // A fling that died beyond the edge springs back from where it stopped.
        if (restrictWithinPanel)
            restrictWithinBounds(false);
    }
}

void DragScrollView::describe(Type<DragScrollView>& type) {
    type.field("scrollView", &DragScrollView::scrollView);
}
ORVEX_TYPE(DragScrollView, Component);

// A view that is already set wins; otherwise the search starts at the parent and its find is kept
// in `scrollView` for later events. With none found the result is null, the event is dropped, and
// the next one searches again.
ScrollView* DragScrollView::target() {
    if (!scrollView)
        if (Node* parent = node().parent())
            scrollView = parent->getInParents<ScrollView>();
    return scrollView.get();
}

void DragScrollView::onPress(bool down, const PointerEvent& event) {
    if (ScrollView* view = target())
        view->onPress(down, event);
}

void DragScrollView::onDrag(const PointerEvent& event) {
    if (ScrollView* view = target())
        view->onDrag(event);
}

void DragScrollView::onDragEnd(const PointerEvent& event) {
    if (ScrollView* view = target())
        view->onDragEnd(event);
}

void DragScrollView::onScroll(const PointerEvent& event) {
    if (ScrollView* view = target())
        view->onScroll(event);
}

} // namespace orvex
