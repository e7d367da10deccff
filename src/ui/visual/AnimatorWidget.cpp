#include "ui/visual/AnimatorWidget.h"

#include "engine/types/Type.h"
#include "engine/widgets/Widget.h"

namespace orvex {

void AnimatorWidget::describe(Type<AnimatorWidget>& type) {
    type.field("_widget", &AnimatorWidget::_widget)
        .field("alpha", &AnimatorWidget::alpha)
        .field("color", &AnimatorWidget::color)
        .field("update", &AnimatorWidget::update)
        .property("Alpha", &AnimatorWidget::Alpha, &AnimatorWidget::setAlpha)
        .property("Color", &AnimatorWidget::GetColor, &AnimatorWidget::setColor)
        .action("StartUpdate", &AnimatorWidget::StartUpdate)
        .action("StopUpdate", &AnimatorWidget::StopUpdate);
}
ORVEX_TYPE(AnimatorWidget, Component);

Widget* AnimatorWidget::GetWidget() {
    if (!_widget)
        _widget = node().get<Widget>();
    return _widget.get();
}

const Widget* AnimatorWidget::shown() const {
    return _widget ? _widget.get() : node().get<Widget>();
}

float AnimatorWidget::Alpha() const {
    const Widget* widget = shown();
    return widget ? widget->alpha() : alpha;
}

void AnimatorWidget::setAlpha(float value) {
    alpha = value;
    if (Widget* widget = GetWidget())
        widget->setAlpha(value);
}

Color AnimatorWidget::GetColor() const {
    const Widget* widget = shown();
    return widget ? widget->color() : color;
}

void AnimatorWidget::setColor(Color value) {
    color = value;
    if (Widget* widget = GetWidget())
        widget->setColor(value);
}

void AnimatorWidget::StopUpdate() {
    copy();
    update = false;
}

void AnimatorWidget::copy() {
    if (Widget* widget = GetWidget()) {
        widget->setColor(color);
        widget->setAlpha(alpha);
    }
}

void AnimatorWidget::lateUpdate() {
    if (update)
        copy();
}

} // namespace orvex
