#include "ui/visual/FillColor.h"

#include "engine/draw/Material.h"
#include "engine/types/Type.h"
#include "engine/widgets/Canvas.h"
#include "engine/widgets/Handlers.h"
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
    if (!meshRenderer)
        if (Widget* widget = node().get<Widget>(); widget && widget->material)
            meshRenderer = widget;
    return meshRenderer.get();
}

void FillColor::awake() {
    // A widget that draws through a material takes the tint in its own property block.
    block = MeshRenderer() != nullptr;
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
    startRoutine(flashFor(pDuration));
}

void FillColor::flashTest() {
    flash(5);
}

Routine FillColor::flashFor(float duration) {
    if (block)
        tint(0.4f);
    co_await seconds(duration);
    if (block)
        tint(0);
}

} // namespace orvex
