/*
 * Asks the main service for one player's details, shows them when the reply arrives and holds the
 * kick back until then. onLoadInfo stores the name, blanks the old details and sends the request.
 * The handler registered in awake counts replies down and hands the one that reaches zero to
 * ExecuteLoadPlayerInfo, which fills the widgets and enables the kick. The stored name and the
 * count tie the two halves together.
 */
#include "table/social/player/BoxPlayerInfo.h"

#include "engine/core/Node.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/Label.h"
#include "framework/util/StringUtils.h"
#include "net/connection/ConnectManager.h"
#include "net/ids/MainMessages.h"
#include "net/ids/TableMessages.h"
#include "net/message/Cells.h"
#include "net/message/Request.h"
#include "net/session/UserInfo.h"
#include "shell/avatars/AvatarLoader.h"
#include "ui/widgets/UIElement.h"

namespace orvex {

void BoxPlayerInfo::describe(Type<BoxPlayerInfo>& type) {
    type.field("LbName", &BoxPlayerInfo::LbName)
        .field("LbCoin", &BoxPlayerInfo::LbCoin)
        .field("LbRank", &BoxPlayerInfo::LbRank)
        .field("LbLevel", &BoxPlayerInfo::LbLevel)
        .field("Ava", &BoxPlayerInfo::Ava)
        .field("btnKick", &BoxPlayerInfo::btnKick)
        .field("GameMsgDefine", &BoxPlayerInfo::GameMsgDefine)
        .action("OnClickUser", &BoxPlayerInfo::OnClickUser)
        .action("close", &BoxPlayerInfo::close);
}
ORVEX_TYPE(BoxPlayerInfo, Component);

void BoxPlayerInfo::awake() {
    // Heard for the pop-up's whole life, so that a reply that lands while it is closed still counts as answered;
    // only an open pop-up shows one.
    replies = ConnectManager::onServerMessage([this](const KxMessagePtr& message) {
        if (message->msgType() != MSG_GET_INFO_ACK)
            return;
        // With replies in request order, opening A and then B raises the count to 2: A's reply
        // lowers it to 1 and is not shown, B's lowers it to 0 and is. The test keeps the count
        // from going below zero on a reply that was not counted here.
        if (awaiting > 0)
            --awaiting;
        if (awaiting == 0 && node().activeInScene())
            ExecuteLoadPlayerInfo(*message);
    });
}

void BoxPlayerInfo::onLoadInfo(std::string username, bool isHost) {
    _username = std::move(username);
    if (LbName)
        LbName->setText("");
    if (LbCoin)
        LbCoin->setText("");
    if (Ava)
        Ava->setActive(false);
    progressloadInfo(_username);
    if (btnKick)
        btnKick->setActive(isHost && _username != UserInfo::Instance().Username());
    // The button may already be visible, but it stays disabled until ExecuteLoadPlayerInfo
    // succeeds, so _username cannot be kicked before its details are on screen.
    setKickEnabled(false);
}

void BoxPlayerInfo::progressloadInfo(const std::string& username) {
    ++awaiting;
    ConnectManager::Instance().sendMess(request(MSG_GET_INFO_REQ, {{mGetInfoREQ::USERNAME, username}}));
}

void BoxPlayerInfo::ExecuteLoadPlayerInfo(const KxMessage& message) {
    if (cells::number(message.getAt(mACKBaseParam::ERRCODE)) != 0) {
        // A refused request closes the pop-up and returns before the kick is enabled.
        node().setActive(false);
        return;
    }
    if (LbName)
        LbName->setText(cells::text(message.getAt(mGetInfoACK::FULLNAME)));
    if (LbCoin)
        LbCoin->setText(StringUtils::convertMoneyAndAddDot(cells::number(message.getAt(mGetInfoACK::GOLD_BALANCE))));
    if (Ava) {
        Ava->setActive(true);
        if (AvatarLoader* avatar = Ava->get<AvatarLoader>())
            avatar->OnChangeAva(std::int32_t(cells::number(message.getAt(mGetInfoACK::AVATAR_ID))),
                                cells::text(message.getAt(mGetInfoACK::SOCIAL_ID)));
    }
    setKickEnabled(true);
}

bool BoxPlayerInfo::kickReady() const {
    const Button* button = btnKick ? btnKick->get<Button>() : nullptr;
    // A kick node without a Button counts as enabled; visibility and the reply count then decide
    // alone.
    return btnKick && btnKick->activeSelf() && (!button || button->isEnabled()) && awaiting == 0;
}

void BoxPlayerInfo::OnClickUser() {
    if (!kickReady())
        return;
    // The target is the stored username, not the label's text, which holds the full name from the
    // reply.
    ConnectManager::Instance().sendMess(
        request(std::uint16_t(GameMsgDefine + GameBaseMsg::KICK_REQ), {{mKickUserBaseREQ::TAG_USERNAME, _username}}));
    node().setActive(false);
}

void BoxPlayerInfo::close() {
    if (auto* element = node().get<UIElement>())
        element->close();
    else
        node().setActive(false);
}

void BoxPlayerInfo::setKickEnabled(bool enabled) {
    if (Button* button = btnKick ? btnKick->get<Button>() : nullptr)
        button->setIsEnabled(enabled);
}

} // namespace orvex
