#include "shell/widgets/SceneHelpers.h"

#include "engine/anim/SkeletonAnimation.h"
#include "engine/core/Node.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/Widget.h"
#include "net/connection/ConnectManager.h"
#include "shell/overlay/TopLayer.h"
#include "shell/scenes/SceneManageState.h"

namespace orvex {

void ButtonScript::describe(Type<ButtonScript>& type) {
    type.action("buttonBack", &ButtonScript::buttonBack);
}
ORVEX_TYPE(ButtonScript, Component);

void ButtonScript::buttonBack() {
    SceneManageState::Instance().onBack();
}

void ButtonShowChat::describe(Type<ButtonShowChat>& type) {
    type.field("boxChat", &ButtonShowChat::boxChat);
}
ORVEX_TYPE(ButtonShowChat, Component);

bool ButtonShowChat::onSubmit() {
    if (boxChat)
        boxChat->setActive(true);
    return true;
}

void ButtonShowChat::onEnable() {
    TopLayer::Instance().addListenerSubmit(*this);
}

void ButtonShowChat::onDisable() {
    if (const Ref<TopLayer> top = TopLayer::InstanceRaw())
        top->removeLisnterSubmit(*this);
}

void LabelClick::describe(Type<LabelClick>& type) {
    type.action("OnClickUrl", &LabelClick::OnClickUrl);
}
ORVEX_TYPE(LabelClick, Component);

void LabelClick::onPress(bool down, const PointerEvent& event) {
    if (down)
        lastTouch = event.position;
}

void LabelClick::OnClickUrl() {
    const Label* label = node().get<Label>();
    if (!label)
        return;
    if (const auto link = label->linkAt(lastTouch))
        TopLayer::Instance().openUrlNewTab(*link);
}

void Follower::describe(Type<Follower>& type) {
    type.field("target", &Follower::target);
}
ORVEX_TYPE(Follower, Component);

void Follower::lateUpdate() {
    if (target)
        node().setPosition(target->position());
}

void RenderBindingAlpha::describe(Type<RenderBindingAlpha>& type) {
    type.field("Target", &RenderBindingAlpha::target);
}
ORVEX_TYPE(RenderBindingAlpha, Component);

void RenderBindingAlpha::setTarget(Ref<Widget> widget) {
    hook.reset();
    target = widget;
    if (target && activeAndEnabled())
        hook = target->changed.connect([](Widget&) {});
}

void EventAnimController::describe(Type<EventAnimController>& type) {
    type.field("AnimObj", &EventAnimController::AnimObj)
        .field("anim0", &EventAnimController::anim0)
        .field("anim1", &EventAnimController::anim1)
        .field("anim2", &EventAnimController::anim2);
}
ORVEX_TYPE(EventAnimController, Component);

void EventAnimController::start() {
    if (!AnimObj)
        return;
    const std::int32_t theme = ConnectManager::Instance().nThemeId;
    AnimObj->setAnimationName(theme == 1 ? anim1 : theme == 2 ? anim2 : anim0);
}

void OnEnableWidget::describe(Type<OnEnableWidget>& type) {
    type.field("events", &OnEnableWidget::events);
}
ORVEX_TYPE(OnEnableWidget, Component);

void OnEnableWidget::onEnable() {
    for (const ActionCall& call : events)
        call.invoke(node());
}

} // namespace orvex
