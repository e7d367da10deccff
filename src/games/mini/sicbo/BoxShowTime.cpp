#include "games/mini/sicbo/BoxShowTime.h"

#include "engine/core/Node.h"
#include "engine/core/Time.h"
#include "engine/types/Type.h"
#include "engine/widgets/Label.h"
#include "framework/util/Texts.h"
#include "games/mini/sicbo/SicboManager.h"
#include "net/connection/ConnectManager.h"
#include "net/message/Cells.h"
#include "net/message/Request.h"
#include "shell/minigames/TopGameLayer.h"

#include <fmt/core.h>

namespace orvex {

void BoxShowTime::describe(Type<BoxShowTime>& type) {
    type.field("TimeObject", &BoxShowTime::TimeObject)
        .required()
        .field("IconSicbo2", &BoxShowTime::IconSicbo2)
        .required()
        .field("MsgDefine", &BoxShowTime::MsgDefine)
        .action("openGame", &BoxShowTime::openGame);
}
ORVEX_TYPE(BoxShowTime, Component);

void BoxShowTime::openGame() {
    if (const Ref<TopGameLayer> host = TopGameLayer::InstanceRaw())
        host->showGame(MsgDefine == SicboDefine::SICBO_MD5_START_DEFINE ? TopGameLayer::GAME_SICBO_MD5
                                                                        : TopGameLayer::GAME_SICBO);
}

void BoxShowTime::onEnable() {
    messages = ConnectManager::onServerMessage(*this, &BoxShowTime::onMessage);
    oldTimer = -1;
    showCount(false);
    startRoutine(poll());
}

void BoxShowTime::onDisable() {
    messages = {};
}

Routine BoxShowTime::poll() {
    for (;;) {
        ConnectManager::Instance().sendMess(request(std::uint16_t(MsgDefine + SicboDefine::MSG_GET_INFO_REQ)));
        co_await seconds(5);
    }
}

void BoxShowTime::showCount(bool count) {
    TimeObject->node().setActive(count);
    IconSicbo2->setActive(!count);
}

void BoxShowTime::onMessage(const KxMessagePtr& message) {
    if (message->msgType() != MsgDefine + SicboDefine::MSG_GET_INFO_ACK)
        return;
    _nState = static_cast<std::int32_t>(cells::number(message->getAt(SicboDefine::mGetInfoACK::STATE)));
    if (_nState == RESULT) {
        const Ref<SicboManager> overlay =
            SicboManager::of(MsgDefine == SicboDefine::SICBO_MD5_START_DEFINE ? MD5 : NORMAL);
        if (!overlay || !overlay->activeAndEnabled()) {
            TimeObject->setText(uiText(
                cells::number(message->getAt(SicboDefine::mGetInfoACK::RESULT)) != 0 ? "sicbo/tai" : "sicbo/xiu"));
            showCount(true);
        }
    } else if (_nState == BETTING) {
        _currentTimeTaixiu = float(cells::number(message->getAt(SicboDefine::mGetInfoACK::TIME_STATE)));
        oldTimer = -1;
    }
}

void BoxShowTime::update() {
    // The icon tumbles a quarter turn each tenth of a second while it shows, as the dice in the bowl do.
    iconStep += frameClock().deltaTime;
    if (iconStep >= 0.1f && IconSicbo2->activeSelf()) {
        const Vec3 turn = IconSicbo2->localEulerAngles();
        IconSicbo2->setLocalEulerAngles(Vec3(turn.x, turn.y, turn.z + 90.0f));
        iconStep = 0;
    }
    if (_nState == BALANCE) {
        showCount(false);
        return;
    }
    if (_nState != BETTING)
        return;
    const bool normal = MsgDefine != SicboDefine::SICBO_MD5_START_DEFINE;
    if (_currentTimeTaixiu > 2) {
        _currentTimeTaixiu -= frameClock().deltaTime;
        const int left = int(_currentTimeTaixiu);
        if (left != oldTimer) {
            oldTimer = left;
            TimeObject->setText(fmt::format("{:02}", left));
            showCount(true);
        }
    } else if (_currentTimeTaixiu > 0) {
        if (!normal)
            showCount(false);
    } else {
        showCount(!normal);
    }
}

} // namespace orvex
