/*
 * A clickable node that raises onClicked and flashes a colour when pressed. start adds a collider
 * if there is none and gives the sprite its resting colour, buttonHColor. Both a pointer click and
 * the Action call raise the same event.
 */
#include "ui/widgets/ButtonCustom.h"

#include "engine/core/Node.h"
#include "engine/input/Collider.h"
#include "engine/widgets/Sprite.h"

namespace orvex {

void ButtonCustom::describe(Type<ButtonCustom>& type) {
    type.field("buttonNColor", &ButtonCustom::buttonNColor)
        .field("buttonHColor", &ButtonCustom::buttonHColor)
        .field("isWorldSpace", &ButtonCustom::isWorldSpace)
        .field("onClicked", &ButtonCustom::onClicked)
        .action("Action", &ButtonCustom::Action)
        .action("beingHit", &ButtonCustom::beingHit);
}
ORVEX_TYPE(ButtonCustom, Component);

void ButtonCustom::start() {
    if (!node().get<Collider>())
        node().add<Collider>();
    sizeMain = Vec3(1280.0f / 360, 720.0f / 360, 0);
    _render = node().get<Sprite>();
    if (_render)
        _render->setColor(buttonHColor);
}

void ButtonCustom::Action() {
    onClicked.raise(node());
}

void ButtonCustom::handleHit() {
    onClicked.raise(node());
}

void ButtonCustom::onPress(bool down, const PointerEvent&) {
    if (!down)
        hit = false;
    if (!_render)
        return;
    if (!down) {
        _render->setColor(buttonHColor);
        return;
    }
    // The pressed colour lasts until the next frame even if the pointer stays down, since the
    // routine restores the resting one.
    _render->setColor(buttonNColor);
    startRoutine(restAfterFrame());
}

Routine ButtonCustom::restAfterFrame() {
    co_await nextFrame();
    // Checked again because the sprite is used after a wait, not in the call that tested it.
    if (_render)
        _render->setColor(buttonHColor);
}

void ButtonCustom::onClick(const PointerEvent&) {
    handleHit();
}

} // namespace orvex
