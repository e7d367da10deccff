#include "pack/EmojiPainter.h"

#include "engine/values/Utf8.h"

#include <SDL2/SDL.h>
#include <SDL2/SDL_ttf.h>
#include <fmt/format.h>

#include <algorithm>
#include <cmath>
#include <cstring>

namespace orvex::pack {

namespace {

/// The one strike of the colour emoji font.
constexpr int strikeSize = 109;
/// The height in pixels of an emoji at that strike.
constexpr int strikeHeight = 128;

/// Joiners, variation selectors, skin tones and tag characters shape a sequence without being glyphs of their own.
bool shaping(char32_t c) {
    return c == 0x200d || (c >= 0xfe00 && c <= 0xfe0f) || (c >= 0x1f3fb && c <= 0x1f3ff) ||
           (c >= 0xe0020 && c <= 0xe007f);
}

} // namespace

EmojiPainter::EmojiPainter(std::filesystem::path font) : file(std::move(font)) {}

EmojiPainter::~EmojiPainter() {
    if (font)
        TTF_CloseFont(font);
    if (started)
        TTF_Quit();
}

std::optional<Image> EmojiPainter::draw(const std::u32string& codePoints, int height, std::string& error) {
    if (!started) {
        if (TTF_Init() != 0) {
            error = fmt::format("the font library did not start: {}", TTF_GetError());
            return std::nullopt;
        }
        started = true;
    }
    if (!font && !(font = TTF_OpenFont(file.c_str(), strikeSize))) {
        error = fmt::format("cannot open the emoji font {}: {}", file.string(), TTF_GetError());
        return std::nullopt;
    }
    std::string text;
    for (char32_t c : codePoints) {
        if (!shaping(c) && !TTF_GlyphIsProvided32(font, c)) {
            error = fmt::format("the emoji font has no U+{:04X}", std::uint32_t(c));
            return std::nullopt;
        }
        appendUtf8(text, c);
    }
    SDL_Surface* rendered = TTF_RenderUTF8_Blended(font, text.c_str(), SDL_Color{255, 255, 255, 255});
    SDL_Surface* rgba = rendered ? SDL_ConvertSurfaceFormat(rendered, SDL_PIXELFORMAT_RGBA32, 0) : nullptr;
    if (rendered)
        SDL_FreeSurface(rendered);
    if (!rgba) {
        error = fmt::format("cannot draw the emoji: {}", TTF_GetError());
        return std::nullopt;
    }
    int left = rgba->w, right = -1, top = rgba->h, bottom = -1;
    for (int y = 0; y < rgba->h; ++y) {
        const auto* row = static_cast<const std::uint8_t*>(rgba->pixels) + std::ptrdiff_t(y) * rgba->pitch;
        for (int x = 0; x < rgba->w; ++x)
            if (row[x * 4 + 3] != 0) {
                left = std::min(left, x);
                right = std::max(right, x);
                top = std::min(top, y);
                bottom = std::max(bottom, y);
            }
    }
    if (right < left) {
        SDL_FreeSurface(rgba);
        error = "the emoji draws nothing";
        return std::nullopt;
    }
    Image block(right - left + 1, bottom - top + 1);
    for (int y = 0; y < block.height; ++y)
        std::memcpy(block.at(0, y),
                    static_cast<const std::uint8_t*>(rgba->pixels) + std::ptrdiff_t(y + top) * rgba->pitch + left * 4,
                    std::size_t(block.width) * 4);
    SDL_FreeSurface(rgba);
    // Every emoji gets a square of the strike's size, centred, so that all of them show at one scale and keep
    // their shape in a square sprite.
    const int side = std::max({block.width, block.height, strikeHeight});
    Image square(side, side);
    square.paste(block, (side - block.width) / 2, (side - block.height) / 2);
    return side == height ? square : square.resized(height, height);
}

} // namespace orvex::pack
