#pragma once

#include "engine/draw/Viewport.h"
#include "platform/SdlSurfaceDevice.h"

#include <memory>
#include <string>

struct SDL_Window;

namespace orvex {

struct WindowOptions {
    std::string title = "Orvex";
    int width = 1280, height = 720; // in the desktop's points; the pixels may be more on a high-DPI screen
};

/// The app's one window: resizable, sharp on high-DPI screens, showing the 1280x720 canvas letter-boxed at any
/// size. It owns the device that draws it: the engine's rasterizer onto the window's surface, with no renderer.
/// Main thread only.
class SdlWindow {
public:
    /// Throws std::runtime_error when no window can be made (no display, say).
    explicit SdlWindow(const WindowOptions& options = {});
    ~SdlWindow();
    SdlWindow(const SdlWindow&) = delete;
    SdlWindow& operator=(const SdlWindow&) = delete;

    [[nodiscard]] SdlSurfaceDevice& device() { return *drawing; }
    /// Takes up a change of the window's size; true when it changed.
    bool follow() { return drawing->follow(); }
    [[nodiscard]] SDL_Window* handle() const { return window; }
    /// The window's id in SDL's events.
    [[nodiscard]] unsigned id() const;

    /// Where the canvas lies in the window's pixels now.
    [[nodiscard]] Viewport viewport() const;
    /// The canvas point under a point in window coordinates, as mouse and touch events give them.
    [[nodiscard]] Vec2 toCanvas(float windowX, float windowY) const;
    /// The point in window coordinates of a canvas point: the inverse of `toCanvas`.
    [[nodiscard]] Vec2 toWindow(Vec2 canvasPoint) const;

private:
    SDL_Window* window = nullptr;
    std::unique_ptr<SdlSurfaceDevice> drawing;
};

} // namespace orvex
