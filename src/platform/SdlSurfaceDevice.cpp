/*
 * Brings the picture that the rasterizer keeps in memory to the window's surface, then has SDL
 * show just the rectangles that were copied. Presenting the whole picture is the same path with a
 * single area. After the window changes size, `follow` must run to give the picture the new size;
 * until then only the part that picture and surface share is copied.
 */
#include "platform/SdlSurfaceDevice.h"

#include "engine/base/Log.h"
#include "engine/draw/DirtyRegion.h"

#include <SDL2/SDL.h>

#include <utility>
#include <vector>

namespace orvex {
namespace {

std::pair<int, int> pixelSize(SDL_Window* window) {
    int width = 0, height = 0;
    SDL_GetWindowSizeInPixels(window, &width, &height);
    return {width, height};
}

} // namespace

// The picture starts at 0x0, so `follow` resizes it to the window at once unless the window itself
// has no pixels.
SdlSurfaceDevice::SdlSurfaceDevice(SDL_Window* window) : SoftwareDevice(0, 0), window(window) {
    follow();
}

bool SdlSurfaceDevice::follow() {
    const auto [width, height] = pixelSize(window);
    if (std::pair(width, height) == outputSize())
        return false;
    resize(width, height);
    return true;
}

void SdlSurfaceDevice::present() {
    const auto [width, height] = outputSize();
    const PixelRect whole{0, 0, width, height};
    show(std::span(&whole, 1));
}

void SdlSurfaceDevice::presentAreas(std::span<const PixelRect> areas) {
    show(areas);
}

void SdlSurfaceDevice::show(std::span<const PixelRect> areas) {
    // The surface is made again after the window's size changes, so it is asked for at each frame.
    SDL_Surface* surface = SDL_GetWindowSurface(window);
    if (!surface) {
        logError("The window has no surface to draw on: {}", SDL_GetError());
        return;
    }
    const Image& drawn = picture();
    // The two sizes can differ: a picture of 800x600 on a surface of 1024x500 leaves 800x500 to
    // copy, which keeps reads and writes inside both.
    const PixelRect fits{0, 0, std::min(drawn.width, surface->w), std::min(drawn.height, surface->h)};
    std::vector<SDL_Rect> shown;
    shown.reserve(areas.size());
    const bool locked = SDL_MUSTLOCK(surface);
    if (locked && SDL_LockSurface(surface) != 0)
        return;
    for (const PixelRect& area : areas) {
        const PixelRect part = intersected(area, fits);
        if (isEmpty(part))
            continue;
        // Rows are stepped by the surface's pitch, not by its width, as a row may end in padding.
        auto* to = static_cast<std::uint8_t*>(surface->pixels) + std::size_t(part.y) * std::size_t(surface->pitch) +
                   std::size_t(part.x) * surface->format->BytesPerPixel;
        if (SDL_ConvertPixels(part.width, part.height, SDL_PIXELFORMAT_RGBA32, drawn.at(part.x, part.y),
                              drawn.width * 4, surface->format->format, to, surface->pitch) != 0) {
            logError("Cannot copy the picture to the window: {}", SDL_GetError());
            // An area that fails is left out of `shown`, and the others are still copied and
            // shown.
            continue;
        }
        shown.push_back(SDL_Rect{part.x, part.y, part.width, part.height});
    }
    if (locked)
        SDL_UnlockSurface(surface);
    if (!shown.empty() && SDL_UpdateWindowSurfaceRects(window, shown.data(), int(shown.size())) != 0)
        logError("Cannot show the window's picture: {}", SDL_GetError());
}

} // namespace orvex
