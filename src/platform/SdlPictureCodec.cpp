/*
 * Converts between encoded pictures and images of tightly packed RGBA pixels, with SDL_image doing
 * the encoding and decoding. Reading copies the pixels out of an SDL surface, while both ways of
 * writing PNG lay a surface over the image's own pixels.
 */
#include "platform/SdlPictureCodec.h"

#include "engine/base/Log.h"

#include <SDL2/SDL.h>
#include <SDL2/SDL_image.h>

#include <cstring>

namespace orvex {
namespace {

/// A surface over the image's own pixels; it must not outlive the image.
SDL_Surface* wrap(const Image& image) {
    // The const_cast is there for SDL's signature; saving only reads the pixels. Freeing the
    // surface leaves them alone, as SDL does not own them.
    return SDL_CreateRGBSurfaceWithFormatFrom(const_cast<std::uint8_t*>(image.pixels.data()), image.width, image.height,
                                              32, image.width * 4, SDL_PIXELFORMAT_RGBA32);
}

} // namespace

std::optional<Image> SdlPictureCodec::decode(std::span<const std::byte> bytes) {
    if (bytes.empty())
        return std::nullopt;
    SDL_Surface* loaded = IMG_Load_RW(SDL_RWFromConstMem(bytes.data(), int(bytes.size())), 1);
    if (!loaded)
        return std::nullopt;
    // A PNG with alpha comes in the wanted order already; converting it would hold a third copy of a large atlas.
    SDL_Surface* rgba = loaded;
    if (loaded->format->format != SDL_PIXELFORMAT_RGBA32) {
        rgba = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGBA32, 0);
        SDL_FreeSurface(loaded);
        if (!rgba)
            return std::nullopt;
    }
    Image image(rgba->w, rgba->h);
    // Rows are copied one by one because a surface's pitch may be larger than its width times 4.
    for (int y = 0; y < rgba->h; ++y)
        std::memcpy(image.at(0, y), static_cast<const std::uint8_t*>(rgba->pixels) + std::size_t(y) * rgba->pitch,
                    std::size_t(rgba->w) * 4);
    SDL_FreeSurface(rgba);
    return image;
}

std::optional<std::string> SdlPictureCodec::encodePng(const Image& image) {
    if (image.empty())
        return std::nullopt;
    SDL_Surface* surface = wrap(image);
    if (!surface)
        return std::nullopt;
    // A PNG is never much larger than its raw pixels.
    std::string buffer(image.pixels.size() + std::size_t(image.height) * 8 + 65536, '\0');
    SDL_RWops* out = SDL_RWFromMem(buffer.data(), int(buffer.size()));
    // The 0 keeps the stream open after saving, so that its position can still be read as the
    // PNG's length.
    const bool written = out && IMG_SavePNG_RW(surface, out, 0) == 0;
    const auto length = out ? SDL_RWtell(out) : 0;
    if (out)
        SDL_RWclose(out);
    SDL_FreeSurface(surface);
    if (!written || length <= 0)
        return std::nullopt;
    buffer.resize(std::size_t(length));
    return buffer;
}

bool savePng(const Image& image, const std::filesystem::path& path) {
    std::error_code error;
    if (path.has_parent_path())
        std::filesystem::create_directories(path.parent_path(), error);
    // An empty image writes no file and gives false.
    SDL_Surface* surface = image.empty() ? nullptr : wrap(image);
    const bool saved = surface && IMG_SavePNG(surface, path.string().c_str()) == 0;
    if (!saved)
        logError("Cannot write the picture {}: {}", path.string(), SDL_GetError());
    if (surface)
        SDL_FreeSurface(surface);
    return saved;
}

} // namespace orvex
