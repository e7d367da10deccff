/*
 * Polls a Sicbo table and turns its answers into what the badge shows. poll() sends the request
 * and onMessage() takes the answer, which leads to a result text, the icon or a new countDown().
 * They switch the display through showCount(), so the label and the icon are never set active
 * together. The end of the betting is kept as a time on the frame clock, and the count is worked
 * out from it at each wake, so late wakes do not add up.
 */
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

#include <algorithm>
#include <cmath>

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
    // Listening starts before the polling, so the first answer already has a receiver; the icon
    // stands in until it comes.
    messages = ConnectManager::onServerMessage(*this, &BoxShowTime::onMessage);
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
    if (count)
        spinning.stop();
    else if (!spinning)
        spinning = startRoutine(spin());
}

Routine BoxShowTime::spin() {
    for (;;) {
        co_await seconds(0.1f);
        const Vec3 turn = IconSicbo2->localEulerAngles();
        IconSicbo2->setLocalEulerAngles(Vec3(turn.x, turn.y, turn.z + 90.0f));
    }
}

Routine BoxShowTime::countDown() {
    // A digit d stands while more than d and at most d + 1 seconds are left; the last second of the betting shows
    // as 01 with the one before it, as the table's own count does.
    const bool normal = MsgDefine != SicboDefine::SICBO_MD5_START_DEFINE;
    int shown = -1;
    for (;;) {
        const double left = bettingEndsAt - frameClock().time;
        if (left <= 0) {
            showCount(!normal);
            co_return;
        }
        const int digit = std::max(1, int(std::ceil(left)) - 1);
        // With 2.5 s left the digit is 2 and the wait 0.5 s; at 2 s it becomes 1 and the wait runs
        // to the end. A count that starts inside the last two seconds has shown = -1 and writes no
        // digit.
        if (digit != shown && (left > 2 || shown > 1)) {
            shown = digit;
            TimeObject->setText(fmt::format("{:02}", digit));
            showCount(true);
        }
        if (left <= 2 && !normal)
            showCount(false);
        // Until the digit changes, or until the betting ends once it shows its last.
        co_await seconds(float(left > 2 ? left - double(digit) : left));
    }
}

void BoxShowTime::onMessage(const KxMessagePtr& message) {
    if (message->msgType() != MsgDefine + SicboDefine::MSG_GET_INFO_ACK)
        return;
    _nState = static_cast<std::int32_t>(cells::number(message->getAt(SicboDefine::mGetInfoACK::STATE)));
    // Each answer ends the running count first, so an old end time cannot write over a result or
    // over the count restarted below.
    counting.stop();
    if (_nState == RESULT) {
        const Ref<SicboManager> overlay =
            SicboManager::of(MsgDefine == SicboDefine::SICBO_MD5_START_DEFINE ? MD5 : NORMAL);
        if (!overlay || !overlay->activeAndEnabled()) {
            TimeObject->setText(uiText(
                cells::number(message->getAt(SicboDefine::mGetInfoACK::RESULT)) != 0 ? "sicbo/tai" : "sicbo/xiu"));
            showCount(true);
        }
    } else if (_nState == BALANCE) {
        showCount(false);
    } else if (_nState == BETTING) {
        bettingEndsAt = frameClock().time + cells::seconds(message->getAt(SicboDefine::mGetInfoACK::TIME_STATE));
        counting = startRoutine(countDown());
    }
}

} // namespace orvex
