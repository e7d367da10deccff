#pragma once

#include "engine/base/Math.h"
#include "engine/core/Component.h"
#include "engine/types/Type.h"
#include "framework/util/extensions/Pos.h"
#include "framework/util/serialized/NimoStringXml.h"

#include <cstdint>
#include <string>
#include <vector>

namespace orvex {

class Label;

/// A coloured range of a text: `numberCharecter` characters from `startIndex`. Characters are the code points
/// of the composed (NFC) text, so "ệ" is one.
struct CharacterColor {
    std::int32_t startIndex = 0;
    std::int32_t numberCharecter = 0;
    Color color{1, 1, 1, 1};

    CharacterColor() = default;
    CharacterColor(std::int32_t start, std::int32_t count, Color color)
        : startIndex(start), numberCharecter(count), color(color) {}

    static void describe(Type<CharacterColor>& type);
};

/// Drives the text of the label on its node: a format text (plain, or a localization key) filled with numbered
/// parameters ("Còn {0} lượt quay"), extra texts after it, and coloured character ranges.
///
///     <Label/><UINimoText><_string tag="slot/free_spins" xml="true"/></UINimoText>
///
/// A refresh (`setParrameter`, `setParrameters`) shows the formatted text alone; `setExtraText` shows it with
/// the extra text; `updateCorlor` shows it coloured.
class UINimoText : public Component {
public:
    static void describe(Type<UINimoText>& type);

    NimoStringXml _string;
    /// Prepared texts that `setStringCacheIndex` chooses from.
    std::vector<std::string> _cacheString;
    std::vector<std::string> _parameterFormat;
    Color _colorDefault{1, 1, 1, 1};
    std::vector<CharacterColor> _listCharacter;
    std::vector<std::string> _extrarText;
    /// Turn every "/n" into a line break on a refresh.
    bool isBreakLineReplace = false;

    [[nodiscard]] Label* getLabel();
    [[nodiscard]] bool LoadNimoXML() const { return _string._xml; }
    void setLoadNimoXML(bool value) { _string._xml = value; }
    /// The formatted text.
    [[nodiscard]] std::string String() { return getString(); }
    /// Stores the format text and shows it alone: localized, with no parameters, extra texts or colours.
    void setString(std::string value);
    /// The formatted text followed by the extra texts.
    [[nodiscard]] std::string RealString();

    /// The format text, localized when it is a key, filled with the parameters when there are any. A format
    /// that the parameters do not fit is logged and given as it stands.
    [[nodiscard]] std::string getString();
    void setParrameters(std::vector<std::string> str);
    /// Parameter {0}; an empty parameter list grows to one.
    void setParrameter(std::string str);
    void setParrameter(std::int64_t str) { setParrameter(std::to_string(str)); }
    void addExtraText(std::string pString);
    void clearExtraText();
    /// The only extra text, shown at once after the formatted text.
    void setExtraText(std::string pString);
    void addColorCharacter(std::int32_t indexStart, std::int32_t pCount, Color color);
    /// Shows the formatted text coloured: each range in its colour, the rest in `_colorDefault`.
    void updateCorlor();
    void clearColor() { _listCharacter.clear(); }
    /// (index, the first range starting there) or (the text's length, -1).
    [[nodiscard]] Pos getNearStartCharacter(std::int32_t index);
    /// Takes prepared text `index` as the format text and shows it; an index outside them is logged and ignored.
    void setStringCacheIndex(std::int32_t index);
    /// Shows the formatted text alone.
    void refresh();

    /// The coloured markup of `text` for `ranges` over `fallback`: what `updateCorlor` shows.
    [[nodiscard]] static std::string colourText(const std::string& text, const std::vector<CharacterColor>& ranges,
                                                Color fallback);

private:
    void show(std::string text);

    Ref<Label> _label;
};

} // namespace orvex
