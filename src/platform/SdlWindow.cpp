/*
 * Opens the window together with the device that draws it, and converts points between three
 * spaces: window points, pixels and canvas units. Both conversions go through pixels, using the
 * size the device last took up, so `follow` must run after a resize before they fit the new
 * window.
 */
#include "platform/SdlWindow.h"

#include "engine/base/Log.h"

#include <SDL2/SDL.h>

#include <stdexcept>

namespace orvex {

// A constructor that throws gets no destructor call, so each failure below undoes by hand what was
// made before it.
SdlWindow::SdlWindow(const WindowOptions& options) {
    // The window's surface must be one in memory: left to itself SDL puts a GL renderer behind it.
    SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0)
        throw std::runtime_error(fmt::format("no video: {}", SDL_GetError()));
    window = SDL_CreateWindow(options.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, options.width,
                              options.height, SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
    if (!window) {
        // Copied before the cleanup, whose own SDL calls may replace the message.
        const std::string reason = SDL_GetError();
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
        throw std::runtime_error("cannot open the window: " + reason);
    }
    if (!SDL_GetWindowSurface(window)) {
        const std::string reason = SDL_GetError();
        SDL_DestroyWindow(window);
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
        throw std::runtime_error("cannot draw in the window: " + reason);
    }
    drawing = std::make_unique<SdlSurfaceDevice>(window);
}

SdlWindow::~SdlWindow() {
    // The device keeps a pointer to the window, so it goes first.
    drawing.reset();
    SDL_DestroyWindow(window);
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

unsigned SdlWindow::id() const {
    return SDL_GetWindowID(window);
}

Viewport SdlWindow::viewport() const {
    const auto [width, height] = drawing->outputSize();
    return Viewport::letterbox({float(width), float(height)});
}

Vec2 SdlWindow::toCanvas(float windowX, float windowY) const {
    int points = 0, pointsHigh = 0;
    SDL_GetWindowSize(window, &points, &pointsHigh);
    const auto [pixels, pixelsHigh] = drawing->outputSize();
    // With 1280 points over 2560 pixels the ratio is 2, and a mouse at 100 lies at pixel 200. A
    // window without width gets 1, which avoids dividing by zero.
    const float ratioX = points > 0 ? float(pixels) / float(points) : 1.0f;
    const float ratioY = pointsHigh > 0 ? float(pixelsHigh) / float(pointsHigh) : 1.0f;
    return viewport().toCanvas({windowX * ratioX, windowY * ratioY});
}

Vec2 SdlWindow::toWindow(Vec2 canvasPoint) const {
    int points = 0, pointsHigh = 0;
    SDL_GetWindowSize(window, &points, &pointsHigh);
    const auto [pixels, pixelsHigh] = drawing->outputSize();
    const Vec2 pixel = viewport().toPixels(canvasPoint);
    // The way back for the same window: 200 * 1280 / 2560 = 100.
    return {pixels > 0 ? pixel.x * float(points) / float(pixels) : pixel.x,
            pixelsHigh > 0 ? pixel.y * float(pointsHigh) / float(pixelsHigh) : pixel.y};
}

} // namespace orvex
