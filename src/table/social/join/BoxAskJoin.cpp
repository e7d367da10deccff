/*
 * Lists the players who ask to sit at the table, lets the host accept or reject them, and keeps
 * the badge that counts them. BoxAskJoin requests the list each time it is enabled and shows the
 * reply; both answers go through one method that differs only in message offset and refusal text.
 * AskJoinCountScr works apart from the list and takes its number from server notices.
 */
#include "table/social/join/BoxAskJoin.h"

#include "engine/types/Type.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/ScrollView.h"
#include "framework/util/Texts.h"
#include "net/connection/ConnectManager.h"
#include "net/ids/TableMessages.h"
#include "net/message/Cells.h"
#include "net/message/Request.h"
#include "shell/overlay/TopLayer.h"

#include <algorithm>

namespace orvex {

void ItemAskJoin::describe(Type<ItemAskJoin>&) {}
ORVEX_TYPE(ItemAskJoin, PlayerRowItem);

void BoxAskJoin::describe(Type<BoxAskJoin>& type) {
    // describe is static and overrides nothing, so the base's part is added by calling it by name.
    PlayerListBox::describe(type);
    type.field("StartDefineMsg", &BoxAskJoin::StartDefineMsg)
        .action("OnLoadListAskJoin", &BoxAskJoin::OnLoadListAskJoin)
        .action("OnAcceptJoin", &BoxAskJoin::OnAcceptJoin)
        .action("OnRejectJoin", &BoxAskJoin::OnRejectJoin);
}
ORVEX_TYPE(BoxAskJoin, ListBox);

void BoxAskJoin::onEnable() {
    BaseBox::onEnable();
    OnLoadListAskJoin();
}

void BoxAskJoin::OnLoadListAskJoin() {
    reload(request(std::uint16_t(StartDefineMsg + GameBaseMsg::LOAD_LIST_REQUEST_JOIN_GAME_REQ)));
}

void BoxAskJoin::onExecuteMessage(const KxMessage& msg) {
    if (msg.msgType() == StartDefineMsg + GameBaseMsg::LOAD_LIST_REQUEST_JOIN_GAME_ACK)
        ExecuteLoadListPlayer(msg);
}

void BoxAskJoin::ExecuteLoadListPlayer(const KxMessage& message) {
    showReply(message, mLoadListRequestJoinGameACK::TAG_LIST_USER_REQUEST);
}

void BoxAskJoin::OnAcceptJoin(Ref<DataItem> record) {
    answer(std::move(record), GameBaseMsg::ACCEPT_JOIN_GAME_REQ, uiText("table/only_owner_accepts"));
}

void BoxAskJoin::OnRejectJoin(Ref<DataItem> record) {
    answer(std::move(record), GameBaseMsg::REJECT_JOIN_GAME_REQ, uiText("table/only_owner_rejects"));
}

void BoxAskJoin::answer(Ref<DataItem> record, std::uint16_t offset, std::string_view refusal) {
    // A missing record, or one that holds no PlayerRowInfo, ends the call without a message.
    const auto* info = record ? record->as<PlayerRowInfo>() : nullptr;
    if (!info)
        return;
    // Without the host flag nothing is sent and the row stays; the player only sees the refusal.
    if (!_isKey) {
        if (TopLayer* top = TopLayer::InstanceRaw().get())
            top->showToast(refusal, 3);
        return;
    }
    // A copy, so that the name and the row to drop do not depend on list data while the list is
    // being changed.
    const PlayerRowInfo chosen = *info;
    // Accept and reject carry the user name in the same field.
    ConnectManager::Instance().sendMess(
        request(std::uint16_t(StartDefineMsg + offset), {{mAcceptJoinGameREQ::TAG_USERNAME, chosen.name}}));
    // The row goes as soon as the answer is sent, without waiting for a reply.
    drop(chosen);
}

void AskJoinCountScr::describe(Type<AskJoinCountScr>&) {}
ORVEX_TYPE(AskJoinCountScr, CountBadge);

void AskJoinCountScr::onMessage(const KxMessage& message) {
    if (anyTableGame(message.msgType(), GameBaseMsgNTF::REQUEST_JOIN_GAME_NTF))
        executeLoadAskJoin(message);
}

void AskJoinCountScr::executeLoadAskJoin(const KxMessage& message) {
    const std::int64_t waiting = cells::number(message.getAt(mRequestJoinGameNTF::TAG_REQUEST_COUNT));
    // The notice carries the whole number waiting, so it replaces the count and is not added to
    // it. The clamp comes before the narrowing to 32 bits: 1500 shows as 999 and -1 as 0, which
    // hides the badge.
    setCount(std::int32_t(std::clamp<std::int64_t>(waiting, 0, 999)));
}

} // namespace orvex
