#pragma once

#include "engine/base/Math.h"

#include <cstddef>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace orvex {

/// A stretch of text with one look, as the markup leaves it.
struct TextRun {
    std::string text;       // what is shown; for a picture, its code ("#07")
    std::size_t source = 0; // byte offset of `text` in the marked-up text
    Color color{};
    bool bold = false, italic = false, underline = false;
    int link = -1;    // index into `MarkupText::links`, or -1
    int picture = -1; // an inline picture's number, or -1 for text
};

struct MarkupText {
    std::vector<TextRun> runs;
    std::vector<std::string> links;

    /// The text without its markup, as a reader sees it.
    [[nodiscard]] std::string plain() const;
};

/// Reads the label markup:
///   [RRGGBB] [RRGGBBAA]  push a colour (hexadecimal, either case); [-] pops it
///   [b] [/b] [i] [/i] [u] [/u]  bold, italic, underline on and off
///   [url=TARGET] ... [/url]  a link
///   #NN  an inline picture: "#" and two or more digits, the longest that `hasPicture` knows
/// Anything else, a bracket that is not one of these among it, is shown as it stands.
/// `color` is the colour of text outside any colour tag; a tag without alpha keeps `color`'s alpha. Without `tags`
/// only the pictures are read, as for a text field's own text.
[[nodiscard]] MarkupText parseMarkup(std::string_view text, Color color = {},
                                     const std::function<bool(int)>& hasPicture = {}, bool tags = true);

/// The text as shown, without the markup.
[[nodiscard]] std::string stripMarkup(std::string_view text);

} // namespace orvex
