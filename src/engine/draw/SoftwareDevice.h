#pragma once

#include "engine/draw/RenderDevice.h"

#include <unordered_map>

namespace orvex {

/// A render device that draws into a picture in memory with the processor alone: what a client with no display
/// (tests, journeys, the benchmark) draws on. Triangles are filled by the top-left rule at pixel centres, with the
/// nearest texel and the vertex colours blended across them; the two triangles of an upright quad of one colour,
/// which is most of what a screen draws, are copied row by row. It draws from pictures in memory, so an adopted
/// picture is kept as it is and a shared one is read where it lies: a texture costs no copy. Main thread only.
class SoftwareDevice : public RenderDevice {
public:
    SoftwareDevice(int width, int height) : output(width, height) {}

    /// Gives the output another size; what it held is gone.
    void resize(int width, int height);
    /// What has been drawn, where it lies.
    [[nodiscard]] const Image& picture() const { return output; }

    std::pair<int, int> outputSize() const override { return {output.width, output.height}; }
    TextureId createTexture(int width, int height) override;
    void updateTexture(TextureId texture, int x, int y, const Image& pixels) override;
    void destroyTexture(TextureId texture) override;
    TextureId adoptTexture(Image pixels) override;
    TextureId shareTexture(const Image& pixels) override;
    void refreshTexture(TextureId texture, const Image& pixels, const PixelRect& block) override;
    void clear(std::uint8_t r, std::uint8_t g, std::uint8_t b, std::uint8_t a) override;
    void clearArea(const PixelRect& area, std::uint8_t r, std::uint8_t g, std::uint8_t b, std::uint8_t a) override;
    void draw(const DrawCall& call) override;
    void present() override {}
    bool keepsPicture() const override { return true; }
    void presentAreas(std::span<const PixelRect>) override {}
    Image readPixels() override { return output; }

private:
    Image output;
    /// Its own pixels, or the caller's that it shows.
    struct Held {
        Image own;
        const Image* shared = nullptr;

        [[nodiscard]] const Image& pixels() const { return shared ? *shared : own; }
    };
    std::unordered_map<TextureId, Held> textures;
    TextureId last = 0;
};

} // namespace orvex
