#pragma once

#include "engine/base/Math.h"
#include "engine/base/Signal.h"
#include "engine/core/Node.h"
#include "engine/draw/DisplayList.h"
#include "engine/draw/Material.h"

#include <array>
#include <functional>
#include <memory>
#include <optional>

namespace orvex {

class Panel;
template <class>
class Type;

/// What a widget draws into, with the transform and tint that its place in the tree gives it.
struct DrawContext {
    DisplayList& list;
    DrawKey key;
    /// From the widget's local units to canvas units.
    Matrix toCanvas{1};
    /// The widget's colour, with every inherited alpha multiplied in.
    Color tint{};
    std::optional<Rect> clip;
    /// Pixels of the output per local unit, so that text is set at the real resolution.
    float pixelScale = 1;
};

/// One side's anchor: the side sits at `relative` (0 = the target's left or bottom, 1 = its right or top) of the
/// target's extent, plus `absolute` canvas units. No target leaves the side as the widget's size puts it.
struct Anchor {
    Ref<Node> target;
    float relative = 0;
    float absolute = 0;

    static void describe(Type<Anchor>& type);
};

/// A rectangle of the UI: size, pivot, colour, alpha, depth and side anchors; the base of everything drawn.
///
/// Local units are canvas units. The rectangle spans from -pivot * size to (1 - pivot) * size around the node's
/// origin. A widget's alpha multiplies into every widget and panel below it.
class Widget : public Component {
public:
    static void describe(Type<Widget>& type);

    [[nodiscard]] Vec2 size() const { return extent; }
    void setSize(Vec2 size);
    [[nodiscard]] float width() const { return extent.x; }
    [[nodiscard]] float height() const { return extent.y; }
    [[nodiscard]] Vec2 pivot() const { return pivotPoint; }
    void setPivot(Vec2 pivot);
    [[nodiscard]] Color color() const { return tint; }
    void setColor(Color color);
    [[nodiscard]] float alpha() const { return tint.a; }
    void setAlpha(float alpha);
    [[nodiscard]] int depth() const { return order; }
    void setDepth(int depth);

    /// The alpha as drawn: its own times every widget's and panel's above it.
    [[nodiscard]] float finalAlpha() const;
    /// The rectangle in local units.
    [[nodiscard]] Rect localRect() const;
    /// Bottom-left, top-left, top-right, bottom-right, in world units.
    [[nodiscard]] std::array<Vec3, 4> worldCorners() const;
    /// The box around the widget in canvas units.
    [[nodiscard]] Rect canvasBounds() const;
    /// The panel that draws it: the nearest above it.
    [[nodiscard]] Panel* panel() const;

    Anchor leftAnchor, rightAnchor, bottomAnchor, topAnchor;
    /// Places the anchored sides now; the canvas does it every frame for widgets that have anchors.
    void updateAnchors();
    [[nodiscard]] bool anchored() const;

    /// When set, its colour (not only its alpha) multiplies into every widget below it, as a figure's tint does.
    bool tintsChildren = false;

    /// How it is drawn: a render queue and an effect with its values (see `MaterialEffect`); empty draws plainly.
    /// Shared materials come from data ("@goldGlow"); one made for this widget alone must outlive it.
    Ref<Material> material;
    /// This widget's own material values, over its material's. After changing them in code, call
    /// `canvas().invalidate()`.
    MaterialProperties properties;
    /// The widget's own copy of its material, made at the first call from the material it has then (or blank when
    /// it has none) and put in `material`, so that changing it changes this widget alone. A later call after
    /// `material` was pointed elsewhere copies that one. The copy lives as long as the widget.
    [[nodiscard]] Material& ownMaterial();

    /// Raised when size, pivot, colour, alpha or depth change.
    Signal<Widget&> changed;
    /// Called each time the widget is drawn, after its own geometry, with what it drew into.
    std::function<void(Widget&, DrawContext&)> onRender;
    /// Raised each time the widget is drawn, after `onRender` and before its material's effect is worked, so that
    /// listeners may still change its material or values for this drawing.
    Signal<Widget&, const DrawContext&> rendered;

    /// Adds the widget's geometry; the base draws nothing.
    virtual void fill(DrawContext& context);

protected:
    void onEnable() override;
    void onDisable() override;
    /// Tells the canvas to draw again, and this widget to be filled afresh.
    void markChanged();
    /// Tells the canvas that what `fill` adds has changed, without asking for a frame.
    void touchItems() const { ++revision; }
    /// True when what `fill` adds follows from the widget's own state alone, whose every change is told by
    /// `markChanged` or `touchItems`, and from the place the canvas gives it: the canvas then keeps the items of
    /// its last drawing and adds them again until either changes. The base says no, and such a widget is filled
    /// at every drawing.
    [[nodiscard]] virtual bool keepsItems() const { return false; }
    /// Called after the size changed, before `changed` is raised.
    virtual void onResize() {}

private:
    friend class Canvas;
    /// What the last drawing added, and what it was drawn for; valid only while every one of them holds.
    struct Kept {
        KeptItems items;
        DrawKey key;
        Matrix toCanvas{1};
        Color tint{};
        std::optional<Rect> clip;
        float pixelScale = 0;
        std::uint64_t revision = 0, era = 0;
        bool valid = false;
    };

    Kept kept;
    mutable std::uint64_t revision = 0;
    Vec2 extent{100, 100};
    Vec2 pivotPoint{0.5f, 0.5f};
    Color tint{};
    int order = 0;
    std::unique_ptr<Material> ownCopy;
};

/// The bounds of every widget in `node`'s active subtree, in `node`'s local units; none when there is none.
[[nodiscard]] std::optional<Rect> widgetBounds(const Node& node);

} // namespace orvex
