#pragma once

#include "engine/base/Math.h"
#include "engine/core/Component.h"

#include <optional>

namespace orvex {

template <class>
class Type;

/// Draws the widgets below it as one group: its depth orders it among panels, its alpha multiplies into them, and
/// with clipping it cuts them to its rectangle.
class Panel : public Component {
public:
    static void describe(Type<Panel>& type);

    [[nodiscard]] int depth() const { return order; }
    void setDepth(int depth);
    [[nodiscard]] float alpha() const { return opacity; }
    void setAlpha(float alpha);

    /// The clipping rectangle's centre and size in the panel's local units, when it clips.
    bool clipping = false;
    Vec2 clipCentre{};
    Vec2 clipSize{1280, 720};
    /// Moves what is shown inside the clip, as a scroll view does; opposite to the content's movement.
    Vec2 clipOffset{};

    /// The panel's own clipping rectangle in canvas units, cut by those of the panels above; none when neither
    /// it nor any above clips.
    [[nodiscard]] std::optional<Rect> canvasClip() const;
    /// The product of its alpha and those of the panels and widgets above.
    [[nodiscard]] float finalAlpha() const;
    /// True when a canvas point lies inside every clip above and at it.
    [[nodiscard]] bool shows(Vec2 canvasPoint) const;

    void setClipOffset(Vec2 offset);

private:
    int order = 0;
    float opacity = 1;
};

} // namespace orvex
