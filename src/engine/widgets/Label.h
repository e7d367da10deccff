#pragma once

#include "engine/draw/TextLayout.h"
#include "engine/widgets/TextStyles.h"
#include "engine/widgets/Widget.h"

#include <optional>
#include <string>

namespace orvex {

/// Shows text: wrapped, aligned, shrunk or cut to fit its rectangle, with markup ("[ffd75e]", "[b]", "[url=…]",
/// and "#12" pictures where `inlinePictures` names them) when `markup` is on. Its size is right as soon as its text is
/// set. Its font, size and colour come from a text style of the theme (`style="money/xl"`, see `TextStyles`).
class Label : public Widget {
public:
    static void describe(Type<Label>& type);

    /// The style last applied; empty for a label that was never given one.
    [[nodiscard]] const std::string& styleName() const { return styledAs; }
    /// Takes the font, size, colour, rim and shadow of a style of the loaded sheet; the style it has already is
    /// not taken again, so that a frame may name it at no cost. False, with the label unchanged, when the sheet has
    /// no such style.
    bool setStyle(std::string_view name);
    /// Takes another role at the same step of the scale ("money/xl" with "loss" gives "loss/xl"); a label at its
    /// role's own size keeps that size when the scale has a step of it. False, unchanged, as `setStyle`.
    bool setRole(std::string_view role);

    [[nodiscard]] const std::string& text() const { return content; }
    void setText(std::string text);

    [[nodiscard]] const TextStyle& style() const { return look; }
    /// Changes the style at once; the size and colour of the widget stay its own.
    template <class Change>
    void restyle(Change&& change) {
        change(look);
        relayout();
    }
    void setFontSize(float size);
    [[nodiscard]] float fontSize() const { return look.size; }
    void setBold(bool bold);
    void setOverflow(Overflow overflow);
    void setAlignment(HAlign align);

    /// The text as a reader sees it, markup aside.
    [[nodiscard]] std::string shownText() const;
    /// The link under a canvas point, if any.
    [[nodiscard]] std::optional<std::string> linkAt(Vec2 canvasPoint) const;
    /// The layout as last set; empty without a glyph source.
    [[nodiscard]] const TextLayout& layout() const;

    /// Turns "#NN" into the pictures named "NAME/NN" in `pictures()` ("emoticons" for chat lines); empty, as by
    /// default, leaves every "#" as it is written, so that a match id such as "#100255" reads as a number.
    std::string inlinePictures;

    void fill(DrawContext& context) override;

protected:
    void onResize() override;
    [[nodiscard]] bool keepsItems() const override;

private:
    void relayout();
    void layOut(float pixelScale) const;

    void applyLook(const TextLook& style);

    std::string content;
    std::string styledAs;
    TextStyle look;
    mutable TextLayout laidOut;
    mutable float laidAtScale = 0;
    float drawnAtScale = 0; // the scale of the last frame that drew the label
    mutable bool fresh = false;
    bool resizing = false;
};

/// Sets the text of a label that a scene may leave unbound; nothing when it is.
void setTextOf(const Ref<Label>& label, std::string text);

} // namespace orvex
