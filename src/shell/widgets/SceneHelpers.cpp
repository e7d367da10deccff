/*
 * Gives scenes small behaviours that react to activation, frames, touches or the submit key. Most
 * hold a reference set in the scene and do nothing while it is empty. The back button, links and
 * chat shortcut hand their work to the scene state or the top layer, and the chat shortcut is
 * registered there only while its component is enabled.
 */
#include "shell/widgets/SceneHelpers.h"

#include "engine/core/Node.h"
#include "engine/widgets/Label.h"
#include "net/connection/ConnectManager.h"
#include "shell/overlay/TopLayer.h"
#include "shell/scenes/SceneManageState.h"

namespace orvex {

void showLook(Node* holder, std::string_view look) {
    if (!holder || !holder->childNamed(look))
        return;
    // If several children share the name, all of them become active.
    for (Node* child : holder->children())
        child->setActive(child->name() == look);
}

ORVEX_TYPE(ReplaceString, Component);

void Follower::describe(Type<Follower>& type) {
    type.field("target", &Follower::target);
}
ORVEX_TYPE(Follower, Component);

void Follower::lateUpdate() {
    // Copies the position only, without an offset; rotation and scale stay the node's own.
    if (target)
        node().setPosition(target->position());
}

void EventAnimController::describe(Type<EventAnimController>& type) {
    type.field("AnimObj", &EventAnimController::AnimObj)
        .field("anim0", &EventAnimController::anim0)
        .field("anim1", &EventAnimController::anim1)
        .field("anim2", &EventAnimController::anim2);
}
ORVEX_TYPE(EventAnimController, Component);

void EventAnimController::start() {
    // Read once, at the start: a later change of theme does not switch the look.
    const std::int32_t theme = ConnectManager::Instance().nThemeId;
    showLook(AnimObj.get(), theme == 1 ? anim1 : theme == 2 ? anim2 : anim0);
}

void OnEnableWidget::describe(Type<OnEnableWidget>& type) {
    type.field("events", &OnEnableWidget::events);
}
ORVEX_TYPE(OnEnableWidget, Component);

void OnEnableWidget::onEnable() {
    const Ref<Node> self = &node();
    // `self` is tested before every action, so the remaining ones are skipped once it no longer
    // refers to the node.
    for (const ActionCall& call : events)
        if (self)
            call.invoke(*self);
}

void RenderBindingAlpha::describe(Type<RenderBindingAlpha>& type) {
    type.field("target", &RenderBindingAlpha::target);
}
ORVEX_TYPE(RenderBindingAlpha, Component);

void RenderBindingAlpha::awake() {
    // Goes through the setter because the scene only fills the field; the subscription is made
    // here.
    setTarget(target);
}

void RenderBindingAlpha::setTarget(Ref<Widget> value) {
    target = std::move(value);
    // Assigning `hook` gives up the subscription to the previous widget, and a null target leaves
    // an empty one. The callback captures `this`, so the hook is kept as a member and ends with
    // the component.
    hook = target ? target->changed.connect([this](Widget&) { ++refreshed; }) : Subscription{};
}

void ButtonScript::describe(Type<ButtonScript>& type) {
    type.action("buttonBack", &ButtonScript::buttonBack);
}
ORVEX_TYPE(ButtonScript, Component);

void ButtonScript::buttonBack() {
    SceneManageState::Instance().onBack();
}

void LabelClick::describe(Type<LabelClick>& type) {
    type.action("OnClickUrl", &LabelClick::OnClickUrl);
}
ORVEX_TYPE(LabelClick, Component);

void LabelClick::onPress(bool down, const PointerEvent& event) {
    // Remembered on the way down so that `OnClickUrl`, when bound as an action and called without
    // an event, has a place to look.
    if (down)
        lastTouch = event.position;
}

void LabelClick::onClick(const PointerEvent& event) {
    lastTouch = event.position;
    OnClickUrl();
}

void LabelClick::OnClickUrl() {
    const Label* label = node().get<Label>();
    // Before the first touch there is no position to test, so the call does nothing.
    if (!label || !lastTouch)
        return;
    // A touch on text without a link yields no value and opens nothing.
    if (const std::optional<std::string> link = label->linkAt(*lastTouch))
        TopLayer::Instance().openUrlNewTab(*link);
}

void LalBelSwap::describe(Type<LalBelSwap>& type) {
    type.field("fontA", &LalBelSwap::fontA).field("fontB", &LalBelSwap::fontB);
}
ORVEX_TYPE(LalBelSwap, LalBelSwap);

void LabelManager::describe(Type<LabelManager>& type) {
    type.field("listSwap", &LabelManager::listSwap);
}
ORVEX_TYPE(LabelManager, Component);

// The order of `listSwap` decides between pairs with the same `fontA`: the earlier one wins.
std::optional<std::string> LabelManager::findFont(std::string_view font) const {
    for (const LalBelSwap& swap : listSwap)
        if (swap.fontA == font)
            return swap.fontB;
    return std::nullopt;
}

void ButtonShowChat::describe(Type<ButtonShowChat>& type) {
    type.field("boxChat", &ButtonShowChat::boxChat);
}
ORVEX_TYPE(ButtonShowChat, Component);

bool ButtonShowChat::onSubmit() {
    if (boxChat)
        boxChat->setActive(true);
    // Also true when no `boxChat` is bound.
    return true;
}

void ButtonShowChat::onEnable() {
    TopLayer::Instance().addListenerSubmit(*this);
}

void ButtonShowChat::onDisable() {
    // There may be no top layer at this point, so the result is tested; without one there is
    // nothing to unregister from.
    if (const Ref<TopLayer> top = TopLayer::InstanceRaw())
        top->removeLisnterSubmit(*this);
}

} // namespace orvex
