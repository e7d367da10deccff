/*
 * Lists players to invite and sends an invitation for the row that is tapped. Enabling the box
 * sends the area request; the reply arrives in onExecuteMessage, which passes it to showReply to
 * fill the rows. Sending an invitation drops its row at once without waiting for an answer. The
 * history box goes no further than handing its base an empty list.
 */
#include "shell/invite/BoxSendInviteScripts.h"

#include "engine/core/Node.h"
#include "engine/types/Type.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/ScrollView.h"
#include "net/connection/ConnectManager.h"
#include "net/ids/MainMessages.h"
#include "net/message/Request.h"
#include "net/session/UserInfo.h"
#include "ui/widgets/UIElement.h"

namespace orvex {

void HistoryInviteItem::describe(Type<HistoryInviteItem>&) {}
ORVEX_TYPE(HistoryInviteItem, PlayerRowItem);

void BoxSendInviteScripts::describe(Type<BoxSendInviteScripts>& type) {
    // The base binds the scroll view, status label and spinner that reload and showReply use;
    // without this call they would stay unbound for this type.
    PlayerListBox::describe(type);
    type.action("OnLoadListPlayer", &BoxSendInviteScripts::OnLoadListPlayer)
        .action("OnSendInvite", &BoxSendInviteScripts::OnSendInvite)
        .action("close", &BoxSendInviteScripts::close);
}
ORVEX_TYPE(BoxSendInviteScripts, ListBox);

void BoxSendInviteScripts::onEnable() {
    BaseBox::onEnable();
    OnLoadListPlayer();
}

void BoxSendInviteScripts::OnLoadListPlayer() {
    reload(request(MSG_LOAD_PLAYERS_IN_AREA_REQ));
}

void BoxSendInviteScripts::onExecuteMessage(const KxMessage& msg) {
    if (msg.msgType() == MSG_LOAD_PLAYERS_IN_AREA_ACK)
        ExecuteLoadListPlayer(msg);
}

void BoxSendInviteScripts::ExecuteLoadListPlayer(const KxMessage& message) {
    showReply(message, mLoadPlayersInAreaACK::TAG_LIST_PLAYERS);
}

// A null record, or one of another type, is ignored.
void BoxSendInviteScripts::OnSendInvite(Ref<DataItem> record) {
    const auto* info = record ? record->as<PlayerRowInfo>() : nullptr;
    if (!info)
        return;
    // A copy, so that neither the request nor drop() depends on the tapped row's record while the
    // list is handed over anew.
    const PlayerRowInfo chosen = *info;
    const UserInfo& session = UserInfo::Instance();
    using F = mInvitePlayerJoinGameREQ;
    // Game, table, balance and bet are read from the session at the tap, so the invitation
    // describes the table as the session knows it then, not as it was when the list was loaded.
    ConnectManager::Instance().sendMess(request(MSG_INVITE_JOIN_GAME_REQ, {{F::TAG_USERNAME, chosen.name},
                                                                           {F::TAG_GAME_ID, session.GameId()},
                                                                           {F::TAG_TABLE_ID, session.TableId()},
                                                                           {F::TAG_BALANCE, session.Money()},
                                                                           {F::TAG_BET_MONEY, session.TableBet()}}));
    drop(chosen);
}

void BoxSendInviteScripts::close() {
    if (auto* element = node().get<UIElement>())
        element->close();
    else
        node().setActive(false);
}

void BoxHistoryInvite::describe(Type<BoxHistoryInvite>& type) {
    type.action("progressloadHistory", &BoxHistoryInvite::progressloadHistory);
}
ORVEX_TYPE(BoxHistoryInvite, ListBox);

void BoxHistoryInvite::onEnable() {
    BaseBox::onEnable();
    progressloadHistory();
}

void BoxHistoryInvite::progressloadHistory() {
    executeInfos({});
}

void BoxHistoryInvite::executeLoadHistory(const KxMessage&) {
    executeInfos({});
}

} // namespace orvex
