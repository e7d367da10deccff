/*
 * Builds the text of a label from a stored string, optional parameters, extra pieces and colour
 * ranges. `getString` fills in the parameters and is the base for the rest: `refresh` adds line
 * breaks, `RealString` the extras, and `colourText` the colour tags. Each route ends in `show`,
 * which replaces the label's whole text, so the last call decides what is seen and the effects do
 * not add up. Colour positions count code points, not bytes.
 */
#include "ui/widgets/UINimoText.h"

#include "engine/base/Log.h"
#include "engine/core/Node.h"
#include "engine/values/CompositeFormat.h"
#include "engine/values/Utf8.h"
#include "engine/widgets/Label.h"

#include <fmt/core.h>

#include <algorithm>
#include <cmath>
#include <stdexcept>

namespace orvex {

void CharacterColor::describe(Type<CharacterColor>& type) {
    type.field("startIndex", &CharacterColor::startIndex)
        .field("numberCharecter", &CharacterColor::numberCharecter)
        .field("color", &CharacterColor::color);
}
ORVEX_TYPE(CharacterColor, CharacterColor);

void UINimoText::describe(Type<UINimoText>& type) {
    type.field("_string", &UINimoText::_string)
        .field("_cacheString", &UINimoText::_cacheString)
        .field("_parameterFormat", &UINimoText::_parameterFormat)
        .field("_colorDefault", &UINimoText::_colorDefault)
        .field("_listCharacter", &UINimoText::_listCharacter)
        .field("isBreakLineReplace", &UINimoText::isBreakLineReplace)
        .action("setParrameter", static_cast<void (UINimoText::*)(std::string)>(&UINimoText::setParrameter))
        .action("setExtraText", &UINimoText::setExtraText)
        .action("updateCorlor", &UINimoText::updateCorlor)
        .action("setStringCacheIndex", &UINimoText::setStringCacheIndex)
        .action("refresh", &UINimoText::refresh);
}
ORVEX_TYPE(UINimoText, Component);

namespace {

/// The byte offset of each code point, and the length at the end.
std::vector<std::size_t> characterOffsets(std::string_view text) {
    // For a one-byte letter followed by a two-byte one the result is 0, 1, 3. Character i spans
    // entries i to i + 1, so the character count is the size less one, and an empty text gives the
    // single entry 0.
    std::vector<std::size_t> offsets;
    for (std::size_t at = 0; at < text.size();) {
        offsets.push_back(at);
        (void)nextCodePoint(text, at);
    }
    offsets.push_back(text.size());
    return offsets;
}

std::string hexColour(Color color) {
    // Clamped first, so that a channel always fits two hex digits; 0.5 becomes 127.5, rounds to
    // 128 and prints as 80. Alpha is not written.
    const auto channel = [](float value) { return int(std::lround(std::clamp(value, 0.0f, 1.0f) * 255)); };
    return fmt::format("{:02X}{:02X}{:02X}", channel(color.r), channel(color.g), channel(color.b));
}

void replaceAll(std::string& text, std::string_view from, std::string_view to) {
    // The search goes on after the inserted text, so a replacement that contains `from` is not
    // replaced again. `from` must not be empty, as an empty string matches everywhere and the loop
    // would not end.
    for (std::size_t at = text.find(from); at != std::string::npos; at = text.find(from, at + to.size()))
        text.replace(at, from.size(), to);
}

} // namespace

Label* UINimoText::getLabel() {
    if (!_label)
        _label = node().get<Label>();
    return _label.get();
}

void UINimoText::show(std::string text) {
    if (Label* label = getLabel())
        label->setText(std::move(text));
}

void UINimoText::setString(std::string value) {
    _string.setNm_str(std::move(value));
    // Shows the stored text as it is; parameters are filled in by `refresh` and the parameter
    // setters.
    if (getLabel())
        show(_string.nm_str());
}

std::string UINimoText::getString() {
    std::string text = _string.nm_str();
    // Without parameters the text skips the formatter, so braces in it stay as written.
    if (_parameterFormat.empty())
        return text;
    // The views point into `_parameterFormat`, which stays unchanged for the length of the call.
    const std::vector<std::string_view> arguments(_parameterFormat.begin(), _parameterFormat.end());
    try {
        return formatComposite(text, arguments);
    } catch (const std::invalid_argument& fault) {
        logError("Text of {}: {}", node().path(), fault.what());
        // A text the formatter rejects is shown unformatted, with the node's path in the log to
        // find it by.
        return text;
    }
}

std::string UINimoText::RealString() {
    std::string text = getString();
    for (const std::string& extra : _extrarText)
        text += extra;
    return text;
}

void UINimoText::refresh() {
    std::string text = getString();
    if (isBreakLineReplace)
        replaceAll(text, "/n", "\n");
    show(std::move(text));
}

void UINimoText::setParrameters(std::vector<std::string> str) {
    _parameterFormat = std::move(str);
    refresh();
}

void UINimoText::setParrameter(std::string str) {
    // Grows the list only when it is empty, so any further parameters set earlier are kept.
    if (_parameterFormat.empty())
        _parameterFormat.resize(1);
    _parameterFormat[0] = std::move(str);
    refresh();
}

void UINimoText::addExtraText(std::string pString) {
    // Only stores the piece; the label does not change until a later call shows `RealString`.
    _extrarText.push_back(std::move(pString));
}

void UINimoText::clearExtraText() {
    _extrarText.clear();
}

void UINimoText::setExtraText(std::string pString) {
    _extrarText.clear();
    _extrarText.push_back(std::move(pString));
    show(RealString());
}

void UINimoText::addColorCharacter(std::int32_t indexStart, std::int32_t pCount, Color color) {
    _listCharacter.emplace_back(indexStart, pCount, color);
    updateCorlor();
}

Pos UINimoText::getNearStartCharacter(std::int32_t index) {
    // Counted on the composed text, as in `colourText`, so the same index means the same character
    // in both.
    const auto length = std::int32_t(characterOffsets(composed(getString())).size() - 1);
    for (std::size_t i = 0; i < _listCharacter.size(); ++i)
        if (_listCharacter[i].startIndex == index && index >= 0 && index < length)
            return {index, std::int32_t(i)};
    return {length, -1};
}

// Walks the text once from left to right. With "ABCDEF" and one range of 2 characters from index
// 2, it writes "AB" in the fallback colour, "CD" in the range's colour and "EF" in the fallback
// again.
std::string UINimoText::colourText(const std::string& source, const std::vector<CharacterColor>& ranges,
                                   Color fallback) {
    const std::string text = composed(source);
    const std::vector<std::size_t> offsets = characterOffsets(text);
    const std::size_t n = offsets.size() - 1;
    const auto piece = [&](std::size_t from, std::size_t to, Color color) {
        return fmt::format("[{}]{}[-]", hexColour(color), text.substr(offsets[from], offsets[to] - offsets[from]));
    };
    std::string result;
    std::size_t p = 0;
    while (p < n) {
        // The first range of some length starting here; one running past the end is cut there.
        const auto here = std::ranges::find_if(ranges, [&](const CharacterColor& range) {
            return range.numberCharecter > 0 && range.startIndex >= 0 && std::size_t(range.startIndex) == p;
        });
        if (here != ranges.end()) {
            // In a text of 6, a range of 10 from index 4 ends at 6. Moving `p` to the end also
            // passes over ranges that start inside this one, so they are not painted.
            const std::size_t end = std::min(n, p + std::size_t(here->numberCharecter));
            result += piece(p, end, here->color);
            p = end;
            continue;
        }
        // A gap before a later range is written in the default colour, and the range is painted at its start.
        std::size_t next = n;
        for (const CharacterColor& range : ranges)
            if (range.numberCharecter > 0 && range.startIndex >= 0 && std::size_t(range.startIndex) > p)
                next = std::min(next, std::size_t(range.startIndex));
        result += piece(p, next, fallback);
        p = next;
    }
    return result;
}

void UINimoText::updateCorlor() {
    // Built from `getString`, so the extra pieces are not part of the coloured text.
    show(colourText(getString(), _listCharacter, _colorDefault));
}

void UINimoText::setStringCacheIndex(std::int32_t index) {
    // The negative test comes first, since a negative index cast to an unsigned type would turn
    // into a huge number.
    if (index < 0 || std::size_t(index) >= _cacheString.size()) {
        logError("{} has no prepared text {}", node().path(), index);
        return;
    }
    // The prepared text replaces the stored string, so a later `refresh` or recolouring works from
    // it.
    _string.setNm_str(_cacheString[std::size_t(index)]);
    show(_string.nm_str());
}

} // namespace orvex
