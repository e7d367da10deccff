#pragma once

#include "engine/base/Math.h"
#include "engine/base/Ref.h"
#include "engine/core/Component.h"
#include "engine/types/ActionCall.h"

#include <vector>

namespace orvex {

class Sprite;
class Widget;
template <class>
class Type;

/// Washes a picture over with a flat colour by a strength, as the lobby's tiles do while their game loads.
///
/// A widget on the node that draws through a material is tinted by its property block: "_FillPhase" (the
/// strength, 0 untinted) and "_FillColor", which the "Custom/Fill" effect draws. A plain sprite, which has no
/// such material, shows the strength as its alpha instead.
class FillColor : public Component {
public:
    static void describe(Type<FillColor>& type);

    /// Tints by `pAlpha`; raises `onStartLoad` for a strength above 0, else `onComplete`.
    void fill(float pAlpha);
    /// Tints by 0.4 for `pDuration` seconds; only a tinted widget shows it, and no event is raised.
    void flash(float pDuration);
    /// A flash of 5 s.
    void flashTest();
    /// The widget tinted through its property block, or null when the node has none.
    [[nodiscard]] Widget* MeshRenderer();

    Color colorFill{1, 1, 1, 1};
    /// Kept for the scenes that set it; nothing reads it.
    bool allowIgnoreSetting = false;
    std::vector<ActionCall> onStartLoad;
    std::vector<ActionCall> onComplete;

protected:
    void awake() override;

private:
    Routine flashFor(float seconds);
    void tint(float phase);

    Ref<Widget> meshRenderer;
    bool block = false;
    Ref<Sprite> _sprite;
};

} // namespace orvex
