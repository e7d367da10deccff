/*
 * Holds a number, writes it to a label and listens to server messages between onEnable and
 * onDisable. Subclasses decide in onMessage what a message means and report through setCount,
 * which keeps the number, the text and the visibility in step.
 */
#include "table/social/CountBadge.h"

#include "engine/types/Type.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/Widget.h"
#include "net/connection/ConnectManager.h"
#include "shell/games/GameRegistry.h"

namespace orvex {

void CountBadge::describe(Type<CountBadge>& type) {
    type.field("labelCount", &CountBadge::labelCount).action("refresh", &CountBadge::refresh);
}
ORVEX_TYPE(CountBadge, Component);

bool CountBadge::anyTableGame(std::uint16_t type, std::uint16_t offset) {
    return gameRegistry().isTableMessage(type, offset);
}

void CountBadge::onEnable() {
    setCount(0);
    listening = ConnectManager::onServerMessage(*this, [this](const KxMessagePtr& message) { onMessage(*message); });
}

void CountBadge::onDisable() {
    listening.reset();
}

void CountBadge::refresh() {
    setCount(0);
}

void CountBadge::setCount(std::int32_t value) {
    count = value;
    if (labelCount)
        labelCount->setText(std::to_string(count));
    // Hidden by alpha and not by deactivating the node, which would run onDisable and end the
    // listening.
    if (Widget* widget = node().get<Widget>())
        widget->setAlpha(count >= 1 ? 1.0f : 0.0f);
}

} // namespace orvex
