/*
 * Gives scene nodes small visual behaviours: tinting a picture, setting widget depths and colours,
 * placing a node by screen size, and switching off a finished particle effect. The components are
 * independent of one another; each registers its fields and actions through `describe` and works
 * on widgets found on its own node or set in the scene. Those widgets are held as `Ref`s and
 * tested before use, so a node without the expected widget is left alone. Work starts from engine
 * callbacks such as `awake` and `update`, or from a registered action.
 */
#include "ui/visual/FillColor.h"

#include "engine/core/Time.h"
#include "engine/draw/Material.h"
#include "engine/types/Type.h"
#include "engine/widgets/Canvas.h"
#include "engine/widgets/Handlers.h"
#include "engine/widgets/Panel.h"
#include "engine/widgets/ParticleSystem.h"
#include "engine/widgets/Sprite.h"

namespace orvex {

void FillColor::describe(Type<FillColor>& type) {
    type.field("colorFill", &FillColor::colorFill)
        .field("allowIgnoreSetting", &FillColor::allowIgnoreSetting)
        .field("onStartLoad", &FillColor::onStartLoad)
        .field("onComplete", &FillColor::onComplete)
        .action("fill", &FillColor::fill)
        .action("flash", &FillColor::flash)
        .action("flashTest", &FillColor::flashTest);
}
ORVEX_TYPE(FillColor, Component);

Widget* FillColor::MeshRenderer() {
    // Only a widget that has a material is remembered. While there is none, each call looks again,
    // so a material assigned later is still found.
    if (!meshRenderer)
        if (Widget* widget = node().get<Widget>(); widget && widget->material)
            meshRenderer = widget;
    return meshRenderer.get();
}

void FillColor::awake() {
    // A widget that draws through a material takes the tint in its own property block.
    block = MeshRenderer() != nullptr;
    // `block` is settled once here and picks the route that `fill` and `flash` take afterwards;
    // the sprite is the fallback for `fill` alone.
    _sprite = node().get<Sprite>();
}

void FillColor::tint(float phase) {
    Widget* widget = MeshRenderer();
    if (!widget)
        return;
    widget->properties.setFloat("_FillPhase", phase);
    widget->properties.setColor("_FillColor", colorFill);
    canvas().invalidate();
}

void FillColor::fill(float pAlpha) {
    // Handlers run before the picture changes, so they still see the previous strength. Every call
    // raises one of the two lists, even when the strength repeats: 0.6 runs `onStartLoad`, 0 or a
    // negative value runs `onComplete`.
    runHandlers(pAlpha > 0 ? onStartLoad : onComplete, node());
    if (block && MeshRenderer()) {
        tint(pAlpha);
        return;
    }
    if (!_sprite)
        _sprite = node().get<Sprite>();
    if (Sprite* sprite = _sprite.get())
        sprite->setAlpha(pAlpha);
}

void FillColor::flash(float pDuration) {
    // The wait lives in a routine, so the caller is not held up for `pDuration`.
    startRoutine(flashFor(pDuration));
}

void FillColor::flashTest() {
    flash(5);
}

Routine FillColor::flashFor(float duration) {
    if (block)
        tint(0.4f);
    // After the wait the phase goes to 0, not back to the strength that an earlier `fill` had set.
    co_await seconds(duration);
    if (block)
        tint(0);
}

void RenderOrderModifier::describe(Type<RenderOrderModifier>& type) {
    type.field("orderLayer", &RenderOrderModifier::orderLayer);
}
ORVEX_TYPE(RenderOrderModifier, Component);

void RenderOrderModifier::awake() {
    renderParticle.clear();
    // It wakes before the nodes below it are switched on, so it goes by their own switches.
    const auto collect = [this](const auto& self, Node& at) -> void {
        // An inactive node ends the descent, so active nodes below it keep their depth too. The
        // lambda receives itself as `self` because it has no name of its own to call.
        if (!at.activeSelf())
            return;
        for (Widget* widget : at.getAll<Widget>()) {
            renderParticle.emplace_back(widget);
            widget->setDepth(orderLayer);
        }
        for (Node* child : at.children())
            self(self, *child);
    };
    collect(collect, node());
}

void RepositionByScreen::describe(Type<RepositionByScreen>& type) {
    type.field("defaultResolution", &RepositionByScreen::defaultResolution)
        .field("transformPivot", &RepositionByScreen::transformPivot)
        .field("updatePos", &RepositionByScreen::updatePos)
        .field("currentPercentPos", &RepositionByScreen::currentPercentPos)
        .action("executePos", &RepositionByScreen::executePos);
}
ORVEX_TYPE(RepositionByScreen, Component);

void RepositionByScreen::update() {
    const Vec2 screen = canvas().viewport().output;
    const Vec2 change = screen - currentResolution;
    // The dot product is a squared length, so 1e-10 stands for a change of 0.00001. Going from
    // 1920x1080 to 1280x720 gives 640² + 360² = 539200 and places the node. `currentResolution`
    // starts at zero, so the first update with a real output size counts as a change. While
    // `updatePos` is set the size is not recorded, and the change is still noticed once it is
    // cleared.
    if (glm::dot(change, change) >= 1e-10f && !updatePos) {
        currentResolution = screen;
        executePos();
    }
}

void RepositionByScreen::executePos() {
    if (updatePos)
        return;
    const Vec3 pivot = transformPivot ? transformPivot->position() : Vec3(0);
    // The canvas size in world units. With a span of 10 across, a pivot at x = 1 and a fraction of
    // 0.25, the node lands at x = 3.5. Without a pivot the world origin is used, and z becomes 0
    // either way.
    const Vec2 span = canvasSize / canvasUnitsPerWorldUnit;
    node().setPosition({pivot.x + currentPercentPos.x * span.x, pivot.y + currentPercentPos.y * span.y, 0});
}

void ParticleSystemAutoDestroy::describe(Type<ParticleSystemAutoDestroy>& type) {
    type.field("ps", &ParticleSystemAutoDestroy::ps)
        .field("forceDestroyAfter", &ParticleSystemAutoDestroy::forceDestroyAfter)
        .field("onStart", &ParticleSystemAutoDestroy::onStart)
        .field("onDestroy", &ParticleSystemAutoDestroy::onDestroy);
}
ORVEX_TYPE(ParticleSystemAutoDestroy, Component);

void ParticleSystemAutoDestroy::start() {
    if (!ps)
        ps = node().get<ParticleSystem>();
}

void ParticleSystemAutoDestroy::onEnable() {
    // The countdown restarts at each activation, so a reused node gets its full time again.
    currentTime = forceDestroyAfter;
    runHandlers(onStart, node());
}

void ParticleSystemAutoDestroy::end() {
    // The node is already inactive when the handlers run, so a handler that activates it again is
    // not undone here.
    node().setActive(false);
    runHandlers(onDestroy, node());
}

void ParticleSystemAutoDestroy::update() {
    // A negative limit skips the countdown, and a limit of 0 ends at the first update. With 2
    // seconds and frames of 0.5, the fourth update ends it.
    if (currentTime >= 0) {
        currentTime -= frameClock().deltaTime;
        if (currentTime <= 0) {
            end();
            // Returning here keeps the particle check below from calling `end` a second time in
            // the same update.
            return;
        }
    }
    if (const ParticleSystem* system = ps.get(); system && !system->isAlive())
        end();
}

void ColorCache::describe(Type<ColorCache>& type) {
    type.field("colors", &ColorCache::colors)
        .field("widget", &ColorCache::widget)
        .action("setColorIndex", &ColorCache::setColorIndex);
}
ORVEX_TYPE(ColorCache, Component);

Widget* ColorCache::GetWidget() {
    if (!widget)
        widget = node().get<Widget>();
    return widget.get();
}

void ColorCache::setColorIndex(int index) {
    // With three colours, 0 to 2 are accepted; -1 and 3 are ignored, as is every index while the
    // palette is empty.
    if (index < 0 || std::size_t(index) >= colors.size())
        return;
    if (Widget* shown = GetWidget())
        shown->setColor(colors[std::size_t(index)]);
}

void DepthControll::describe(Type<DepthControll>& type) {
    type.field("_targetIntial", &DepthControll::_targetIntial)
        .field("_targetPanel", &DepthControll::_targetPanel)
        .field("snap", &DepthControll::snap)
        .field("onUpdate", &DepthControll::onUpdate)
        .action("setDepthUp", &DepthControll::setDepthUp)
        .action("setDepthDown", &DepthControll::setDepthDown);
}
ORVEX_TYPE(DepthControll, Component);

void DepthControll::awake() {
    _rect = node().get<Widget>();
    _panel = node().get<Panel>();
}

void DepthControll::setDepthUp(Ref<Widget> target) {
    // Beside a target at depth 5 the widget moves to 6 here, and to 4 in `setDepthDown`. The depth
    // is read once, so later changes to the target are not followed.
    if (target && _rect)
        _rect->setDepth(target->depth() + 1);
}

void DepthControll::setDepthDown(Ref<Widget> target) {
    if (target && _rect)
        _rect->setDepth(target->depth() - 1);
}

void AnimateColor::describe(Type<AnimateColor>& type) {
    type.field("_color", &AnimateColor::_color);
}
ORVEX_TYPE(AnimateColor, Component);

void AnimateColor::awake() {
    _widget = node().get<Widget>();
}

void AnimateColor::update() {
    // Written on every update, so a colour set on the widget by other code lasts only until the
    // next one.
    if (Widget* widget = _widget.get())
        widget->setColor(_color);
}

// Pairs each `DrawType` value with its name. The specialization has to come before any code that
// uses `EnumNames<DrawType>`, and a value added to the enum needs an entry here to have a name.
template <>
struct EnumNames<DrawType> {
    static constexpr std::pair<DrawType, std::string_view> entries[] = {{DrawType::Sphere, "Sphere"},
                                                                        {DrawType::Cube, "Cube"}};
    static constexpr std::span<const std::pair<DrawType, std::string_view>> list{entries};
};

void HierachyColor::describe(Type<HierachyColor>& type) {
    type.field("color", &HierachyColor::color).field("typeDraw", &HierachyColor::typeDraw);
}
ORVEX_TYPE(HierachyColor, Component);

void GridObject::describe(Type<GridObject>& type) {
    type.field("ColLimit", &GridObject::ColLimit)
        .field("distanceCol", &GridObject::distanceCol)
        .field("distanceRow", &GridObject::distanceRow)
        .field("anchorPoint", &GridObject::anchorPoint)
        .action("Reposition", &GridObject::Reposition);
}
ORVEX_TYPE(GridObject, Component);

void FixLayer::describe(Type<FixLayer>&) {}
ORVEX_TYPE(FixLayer, Component);

} // namespace orvex
