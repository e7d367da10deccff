/*
 * Keeps one seat's view in step with its player record: `setRecord` draws a whole record,
 * `betAction` adds to the running bet, `showResult` puts up the outcome and `refreshNewMatch`
 * clears all of it. The bet total lives in the record, not in the label, so it is read and written
 * through `betted` and `setBetted`. Events for the turn, the table state and the own balance are
 * heard only while the seat is enabled.
 */
#include "games/cards2/baucua/BauCuaAvatar.h"

#include "engine/core/Node.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/Sprite.h"
#include "engine/widgets/Widget.h"
#include "framework/util/StringUtils.h"
#include "shell/widgets/CountLabel.h"
#include "table/manager/TableCore.h"
#include "ui/widgets/NimoFrameCache.h"

#include <any>
#include <string>

namespace orvex {

void BauCuaAvatar::describe(Type<BauCuaAvatar>& type) {
    type.field("clipAva", &BauCuaAvatar::clipAva)
        .field("_boxBehaviorPoker", &BauCuaAvatar::_boxBehaviorPoker)
        .field("labelBetted", &BauCuaAvatar::labelBetted)
        .field("boxBetted", &BauCuaAvatar::boxBetted)
        .field("_resultIcon", &BauCuaAvatar::_resultIcon)
        .field("righSide", &BauCuaAvatar::righSide)
        .field("posBoxBetX", &BauCuaAvatar::posBoxBetX);
}
ORVEX_TYPE(BauCuaAvatar, CardSeat);

void BauCuaAvatar::awake() {
    // A blank record is set first, so that `info()` has something to read before a player sits
    // down.
    setRecord(std::make_shared<UserBauCuaInfo>());
    if (_record)
        _record->isInGame = true;
    if (righSide && hostIcon)
        if (auto* mark = hostIcon->get<Sprite>())
            mark->setFlip(Flip::Horizontally);
    if (boxBetted) {
        const Vec3 at = boxBetted->localPosition();
        // The offset is mirrored by side: a `posBoxBetX` of 120 puts the box at -120 on a right
        // seat and at 120 on a left one. The height is kept.
        boxBetted->setLocalPosition(Vec3(righSide ? -float(posBoxBetX) : float(posBoxBetX), at.y, 0));
    }
}

void BauCuaAvatar::onEnable() {
    NmEventManager::AddListener<BauCuaUIBehaviorEvent>(*this);
    NmEventManager::AddListener<BauCuaChangeStateEvent>(*this);
    NmEventManager::AddListener<UserInfoEvent>(*this);
}

void BauCuaAvatar::onDisable() {
    NmEventManager::RemoveListener<BauCuaUIBehaviorEvent>(*this);
    NmEventManager::RemoveListener<BauCuaChangeStateEvent>(*this);
    NmEventManager::RemoveListener<UserInfoEvent>(*this);
}

void BauCuaAvatar::setRecord(std::shared_ptr<UserGameInfo> record) {
    // The argument is moved into the base class, so everything after this reads the record through
    // `info()`.
    BoxAvatarGameCard::setRecord(std::move(record));
    const auto player = info();
    if (!player)
        return;
    setIsReady(player->isReady);
    if (labelBetted)
        labelBetted->count(player->moneyBetted, player->moneyBetted, 0);
    setShown(hostIcon, player->isKey);
    setIsInGame(player->isInGame);
    // A bet opens the box, but a record without one does not close it; `refreshNewMatch` does
    // that.
    if (player->moneyBetted > 0)
        setShown(boxBetted, true);
}

void BauCuaAvatar::refreshNewMatch() {
    BoxAvatarGameCard::refreshNewMatch();
    finishTimer();
    if (auto player = info())
        player->moneyBetted = 0;
    if (clipAva)
        clipAva->setAlpha(1);
    setShown(boxBetted, false);
    setShown(_boxBehaviorPoker, false);
    if (_resultIcon)
        _resultIcon->node().setActive(false);
}

std::int64_t BauCuaAvatar::betted() const {
    const auto player = info();
    return player ? player->moneyBetted : 0;
}

void BauCuaAvatar::setBetted(std::int64_t value) {
    if (auto player = info())
        player->moneyBetted = value;
}

void BauCuaAvatar::betAction(std::int64_t pMoney, bool imeditaly) {
    setShown(boxBetted, true);
    // The old total is read before `setBetted` changes it, since the label counts up from it: with
    // 5000 on the seat, a bet of 2000 counts from 5000 to 7000.
    const std::int64_t before = betted();
    if (labelBetted)
        labelBetted->count(before, before + pMoney, imeditaly ? 0.0f : 0.5f);
    setBetted(before + pMoney);
}

void BauCuaAvatar::showResult(std::int64_t pMoneyChange, std::int64_t pCurrentMoney) {
    setMoney(pCurrentMoney);
    // Both labels go off first, so a win does not appear beside the loss of an earlier match, and
    // an even result leaves both hidden.
    if (labelWinFinal)
        labelWinFinal->node().setActive(false);
    if (labelLoseFinal)
        labelLoseFinal->node().setActive(false);
    std::int32_t frame = 2;
    if (pMoneyChange > 0) {
        if (labelWinFinal) {
            labelWinFinal->setText("+" + StringUtils::addDotMoney(pMoneyChange));
            labelWinFinal->node().setActive(true);
        }
        frame = 1;
    } else if (pMoneyChange < 0) {
        if (labelLoseFinal) {
            // The negative number is passed on as it is; only a win gets its sign added by hand.
            labelLoseFinal->setText(StringUtils::addDotMoney(pMoneyChange));
            labelLoseFinal->node().setActive(true);
        }
        frame = 0;
    }
    if (_resultIcon) {
        _resultIcon->node().setActive(true);
        _resultIcon->setFrameIndexUnPixelPerfect(frame);
    }
}

std::int32_t BauCuaAvatar::resultShown() const {
    if (!_resultIcon || !_resultIcon->node().activeSelf())
        return -1;
    return _resultIcon->getFrameIndex();
}

void BauCuaAvatar::setCardInfo(const std::vector<CardInfo>& pInfo) {
    if (auto player = info())
        player->setListCards(pInfo);
    const auto views = cardItems();
    // The shorter of the two lists sets the end: cards without a view and views without a card are
    // passed over.
    for (std::size_t i = 0; i < views.size() && i < pInfo.size(); ++i) {
        views[i]->setInfo(pInfo[i]);
        views[i]->upCard();
    }
}

void BauCuaAvatar::OnNmEvent(const BauCuaUIBehaviorEvent& event) {
    if (event.Behavior != BauCuaUIBehavior::TURN || !timerRunning())
        return;
    // The pointer form of `any_cast` gives null instead of throwing when the parameter holds no
    // string; the ring then keeps running.
    const auto* name = std::any_cast<std::string>(&event.Parameter);
    if (name && (!_record || _record->UserName != *name))
        finishTimer();
}

void BauCuaAvatar::OnNmEvent(const BauCuaChangeStateEvent& event) {
    // `IsInit` marks a state taken from a join snapshot; the ready mark is then left as the
    // snapshot set it.
    if (event.StateGame == SHAKE && !event.IsInit && _record && !_record->UserName.empty())
        setIsReady(false);
}

void BauCuaAvatar::OnNmEvent(const UserInfoEvent& event) {
    // The event concerns the session's own user, so only the seat whose name matches follows it;
    // empty seats drop out by their empty name.
    if (event.propertyChanged != UserProperties::Money || !_record || _record->UserName.empty() ||
        _record->UserName != UserInfo::Instance().Username())
        return;
    // At a tournament table the seat does not follow the session balance.
    if (table && table->table() && table->table()->isTournament)
        return;
    if (const auto* money = std::get_if<std::int64_t>(&event.value))
        setMoney(*money);
}

} // namespace orvex
