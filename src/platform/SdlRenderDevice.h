#pragma once

#include "engine/draw/RenderDevice.h"

#include <memory>

struct SDL_Renderer;

namespace orvex {

/// The render interface on a window's SDL renderer, drawing with SDL_RenderGeometry. A client with no display
/// draws with `SoftwareDevice` instead. Main thread only.
class SdlRenderDevice : public RenderDevice {
public:
    /// Draws through `renderer`, which must outlive the device.
    explicit SdlRenderDevice(SDL_Renderer* renderer);
    ~SdlRenderDevice() override;
    SdlRenderDevice(const SdlRenderDevice&) = delete;
    SdlRenderDevice& operator=(const SdlRenderDevice&) = delete;

    [[nodiscard]] SDL_Renderer* renderer() const { return target; }

    std::pair<int, int> outputSize() const override;
    TextureId createTexture(int width, int height) override;
    void updateTexture(TextureId texture, int x, int y, const Image& pixels) override;
    void destroyTexture(TextureId texture) override;
    void clear(std::uint8_t r, std::uint8_t g, std::uint8_t b, std::uint8_t a) override;
    void draw(const DrawCall& call) override;
    void present() override;
    Image readPixels() override;

private:
    struct Textures;

    SDL_Renderer* target;
    std::unique_ptr<Textures> textures;
};

} // namespace orvex
