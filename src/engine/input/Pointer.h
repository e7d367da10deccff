#pragma once

#include "engine/base/Math.h"

#include <cstdint>
#include <string>

namespace orvex {

/// One pointer's event as a handler gets it. Positions are canvas units (origin in the middle, y up).
struct PointerEvent {
    int pointer = 0;  // 0 the mouse or first touch
    Vec2 position{};  // where it is now
    Vec2 delta{};     // how far it moved since the last event
    Vec2 pressedAt{}; // where it went down
    float wheel = 0;  // for `onScroll`: wheel steps, positive away from the user
};

/// Implemented by components that take the pointer. The input system finds the topmost collider under the
/// pointer (by panel depth, widget depth, then tree order, inside every clip above it) and tells every
/// `PointerTarget` on that collider's node. A drag goes to the node it began on, even when it leaves it.
class PointerTarget {
public:
    virtual ~PointerTarget() = default;

    virtual void onHover(bool /*over*/, const PointerEvent&) {}
    virtual void onPress(bool /*down*/, const PointerEvent&) {}
    /// Down and up on the same node without a drag in between.
    virtual void onClick(const PointerEvent&) {}
    virtual void onDragStart(const PointerEvent&) {}
    virtual void onDrag(const PointerEvent&) {}
    virtual void onDragEnd(const PointerEvent&) {}
    virtual void onScroll(const PointerEvent&) {}
};

/// Keys that mean something to the app, whatever the device calls them.
enum class Key : std::uint8_t {
    Back,
    Submit,
    Tab,
    Left,
    Right,
    Up,
    Down,
    Home,
    End,
    Backspace,
    Delete,
    Copy,
    Paste,
    Cut,
    SelectAll
};

/// Implemented by components that take keys and text while they have the focus (text inputs).
class KeyTarget {
public:
    virtual ~KeyTarget() = default;

    /// True when the key was used; otherwise it goes on to the app (Back, Submit).
    virtual bool onKey(Key /*key*/, bool /*shift*/) { return false; }
    /// Committed text, UTF-8.
    virtual void onText(const std::string& /*text*/) {}
    /// Text being composed by an input method, shown but not yet committed; empty when composing ends.
    virtual void onComposition(const std::string& /*text*/, int /*cursor*/) {}
    virtual void onFocus(bool /*focused*/) {}
};

} // namespace orvex
