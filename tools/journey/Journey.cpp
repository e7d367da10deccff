#include "journey/Journey.h"

#include "app/App.h"
#include "engine/base/Log.h"
#include "engine/core/World.h"
#include "engine/services/Services.h"
#include "engine/widgets/Pictures.h"
#include "journey/Screen.h"

#include <fmt/format.h>

#include <chrono>
#include <fstream>
#include <sstream>
#include <thread>
#include <unistd.h>

namespace orvex::journey {
namespace {

std::string textArgument(const Step& step, std::size_t index) {
    return index < step.arguments.size() ? step.arguments[index].value : std::string();
}

} // namespace

Journey::Journey(JourneyOptions options, Services& services) : options(std::move(options)), services(services) {}

Journey::~Journey() = default;

void Journey::frame() {
    app->frame(options.frameSeconds);
    services.advance(options.frameSeconds);
    // A frame waits for what it started, so that answers arrive by the stepped clock and not by chance.
    const auto limit = std::chrono::steady_clock::now() + std::chrono::seconds(5);
    while ((orvex::services().http->busy() || services.busy()) && std::chrono::steady_clock::now() < limit) {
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
    app.reset();
    profile = std::filesystem::temp_directory_path() / fmt::format("orvex-journey-{}", ::getpid());
    std::filesystem::remove_all(profile);
    AppOptions startup{.settingsFile = services.settingsFile(),
                       .dataFolder = profile,
                       .headless = true,
                       .bundleFolder = options.bundleFolder};
    try {
        app = std::make_unique<App>(startup);
    } catch (const std::exception& failure) {
        why = fmt::format("the client did not start: {}", failure.what());
        return false;
    }
    if (!within(10, [] { return world().sceneName().find("login") != std::string::npos; })) {
        why = "the login scene never came";
        return false;
    }
    return true;
}

bool Journey::perform(const Step& step, std::string& why) {
    const std::string& verb = step.verb;
    if (verb == "launch")
        return launch(why);
    if (verb == "allow") {
        allowed.push_back(textArgument(step, 0));
        return true;
    }
    if (!app) {
        why = "the client is not running: a journey starts with launch";
        return false;
    }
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
        if (within(wanted ? 5.0f : 0.0f, [&] { return (findVisibleText(visibleTexts(), text) != nullptr) == wanted; }))
            return true;
        why = wanted ? fmt::format("no visible text contains \"{}\"", text)
                     : fmt::format("a visible text contains \"{}\"", text);
        return false;
    }
    if (verb == "pause" || verb == "resume") {
        world().setApplicationPaused(verb == "pause");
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
    if (verb == "dump") {
        fmt::print("{}:{}: on screen\n{}", step.file, step.line, describeScreen());
        return true;
    }
    if (services.control(step, why))
        return true;
    if (why.empty())
        why = fmt::format("unknown line \"{}\"", verb);
    return false;
}

bool Journey::run(const std::vector<Step>& steps, std::string& report) {
    allowed.clear();
    errors.clear();
    services.reset();
    const auto capture = captureLog([this](LogLevel level, std::string_view text) {
        if (level == LogLevel::Error)
            errors.emplace_back(text);
    });
    bool passed = true;
    for (const Step& step : steps) {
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
    }
    app.reset();
    std::filesystem::remove_all(profile);
    return passed;
}

} // namespace orvex::journey
