/*
 * Queues device events as they are posted and handles them in order at the frame's input step.
 * Pointer events are hit-tested against the colliders in the world and told to the targets on the
 * topmost one's node, while a state per pointer remembers hover, press and drag between events.
 * Keys and text go to the focused target first. Handlers can change the tree or the focus while
 * they run, so what an event needs afterwards is worked out before they are told, or looked up
 * again.
 */
#include "engine/input/InputSystem.h"

#include "engine/base/Log.h"
#include "engine/base/RunLocal.h"
#include "engine/core/World.h"
#include "engine/input/Collider.h"
#include "engine/widgets/Canvas.h"
#include "engine/widgets/Panel.h"
#include "engine/widgets/Widget.h"

#include <algorithm>
#include <tuple>

namespace orvex {
namespace {

// `KeyTarget` is not itself a `Component`, so this casts across to the other base of the same
// object. Null for a null target or one that is not a component.
Component* asComponent(KeyTarget* target) {
    return dynamic_cast<Component*>(target);
}

// A target that is not a component cannot be switched off, so it counts as running.
bool runningTarget(const void* target, const Component* component) {
    return target && (!component || component->activeAndEnabled());
}

/// Tells every running `PointerTarget` of `node`.
template <class Tell>
void tell(Node* node, const char* what, Tell&& call) {
    if (!node)
        return;
    // Each target is checked just before its own call, so one that an earlier handler switched off
    // is not told.
    for (PointerTarget* target : node->getAll<PointerTarget>())
        if (runningTarget(target, dynamic_cast<Component*>(target)))
            guarded(what, [&] { call(*target); });
}

// A hit with its sort keys, worked out once so that sorting does not climb the tree for each
// comparison.
struct Ranked {
    Collider* collider;
    int panel, depth;
    std::size_t order;
};

} // namespace

InputSystem& inputSystem() {
    return runLocal<InputSystem>();
}

// The world must outlive the hook's subscription, so it is made first and so ends last.
InputSystem::InputSystem() {
    (void)world();
}

InputSystem::~InputSystem() = default;

Vec2 InputSystem::fromPixels(Vec2 pixel) {
    return canvas().viewport().toCanvas(pixel);
}

void InputSystem::post(Event event) {
    // The first event posted subscribes to the input phase; later ones find the hook in place.
    if (!hook)
        hook = world().onPhase(FramePhase::Input, [this] { step(); });
    queue.push_back(std::move(event));
}

void InputSystem::pointerDown(int pointer, Vec2 at) {
    post({.kind = Event::Kind::Down, .pointer = pointer, .at = at});
}

void InputSystem::pointerMove(int pointer, Vec2 at) {
    // Moves between two other events add nothing but cost: keep the latest.
    if (!queue.empty() && queue.back().kind == Event::Kind::Move && queue.back().pointer == pointer) {
        // No movement is lost, because deltas are measured when the event is handled: with the
        // pointer last at x = 8, moves to 10, 14 and 20 become one move with a delta of 12. Only
        // the last event in the queue is merged, so a move never jumps ahead of a press or
        // release.
        queue.back().at = at;
        return;
    }
    post({.kind = Event::Kind::Move, .pointer = pointer, .at = at});
}

void InputSystem::pointerUp(int pointer, Vec2 at) {
    post({.kind = Event::Kind::Up, .pointer = pointer, .at = at});
}

void InputSystem::wheel(Vec2 at, float steps) {
    post({.kind = Event::Kind::Wheel, .at = at, .steps = steps});
}

void InputSystem::key(Key key, bool shift) {
    post({.kind = Event::Kind::Key, .key = key, .flag = shift});
}

void InputSystem::text(std::string utf8) {
    post({.kind = Event::Kind::Text, .text = std::move(utf8)});
}

void InputSystem::composition(std::string utf8, int cursor) {
    post({.kind = Event::Kind::Composition, .cursor = cursor, .text = std::move(utf8)});
}

void InputSystem::setPaused(bool paused) {
    post({.kind = Event::Kind::Pause, .flag = paused});
}

void InputSystem::step() {
    // Handlers may post more (a journey's scripted events); those wait for the next frame.
    std::deque<Event> now;
    now.swap(queue);
    for (const Event& event : now)
        handle(event);
}

void InputSystem::handle(const Event& event) {
    switch (event.kind) {
    case Event::Kind::Down: down(event.pointer, event.at); break;
    case Event::Kind::Move: move(event.pointer, event.at); break;
    case Event::Kind::Up: up(event.pointer, event.at); break;
    case Event::Kind::Wheel: scroll(event.at, event.steps); break;
    // The focused target has first call on the key. Tab does nothing without a focus, and other
    // keys that go unused are dropped.
    case Event::Kind::Key: {
        bool used = false;
        if (KeyTarget* target = focused())
            guarded("onKey", [&] { used = target->onKey(event.key, event.flag); });
        if (used)
            break;
        if (event.key == Key::Tab && focused())
            focusNext(event.flag);
        else if (event.key == Key::Back)
            backKey();
        else if (event.key == Key::Submit)
            submitKey();
        break;
    }
    case Event::Kind::Text:
        if (KeyTarget* target = focused())
            guarded("onText", [&] { target->onText(event.text); });
        break;
    case Event::Kind::Composition:
        if (KeyTarget* target = focused())
            guarded("onComposition", [&] { target->onComposition(event.text, event.cursor); });
        break;
    // Pausing goes through the queue too, so it takes effect after the input posted before it.
    case Event::Kind::Pause: world().setApplicationPaused(event.flag); break;
    }
}

// --- Hit-testing ---

std::vector<Collider*> InputSystem::hitsAt(Vec2 at) const {
    std::vector<Ranked> found;
    std::size_t order = 0;
    for (Node* root : world().roots())
        root->walk(false, [&](const Node& node) {
            // Counts every node visited, not just hits, so each collider gets its own number and
            // no two hits can tie.
            ++order;
            if (auto* collider = node.get<Collider>();
                collider && collider->activeAndEnabled() && collider->contains(at))
                found.push_back({collider, collider->panelDepth(), collider->widgetDepth(), order});
            return false;
        });
    std::ranges::sort(found, [](const Ranked& a, const Ranked& b) {
        // Compares panel depth first, then widget depth, then tree order, larger on top. A hit at
        // (1, 0, 3) lies above one at (0, 90, 8), and (0, 5, 12) above (0, 5, 7).
        return std::tie(a.panel, a.depth, a.order) > std::tie(b.panel, b.depth, b.order);
    });
    std::vector<Collider*> hits;
    for (const Ranked& hit : found)
        hits.push_back(hit.collider);
    return hits;
}

Collider* InputSystem::hitTest(Vec2 at) const {
    const auto hits = hitsAt(at);
    return hits.empty() ? nullptr : hits.front();
}

// --- The pointer ---

PointerEvent InputSystem::eventFor(int pointer, const PointerState& state, Vec2 at) const {
    // Reads `state.last`, so it must be called before the new position is stored there; otherwise
    // the delta would be zero.
    return PointerEvent{pointer, at, at - state.last, state.down ? state.pressedAt : at, 0};
}

void InputSystem::hover(PointerState& state, Node* node, const PointerEvent& event) {
    if (state.hovered.get() == node)
        return;
    // The node left hears false before the one entered hears true. A null `node` means the pointer
    // is over nothing, and then only the old one is told.
    Node* before = state.hovered.get();
    state.hovered = node;
    tell(before, "onHover", [&](PointerTarget& target) { target.onHover(false, event); });
    tell(node, "onHover", [&](PointerTarget& target) { target.onHover(true, event); });
}

bool InputSystem::stillOver(const PointerState& state, Vec2 at) const {
    // Judged on the geometry the node had when pressed, so that a press look that shrinks the node does not
    // push the pointer off it.
    const Collider* collider = state.pressedCollider.get();
    if (!collider || !collider->activeAndEnabled())
        return false;
    // The transform is the one from the press, but the box and the clip are read as they are now.
    // A collider that has scrolled out of its panel's view therefore no longer counts.
    const auto local = canvasToLocal(state.pressedToLocal, at);
    return local && collider->localBox().contains(*local) && collider->clipShows(at);
}

void InputSystem::down(int pointer, Vec2 at) {
    PointerState& state = pointers[pointer];
    // A second down without an up between them first ends the old press where the pointer was last
    // seen, so the pressed targets still get their release.
    if (state.down)
        up(pointer, state.last);
    Collider* hit = hitTest(at);
    Node* node = hit ? &hit->node() : nullptr;
    state.last = at;
    const PointerEvent event{pointer, at, {}, at, 0};
    hover(state, node, event);

    // Pressing anything without a running key target, empty space included, leaves `keys` null and
    // so takes the focus away from the target that had it.
    KeyTarget* keys = node ? node->get<KeyTarget>() : nullptr;
    if (keys && !runningTarget(keys, asComponent(keys)))
        keys = nullptr;
    if (keys != focused())
        setFocus(keys);

    // The press is recorded before `onPress` is told, but after the hover and focus handlers have
    // run.
    state.down = true;
    state.dragging = false;
    state.pressedAt = at;
    state.pressed = node;
    state.pressedCollider = hit;
    if (hit) {
        const Matrix& world = hit->node().worldMatrix();
        // Uses the same limit as `Collider::toLocal`. With the zero matrix `canvasToLocal` finds
        // no point, so `stillOver` is false and the release cannot click.
        state.pressedToLocal = std::abs(glm::determinant(world)) < 1e-12f ? Matrix(0) : glm::inverse(world);
    }
    tell(node, "onPress", [&](PointerTarget& target) { target.onPress(true, event); });
}

void InputSystem::move(int pointer, Vec2 at) {
    PointerState& state = pointers[pointer];
    // Built before `last` is overwritten, because the delta is measured from it.
    const PointerEvent event = eventFor(pointer, state, at);
    state.last = at;
    if (!state.down) {
        Collider* hit = hitTest(at);
        hover(state, hit ? &hit->node() : nullptr, event);
        return;
    }
    Node* pressed = state.pressed.get();
    // While the pointer is down only the pressed node can be hovered: it loses the hover when the
    // pointer leaves it and regains it on return, and nodes passed on the way are not told.
    hover(state, pressed && stillOver(state, at) ? pressed : nullptr, event);
    if (!pressed)
        return;
    if (!state.dragging) {
        // Measured from the press, not from the last event. With the default threshold of 10, a
        // press at (0, 0) and a move to (6, 0) wait; a move on to (6, 8) is exactly 10 away and
        // starts the drag.
        if (glm::length(at - state.pressedAt) < dragThreshold)
            return;
        state.dragging = true;
        tell(pressed, "onDragStart", [&](PointerTarget& target) { target.onDragStart(event); });
        // The first drag step carries the whole way from the press, so that drag steps add up to the movement.
        PointerEvent first = event;
        // In that example the event's own delta is (0, 8), and this makes it (6, 8).
        first.delta = at - state.pressedAt;
        tell(pressed, "onDrag", [&](PointerTarget& target) { target.onDrag(first); });
        return;
    }
    tell(pressed, "onDrag", [&](PointerTarget& target) { target.onDrag(event); });
}

void InputSystem::up(int pointer, Vec2 at) {
    PointerState& state = pointers[pointer];
    // Ignores an up with no press to end.
    if (!state.down)
        return;
    const PointerEvent event = eventFor(pointer, state, at);
    // Decided before any handler runs, since `onPress` may move the node or switch its collider
    // off, and that must not cost the click.
    const bool over = stillOver(state, at);
    Node* pressed = state.pressed.get();
    state.last = at;
    state.down = false;
    tell(pressed, "onPress", [&](PointerTarget& target) { target.onPress(false, event); });
    // Once a drag has begun there is no click, even if the pointer came back to where it was
    // pressed.
    if (state.dragging)
        tell(pressed, "onDragEnd", [&](PointerTarget& target) { target.onDragEnd(event); });
    else if (over)
        tell(pressed, "onClick", [&](PointerTarget& target) { target.onClick(event); });
    state.dragging = false;
    state.pressed = nullptr;
    state.pressedCollider = nullptr;
    // The mouse stays where it is and hovers what lies there; a finger leaves.
    Collider* hit = pointer == 0 ? hitTest(at) : nullptr;
    // The hit test runs after the handlers, so the hover fits whatever the click opened or closed.
    hover(state, hit ? &hit->node() : nullptr, event);
}

void InputSystem::scroll(Vec2 at, float steps) {
    Collider* hit = hitTest(at);
    if (!hit)
        return;
    PointerEvent event{0, at, {}, at, steps};
    // Only the topmost collider's node is told; a wheel step that nothing there handles is not
    // passed to the colliders below or to parents.
    tell(&hit->node(), "onScroll", [&](PointerTarget& target) { target.onScroll(event); });
}

// --- Focus ---

KeyTarget* InputSystem::focused() const {
    // The stored focus is kept while its target is switched off, so unless the focus was moved
    // meanwhile, the target has it again once it runs.
    KeyTarget* target = focus.get();
    return runningTarget(target, asComponent(target)) ? target : nullptr;
}

void InputSystem::setFocus(KeyTarget* target) {
    KeyTarget* before = focus.get();
    // Setting the same target again is silent, so `onFocus` is not repeated.
    if (before == target)
        return;
    focus = target;
    if (before)
        guarded("onFocus", [&] { before->onFocus(false); });
    // The old target's handler may have moved the focus on; it wins.
    if (target && focus.get() == target)
        guarded("onFocus", [&] { target->onFocus(true); });
}

void InputSystem::focusNext(bool backwards) {
    KeyTarget* current = focused();
    if (!current)
        return;
    const Component* component = asComponent(current);
    // The search starts at the parent, so a panel on the target's own node does not shut the ring
    // down to that target. With no panel above, the ring takes in the whole world.
    const Panel* scope =
        component && component->node().parent() ? component->node().parent()->getInParents<Panel>() : nullptr;
    std::vector<KeyTarget*> ring;
    const auto gather = [&](const Node& from) {
        from.walk(false, [&](const Node& node) {
            for (KeyTarget* target : node.getAll<KeyTarget>())
                if (runningTarget(target, asComponent(target)))
                    ring.push_back(target);
            return false;
        });
    };
    if (scope)
        gather(scope->node());
    else
        for (Node* root : world().roots())
            gather(*root);
    // With fewer than two targets there is nowhere to go.
    const auto at = std::ranges::find(ring, current);
    if (ring.size() < 2 || at == ring.end())
        return;
    const std::size_t index = std::size_t(at - ring.begin());
    // The size is added before taking one away because the index is unsigned. Backwards from index
    // 0 of 4 gives (0 + 3) % 4 = 3, the last target.
    const std::size_t next = backwards ? (index + ring.size() - 1) % ring.size() : (index + 1) % ring.size();
    setFocus(ring[next]);
}

std::optional<Rect> InputSystem::textArea() const {
    const Component* component = asComponent(focused());
    if (!component)
        return std::nullopt;
    if (const auto* widget = component->node().get<Widget>())
        return widget->canvasBounds();
    // Without a widget there is no rectangle to give, so an empty one at the node's position
    // stands for it.
    const Vec2 at = Canvas::worldToCanvas(component->node().position());
    return Rect{at, at};
}

} // namespace orvex
