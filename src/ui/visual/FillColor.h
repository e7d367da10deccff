#pragma once

#include "engine/base/Math.h"
#include "engine/base/Ref.h"
#include "engine/core/Component.h"
#include "engine/types/ActionCall.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace orvex {

class Material;
class Panel;
class ParticleSystem;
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

/// Gives every active widget on its node and below, when it wakes, the depth `orderLayer`.
class RenderOrderModifier : public Component {
public:
    static void describe(Type<RenderOrderModifier>& type);

    int orderLayer = 0;

protected:
    void awake() override;

private:
    std::vector<Ref<Widget>> renderParticle;
};

/// Keeps its node at a fraction of the canvas from a pivot: at `currentPercentPos` of the canvas's width and
/// height (in world units) from `transformPivot`, placed again whenever the output's size changes, unless
/// `updatePos` holds it where it is.
class RepositionByScreen : public Component {
public:
    static void describe(Type<RepositionByScreen>& type);

    void executePos();

    Vec2 defaultResolution = canvasSize;
    Ref<Node> transformPivot;
    bool updatePos = true;
    Vec2 currentPercentPos{};

protected:
    void update() override;

private:
    Vec2 currentResolution{};
};

/// Deactivates its node (never destroys it, so that its owner may reuse it) once its particle system holds no
/// live particle, or once `forceDestroyAfter` seconds have passed since it was activated; a negative time means
/// no limit. Raises `onStart` at each activation and `onDestroy` when it deactivates the node.
class ParticleSystemAutoDestroy : public Component {
public:
    static void describe(Type<ParticleSystemAutoDestroy>& type);

    /// The particle system on this node unless one is set.
    Ref<ParticleSystem> ps;
    float forceDestroyAfter = -1;
    std::vector<ActionCall> onStart;
    std::vector<ActionCall> onDestroy;

protected:
    void onEnable() override;
    void start() override;
    void update() override;

private:
    void end();

    float currentTime = -1;
};

/// A palette for a widget: `setColorIndex` gives the widget one of `colors`.
class ColorCache : public Component {
public:
    static void describe(Type<ColorCache>& type);

    /// An index outside the palette changes nothing.
    void setColorIndex(int index);
    /// The widget on this node unless one is set.
    [[nodiscard]] Widget* GetWidget();

    std::vector<Color> colors;
    Ref<Widget> widget;
};

/// Puts its widget's depth right above or below another widget's.
class DepthControll : public Component {
public:
    static void describe(Type<DepthControll>& type);

    void setDepthUp(Ref<Widget> target);
    void setDepthDown(Ref<Widget> target);
    [[nodiscard]] Widget* rect() const { return _rect.get(); }

    /// Kept for the scenes that set them; nothing reads them.
    Ref<Widget> _targetIntial;
    Ref<Panel> _targetPanel;
    int snap = 1;
    bool onUpdate = true;

protected:
    void awake() override;

private:
    Ref<Widget> _rect;
    Ref<Panel> _panel;
};

/// Gives its node's widget, every frame, the colour that an animation clip writes into `_color`.
class AnimateColor : public Component {
public:
    static void describe(Type<AnimateColor>& type);

    Color _color{1, 1, 1, 1};

protected:
    void awake() override;
    void update() override;

private:
    Ref<Widget> _widget;
};

enum class DrawType : std::uint8_t { Sphere, Cube };

/// A colour mark that scene authors give nodes to tell them apart; it has no effect while the app runs.
class HierachyColor : public Component {
public:
    static void describe(Type<HierachyColor>& type);

    [[nodiscard]] Color getColorText() const { return color; }

    Color color{0, 0, 0, 0};
    DrawType typeDraw = DrawType::Sphere;
};

/// Grid settings kept for the scenes that carry them; laying out is the engine's `Grid`.
class GridObject : public Component {
public:
    static void describe(Type<GridObject>& type);

    void Reposition() {}

    int ColLimit = 0;
    float distanceCol = 0;
    float distanceRow = 0;
    Vec2 anchorPoint{};
};

/// A marker kept for the scenes that carry it.
class FixLayer : public Component {
public:
    static void describe(Type<FixLayer>& type);
};

} // namespace orvex
