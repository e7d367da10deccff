#include "app/App.h"

#include "engine/assets/Assets.h"
#include "engine/base/Log.h"
#include "engine/base/RunLocal.h"
#include "engine/core/Wake.h"
#include "engine/core/World.h"
#include "engine/draw/GlyphCache.h"
#include "engine/services/DataFolder.h"
#include "engine/services/Services.h"
#include "engine/types/SceneFile.h"
#include "engine/widgets/Canvas.h"
#include "engine/widgets/Pictures.h"
#include "framework/settings/ClientSettings.h"
#include "platform/SdlGlyphSource.h"
#include "platform/SdlPictureCodec.h"
#include "platform/SdlRenderDevice.h"
#include "platform/SdlWindow.h"
#include "platform/services/DesktopServices.h"

#include <SDL.h>

#include <chrono>

namespace orvex {
namespace {

Uint32 wakeEvent = 0;

/// The scene files of the mounted bundles, for the world's scene loads.
struct Scenes {
    std::unique_ptr<SceneFiles> files;
};

} // namespace

App::App(const AppOptions& options) {
    std::string error;
    auto settings = ClientSettings::load(options.settingsFile, error);
    if (!settings)
        throw StartError(error);
    setClientSettings(*settings);
    if (!options.dataFolder.empty())
        setDataFolder(options.dataFolder);

    if (options.headless)
        SDL_SetHint(SDL_HINT_VIDEODRIVER, "dummy");
    if (SDL_Init(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0)
        throw StartError(fmt::format("the display cannot be opened: {}", SDL_GetError()));
    try {
        installDesktopServices({settings->caFile, settings->applicationId, options.launchAddress});
    } catch (const std::exception& failure) {
        throw StartError(failure.what());
    }

    if (options.headless) {
        headlessDevice = SdlRenderDevice::headless(options.width, options.height);
    } else {
        try {
            window = std::make_unique<SdlWindow>(WindowOptions{"Orvex", options.width, options.height});
        } catch (const std::exception& failure) {
            throw StartError(failure.what());
        }
    }
    setGlyphSource(SdlGlyphSource::withSystemFonts());
    setPictureCodec(std::make_shared<SdlPictureCodec>());

    wakeEvent = SDL_RegisterEvents(1);
    setMainLoopWaker([] {
        SDL_Event wake{};
        wake.type = wakeEvent;
        SDL_PushEvent(&wake);
    });

    auto& scenes = runLocal<Scenes>();
    scenes.files = std::make_unique<SceneFiles>(assets());
    world().setSceneSource([&scenes](std::string_view name) -> std::optional<std::vector<std::unique_ptr<Node>>> {
        std::vector<SceneError> errors;
        auto roots = scenes.files->loadScene(name, errors);
        for (const auto& fault : errors)
            logError("{}", fault.text());
        return roots;
    });
    if (!options.firstScene.empty() && assets().contains("scenes/" + options.firstScene + ".xml"))
        world().loadScene(options.firstScene);
}

App::~App() {
    setMainLoopWaker({});
    endRun();
    window.reset();
    headlessDevice.reset();
    SDL_Quit();
}

RenderDevice& App::device() {
    return window ? static_cast<RenderDevice&>(window->device()) : *headlessDevice;
}

Image App::screenshot() {
    canvas().draw(device(), true);
    return device().readPixels();
}

bool App::busy() const {
    return world().busy() || canvas().needsDraw() || services().http->busy();
}

void App::frame(float elapsed) {
    services().http->pump();
    world().frame(elapsed);
    canvas().draw(device());
}

void App::handle(const SDL_Event& event) {
    rawEvent(event);
    switch (event.type) {
    case SDL_QUIT: quit = true; break;
    case SDL_WINDOWEVENT:
        if (event.window.event == SDL_WINDOWEVENT_MINIMIZED)
            world().setApplicationPaused(true);
        else if (event.window.event == SDL_WINDOWEVENT_RESTORED)
            world().setApplicationPaused(false);
        else if (event.window.event == SDL_WINDOWEVENT_SIZE_CHANGED || event.window.event == SDL_WINDOWEVENT_EXPOSED)
            canvas().invalidate();
        break;
    default: break;
    }
}

int App::run() {
    using Clock = std::chrono::steady_clock;
    auto last = Clock::now();
    while (!quit) {
        SDL_Event event;
        // Sleep until something happens while nothing moves; otherwise keep to about 60 frames a second.
        const bool moving = busy();
        if (moving ? SDL_PollEvent(&event) : SDL_WaitEventTimeout(&event, 500)) {
            handle(event);
            while (SDL_PollEvent(&event))
                handle(event);
        }
        const auto now = Clock::now();
        const float elapsed = std::min(std::chrono::duration<float>(now - last).count(), 0.1f);
        if (moving && elapsed < 1.0f / 60) {
            SDL_Delay(Uint32((1.0f / 60 - elapsed) * 1000));
            continue;
        }
        last = now;
        frame(elapsed);
    }
    return 0;
}

} // namespace orvex
