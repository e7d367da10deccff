#pragma once

#include "engine/widgets/Pictures.h"
#include "engine/widgets/Widget.h"

#include <memory>
#include <string>

namespace orvex {

enum class SpriteKind : std::uint8_t { Simple, Sliced, Filled };
enum class FillMethod : std::uint8_t { Horizontal, Vertical, Radial360 };
enum class Flip : std::uint8_t { Nothing, Horizontally, Vertically, Both };

/// Draws a picture over its rectangle: whole, nine-sliced (the picture's border kept at its size), or filled to
/// a fraction along an axis or around the centre. Without a picture it draws its colour.
class Sprite : public Widget {
public:
    static void describe(Type<Sprite>& type);

    [[nodiscard]] const std::string& pictureName() const { return name; }
    /// A name of `pictures()`; an unknown name draws nothing and is logged once.
    void setPicture(std::string name);
    /// A picture of its own, such as a downloaded one, shared with whoever else shows it.
    void setTexture(std::shared_ptr<Texture> texture);
    /// A picture held elsewhere, such as a downloaded one on a shared page (`Pictures::share`).
    void setSharedPicture(std::shared_ptr<const Picture> picture);
    /// Sizes the widget as the picture is.
    void makePixelPerfect();

    [[nodiscard]] SpriteKind kind() const { return spriteKind; }
    void setKind(SpriteKind kind);
    [[nodiscard]] float fillAmount() const { return fill_; }
    void setFillAmount(float amount);
    [[nodiscard]] Flip flip() const { return flipped; }
    void setFlip(Flip flip);

    FillMethod fillMethod = FillMethod::Horizontal;
    /// Horizontal: fills from the left; vertical: from the bottom; radial: from the top, clockwise. `invert`
    /// turns each the other way.
    bool invertFill = false;

    void fill(DrawContext& context) override;

protected:
    [[nodiscard]] bool keepsItems() const override;

private:
    [[nodiscard]] const Picture* picture() const;

    /// What the last `fill` drew with, besides what `markChanged` tells.
    struct Filled {
        const Picture* picture = nullptr;
        FillMethod method = FillMethod::Horizontal;
        bool inverted = false;
    } filled;

    std::string name;
    std::shared_ptr<const Picture> own;
    mutable bool warned = false;
    SpriteKind spriteKind = SpriteKind::Simple;
    float fill_ = 1;
    Flip flipped = Flip::Nothing;
};

} // namespace orvex
