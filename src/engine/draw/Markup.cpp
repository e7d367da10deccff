/*
 * Turns label markup into runs of text that share one look, in a single pass from left to right.
 * Tags change the parser's current look (a colour stack, three style flags and a link index), and
 * shown bytes join the last run or open a new one under that look. A tag or picture code that is
 * not recognised falls through to the literal path, one byte at a time. Each run keeps its byte
 * offset in the source, so a place in the shown text can be traced back to the markup.
 */
#include "engine/draw/Markup.h"

#include "engine/base/Hex.h"

#include <optional>

namespace orvex {
namespace {

/// Six or eight hexadecimal digits as a colour.
std::optional<Color> hexColor(std::string_view digits, float alpha) {
    if (digits.size() != 6 && digits.size() != 8)
        return std::nullopt;
    float channels[4] = {0, 0, 0, alpha};
    // Each pair of digits fills one channel, so a fourth pair replaces the alpha passed in:
    // "ff800040" has alpha 64 / 255.
    for (std::size_t i = 0; i < digits.size(); i += 2) {
        const std::optional<int> byte = hexByte(digits[i], digits[i + 1]);
        if (!byte)
            return std::nullopt;
        channels[i / 2] = float(*byte) / 255.0f;
    }
    return Color{channels[0], channels[1], channels[2], channels[3]};
}

// Good for one run() call, which moves the result out. The text and `hasPicture` are borrowed and
// must outlive the parser.
class Parser {
public:
    Parser(std::string_view text, Color color, const std::function<bool(int)>& hasPicture, bool tags)
        : text(text), hasPicture(hasPicture), tags(tags), colors{color} {}

    MarkupText run() {
        std::size_t i = 0;
        // The first ']' after a '[' is the first after every '[' before it too: one search serves them all, so
        // a long run of brackets costs no more than its length.
        std::size_t close = 0;
        while (i < text.size()) {
            const char c = text[i];
            if (c == '[' && tags) {
                // In "[[b]" the search from the first bracket finds index 3. The body "[b" is no
                // tag, so that bracket is shown, and the second bracket reuses index 3 to read
                // "b". Once the search fails, no later bracket can close either, so npos is kept.
                if (close != std::string_view::npos && close <= i)
                    close = text.find(']', i + 1);
                if (close != std::string_view::npos && tag(text.substr(i + 1, close - i - 1))) {
                    i = close + 1;
                    continue;
                }
            } else if (c == '#' && hasPicture) {
                if (const std::size_t length = picture(i)) {
                    i += length;
                    continue;
                }
            }
            // Multi-byte UTF-8 characters stay whole, since their bytes are never '[' or '#' and
            // join the same run one after another.
            literal(i, 1);
            ++i;
        }
        return std::move(result);
    }

private:
    /// Applies one tag's contents; false when it is no tag.
    bool tag(std::string_view body) {
        if (body == "-") {
            // The bottom entry is the caller's colour and stays, so colors.back() is valid
            // throughout. A surplus "[-]" is still swallowed as a tag.
            if (colors.size() > 1)
                colors.pop_back();
            return true;
        }
        // Styles are flags, not a stack: one "[/b]" ends bold however many "[b]" came before.
        if (body == "b" || body == "/b") {
            bold = body == "b";
            return true;
        }
        if (body == "i" || body == "/i") {
            italic = body == "i";
            return true;
        }
        if (body == "u" || body == "/u") {
            underline = body == "u";
            return true;
        }
        if (body == "/url") {
            link = -1;
            return true;
        }
        // An empty target is refused, so "[url=]" is shown as text.
        if (body.starts_with("url=") && body.size() > 4) {
            link = int(result.links.size());
            result.links.emplace_back(body.substr(4));
            return true;
        }
        if (const auto color = hexColor(body, colors.front().a)) {
            colors.push_back(*color);
            return true;
        }
        return false;
    }

    /// The length of the picture code at `at`, or 0 when there is none.
    std::size_t picture(std::size_t at) {
        std::size_t digits = 0;
        // Nine digits at most, so that the number fits in an int.
        while (at + 1 + digits < text.size() && digits < 9 && text[at + 1 + digits] >= '0' &&
               text[at + 1 + digits] <= '9')
            ++digits;
        // Tries the longest number first. If only 12 is known, "#123" asks for 123, then 12, and
        // the "3" is left to be read as text.
        for (; digits >= 2; --digits) {
            int id = 0;
            for (std::size_t k = 0; k < digits; ++k)
                id = id * 10 + (text[at + 1 + k] - '0');
            if (hasPicture(id)) {
                TextRun& run = start(at);
                run.picture = id;
                run.text = std::string(text.substr(at, digits + 1));
                // Set after start(), which clears it; text that follows then opens a run of its
                // own.
                pictureOpen = true;
                return digits + 1;
            }
        }
        return 0;
    }

    void literal(std::size_t at, std::size_t length) {
        TextRun& run = current(at);
        run.text.append(text.substr(at, length));
    }

    /// The run that text at `at` joins: the last one when it has the same look and ends there.
    TextRun& current(std::size_t at) {
        if (!result.runs.empty() && !pictureOpen) {
            TextRun& last = result.runs.back();
            // The offsets must meet as well as the looks. In "a[b][/b]c" both letters look alike,
            // but "c" is at byte 8 and the first run ends at 1, so a new run starts and offsets
            // within each run stay exact.
            if (last.source + last.text.size() == at && sameLook(last))
                return last;
        }
        return start(at);
    }

    // The reference is good until the next run is added, as the vector may then move.
    TextRun& start(std::size_t at) {
        pictureOpen = false;
        result.runs.push_back(TextRun{{}, at, colors.back(), bold, italic, underline, link, -1});
        return result.runs.back();
    }

    bool sameLook(const TextRun& run) const {
        return run.picture < 0 && run.color == colors.back() && run.bold == bold && run.italic == italic &&
               run.underline == underline && run.link == link;
    }

    std::string_view text;
    const std::function<bool(int)>& hasPicture;
    const bool tags;
    std::vector<Color> colors;
    bool bold = false, italic = false, underline = false, pictureOpen = false;
    int link = -1;
    MarkupText result;
};

} // namespace

std::string MarkupText::plain() const {
    std::string text;
    for (const TextRun& run : runs)
        text += run.text;
    return text;
}

MarkupText parseMarkup(std::string_view text, Color color, const std::function<bool(int)>& hasPicture, bool tags) {
    return Parser(text, color, hasPicture, tags).run();
}

// No picture test is passed, so codes such as "#07" stay in the text.
std::string stripMarkup(std::string_view text) {
    return parseMarkup(text).plain();
}

} // namespace orvex
