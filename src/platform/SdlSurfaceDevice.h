#pragma once

#include "engine/draw/SoftwareDevice.h"

struct SDL_Window;

namespace orvex {

/// The engine's own rasterizer drawing a window: it draws into memory and copies the areas a frame drew onto the
/// window's surface, which it then shows, those areas alone. No renderer, and so no GL, is made. Main thread only.
class SdlSurfaceDevice : public SoftwareDevice {
public:
    /// Draws for `window`, which must outlive it.
    explicit SdlSurfaceDevice(SDL_Window* window);

    /// Takes up the window's size in pixels, after it changed; true when it did.
    bool follow();

    void present() override;
    void presentAreas(std::span<const PixelRect> areas) override;

private:
    /// Copies `areas` of the picture onto the window's surface and shows them there.
    void show(std::span<const PixelRect> areas);

    SDL_Window* window;
};

} // namespace orvex
