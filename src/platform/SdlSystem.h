#pragma once

#include "engine/base/Math.h"

#include <functional>
#include <string>

namespace orvex {

/// What the app does with the device's events, already turned into engine terms.
struct EventSink {
    std::function<void()> quit;
    /// Minimised (true) or restored (false); a change of focus is neither.
    std::function<void(bool paused)> pause;
    /// The window's size changed or it must be drawn again.
    std::function<void()> exposed;
    /// From a point in window coordinates, as mouse and touch events give them, to canvas units.
    std::function<Vec2(float x, float y)> toCanvas;
};

/// SDL's video and events for the length of a run. `headless` draws with the dummy video driver, which makes
/// real pixels with no display. Throws std::runtime_error when the display cannot be opened.
class SdlSystem {
public:
    explicit SdlSystem(bool headless);
    ~SdlSystem();
    SdlSystem(const SdlSystem&) = delete;
    SdlSystem& operator=(const SdlSystem&) = delete;

    /// Hands every pending event to `sink`, and pointer, key and text events to the input system. With `waitMs` above 0
    /// it first sleeps until an event comes, the frame loop is woken, or the time is up. True when any event came.
    bool pump(const EventSink& sink, int waitMs = 0);

    /// Follows the input system's focused field: text input on while one has the focus, with the input method's
    /// window placed at the field.
    static void followTextFocus(const std::function<Vec2(Vec2 canvas)>& toWindow);

private:
    bool headless;
};

} // namespace orvex
