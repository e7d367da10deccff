#pragma once

#include "engine/base/Math.h"
#include "engine/base/Ref.h"
#include "engine/base/Signal.h"
#include "engine/input/Pointer.h"

#include <cstdint>
#include <deque>
#include <map>
#include <optional>
#include <string>
#include <vector>

namespace orvex {

class Collider;
class Node;

/// The pointer and the keys as the app sees them. The platform posts the device's events; the frame's input step
/// hands them to the `PointerTarget`s of the topmost collider and to the focused `KeyTarget`. Back and Submit that
/// no focused target uses go to `backKey` and `submitKey`. Run-local; main thread only.
class InputSystem {
public:
    InputSystem();
    ~InputSystem();
    InputSystem(const InputSystem&) = delete;
    InputSystem& operator=(const InputSystem&) = delete;

    // --- Posted by the platform, handled at the next frame's input step. Points are canvas units. ---

    void pointerDown(int pointer, Vec2 at);
    void pointerMove(int pointer, Vec2 at);
    void pointerUp(int pointer, Vec2 at);
    /// Wheel steps at a point, positive away from the user.
    void wheel(Vec2 at, float steps);
    /// A key went down (Escape is `Key::Back`, Enter `Key::Submit`; Ctrl+C `Key::Copy` and so on).
    void key(Key key, bool shift = false);
    /// Committed text, UTF-8.
    void text(std::string utf8);
    /// The input method's text being composed, and its cursor in code points; empty when composing ends.
    void composition(std::string utf8, int cursor);
    /// The window was minimised (true) or restored (false).
    void setPaused(bool paused);

    /// A pixel of the output as a canvas point.
    [[nodiscard]] static Vec2 fromPixels(Vec2 pixel);

    /// True while posted events wait for a frame: the frame loop should run one.
    [[nodiscard]] bool pending() const { return !queue.empty(); }
    /// Handles everything posted. The frame's input step calls it.
    void step();

    // --- Hit-testing ---

    /// The topmost active, enabled collider under a canvas point: by panel depth, then widget depth, then the
    /// order of the tree (later is on top); only where every clip above it shows the point.
    [[nodiscard]] Collider* hitTest(Vec2 at) const;
    /// Every collider under the point, topmost first.
    [[nodiscard]] std::vector<Collider*> hitsAt(Vec2 at) const;

    // --- Focus ---

    /// The key target that takes keys and text, if it is still running.
    [[nodiscard]] KeyTarget* focused() const;
    /// Moves the focus, telling the old target and then the new one. Null clears it.
    void setFocus(KeyTarget* target);
    /// Tab: the next running key target in the order of the tree, within the nearest panel above the focused one,
    /// going round; backwards with Shift.
    void focusNext(bool backwards = false);
    /// The focused target's rectangle in canvas units, where the platform puts the input method's window. None
    /// while nothing takes text, when the platform turns text input off.
    [[nodiscard]] std::optional<Rect> textArea() const;

    /// How far (canvas units) a pressed pointer moves before a drag begins; a shorter movement still clicks.
    float dragThreshold = 10;

    /// The back and submit keys, when no focused target used them. Listeners run at the input step.
    Signal<> backKey;
    Signal<> submitKey;

private:
    struct Event {
        enum class Kind : std::uint8_t { Down, Move, Up, Wheel, Key, Text, Composition, Pause } kind;
        int pointer = 0;
        Vec2 at{};
        float steps = 0; // of the wheel
        Key key = Key::Back;
        bool flag = false; // Shift with a key; paused or not
        int cursor = 0;
        std::string text;
    };
    struct PointerState {
        Ref<Node> hovered;
        Ref<Node> pressed;
        Ref<Collider> pressedCollider;
        Matrix pressedToLocal{1}; // the pressed node's geometry as it was at the press
        Vec2 pressedAt{}, last{};
        bool down = false, dragging = false;
    };

    void post(Event event);
    void handle(const Event& event);
    void down(int pointer, Vec2 at);
    void move(int pointer, Vec2 at);
    void up(int pointer, Vec2 at);
    void scroll(Vec2 at, float steps);
    void hover(PointerState& state, Node* node, const PointerEvent& event);
    [[nodiscard]] bool stillOver(const PointerState& state, Vec2 at) const;
    [[nodiscard]] PointerEvent eventFor(int pointer, const PointerState& state, Vec2 at) const;

    std::deque<Event> queue;
    std::map<int, PointerState> pointers;
    Ref<KeyTarget> focus;
    Subscription hook;
};

/// The input system of the present run.
[[nodiscard]] InputSystem& inputSystem();

} // namespace orvex
