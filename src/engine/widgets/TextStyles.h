#pragma once

#include "engine/base/Math.h"
#include "engine/types/DataAsset.h"
#include "engine/types/Type.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace orvex {

/// What a text style gives a label: its font, size, colour, rim and shadow. Alignment, wrapping and overflow stay
/// the label's own, since they follow its box.
struct TextLook {
    std::string font = "Roboto";
    bool bold = false;
    bool italic = false;
    float size = 18;
    Color color{1, 1, 1, 1};
    float outline = 0;
    Color outlineColor{0, 0, 0, 1};
    Vec2 shadow{}; // none when zero
    Color shadowColor{0, 0, 0, 0.5f};
};

/// A role of text ("body", "money", "title"): a look at the role's own size.
struct TextRole {
    std::string name;
    std::string font = "Roboto";
    bool bold = false;
    bool italic = false;
    float size = 18;
    Color color{1, 1, 1, 1};
    float outline = 0;
    Color outlineColor{0, 0, 0, 1};
    Vec2 shadow{};
    Color shadowColor{0, 0, 0, 0.5f};

    static void describe(Type<TextRole>& type);
};

/// A step of the type scale ("s", "xl", "5xl"): a size, and the shadow that text of that size casts when its role
/// has none of its own.
struct TextSize {
    std::string name;
    float size = 18;
    Vec2 shadow{};
    Color shadowColor{0, 0, 0, 0.5f};

    static void describe(Type<TextSize>& type);
};

/// The theme's text styles, "data/textStyles.xml" of the core bundle: the one place where the look of text is
/// written. A label names a style as a role ("money") or as a role at a step of the scale ("money/xl").
class TextStyles : public DataAsset {
public:
    /// The data file that holds them, and the name of the asset in it.
    static constexpr std::string_view file = "data/textStyles.xml";
    static constexpr std::string_view assetName = "textStyles";

    std::vector<TextRole> roles;
    std::vector<TextSize> sizes;

    /// The look that a style name gives; none for a role or a step that the sheet lacks.
    [[nodiscard]] std::optional<TextLook> look(std::string_view style) const;

    static void describe(Type<TextStyles>& type);
};

/// The sheet of the present run, or null before one is loaded.
[[nodiscard]] const TextStyles* textStyles();

/// The name of a text style, as a scene file writes it: one that the loaded sheet lacks does not fit.
struct TextStyleName {
    std::string name;

    static bool parse(std::string_view text, TextStyleName& value);
    bool operator==(const TextStyleName&) const = default;
};

} // namespace orvex
