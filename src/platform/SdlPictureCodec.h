#pragma once

#include "engine/draw/Image.h"

#include <filesystem>

namespace orvex {

/// PNG and JPEG through SDL_image.
class SdlPictureCodec : public PictureCodec {
public:
    std::optional<Image> decode(std::span<const std::byte> bytes) override;
    std::optional<std::string> encodePng(const Image& image) override;
};

/// Writes a PNG file, making its folder when missing; false, with the reason logged, when it cannot.
[[nodiscard]] bool savePng(const Image& image, const std::filesystem::path& path);

} // namespace orvex
