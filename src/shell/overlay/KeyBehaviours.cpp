/*
 * Ties scene-bound actions to the back and submit keys. Each listener joins the overlay's list
 * when enabled and leaves it when disabled, so a hidden panel hears no key; the returned bool
 * decides whether lower levels are asked.
 */
#include "shell/overlay/KeyBehaviours.h"

#include "engine/core/Node.h"
#include "engine/widgets/Input.h"
#include "shell/overlay/PanelMotion.h"
#include "shell/overlay/TopLayer.h"

namespace orvex {

void OnBackBox::describe(Type<OnBackBox>& type) {
    type.field("onBackEvent", &OnBackBox::onBackEvent).field("level", &OnBackBox::level);
}
ORVEX_TYPE(OnBackBox, Component);

bool OnBackBox::onBack() {
    Ref<Node> self = &node();
    // On a node without a `UIElement` this only starts a short tween, so the actions below run
    // while the panel is still closing.
    closePanel(node());
    if (self)
        for (const ActionCall& call : onBackEvent)
            call.invoke(*self);
    return true;
}

void OnBackBox::onEnable() {
    TopLayer::Instance().addListenerBack(*this);
}

void OnBackBox::onDisable() {
    // The overlay may already be gone, and then there is no list to leave.
    if (const Ref<TopLayer> top = TopLayer::InstanceRaw())
        top->removeLisnterBack(*this);
}

void SubmitBehavior::describe(Type<SubmitBehavior>& type) {
    type.field("_level", &SubmitBehavior::_level).field("_events", &SubmitBehavior::_events);
}
ORVEX_TYPE(SubmitBehavior, Component);

bool SubmitBehavior::onSubmit() {
    const Ref<Node> self = &node();
    for (const ActionCall& call : _events)
        if (self)
            call.invoke(*self);
    return true;
}

void SubmitBehavior::onEnable() {
    TopLayer::Instance().addListenerSubmit(*this);
}

void SubmitBehavior::onDisable() {
    if (const Ref<TopLayer> top = TopLayer::InstanceRaw())
        top->removeLisnterSubmit(*this);
}

ORVEX_TYPE(UIInputSubmitBehavior, SubmitBehavior);

bool UIInputSubmitBehavior::onSubmit() {
    const Input* input = node().get<Input>();
    return input && input->hasFocus() && SubmitBehavior::onSubmit();
}

} // namespace orvex
