#include "platform/SdlSystem.h"

#include "engine/core/Wake.h"

#include <SDL.h>

#include <stdexcept>

namespace orvex {
namespace {

Uint32 wakeEvent = 0;

void deliver(const SDL_Event& event, const EventSink& sink) {
    switch (event.type) {
    case SDL_QUIT:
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

} // namespace

SdlSystem::SdlSystem(bool headless) {
    if (headless)
        SDL_SetHint(SDL_HINT_VIDEODRIVER, "dummy");
    SDL_SetHint(SDL_HINT_VIDEO_MINIMIZE_ON_FOCUS_LOSS, "0");
    if (SDL_Init(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0)
        throw std::runtime_error(std::string("the display cannot be opened: ") + SDL_GetError());
    wakeEvent = SDL_RegisterEvents(1);
    setMainLoopWaker([] {
        SDL_Event wake{};
        wake.type = wakeEvent;
        SDL_PushEvent(&wake);
    });
}

SdlSystem::~SdlSystem() {
    setMainLoopWaker({});
    SDL_Quit();
}

bool SdlSystem::pump(const EventSink& sink, int waitMs) {
    SDL_Event event;
    bool any = false;
    if (waitMs > 0 && SDL_WaitEventTimeout(&event, waitMs)) {
        any = true;
        deliver(event, sink);
    }
    while (SDL_PollEvent(&event)) {
        any = true;
        deliver(event, sink);
    }
    return any;
}

void SdlSystem::sleep(int milliseconds) {
    SDL_Delay(Uint32(std::max(0, milliseconds)));
}

} // namespace orvex
