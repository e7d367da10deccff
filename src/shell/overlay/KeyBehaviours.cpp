#include "shell/overlay/KeyBehaviours.h"

#include "engine/core/Node.h"
#include "shell/overlay/PanelMotion.h"
#include "shell/overlay/TopLayer.h"

namespace orvex {

void OnBackBox::describe(Type<OnBackBox>& type) {
    type.field("onBackEvent", &OnBackBox::onBackEvent).field("level", &OnBackBox::level);
}
ORVEX_TYPE(OnBackBox, Component);

bool OnBackBox::onBack() {
    Ref<Node> self = &node();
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
    if (const Ref<TopLayer> top = TopLayer::InstanceRaw())
        top->removeLisnterBack(*this);
}

} // namespace orvex
