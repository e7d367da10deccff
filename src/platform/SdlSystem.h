#pragma once

#include "engine/base/Math.h"

#include <functional>
#include <optional>
#include <string>
#include <utility>

namespace orvex {

/// The locale variable, and its value, that the environment needs so that the desktop's input method opens for
/// UTF-8 text: X's input method composes only the letters of the character set it opens with, and under the C
/// locale a dead key and its vowel ("o" under a dot) lose the Vietnamese letter they make. Nothing when the
/// character type the environment names is UTF-8 already. `lookup` reads a variable, null when it is unset.
[[nodiscard]] std::optional<std::pair<std::string, std::string>>
utf8TextLocale(const std::function<const char*(const char*)>& lookup);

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
/// real pixels with no display. The input method opens for UTF-8 text whatever the environment's locale
/// (`utf8TextLocale`); the app's own locale stays the C one. Throws std::runtime_error when the display cannot be
/// opened.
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
