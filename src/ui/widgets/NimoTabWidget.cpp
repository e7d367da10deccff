/*
 * Gives a tab its pressed or normal look and tells its listeners. `setPressed` records the state,
 * colours the widget, button and children, swaps the picture, then raises the matching event and
 * runs the hook. The components it works on are looked up on the node when first needed and then
 * kept.
 */
#include "ui/widgets/NimoTabWidget.h"

#include "engine/core/Node.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/Sprite.h"

namespace orvex {

void NimoTabWidget::describe(Type<NimoTabWidget>& type) {
    type.field("colorNormal", &NimoTabWidget::colorNormal)
        .field("colorPressed", &NimoTabWidget::colorPressed)
        .field("includeChild", &NimoTabWidget::includeChild)
        .field("normalSprite", &NimoTabWidget::normalSprite)
        .field("pressedSprite", &NimoTabWidget::pressedSprite)
        .field("makePixelPerfect", &NimoTabWidget::makePixelPerfect)
        .field("eventOnPressed", &NimoTabWidget::eventOnPressed)
        .field("eventOnUnPress", &NimoTabWidget::eventOnUnPress)
        .property("Pressed", &NimoTabWidget::Pressed, &NimoTabWidget::setPressed)
        .property("Index", &NimoTabWidget::Index, &NimoTabWidget::setIndex);
}
ORVEX_TYPE(NimoTabWidget, Component);

Button* NimoTabWidget::button() {
    if (!_button)
        _button = node().get<Button>();
    return _button.get();
}

Widget* NimoTabWidget::widget() {
    if (!_widget)
        _widget = node().get<Widget>();
    return _widget.get();
}

Sprite* NimoTabWidget::sprite() {
    if (!_sprite)
        _sprite = node().get<Sprite>();
    return _sprite.get();
}

void NimoTabWidget::setPressed(bool value) {
    // Recorded first, so a listener that reads `Pressed` during the raise gets the new state.
    _pressed = value;
    const Color shade = value ? colorPressed : colorNormal;
    if (Widget* own = widget())
        own->setColor(shade);
    if (Button* own = button())
        own->setBaseColor(shade);
    if (includeChild)
        for (Widget* each : node().getAllInChildren<Widget>())
            each->setColor(shade);
    // Both names are required: with only one set, the tab could not change back, so the sprite
    // keeps its picture.
    if (Sprite* own = sprite(); own && !pressedSprite.empty() && !normalSprite.empty()) {
        const std::string& picture = value ? pressedSprite : normalSprite;
        own->setPicture(picture);
        // The button gets the same name, so its normal picture matches what the sprite now shows.
        if (Button* press = button())
            press->normalPicture = picture;
        if (makePixelPerfect)
            own->makePixelPerfect();
    }
    (value ? eventOnPressed : eventOnUnPress).raise(node());
    // Runs after the listeners, so an override finds the look applied and the event already
    // raised.
    doSomeThingOnPressed();
}

void NimoTabWidget::setParrameter(ActionCall& pEvent) {
    const TypeInfo* type = TypeRegistry::find(pEvent.typeName);
    // An unknown type or action gives null, and the call keeps its arguments.
    const ActionInfo* action = type ? type->action(pEvent.actionName) : nullptr;
    // Replaces arguments written in the scene. The index is the one held now; a later `setIndex`
    // does not reach this call.
    if (action && action->arity() == 1)
        pEvent.arguments = {Value(_index)};
}

} // namespace orvex
