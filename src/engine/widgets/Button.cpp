#include "engine/widgets/Button.h"

#include "engine/core/Node.h"
#include "engine/core/Time.h"
#include "engine/types/Type.h"
#include "engine/widgets/Handlers.h"
#include "engine/widgets/Sprite.h"

#include <algorithm>

namespace orvex {

void Button::describe(Type<Button>& type) {
    type.field("click", &Button::click)
        .property("isEnabled", &Button::isEnabled, &Button::setIsEnabled)
        .field("target", &Button::target)
        .field("hoverTint", &Button::hoverTint)
        .field("pressedTint", &Button::pressedTint)
        .field("disabledTint", &Button::disabledTint)
        .field("normalPicture", &Button::normalPicture)
        .field("hoverPicture", &Button::hoverPicture)
        .field("pressedPicture", &Button::pressedPicture)
        .field("disabledPicture", &Button::disabledPicture)
        .field("pressScale", &Button::pressScale)
        .field("scaleTarget", &Button::scaleTarget)
        .field("duration", &Button::duration)
        .action("activate", &Button::activate);
}
ORVEX_TYPE(Button, Component);

Widget* Button::look() const {
    return target ? target.get() : node().get<Widget>();
}

Node* Button::scaled() const {
    return scaleTarget ? scaleTarget.get() : &node();
}

void Button::awake() {
    woke = true;
    if (Widget* widget = look()) {
        base = widget->color();
        if (auto* sprite = dynamic_cast<Sprite*>(widget); sprite && normalPicture.empty())
            normalPicture = sprite->pictureName();
    }
}

void Button::onEnable() {
    refresh(true);
}

void Button::onDisable() {
    hovered = pressed = false;
    refresh(true);
}

void Button::setIsEnabled(bool enabled) {
    if (enabled == interactive)
        return;
    interactive = enabled;
    // Before it wakes the button has not yet taken its target's own colour; its activation shows the state.
    if (woke)
        refresh(false);
}

void Button::setBaseColor(Color color) {
    base = color;
    refresh(true);
}

ButtonState Button::state() const {
    if (!interactive)
        return ButtonState::Disabled;
    if (pressed && hovered)
        return ButtonState::Pressed;
    return hovered ? ButtonState::Hover : ButtonState::Normal;
}

void Button::clearHandlers() {
    click.clear();
    clicked.clear();
}

bool Button::activate() {
    if (!interactive)
        return false;
    const Ref<Button> self(this);
    runHandlers(click, node());
    if (self)
        clicked();
    return true;
}

void Button::onHover(bool over, const PointerEvent&) {
    hovered = over;
    refresh(false);
}

void Button::onPress(bool down, const PointerEvent&) {
    pressed = down;
    refresh(false);
}

void Button::onClick(const PointerEvent&) {
    activate();
}

void Button::refresh(bool instantly) {
    const ButtonState now = state();
    const Color tint = now == ButtonState::Disabled  ? disabledTint
                       : now == ButtonState::Pressed ? pressedTint
                       : now == ButtonState::Hover   ? hoverTint
                                                     : Color{};
    const float scale = now == ButtonState::Pressed ? std::max(pressScale, 0.01f) : 1;
    Widget* widget = look();
    const bool swaps = !hoverPicture.empty() || !pressedPicture.empty() || !disabledPicture.empty();
    if (auto* sprite = dynamic_cast<Sprite*>(widget); sprite && swaps) {
        const std::string& picture = now == ButtonState::Disabled  ? disabledPicture
                                     : now == ButtonState::Pressed ? pressedPicture
                                     : now == ButtonState::Hover   ? hoverPicture
                                                                   : normalPicture;
        const std::string& shown = picture.empty() ? normalPicture : picture;
        if (shown != sprite->pictureName())
            sprite->setPicture(shown);
    }
    stopRoutine(easing);
    const Color goal = base * tint;
    if (instantly || duration <= 0 || !activeAndEnabled()) {
        show(goal, scale);
        return;
    }
    easing = startRoutine(ease(widget ? widget->color() : goal, goal, scaleNow, scale));
}

void Button::show(Color color, float scale) {
    if (Widget* widget = look())
        widget->setColor(color);
    // The scale is relative, so that whoever else sets the node's scale keeps their part.
    if (Node* node = scaled(); node && scale != scaleNow && scaleNow > 0) {
        node->setLocalScale(node->localScale() * (scale / scaleNow));
        scaleNow = scale;
    }
}

Routine Button::ease(Color from, Color to, float fromScale, float toScale) {
    for (float t = 0; t < duration;) {
        co_await nextFrame();
        t += frameClock().unscaledDeltaTime;
        const float k = clamp01(t / duration);
        show(from + (to - from) * k, fromScale + (toScale - fromScale) * k);
    }
}

} // namespace orvex
