/*
 * Enabling the box asks the server for the player's tickets, and the matching reply becomes one
 * row a ticket. The reply names its match once, so that number is copied into each row beside the
 * ticket's own. The rows then go through the list base, which hands each one to the row's setInfo
 * for its two labels.
 */
#include "games/mini/vezizozur/BoxLoadTicketBought.h"

#include "engine/types/Type.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/ScrollView.h"
#include "net/connection/ConnectManager.h"
#include "net/ids/VezIzoZurMessages.h"
#include "net/message/ConnectSupoort.h"
#include "net/message/Request.h"

#include <fmt/core.h>

namespace orvex {

using namespace VezIzoZurMsg;

void ItemTickedBought::describe(Type<ItemTickedBought>& type) {
    type.field("matchID", &ItemTickedBought::matchID).required().field("number", &ItemTickedBought::number).required();
}
ORVEX_TYPE(ItemTickedBought, RowItem);

void ItemTickedBought::setInfo(TicketBoughtInfo pInfo) {
    BaseItem::setInfo(pInfo);
    // Pads to at least six digits: match 42 reads "#000042", while a seven-digit match is written
    // whole.
    matchID->setText(fmt::format("#{:06}", _info.matchID));
    number->setText(fmt::format("{}", _info.number));
}

void BoxLoadTicketBought::describe(Type<BoxLoadTicketBought>&) {}
ORVEX_TYPE(BoxLoadTicketBought, ListBox);

void BoxLoadTicketBought::onEnable() {
    BaseBox::onEnable();
    ConnectManager::Instance().sendMess(request(MSG_SHOW_MY_TICKET_REQ));
}

void BoxLoadTicketBought::onExecuteMessage(const KxMessage& msg) {
    if (msg.msgType() == MSG_SHOW_MY_TICKET_ACK)
        onShowTickets(msg);
}

void BoxLoadTicketBought::onShowTickets(const KxMessage& msg) {
    const KxValue tickets = msg.getAt(mShowMyTicketACK::LIST_TICKET);
    // Without a list, or with one of another type, the rows stay as they were. The type test is
    // also what makes the static cast below valid.
    if (!tickets || tickets->getType() != KX_VECTOR)
        return;
    const std::int32_t match = ConnectSupoort::getInt(msg.getAt(mShowMyTicketACK::GAME_ID));
    std::vector<TicketBoughtInfo> rows;
    for (const auto& [index, value] : std::static_pointer_cast<KxVector>(tickets)->vector())
        rows.push_back({match, ConnectSupoort::getInt(value)});
    executeInfos(std::move(rows));
    if (ScrollView* view = _scrollView.get())
        view->resetPosition();
}

} // namespace orvex
