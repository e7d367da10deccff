/*
 * Pushes an animated colour and alpha onto a widget. Animation writes the public fields, and a
 * LateUpdate callback, held while the component is enabled, copies them if update is set; the
 * setters write field and widget at once. The getters read the widget, so they can differ from the
 * fields until the next copy.
 */
#include "ui/visual/AnimatorWidget.h"

#include "engine/core/World.h"
#include "engine/types/Type.h"

namespace orvex {

void AnimatorWidget::describe(Type<AnimatorWidget>& type) {
    type.field("_widget", &AnimatorWidget::_widget)
        .field("alpha", &AnimatorWidget::alpha)
        .field("color", &AnimatorWidget::color)
        .field("update", &AnimatorWidget::update)
        .action("setAlpha", &AnimatorWidget::setAlpha)
        .action("setColor", &AnimatorWidget::setColor)
        .action("StartUpdate", &AnimatorWidget::StartUpdate)
        .action("StopUpdate", &AnimatorWidget::StopUpdate);
}
ORVEX_TYPE(AnimatorWidget, Component);

// _widget is mutable so that the const getters can cache the lookup. The other methods use the
// result directly: a widget must be set or present on the node.
Ref<Widget> AnimatorWidget::widget() const {
    if (!_widget)
        _widget = node().get<Widget>();
    return _widget;
}

float AnimatorWidget::Alpha() const {
    return widget()->alpha();
}

void AnimatorWidget::setAlpha(float value) {
    // The field is stored too, or the next copy() would put the old alpha back.
    alpha = value;
    widget()->setAlpha(value);
}

orvex::Color AnimatorWidget::Color() const {
    return widget()->color();
}

// The parameter type needs its namespace, because inside the class plain Color names the getter.
void AnimatorWidget::setColor(orvex::Color value) {
    color = value;
    widget()->setColor(value);
}

void AnimatorWidget::StopUpdate() {
    copy();
    update = false;
}

void AnimatorWidget::onEnable() {
    // After the frame's routines, where animations move.
    frameEnd = world().onPhase(FramePhase::LateUpdate, [this] {
        if (update)
            copy();
    });
}

void AnimatorWidget::onDisable() {
    frameEnd.reset();
}

void AnimatorWidget::copy() {
    Ref<Widget> target = widget();
    target->setColor(color);
    target->setAlpha(alpha);
}

} // namespace orvex
