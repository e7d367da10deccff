#pragma once

#include "engine/draw/RenderDevice.h"

#include <filesystem>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>

namespace orvex {

class SdlAudio;
class SdlSystem;
class SdlWindow;

/// Why the app could not start, in one line that names the cause.
class StartError : public std::runtime_error {
    using std::runtime_error::runtime_error;
};

struct AppOptions {
    std::filesystem::path settingsFile;
    /// Where preferences and downloads go; the user's data folder when empty.
    std::filesystem::path dataFolder;
    /// The address the app was launched from, if any ("...?cpid=12").
    std::string launchAddress;
    /// Draw into memory at this size instead of a window.
    bool headless = false;
    int width = 1280, height = 720;
    /// The folder of packed bundles that ship with the program ("shipped" beside the program's folder when empty);
    /// the others are downloaded.
    std::filesystem::path bundleFolder;
    /// The scene to open first.
    std::string firstScene = "launcher";
    /// Draw the pixels of every changed frame. Off, a frame only builds its display list and `screenshot` draws:
    /// for runs whose pixels are looked at now and then.
    bool rasterize = true;
};

/// The one place where the layers meet: it installs the device's services, opens the window (or a headless
/// drawing surface), mounts the shipped bundles, opens the first scene and runs frames. Main thread only.
class App {
public:
    /// Throws `StartError`.
    explicit App(const AppOptions& options);
    ~App();
    App(const App&) = delete;
    App& operator=(const App&) = delete;

    /// Runs frames in the window (or headless) until it is closed or `seconds` have passed, sleeping while nothing
    /// needs a frame.
    int run(std::optional<double> seconds = std::nullopt);
    /// One frame, `elapsed` seconds after the last: update, then draw when anything changed.
    void frame(float elapsed);
    /// True while something wants frames: moving things, pending input, traffic in flight.
    [[nodiscard]] bool busy() const { return idleFor() <= 0; }
    /// Real seconds that can pass before a frame is wanted: 0 while busy, else until the world's first timed wait
    /// is due (infinity when none is).
    [[nodiscard]] double idleFor() const;

    [[nodiscard]] RenderDevice& device();
    /// What is on screen now.
    [[nodiscard]] Image screenshot();

private:
    std::unique_ptr<SdlSystem> system;
    std::unique_ptr<SdlWindow> window;
    std::unique_ptr<RenderDevice> headlessDevice;
    std::unique_ptr<SdlAudio> audio;
    bool rasterize = true;
    bool quit = false;
};

} // namespace orvex
