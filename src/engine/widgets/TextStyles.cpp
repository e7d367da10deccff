/*
 * Describes the text style types to the type system and resolves a style name into a complete
 * look. `TextStyles::look` does the resolving; `TextStyleName::parse` uses it on the loaded sheet
 * to accept only names that resolve.
 */
#include "engine/widgets/TextStyles.h"

namespace orvex {

void TextRole::describe(Type<TextRole>& type) {
    type.field("name", &TextRole::name)
        .field("font", &TextRole::font)
        .field("bold", &TextRole::bold)
        .field("italic", &TextRole::italic)
        .field("size", &TextRole::size)
        .field("color", &TextRole::color)
        .field("outline", &TextRole::outline)
        .field("outlineColor", &TextRole::outlineColor)
        .field("shadow", &TextRole::shadow)
        .field("shadowColor", &TextRole::shadowColor);
}
ORVEX_TYPE(TextRole, TextRole);

void TextSize::describe(Type<TextSize>& type) {
    type.field("name", &TextSize::name)
        .field("size", &TextSize::size)
        .field("shadow", &TextSize::shadow)
        .field("shadowColor", &TextSize::shadowColor);
}
ORVEX_TYPE(TextSize, TextSize);

void TextStyles::describe(Type<TextStyles>& type) {
    type.field("roles", &TextStyles::roles).field("sizes", &TextStyles::sizes);
}
ORVEX_TYPE(TextStyles, DataAsset);

// "money/xl" is cut at its first slash into the role "money" and the step "xl". Without a slash
// the whole text is the role. When names repeat in the sheet, the first entry wins.
std::optional<TextLook> TextStyles::look(std::string_view style) const {
    const auto slash = style.find('/');
    const std::string_view roleName = style.substr(0, slash);
    const auto role = std::ranges::find(roles, roleName, &TextRole::name);
    if (role == roles.end())
        return std::nullopt;
    TextLook look{.font = role->font,
                  .bold = role->bold,
                  .italic = role->italic,
                  .size = role->size,
                  .color = role->color,
                  .outline = role->outline,
                  .outlineColor = role->outlineColor,
                  .shadow = role->shadow,
                  .shadowColor = role->shadowColor};
    if (slash == std::string_view::npos)
        return look;
    const auto step = std::ranges::find(sizes, style.substr(slash + 1), &TextSize::name);
    // An unknown step fails the whole name; it does not fall back to the role's own size.
    if (step == sizes.end())
        return std::nullopt;
    look.size = step->size;
    // Offset and colour are replaced together, so a shadow colour set on a role without an offset
    // has no effect once a step is named.
    if (role->shadow == Vec2{}) {
        look.shadow = step->shadow;
        look.shadowColor = step->shadowColor;
    }
    return look;
}

const TextStyles* textStyles() {
    return dataAssets().find<TextStyles>(TextStyles::assetName);
}

bool TextStyleName::parse(std::string_view text, TextStyleName& value) {
    text = trimText(text);
    const TextStyles* sheet = textStyles();
    // Until a sheet is loaded no name fits, and on failure `value` is left untouched.
    if (!sheet || !sheet->look(text))
        return false;
    value.name = std::string(text);
    return true;
}

} // namespace orvex
