#include "engine/widgets/Label.h"

#include "engine/base/Log.h"
#include "engine/draw/GlyphCache.h"
#include "engine/draw/Markup.h"
#include "engine/types/Type.h"
#include "engine/widgets/Canvas.h"
#include "engine/widgets/Pictures.h"

#include <glm/gtc/matrix_inverse.hpp>

#include <cmath>

namespace orvex {

template <>
struct EnumNames<HAlign> {
    static constexpr std::pair<HAlign, std::string_view> entries[] = {
        {HAlign::Left, "left"}, {HAlign::Centre, "centre"}, {HAlign::Right, "right"}};
    static constexpr std::span<const std::pair<HAlign, std::string_view>> list{entries};
};
template <>
struct EnumNames<VAlign> {
    static constexpr std::pair<VAlign, std::string_view> entries[] = {
        {VAlign::Top, "top"}, {VAlign::Middle, "middle"}, {VAlign::Bottom, "bottom"}};
    static constexpr std::span<const std::pair<VAlign, std::string_view>> list{entries};
};
template <>
struct EnumNames<Overflow> {
    static constexpr std::pair<Overflow, std::string_view> entries[] = {{Overflow::Shrink, "shrink"},
                                                                        {Overflow::Cut, "cut"},
                                                                        {Overflow::ResizeFreely, "resize"},
                                                                        {Overflow::ResizeHeight, "resizeHeight"}};
    static constexpr std::span<const std::pair<Overflow, std::string_view>> list{entries};
};

void Label::describe(Type<Label>& type) {
    const auto styled = [](auto member) { return [member](const Label& label) { return label.look.*member; }; };
    const auto restyled = [](auto member) {
        return [member](Label& label, auto value) { label.restyle([&](TextStyle& s) { s.*member = value; }); };
    };
    // The style comes first, so that a copy takes it before the label's own values; the colour is copied again
    // after it, since the widget's comes before the style.
    type.property(
            "style", [](const Label& l) { return TextStyleName{l.styledAs}; },
            [](Label& l, const TextStyleName& style) {
                if (!style.name.empty())
                    l.setStyle(style.name);
            })
        .property("color", &Label::color, &Label::setColor)
        .styled()
        .property("text", &Label::text, &Label::setText)
        .property("fontSize", &Label::fontSize, &Label::setFontSize)
        .styled()
        .property(
            "font", [](const Label& l) { return l.look.font.family; },
            [](Label& l, const std::string& family) { l.restyle([&](TextStyle& s) { s.font.family = family; }); })
        .styled()
        .property(
            "bold", [](const Label& l) { return l.look.font.bold; }, &Label::setBold)
        .styled()
        .property(
            "italic", [](const Label& l) { return l.look.font.italic; },
            [](Label& l, bool on) { l.restyle([&](TextStyle& s) { s.font.italic = on; }); })
        .styled()
        .property("align", styled(&TextStyle::align), restyled(&TextStyle::align))
        .property("verticalAlign", styled(&TextStyle::verticalAlign), restyled(&TextStyle::verticalAlign))
        .property("overflow", styled(&TextStyle::overflow), restyled(&TextStyle::overflow))
        .property("maxLines", styled(&TextStyle::maxLines), restyled(&TextStyle::maxLines))
        .property("lineSpacing", styled(&TextStyle::lineSpacing), restyled(&TextStyle::lineSpacing))
        .property("markup", styled(&TextStyle::markup), restyled(&TextStyle::markup))
        .property("underline", styled(&TextStyle::underline), restyled(&TextStyle::underline))
        .property("outline", styled(&TextStyle::outline), restyled(&TextStyle::outline))
        .styled()
        .property("outlineColor", styled(&TextStyle::outlineColor), restyled(&TextStyle::outlineColor))
        .styled()
        .property("shadow", styled(&TextStyle::shadowOffset), restyled(&TextStyle::shadowOffset))
        .styled()
        .property("shadowColor", styled(&TextStyle::shadowColor), restyled(&TextStyle::shadowColor))
        .styled()
        .field("inlinePictures", &Label::inlinePictures);
}
ORVEX_TYPE(Label, Widget);

void setTextOf(const Ref<Label>& label, std::string text) {
    if (label)
        label->setText(std::move(text));
}

void Label::setText(std::string text) {
    if (text == content)
        return;
    content = std::move(text);
    relayout();
}

bool Label::setStyle(std::string_view name) {
    if (name == styledAs)
        return true;
    const TextStyles* sheet = textStyles();
    const std::optional<TextLook> style = sheet ? sheet->look(name) : std::nullopt;
    if (!style) {
        logError("No text style \"{}\" for the label {}", name, node().name());
        return false;
    }
    styledAs = std::string(name);
    applyLook(*style);
    return true;
}

bool Label::setRole(std::string_view role) {
    if (const auto slash = styledAs.find('/'); slash != std::string::npos)
        return setStyle(fmt::format("{}{}", role, std::string_view(styledAs).substr(slash)));
    if (const TextStyles* sheet = textStyles())
        for (const TextSize& step : sheet->sizes)
            if (step.size == look.size)
                return setStyle(fmt::format("{}/{}", role, step.name));
    return setStyle(role);
}

void Label::applyLook(const TextLook& style) {
    setColor(style.color);
    restyle([&](TextStyle& s) {
        s.font.family = style.font;
        s.font.bold = style.bold;
        s.font.italic = style.italic;
        s.size = style.size;
        s.outline = style.outline;
        s.outlineColor = style.outlineColor;
        s.shadowOffset = style.shadow;
        s.shadowColor = style.shadowColor;
    });
}

void Label::setFontSize(float size) {
    restyle([&](TextStyle& s) { s.size = size; });
}

void Label::setBold(bool bold) {
    restyle([&](TextStyle& s) { s.font.bold = bold; });
}

void Label::setOverflow(Overflow overflow) {
    restyle([&](TextStyle& s) { s.overflow = overflow; });
}

void Label::setAlignment(HAlign align) {
    restyle([&](TextStyle& s) { s.align = align; });
}

void Label::onResize() {
    if (!resizing)
        relayout();
}

void Label::relayout() {
    fresh = false;
    markChanged();
    // Set now, so that the size is right at once; drawing sets it again at the real resolution.
    layOut(laidAtScale > 0 ? laidAtScale : canvas().viewport().scale);
}

void Label::layOut(float pixelScale) const {
    GlyphCache* glyphs = glyphCache();
    if (!glyphs)
        return;
    TextStyle style = look;
    style.color = Color{};
    style.box = size();
    PictureResolver resolve;
    if (!inlinePictures.empty())
        resolve = [this](int id) -> std::optional<InlinePicture> {
            // Named by the code's two digits or more: "#07" is "emoticons/07".
            const Picture* picture = pictures().find(fmt::format("{}/{:02}", inlinePictures, id));
            if (!picture)
                return std::nullopt;
            return InlinePicture{picture->texture, picture->uvMin, picture->uvMax,
                                 picture->pixels.x / picture->pixels.y};
        };
    laidOut = TextLayout(content, style, pixelScale, *glyphs, resolve);
    laidAtScale = pixelScale;
    fresh = true;
    if (look.overflow == Overflow::ResizeFreely || look.overflow == Overflow::ResizeHeight) {
        auto& self = const_cast<Label&>(*this);
        self.resizing = true;
        self.setSize(laidOut.size());
        self.resizing = false;
    }
}

const TextLayout& Label::layout() const {
    if (!fresh || laidOut.stale()) {
        layOut(laidAtScale > 0 ? laidAtScale : canvas().viewport().scale);
        touchItems(); // laid out between drawings: what the last one added is not what it would add now
    }
    return laidOut;
}

std::string Label::shownText() const {
    return look.markup ? stripMarkup(content) : content;
}

std::optional<std::string> Label::linkAt(Vec2 canvasPoint) const {
    const Matrix toLocal = glm::inverse(node().worldMatrix());
    const Vec2 local = Vec2(toLocal * glm::vec4(Canvas::canvasToWorld(canvasPoint), 1));
    // The layout's origin is the box's top-left corner.
    const Rect r = localRect();
    return layout().linkAt({local.x - r.min.x, local.y - r.max.y});
}

namespace {

/// The scale at or above `scale` on a ladder of quarter octaves from the canvas's own: text laid out there and drawn
/// smaller stays sharp, and a scale that keeps changing asks the glyph atlas for a few sizes only.
float ladderStepAbove(float scale) {
    const float base = std::max(canvas().viewport().scale, 0.01f);
    const float steps = std::ceil(4 * std::log2(scale / base) - 1e-3f);
    return base * std::exp2(steps / 4);
}

} // namespace

bool Label::keepsItems() const {
    // A layout goes stale when the glyph atlas lets its glyphs go.
    return fresh && !laidOut.stale();
}

void Label::fill(DrawContext& context) {
    const float scale = std::max(context.pixelScale, 0.01f);
    // Text is laid out at the scale it is drawn at once that scale holds still. While it changes (a panel growing
    // in), the last layout is drawn to the new size instead, laid out again on the ladder only when it would be
    // enlarged past a step, and the frame after the change ends lays it out exactly.
    const bool still = std::abs(scale - drawnAtScale) <= 1e-3f;
    drawnAtScale = scale;
    if (!fresh || laidOut.stale()) {
        layOut(still || laidAtScale <= 0 ? scale : ladderStepAbove(scale));
    } else if (std::abs(scale - laidAtScale) > 1e-3f) {
        if (still)
            layOut(scale);
        else if (scale > laidAtScale * 1.1f)
            layOut(ladderStepAbove(scale));
    }
    if (!still)
        markChanged(); // one more frame, to see whether the scale has settled
    if (!fresh)
        return;
    const Rect r = localRect();
    const Matrix toBox = context.toCanvas * glm::translate(Matrix(1), Vec3(r.min.x, r.max.y, 0));
    laidOut.emit(context.list, context.key, toBox, context.tint, context.clip);
}

} // namespace orvex
