#pragma once

#include "engine/base/Math.h"
#include "engine/base/Ref.h"
#include "framework/core/Singleton.h"

namespace orvex {

class Panel;
template <class>
class Type;

/// The scene's switches for `ScaleResolution`: whether roots are scaled at all, and by which rule.
class ScaleConfig : public Singleton<ScaleConfig> {
public:
    static void describe(Type<ScaleConfig>& type);

    bool isContraint = false;
    /// Kept for the scenes that set it; no rule reads it.
    bool contraintByWidth = true;
    bool isEnable = true;
};

/// Scales its node, once before its first frame, so that a layout made for `defaultResolution` fits whole in
/// the window of `panel`: the smaller of the two ratios, letter-boxing the longer side.
///
/// The window is the panel's clipping rectangle when it clips, else the canvas (1280 x 720, which the canvas itself
/// letter-boxes into the device's window). So a subtree laid out at 1920 x 1080 is scaled by 2/3, and one laid out
/// at 1280 x 720 keeps its scale.
class ScaleResolution : public Component {
public:
    static void describe(Type<ScaleResolution>& type);

    /// The scale that fits `design` in `window`; `constrained` picks by aspect, which gives the same number. 0 when
    /// either has a side of 0 or less.
    [[nodiscard]] static float scaleFor(Vec2 window, Vec2 design, bool constrained);
    /// The window that `panel` offers, in its local units.
    [[nodiscard]] static Vec2 windowOf(const Panel* panel);

    Vec2 defaultResolution = canvasSize;
    Ref<Panel> panel;
    /// Kept for the scenes that set it; no rule reads it.
    bool scalePlatform = false;

protected:
    void start() override;
};

/// Gives its node a uniform scale; bound to animations and events.
class ScaleTransform : public Component {
public:
    static void describe(Type<ScaleTransform>& type);

    void setScale(float pScale);
};

} // namespace orvex
