#pragma once

#include "engine/base/Math.h"
#include "engine/services/WallClock.h"
#include "engine/services/WebSocket.h"
#include "journey/JourneyAudio.h"
#include "journey/Script.h"

#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace orvex {

class App;

namespace journey {

/// What a journey asks of the services it runs against.
class Services {
public:
    virtual ~Services() = default;

    /// The client settings file that points at them.
    [[nodiscard]] virtual std::filesystem::path settingsFile() const = 0;
    /// Moves their clock on with the client's.
    virtual void advance(float seconds) = 0;
    /// True while a request of the client has not been answered yet.
    [[nodiscard]] virtual bool busy() const = 0;
    /// True while they hold a muted request open that the client still waits on: traffic that never ends.
    [[nodiscard]] virtual bool holding() const = 0;
    /// True while a frame that one end of a game socket wrote has not been read by the other yet; `client` is the
    /// client's own count of its connections.
    [[nodiscard]] virtual bool framesInFlight(const std::vector<WebSocketTraffic>& client) const = 0;
    /// Runs a line that speaks to the services (mute, send, answer, expect, expect-no, drop); false with the cause
    /// in `why` when it does not hold. Lines it does not know give false and an empty `why`.
    virtual bool control(const Step& step, std::string& why) = 0;
    /// The account's main balance as the services hold it; nothing when there is no such account.
    [[nodiscard]] virtual std::optional<std::int64_t> balance(std::string_view username) = 0;
    /// Forgets what the last journey did to them.
    virtual void reset() = 0;
};

struct JourneyOptions {
    std::filesystem::path bundleFolder;
    std::filesystem::path shotFolder;
    /// Steps of the clock, in seconds.
    float frameSeconds = 1.0f / 60;
    /// The client's profile, kept after the run (downloads stay cached); a fresh one removed afterwards when empty.
    std::filesystem::path profile;
    /// Draw the pixels of every frame, as a player's client does; off, frames build their display lists and only
    /// shots draw, which is several times quicker.
    bool rasterize = false;
    /// Open the client in a real window (on the display that DISPLAY names) instead of headless.
    bool window = false;
    /// Called after each line that held, with its number in the run's steps and the client, which still runs.
    std::function<void(std::size_t step, App& client)> afterStep;
    /// Called after each frame with the client and the real seconds its frame took (update and display list, and
    /// the drawing when `rasterize`), the wait for its traffic aside.
    std::function<void(App& client, double seconds)> afterFrame;
};

/// Runs journey files against the real client, headless, with one stepped clock.
class Journey {
public:
    Journey(JourneyOptions options, Services& services);
    ~Journey();

    /// Runs one file from a fresh profile. False, with the file, the line, the cause and what was on screen in
    /// `report`, when a line does not hold.
    bool run(const std::vector<Step>& steps, std::string& report);

    // What tools built on the runner (the monkey) drive the client with.

    /// One frame of the client, then waits (in real time, briefly) for the traffic that it started.
    void frame();
    /// Steps frames until `holds` or `seconds` of clock time have passed.
    bool within(float seconds, const std::function<bool()>& holds);
    /// Fills in the demo account on the login form and submits it.
    bool signIn(std::string& why);
    [[nodiscard]] Services& server() { return services; }

private:
    bool perform(const Step& step, std::string& why);
    bool launch(std::string& why);
    /// Taps `input` and types `text` into it, in place of what it held.
    bool fill(const std::string& path, const std::string& text, std::string& why);
    /// Where a line's target lies on the canvas: a visible text in quotes, or a node's path, whose middle (moved by
    /// `offset`) a press reaches. Steps the clock for up to 5 s until it can be found and reached.
    bool locate(const Argument& target, Vec2 offset, Vec2& point, std::string& why);
    /// `heard SECONDS HZ`: a clip of that length (within a fifth of a second) and pitch (within 5%) has been played.
    bool heard(const Step& step, std::string& why);

    JourneyOptions options;
    Services& services;
    std::unique_ptr<App> app;
    std::filesystem::path profile;
    /// A `mute` came before the client started: the start may hang on what was muted.
    bool mutedBeforeLaunch = false;
    /// No client has started on the profile yet.
    bool freshProfile = true;
    std::vector<std::string> allowed;
    /// What the client handed to the browser and put on the clipboard, since the journey began.
    std::shared_ptr<std::vector<std::string>> openedLinks = std::make_shared<std::vector<std::string>>();
    std::shared_ptr<std::string> clipboardText = std::make_shared<std::string>();
    /// The sound device of every run of the client in the journey: what it played, and its microphone.
    JourneyAudio audio;
    /// The client's date and time: noon of the device's date when the file begins, then moved only by the stepped
    /// frames and by `clock` lines, so that a journey can pass a day in a moment.
    std::shared_ptr<WallClock::TimePoint> wallTime = std::make_shared<WallClock::TimePoint>();
    WallClock::TimePoint journeyStart;
    std::vector<std::string> errors;
};

} // namespace journey
} // namespace orvex
