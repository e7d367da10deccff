/*
 * Starts SDL's video and events, turns each SDL event into a call on the input system or the sink,
 * and lets the main loop sleep until something happens. `pump` waits at most once and then empties
 * the queue. The waker set in the constructor both pushes an SDL event and rings the alarm, so it
 * ends either kind of wait. The driver hint and the locale have to be settled before SDL_Init.
 */
#include "platform/SdlSystem.h"

#include "engine/core/Wake.h"
#include "engine/input/InputSystem.h"

#include <SDL.h>

#include <chrono>
#include <condition_variable>
#include <cstdlib>
#include <mutex>
#include <optional>
#include <stdexcept>
#include <string_view>

namespace orvex {
namespace {

// Holds its real value once the constructor has registered it. `deliver` has no case for it, so a
// wake ends the sleep, and makes `pump` return true, without any other effect.
Uint32 wakeEvent = 0;

/// How the loop is woken where SDL cannot wait for events itself: the dummy video driver only polls, a
/// millisecond at a time, which costs a sleeping client more than its frames.
struct Alarm {
    std::mutex mutex;
    std::condition_variable rung;
    // Guarded by `mutex`. It stays true when `ring` comes before `wait`, so a wake between two
    // waits is not lost; several rings before one wait count as one.
    bool woken = false;

