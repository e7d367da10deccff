#pragma once

#include "engine/draw/Image.h"

#include <filesystem>
#include <optional>
#include <string>

struct _TTF_Font;

namespace orvex::pack {

/// Draws emoji in colour from a colour emoji font through SDL_ttf, each centred in a square picture. (The SVG
/// library draws them black.)
class EmojiPainter {
public:
    /// Opens the font lazily, on the first emoji.
    explicit EmojiPainter(std::filesystem::path font);
    ~EmojiPainter();
    EmojiPainter(const EmojiPainter&) = delete;
    EmojiPainter& operator=(const EmojiPainter&) = delete;

    /// The emoji of these code points (one, or a sequence such as a flag or a joined group), in a square of
    /// `height` pixels. Nothing, with the cause in `error`, when the font cannot be opened or lacks one of them.
    [[nodiscard]] std::optional<Image> draw(const std::u32string& codePoints, int height, std::string& error);

private:
    std::filesystem::path file;
    _TTF_Font* font = nullptr;
    bool started = false;
};

} // namespace orvex::pack
