/*
 * Queues invitation messages and shows them oldest first, taking each out of the queue once its
 * values are on the labels. ExecuteLoadInviteInfo appends, onLoadInvite moves the front entry to
 * the screen, and the accept and decline actions either empty the queue or ask for the next entry.
 * The ids of the invitation on show live in _nGameID and _nTableID, because its message has left
 * the queue by the time the player answers. Showing the box empties the queue, so a message must
 * be added after the box is enabled, not before.
 */
#include "shell/invite/BoxInviteScripts.h"

#include "engine/core/Node.h"
#include "engine/widgets/Label.h"
#include "framework/util/StringUtils.h"
#include "framework/util/Texts.h"
#include "net/ids/MainMessages.h"
#include "net/message/Cells.h"
#include "net/session/SupportScripts.h"
#include "shell/avatars/AvatarLoader.h"
#include "shell/overlay/TopLayer.h"
#include "ui/widgets/UIElement.h"

namespace orvex {
void BoxInviteScripts::describe(Type<BoxInviteScripts>& type) {
    type.field("LbName", &BoxInviteScripts::LbName)
        .field("LbCoin", &BoxInviteScripts::LbCoin)
        .field("LbGameName", &BoxInviteScripts::LbGameName)
        .field("LbTable", &BoxInviteScripts::LbTable)
        .field("LbBet", &BoxInviteScripts::LbBet)
        .field("LbCountInvite", &BoxInviteScripts::LbCountInvite)
        .field("Ava", &BoxInviteScripts::Ava)
        .field("CheckMark", &BoxInviteScripts::CheckMark)
        .field("CountInvite", &BoxInviteScripts::CountInvite)
        .action("onLoadInvite", &BoxInviteScripts::onLoadInvite)
        .action("onJoinTable", &BoxInviteScripts::onJoinTable)
        .action("onDeclineJoin", &BoxInviteScripts::onDeclineJoin)
        .action("OnChangeCheckMark", &BoxInviteScripts::OnChangeCheckMark);
}
ORVEX_TYPE(BoxInviteScripts, Component);

void BoxInviteScripts::onEnable() {
    // Showing the box lifts an earlier "ignore all": the overlay flag goes back to true and the
    // tick is cleared, so the two agree.
    if (TopLayer* top = TopLayer::InstanceRaw().get())
        top->isGetInvite = true;
    if (CheckMark)
        CheckMark->setActive(false);
    _lstInvite.clear();
    showCount();
}

void BoxInviteScripts::ExecuteLoadInviteInfo(const KxMessagePtr& message, bool opened) {
    if (!message)
        return;
    _lstInvite.push_back(message);
    showCount();
    if (opened)
        onLoadInvite();
}

void BoxInviteScripts::onLoadInvite() {
    if (_lstInvite.empty()) {
        close();
        return;
    }
    // This reference points into the message held by the queue, so the erase has to stay after the
    // last read from it.
    const KxMessage& invite = *_lstInvite.front();
    // A nonzero error code in the oldest message empties the whole queue, not just that entry.
    if (cells::number(invite.getAt(mACKBaseParam::ERRCODE)) != 0) {
        _lstInvite.clear();
        close();
        return;
    }
    using F = mInviteJoinGameNTF;
    setTextOf(LbName, "User: " + cells::text(invite.getAt(F::TAG_FULLNAME)));
    setTextOf(LbCoin, StringUtils::convertMoneyAndAddDot(cells::number(invite.getAt(F::TAG_BALANCE))));
    if (AvatarLoader* avatar = Ava ? Ava->get<AvatarLoader>() : nullptr)
        avatar->OnChangeAva(std::int32_t(cells::number(invite.getAt(F::TAG_AVATAR_ID))),
                            cells::text(invite.getAt(F::TAG_SOCIAL_ID)));
    _nGameID = std::int32_t(cells::number(invite.getAt(F::TAG_GAME_ID)));
    _nTableID = cells::number(invite.getAt(F::TAG_TABLE_ID));
    setTextOf(LbGameName, uiText("invite/game", {SupportScripts::OnGetGameName(_nGameID)}));
    setTextOf(LbTable, uiText("invite/table", {std::to_string(_nTableID)}));
    setTextOf(LbBet, uiText("invite/bet", {StringUtils::addDotMoney(cells::number(invite.getAt(F::TAG_BET_MONEY)))}));
    _lstInvite.erase(_lstInvite.begin());
    // The count leaves out the invitation on show: with three queued, the first is displayed and
    // the label reads 2; at 0 its node is hidden.
    showCount();
}

void BoxInviteScripts::onJoinTable(std::string /*ignored*/) {
    _lstInvite.clear();
    close();
    if (const auto& join = shellHooks().joinGame)
        join(_nTableID, _nGameID);
}

void BoxInviteScripts::onDeclineJoin(std::string /*ignored*/) {
    // Without the tick, declining moves on to the next invitation, and onLoadInvite closes the box
    // when none is left.
    if (!CheckMark || !CheckMark->activeSelf()) {
        onLoadInvite();
        return;
    }
    _lstInvite.clear();
    close();
    if (TopLayer* top = TopLayer::InstanceRaw().get())
        top->isGetInvite = false;
}

void BoxInviteScripts::OnChangeCheckMark() {
    if (CheckMark)
        CheckMark->setActive(!CheckMark->activeSelf());
}

void BoxInviteScripts::close() {
    if (auto* element = node().get<UIElement>())
        element->close();
    else
        node().setActive(false);
}

void BoxInviteScripts::showCount() {
    setTextOf(LbCountInvite, std::to_string(_lstInvite.size()));
    if (CountInvite)
        CountInvite->setActive(!_lstInvite.empty());
}

} // namespace orvex