    void ring() {
        {
            const std::lock_guard lock(mutex);
            woken = true;
        }
        rung.notify_one();
    }
    void wait(int milliseconds) {
        std::unique_lock lock(mutex);
        // With the condition given, a spurious wakeup goes back to sleep, and a ring that came
        // earlier returns at once.
        rung.wait_for(lock, std::chrono::milliseconds(milliseconds), [this] { return woken; });
        woken = false;
    }
};

Alarm& alarm() {
    static Alarm one;
    return one;
}

// The letter shortcuts count only with Ctrl or the GUI key held. A plain "c" gives nothing here,
// as typed letters arrive through SDL_TEXTINPUT.
std::optional<Key> keyOf(const SDL_Keysym& key) {
    const bool control = (key.mod & (KMOD_CTRL | KMOD_GUI)) != 0;
    switch (key.sym) {
    case SDLK_ESCAPE:
    case SDLK_AC_BACK: return Key::Back;
    case SDLK_RETURN:
    case SDLK_KP_ENTER: return Key::Submit;
    case SDLK_TAB: return Key::Tab;
    case SDLK_LEFT: return Key::Left;
    case SDLK_RIGHT: return Key::Right;
    case SDLK_UP: return Key::Up;
    case SDLK_DOWN: return Key::Down;
    case SDLK_HOME: return Key::Home;
    case SDLK_END: return Key::End;
    case SDLK_BACKSPACE: return Key::Backspace;
    case SDLK_DELETE: return Key::Delete;
    case SDLK_c: return control ? std::optional(Key::Copy) : std::nullopt;
    case SDLK_v: return control ? std::optional(Key::Paste) : std::nullopt;
    case SDLK_x: return control ? std::optional(Key::Cut) : std::nullopt;
    case SDLK_a: return control ? std::optional(Key::SelectAll) : std::nullopt;
    default: return std::nullopt;
    }
}

/// Touches come as fractions of the window; they take pointers from 1, the mouse being 0.
int touchPointer(SDL_FingerID finger) {
    // The low byte of the finger's id gives pointers 1 to 256: finger 5 becomes pointer 6.
    return 1 + int(finger & 0xff);
}

void deliver(const SDL_Event& event, const EventSink& sink) {
    InputSystem& input = inputSystem();
    const auto at = [&](float x, float y) { return sink.toCanvas ? sink.toCanvas(x, y) : Vec2(x, y); };
    switch (event.type) {
    case SDL_MOUSEBUTTONDOWN:
        // SDL also makes mouse events out of touches and marks them with SDL_TOUCH_MOUSEID. They
        // are dropped because the finger events are handled below; otherwise one tap would press
        // twice, as pointer 0 and as the finger's.
        if (event.button.button == SDL_BUTTON_LEFT && event.button.which != SDL_TOUCH_MOUSEID)
            input.pointerDown(0, at(float(event.button.x), float(event.button.y)));
        break;
    case SDL_MOUSEBUTTONUP:
        if (event.button.button == SDL_BUTTON_LEFT && event.button.which != SDL_TOUCH_MOUSEID)
            input.pointerUp(0, at(float(event.button.x), float(event.button.y)));
        break;
    case SDL_MOUSEMOTION:
        if (event.motion.which != SDL_TOUCH_MOUSEID)
            input.pointerMove(0, at(float(event.motion.x), float(event.motion.y)));
        break;
    case SDL_MOUSEWHEEL: {
        int x = 0, y = 0;
        SDL_GetMouseState(&x, &y);
        // `preciseY` carries fractions of a step, and the whole steps serve when it is 0. A
        // flipped wheel reports the opposite sign, so -1 becomes 1.
        const float steps = event.wheel.preciseY != 0 ? event.wheel.preciseY : float(event.wheel.y);
        input.wheel(at(float(x), float(y)), event.wheel.direction == SDL_MOUSEWHEEL_FLIPPED ? -steps : steps);
        break;
    }
    case SDL_FINGERDOWN:
    case SDL_FINGERUP:
    case SDL_FINGERMOTION: {
        // The size used is that of the window with the mouse focus, else the keyboard focus, else
        // 1280x720. A touch at x 0.5 in a window 1280 wide is at 640.
        SDL_Window* window = SDL_GetMouseFocus() ? SDL_GetMouseFocus() : SDL_GetKeyboardFocus();
        int width = 1280, height = 720;
        if (window)
            SDL_GetWindowSize(window, &width, &height);
        const Vec2 point = at(event.tfinger.x * float(width), event.tfinger.y * float(height));
        const int pointer = touchPointer(event.tfinger.fingerId);
        if (event.type == SDL_FINGERDOWN)
            input.pointerDown(pointer, point);
        else if (event.type == SDL_FINGERUP)
            input.pointerUp(pointer, point);
        else
            input.pointerMove(pointer, point);
        break;
    }
    case SDL_KEYDOWN:
        if (const auto key = keyOf(event.key.keysym))
            input.key(*key, (event.key.keysym.mod & KMOD_SHIFT) != 0);
        break;
    case SDL_TEXTINPUT: input.text(event.text.text); break;
    case SDL_TEXTEDITING: input.composition(event.edit.text, event.edit.start); break;
    case SDL_QUIT:
        // The sink's functions may be left empty, and calling an empty std::function throws, so
        // each is tested first.
        if (sink.quit)
            sink.quit();
        break;
    case SDL_WINDOWEVENT:
        switch (event.window.event) {
        case SDL_WINDOWEVENT_MINIMIZED:
            if (sink.pause)
                sink.pause(true);
            break;
        case SDL_WINDOWEVENT_RESTORED:
            if (sink.pause)
                sink.pause(false);
            break;
        case SDL_WINDOWEVENT_SIZE_CHANGED:
        case SDL_WINDOWEVENT_EXPOSED:
            if (sink.exposed)
                sink.exposed();
            break;
        default: break;
        }
        break;
    default: break;
    }
}

/// True when a locale name's character set is UTF-8, however it is spelt ("vi_VN.UTF-8", "C.utf8", "x.UTF-8@euro").
bool namesUtf8(std::string_view locale) {
    const auto dot = locale.find('.');
    if (dot == std::string_view::npos)
        return false;
    std::string_view set = locale.substr(dot + 1);
    // With no "@", `find` gives npos and the whole rest is kept. "UTF-8@euro" becomes "UTF-8"
    // here, and then "utf8" once the loop drops the hyphen and lowers the letters. Lowering by
    // hand covers ASCII and does not depend on the locale.
    set = set.substr(0, set.find('@'));
    std::string plain;
    for (const char c : set)
        if (c != '-')
            plain += c >= 'A' && c <= 'Z' ? char(c - 'A' + 'a') : c;
    return plain == "utf8";
}

} // namespace

// The answer names the variable that has to change. With LC_ALL set to "C" it must be LC_ALL,
// which would override anything put in LC_CTYPE. With only LANG set, to "de_DE.ISO-8859-1", it is
// LC_CTYPE, so LANG goes on deciding the other categories.
std::optional<std::pair<std::string, std::string>>
utf8TextLocale(const std::function<const char*(const char*)>& lookup) {
    const auto named = [&](const char* variable) -> std::optional<std::string_view> {
        const char* value = lookup(variable);
        // A variable set to an empty string counts as unset, so the next one decides.
        if (!value || !*value)
            return std::nullopt;
        return std::string_view(value);
    };
    constexpr const char* utf8 = "C.UTF-8";
    // The first of these that is set decides the character type, as the C library reads them.
    if (const auto all = named("LC_ALL"))
        return namesUtf8(*all) ? std::nullopt : std::optional(std::pair<std::string, std::string>("LC_ALL", utf8));
    const auto type = named("LC_CTYPE");
    const auto language = named("LANG");
    // LC_CTYPE outranks LANG: "C" in the first gives a change even when the second is
    // "en_US.UTF-8".
    const std::optional<std::string_view> deciding = type ? type : language;
    if (deciding && namesUtf8(*deciding))
        return std::nullopt;
    return std::pair<std::string, std::string>("LC_CTYPE", utf8);
}

SdlSystem::SdlSystem(bool headless) : headless(headless) {
    if (headless)
        SDL_SetHint(SDL_HINT_VIDEODRIVER, "dummy");
    // SDL opens the input method under the environment's locale as it starts the video.
    if (const auto variable = utf8TextLocale([](const char* name) { return std::getenv(name); }))
        setenv(variable->first.c_str(), variable->second.c_str(), 1);
    SDL_SetHint(SDL_HINT_VIDEO_MINIMIZE_ON_FOCUS_LOSS, "0");
    if (SDL_Init(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0)
        throw std::runtime_error(std::string("the display cannot be opened: ") + SDL_GetError());
    // Registered before the waker is set, since the waker stamps its events with this type.
    wakeEvent = SDL_RegisterEvents(1);
    setMainLoopWaker([] {
        SDL_Event wake{};
        wake.type = wakeEvent;
        // SDL copies the event into its queue and lets any thread push, so a local one will do.
        SDL_PushEvent(&wake);
        alarm().ring();
    });
}

SdlSystem::~SdlSystem() {
    // Taken away before SDL_Quit, because the waker pushes into SDL's queue.
    setMainLoopWaker({});
    SDL_Quit();
}

bool SdlSystem::pump(const EventSink& sink, int waitMs) {
    SDL_Event event;
    bool any = false;
    // SDL_PollEvent with null looks for a waiting event without removing it, so the alarm is
    // waited on only when the queue is empty, and the loop below still finds whatever is there.
    if (waitMs > 0 && headless) {
        // Nothing but the loop's own waker and the clock can end the wait of a client with no display.
        if (!SDL_PollEvent(nullptr))
            alarm().wait(waitMs);
    } else if (waitMs > 0 && SDL_WaitEventTimeout(&event, waitMs)) {
        // The wait has already taken this event off the queue, so it is delivered here, ahead of
        // the rest.
        any = true;
        deliver(event, sink);
    }
    while (SDL_PollEvent(&event)) {
        any = true;
        deliver(event, sink);
    }
    return any;
}

void SdlSystem::followTextFocus(const std::function<Vec2(Vec2 canvas)>& toWindow) {
    const auto area = inputSystem().textArea();
    if (!area) {
        if (SDL_IsTextInputActive())
            SDL_StopTextInput();
        return;
    }
    // The canvas's y grows upwards and the window's downwards, so the top left corner comes from
    // the smallest x and the largest y. Taking the corners this way keeps the rectangle's width
    // and height positive.
    const Vec2 topLeft = toWindow({area->min.x, area->max.y});
    const Vec2 bottomRight = toWindow({area->max.x, area->min.y});
    SDL_Rect rect{int(topLeft.x), int(topLeft.y), int(bottomRight.x - topLeft.x), int(bottomRight.y - topLeft.y)};
    // Sent at every call, so the input method's window keeps up with a field that moves, while
    // text input is started only when it is off.
    SDL_SetTextInputRect(&rect);
    if (!SDL_IsTextInputActive())
        SDL_StartTextInput();
}

} // namespace orvex
