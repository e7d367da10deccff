#include "journey/Journey.h"

#include "app/App.h"
#include "engine/audio/AudioClip.h"
#include "engine/base/Log.h"
#include "engine/core/World.h"
#include "engine/input/Collider.h"
#include "engine/input/InputSystem.h"
#include "engine/services/Services.h"
#include "engine/types/ActionCall.h"
#include "engine/widgets/Canvas.h"
#include "engine/widgets/Input.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/Pictures.h"
#include "engine/widgets/Widget.h"
#include "journey/Monkey.h"
#include "journey/Screen.h"
#include "sandbox/Players.h"
#include "shell/login/LoginManager.h"

#include <fmt/format.h>
#include <fmt/ranges.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <fstream>
#include <map>
#include <optional>
#include <sstream>
#include <thread>
#include <unistd.h>

namespace orvex::journey {

namespace {

/// The browser of a journey: it notes each address.
class RecordedLinks final : public LinkOpener {
public:
    explicit RecordedLinks(std::shared_ptr<std::vector<std::string>> links) : links(std::move(links)) {}
    bool open(std::string_view url) override {
        links->emplace_back(url);
        return true;
    }

private:
    std::shared_ptr<std::vector<std::string>> links;
};

/// The clipboard of a journey.
class RecordedClipboard final : public Clipboard {
public:
    explicit RecordedClipboard(std::shared_ptr<std::string> held) : held(std::move(held)) {}
    std::string text() override { return *held; }
    void setText(std::string_view text) override { *held = std::string(text); }

private:
    std::shared_ptr<std::string> held;
};

/// The local notifications of a journey: kept on their schedule, shown nowhere, so `reminders` can read them.
class RecordedNotifications final : public Notifications {
protected:
    void show(int, const LocalNotification&, const NotificationChannel*) override {}
    void withdraw(int) override {}
};

/// The wall clock of a journey: the time the runner keeps.
class JourneyClock final : public WallClock {
public:
    explicit JourneyClock(std::shared_ptr<TimePoint> time) : time(std::move(time)) {}
    [[nodiscard]] TimePoint now() const override { return *time; }

private:
    std::shared_ptr<TimePoint> time;
};

/// "+1d", "+6h", "+30m", "+90s": a step forward of the wall clock; nothing when it does not read so.
std::optional<std::chrono::seconds> clockStep(const std::string& text) {
    static const std::map<char, std::int64_t> units = {{'d', 86400}, {'h', 3600}, {'m', 60}, {'s', 1}};
    std::int64_t count = 0;
    char unit = 0;
    std::istringstream in(text);
    if (text.empty() || text.front() != '+' || !(in.ignore(1) >> count >> unit) || in.peek() != EOF || count < 0 ||
        !units.contains(unit))
        return std::nullopt;
    return std::chrono::seconds(count * units.at(unit));
}

/// "2028-03-01": noon (UTC) of that day; nothing when it does not read so.
std::optional<WallClock::TimePoint> clockDay(const std::string& text) {
    int year = 0;
    unsigned month = 0, day = 0;
    char dash1 = 0, dash2 = 0;
    std::istringstream in(text);
    if (!(in >> year >> dash1 >> month >> dash2 >> day) || in.peek() != EOF || dash1 != '-' || dash2 != '-')
        return std::nullopt;
    const std::chrono::year_month_day date{std::chrono::year(year), std::chrono::month(month), std::chrono::day(day)};
    if (!date.ok())
        return std::nullopt;
    return std::chrono::time_point_cast<WallClock::TimePoint::duration>(std::chrono::sys_days(date) +
                                                                        std::chrono::hours(12));
}

} // namespace

namespace {

std::string textArgument(const Step& step, std::size_t index) {
    return index < step.arguments.size() ? step.arguments[index].value : std::string();
}

} // namespace

Journey::Journey(JourneyOptions options, Services& services) : options(std::move(options)), services(services) {}

Journey::~Journey() = default;

void Journey::frame() {
    const auto start = std::chrono::steady_clock::now();
    app->frame(options.frameSeconds);
    if (options.afterFrame)
        options.afterFrame(*app, std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count());
    services.advance(options.frameSeconds);
    *wallTime +=
        std::chrono::duration_cast<WallClock::TimePoint::duration>(std::chrono::duration<double>(options.frameSeconds));
    // A frame waits for what it started, so that answers arrive by the stepped clock and not by chance: the
    // requests, and the game socket's frames until each end has read what the other wrote. A request that the
    // services hold back muted never ends, so while one is held only their own traffic is waited for.
    const auto limit = std::chrono::steady_clock::now() + std::chrono::seconds(5);
    const auto inFlight = [this] {
        return services.busy() || services.framesInFlight(orvex::services().webSockets->traffic()) ||
               (orvex::services().http->busy() && !services.holding());
    };
    while (inFlight() && std::chrono::steady_clock::now() < limit) {
        std::this_thread::sleep_for(std::chrono::microseconds(200));
        orvex::services().http->pump();
    }
}

bool Journey::within(float seconds, const std::function<bool()>& holds) {
    for (float waited = 0;; waited += options.frameSeconds) {
        if (holds())
            return true;
        if (waited >= seconds)
            return false;
        frame();
    }
}

bool Journey::launch(std::string& why) {
    // A second launch in a file starts the client again on the same profile, as a second start of the app.
    app.reset();
    const bool hangs = std::exchange(mutedBeforeLaunch, false);
    AppOptions startup{.settingsFile = services.settingsFile(),
                       .dataFolder = profile,
                       .headless = !options.window,
                       .bundleFolder = options.bundleFolder,
                       .rasterize = options.rasterize};
    try {
        app = std::make_unique<App>(startup);
    } catch (const std::exception& failure) {
        why = fmt::format("the client did not start: {}", failure.what());
        return false;
    }
    // No browser opens and the desktop's clipboard is left alone: both are recorded for `opened` and `clipboard`.
    orvex::services().links.install<RecordedLinks>(openedLinks);
    orvex::services().clipboard.install<RecordedClipboard>(clipboardText);
    orvex::services().notifications.install<RecordedNotifications>();
    audio.install();
    orvex::services().clock.install<JourneyClock>(wallTime);
    if (std::exchange(freshProfile, false)) {
        // Journeys about other things meet the lobby without the daily banner: a fresh profile has put it away
        // on the day the file began. A journey about the banner moves the clock on to the next day.
        Preferences& preferences = *orvex::services().preferences;
        const auto started = std::chrono::floor<std::chrono::seconds>(journeyStart).time_since_epoch().count();
        preferences.setInt("BDay", orvex::services().timeZone->local(started).day);
        preferences.setInt("isNotShow", 1);
    }
    if (hangs) {
        // What was muted may be what the start waits for: the first scene is enough.
        if (!within(5, [] { return !world().sceneName().empty(); })) {
            why = "no scene came";
            return false;
        }
        return true;
    }
    // The clock is stepped, so a generous limit costs nothing while the start goes well.
    if (!within(60, [] { return world().sceneName().find("login") != std::string::npos; })) {
        why = "the login scene never came";
        return false;
    }
    return true;
}

bool Journey::fill(const std::string& path, const std::string& text, std::string& why) {
    Node* node = world().find(path);
    Input* input = node ? node->get<Input>() : nullptr;
    if (!input) {
        why = fmt::format("no field at {}", path);
        return false;
    }
    input->setValue("");
    return perform(Step{.verb = "type", .arguments = {{Argument::Kind::Word, path}, {Argument::Kind::Text, text}}},
                   why);
}

bool Journey::signIn(std::string& why) {
    const auto shown = [] {
        const Ref<LoginManager> form = LoginManager::InstanceRaw();
        return form && form->activeAndEnabled() && form->lblUsername && form->lblPassword &&
               form->lblUsername->node().activeInScene() && form->lblPassword->node().activeInScene();
    };
    if (!within(5, shown)) {
        why = "no login form is shown";
        return false;
    }
    const Ref<LoginManager> form = LoginManager::InstanceRaw();
    const std::string passwordPath = form->lblPassword->node().path();
    if (!fill(form->lblUsername->node().path(), std::string(sandbox::Players::demoUsername), why) ||
        !fill(passwordPath, std::string(sandbox::Players::demoPassword), why))
        return false;
    inputSystem().key(Key::Submit);
    frame();
    return true;
}

bool Journey::locate(const Argument& target, Vec2 offset, Vec2& point, std::string& why) {
    // A press goes where a player's finger would: to the topmost collider under the target's middle, which must be
    // the target's own (or its button's), not something drawn over it.
    bool found = false;
    const Node* covering = nullptr;
    const auto find = [&] {
        const Node* node = nullptr;
        if (target.kind == Argument::Kind::Text) {
            const auto shown = visibleTexts(target.value);
            const VisibleText* text = findVisibleText(shown, target.value);
            if (!text)
                return false;
            point = text->bounds.centre();
            node = &text->label->node();
        } else {
            node = world().find(target.value);
            if (!node || !node->activeInScene())
                return false;
            const auto* widget = node->get<Widget>();
            point = widget ? widget->canvasBounds().centre() : Canvas::worldToCanvas(node->position());
        }
        found = true;
        point += offset;
        covering = tappedAt(point);
        return reaches(*node, point);
    };
    if (within(5, find))
        return true;
    if (covering)
        why = fmt::format("{} at {:.0f},{:.0f} is under {}, which takes the press", target.value, point.x, point.y,
                          covering->path());
    else if (found)
        why = fmt::format("nothing takes a press at {:.0f},{:.0f}, where {} is", point.x, point.y, target.value);
    else
        why = target.kind == Argument::Kind::Text ? fmt::format("no visible text contains \"{}\"", target.value)
                                                  : fmt::format("no active node at {}", target.value);
    return false;
}

bool Journey::perform(const Step& step, std::string& why) {
    const std::string& verb = step.verb;
    if (verb == "launch")
        return launch(why);
    if (verb == "lobby") {
        if (!launch(why) || !signIn(why))
            return false;
        if (!within(10, [] { return world().sceneName().find("main") != std::string::npos; })) {
            why = "the lobby never came";
            return false;
        }
        return true;
    }
    if (verb == "allow") {
        allowed.push_back(textArgument(step, 0));
        return true;
    }
    if (verb == "clock") {
        // A day is set before the client starts, so that it starts on that day as it would on the device's.
        if (const auto day = clockDay(textArgument(step, 0))) {
            if (app) {
                why = "clock sets a day only before the client starts";
                return false;
            }
            journeyStart = *day;
            *wallTime = *day;
            return true;
        }
        const auto forward = clockStep(textArgument(step, 0));
        if (!forward) {
            why = "clock takes a step forward, such as +1d, +6h, +30m or +90s, or a day before the start, such as "
                  "2028-03-01";
            return false;
        }
        *wallTime += *forward;
        if (app)
            frame();
        return true;
    }
    if (!app) {
        // The services can be set up before the client starts, so that its start meets them.
        if (services.control(step, why)) {
            mutedBeforeLaunch = mutedBeforeLaunch || verb == "mute";
            return true;
        }
        if (why.empty())
            why = "the client is not running: a journey starts with launch";
        return false;
    }
    if (verb == "sign-in")
        return signIn(why);
    if (verb == "wait") {
        double seconds = 0;
        if (step.arguments.empty() || !(std::istringstream(step.arguments[0].value) >> seconds)) {
            why = "wait takes a number of seconds";
            return false;
        }
        within(float(seconds), [] { return false; });
        return true;
    }
    if (verb == "see" || verb == "see-no") {
        const std::string text = textArgument(step, 0);
        const bool wanted = verb == "see";
        if (within(wanted ? 5.0f : 0.0f, [&] { return visibleTexts(text).empty() != wanted; }))
            return true;
        why = wanted ? fmt::format("no visible text contains \"{}\"", text)
                     : fmt::format("a visible text contains \"{}\"", text);
        return false;
    }
    if (verb == "tap" || verb == "type" || verb == "drag") {
        if (step.arguments.empty()) {
            why = fmt::format("{} takes a target", verb);
            return false;
        }
        // `tap T DX DY` presses that far from the target's middle: on a box's shade beside the box, say.
        Vec2 offset{};
        if (verb == "tap" && step.arguments.size() >= 3 &&
            (!(std::istringstream(step.arguments[1].value) >> offset.x) ||
             !(std::istringstream(step.arguments[2].value) >> offset.y))) {
            why = "tap takes a target and, optionally, two distances from its middle";
            return false;
        }
        Vec2 at{};
        if (!locate(step.arguments[0], offset, at, why))
            return false;
        InputSystem& input = inputSystem();
        if (verb == "drag") {
            double dx = 0, dy = 0;
            if (step.arguments.size() < 3 || !(std::istringstream(step.arguments[1].value) >> dx) ||
                !(std::istringstream(step.arguments[2].value) >> dy)) {
                why = "drag takes a target and two distances";
                return false;
            }
            input.pointerDown(0, at);
            frame();
            constexpr int steps = 8;
            for (int i = 1; i <= steps; ++i) {
                input.pointerMove(0, at + Vec2(dx, dy) * (float(i) / steps));
                frame();
            }
            input.pointerUp(0, at + Vec2(dx, dy));
            frame();
            return true;
        }
        input.pointerDown(0, at);
        frame();
        input.pointerUp(0, at);
        frame();
        if (verb == "type") {
            if (step.arguments.size() < 2) {
                why = "type takes a target and a text";
                return false;
            }
            if (!input.focused()) {
                why = "the tap gave no field the focus";
                return false;
            }
            input.text(step.arguments[1].value);
            frame();
        }
        return true;
    }
    if (verb == "call") {
        // A panel that no control of the client opens is shown by calling its action directly.
        Node* node = step.arguments.empty() ? nullptr : world().find(step.arguments[0].value);
        ActionCall call;
        if (!node || step.arguments.size() < 2 || !ActionCall::parse(step.arguments[1].value, call)) {
            why = "call takes a node's path and an action call, such as \"Box.show(3)\"";
            return false;
        }
        if (!call.invoke(*node)) {
            why = fmt::format("no {} at or above {}", call.typeName, step.arguments[0].value);
            return false;
        }
        frame();
        return true;
    }
    if (verb == "opened" || verb == "clipboard") {
        const std::string text = textArgument(step, 0);
        const auto holds = [&] {
            if (verb == "clipboard")
                return clipboardText->find(text) != std::string::npos;
            return std::ranges::any_of(*openedLinks,
                                       [&](const std::string& link) { return link.find(text) != std::string::npos; });
        };
        if (within(5, holds))
            return true;
        why = verb == "clipboard" ? fmt::format("the clipboard holds \"{}\", not \"{}\"", *clipboardText, text)
                                  : fmt::format("no address containing \"{}\" was opened", text);
        return false;
    }
    if (verb == "reminders") {
        // `reminders 3 7`: the ids of the local notifications pending now, in order; `reminders none`: none is.
        std::vector<int> wanted;
        for (const Argument& argument : step.arguments) {
            int id = 0;
            if (argument.value == "none")
                continue;
            if (!(std::istringstream(argument.value) >> id)) {
                why = "reminders takes the pending notification ids, or none";
                return false;
            }
            wanted.push_back(id);
        }
        const std::vector<int> pending = orvex::services().notifications->pendingIds();
        if (pending == wanted)
            return true;
        why = fmt::format("the pending reminders are [{}]", fmt::join(pending, " "));
        return false;
    }
    if (verb == "microphone") {
        // `microphone HZ`: from now on the microphone hears a steady tone; `microphone none` takes it away.
        const std::string text = textArgument(step, 0);
        double hz = 0;
        if (text != "none" && (!(std::istringstream(text) >> hz) || hz <= 0)) {
            why = "microphone takes a pitch in Hz, or none";
            return false;
        }
        audio.setTone(hz);
        return true;
    }
    if (verb == "heard")
        return heard(step, why);
    if (verb == "key") {
        const std::string name = textArgument(step, 0);
        if (name != "back" && name != "submit") {
            why = "key takes back or submit";
            return false;
        }
        inputSystem().key(name == "back" ? Key::Back : Key::Submit);
        frame();
        return true;
    }
    if (verb == "pause" || verb == "resume") {
        inputSystem().setPaused(verb == "pause");
        frame();
        return true;
    }
    if (verb == "shot") {
        const auto path = options.shotFolder / (textArgument(step, 0) + ".png");
        std::filesystem::create_directories(path.parent_path());
        const auto png = pictureCodec() ? pictureCodec()->encodePng(app->screenshot()) : std::nullopt;
        if (!png) {
            why = "the screen cannot be written as a picture";
            return false;
        }
        std::ofstream(path, std::ios::binary) << *png;
        return true;
    }
    if (verb == "monkey") {
        unsigned long long seed = 0;
        int events = 0, restEvery = 100;
        if (step.arguments.size() < 2 || !(std::istringstream(step.arguments[0].value) >> seed) ||
            !(std::istringstream(step.arguments[1].value) >> events) ||
            (step.arguments.size() > 2 && !(std::istringstream(step.arguments[2].value) >> restEvery))) {
            why = "monkey takes a seed, a number of events and, optionally, the events between rests";
            return false;
        }
        Monkey monkey(*this, seed);
        const bool held = monkey.run(events, restEvery, why);
        fmt::print("{}:{}: {}\n", step.file, step.line, monkey.summary());
        // A long run's figures show as each line ends, even when the run is cut short.
        std::fflush(stdout);
        return held;
    }
    if (verb == "dump") {
        fmt::print("{}:{}: on screen\n{}", step.file, step.line, describeScreen());
        return true;
    }
    if (verb == "expect") {
        // It waits, as `see` does, for what the client is still sending: the clock steps between looks.
        if (within(5, [&] { return services.control(step, why); }))
            return true;
        return false;
    }
    if (services.control(step, why)) {
        mutedBeforeLaunch = mutedBeforeLaunch || verb == "mute";
        return true;
    }
    if (why.empty())
        why = fmt::format("unknown line \"{}\"", verb);
    return false;
}

bool Journey::heard(const Step& step, std::string& why) {
    double seconds = 0, hz = 0;
    if (step.arguments.size() < 2 || !(std::istringstream(step.arguments[0].value) >> seconds) ||
        !(std::istringstream(step.arguments[1].value) >> hz)) {
        why = "heard takes a length in seconds and a pitch in Hz";
        return false;
    }
    const auto matches = [&](const std::shared_ptr<const AudioClip>& clip) {
        const Heard sound = listen(*clip);
        return std::abs(sound.seconds - seconds) <= 0.2 && std::abs(sound.pitch - hz) <= 0.05 * hz;
    };
    if (within(5, [&] { return std::ranges::any_of(audio.played(), matches); }))
        return true;
    why = fmt::format("no clip of {:.2f} s at {:.0f} Hz was played; the last ones:", seconds, hz);
    const auto& played = audio.played();
    for (auto clip = played.size() > 6 ? played.end() - 6 : played.begin(); clip != played.end(); ++clip) {
        const Heard sound = listen(**clip);
        why += fmt::format(" \"{}\" {:.2f} s at {:.0f} Hz;", (*clip)->name(), sound.seconds, sound.pitch);
    }
    if (played.empty())
        why += " none";
    return false;
}

bool Journey::run(const std::vector<Step>& steps, std::string& report) {
    allowed.clear();
    errors.clear();
    audio.forget();
    services.reset();
    mutedBeforeLaunch = false;
    freshProfile = true;
    // Noon (UTC) of the device's date: a journey's steps of a few hours stay on one day in nearly every zone.
    journeyStart = std::chrono::floor<std::chrono::days>(std::chrono::system_clock::now()) + std::chrono::hours(12);
    *wallTime = journeyStart;
    const bool kept = !options.profile.empty();
    profile =
        kept ? options.profile : std::filesystem::temp_directory_path() / fmt::format("orvex-journey-{}", ::getpid());
    if (!kept)
        std::filesystem::remove_all(profile);
    const auto capture = captureLog([this](LogLevel level, std::string_view text) {
        if (level == LogLevel::Error)
            errors.emplace_back(text);
    });
    bool passed = true;
    for (std::size_t index = 0; index < steps.size(); ++index) {
        const Step& step = steps[index];
        std::string why;
        if (!perform(step, why)) {
            report = fmt::format("{}:{}: {}\n    {}\non screen:\n{}", step.file, step.line, step.source, why,
                                 app ? describeScreen() : "  (no client)\n");
            passed = false;
            break;
        }
        for (const std::string& error : errors) {
            const bool expected =
                std::ranges::any_of(allowed, [&](const auto& text) { return error.find(text) != std::string::npos; });
            if (!expected) {
                report = fmt::format("{}:{}: {}\n    an error was logged: {}\non screen:\n{}", step.file, step.line,
                                     step.source, error, app ? describeScreen() : "  (no client)\n");
                passed = false;
                break;
            }
        }
        errors.clear();
        if (!passed)
            break;
        if (options.afterStep && app)
            options.afterStep(index, *app);
    }
    app.reset();
    if (!kept)
        std::filesystem::remove_all(profile);
    return passed;
}

} // namespace orvex::journey
