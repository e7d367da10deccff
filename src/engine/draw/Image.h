#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <vector>

namespace orvex {

/// A picture in memory: RGBA8, rows top to bottom, alpha not premultiplied.
struct Image {
    int width = 0;
    int height = 0;
    std::vector<std::uint8_t> pixels; // width * height * 4 bytes

    Image() = default;
    /// Transparent black.
    Image(int width, int height) : width(width), height(height), pixels(std::size_t(width) * height * 4, 0) {}

    [[nodiscard]] bool empty() const { return width <= 0 || height <= 0; }
    [[nodiscard]] std::uint8_t* at(int x, int y) { return pixels.data() + (std::size_t(y) * width + x) * 4; }
    [[nodiscard]] const std::uint8_t* at(int x, int y) const {
        return pixels.data() + (std::size_t(y) * width + x) * 4;
    }

    /// Copies `source` with its top-left corner at (x, y); parts outside this picture are dropped.
    void paste(const Image& source, int x, int y);
    /// The block of `width` by `height` pixels at (x, y), clipped to this picture.
    [[nodiscard]] Image cropped(int x, int y, int width, int height) const;
    /// Scaled to the given size by averaging the covered area (so that a large downscale stays smooth).
    [[nodiscard]] Image resized(int width, int height) const;
};

/// Turns encoded pictures into pixels and back; the platform implements it.
class PictureCodec {
public:
    virtual ~PictureCodec() = default;

    /// PNG or JPEG bytes; nothing when they are not a picture that can be read.
    [[nodiscard]] virtual std::optional<Image> decode(std::span<const std::byte> bytes) = 0;
    /// The picture as PNG bytes; nothing when it cannot be written.
    [[nodiscard]] virtual std::optional<std::string> encodePng(const Image& image) = 0;
};

} // namespace orvex
