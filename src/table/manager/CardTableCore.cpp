/*
 * Deals cards from a reusable pool to the seats of a card table and opens or closes the table's
 * boxes. `initGame` fills the pool, `restartGame` clears the marks of the last match, and
 * `dealCardStart` begins a walk in which `nextDealCardStep` sends a card, picks the next seat and
 * schedules itself. Completion comes through `GameCardEvent`s: `OnNmEvent` combines the end of the
 * walk with the seats' reports and calls `dealComplete`. `dealNumber` ties delayed steps and
 * landings to their deal. `dealCardStart` leaves `_dealEnd` and `_counterReceiveEnough` alone, so
 * `restartGame` has to come before a new match's deal.
 */
#include "table/manager/CardTableCore.h"

#include "engine/base/Log.h"
#include "engine/core/Node.h"
#include "engine/widgets/Label.h"
#include "framework/actions/RootMotionController.h"
#include "framework/actions/Sequences.h"
#include "framework/actions/ValueActions.h"
#include "framework/util/StringUtils.h"
#include "framework/util/Texts.h"
#include "net/connection/ConnectManager.h"
#include "net/ids/GameConfig.h"
#include "net/session/UserInfo.h"
#include "table/cards/CardView.h"
#include "table/events/MsgHandleEvent.h"
#include "table/model/CardPlayerInfo.h"
#include "table/seats/CardSeat.h"
#include "table/social/join/BoxAskJoin.h"
#include "table/social/player/BoxPlayerInfo.h"
#include "ui/sound/SoundEffects.h"
#include "ui/widgets/UIElement.h"

#include <algorithm>

namespace orvex {

void CardTableCore::describe(Type<CardTableCore>& type) {
    type.field("_cardTemplate", &CardTableCore::_cardTemplate)
        .field("attachMentDesk", &CardTableCore::attachMentDesk)
        .field("_anchorStartDealCard", &CardTableCore::_anchorStartDealCard)
        .field("delayePerDeal", &CardTableCore::delayePerDeal)
        .field("delayePerDealAllDesk", &CardTableCore::delayePerDealAllDesk)
        .field("audioDeal", &CardTableCore::audioDeal)
        .field("tableBoxes", &CardTableCore::tableBoxes)
        .field("poolSize", &CardTableCore::poolSize)
        .action("OnHideAllBox", &CardTableCore::OnHideAllBox)
        .action("OnSetupBoxAskJoin", &CardTableCore::OnSetupBoxAskJoin)
        .action("OnShowBoxAskJoin", &CardTableCore::OnShowBoxAskJoin)
        .action("OnShowBoxSetting", &CardTableCore::OnShowBoxSetting)
        .action("OnShowGuide", &CardTableCore::OnShowGuide);
}

void CardTableCore::onEnable() {
    TableCore::onEnable();
    NmEventManager::AddListener<GameCardEvent>(*this);
    for (BaseMsgHandleEvent* adapter : TotalEvent())
        if (adapter)
            adapter->OnEnable(node());
}

void CardTableCore::onDisable() {
    NmEventManager::RemoveListener<GameCardEvent>(*this);
    for (BaseMsgHandleEvent* adapter : TotalEvent())
        if (adapter)
            adapter->OnDisable();
    TableCore::onDisable();
}

void CardTableCore::initGame() {
    TableCore::initGame();
    _posStartDeal = 0;
    // For this game the pool starts empty; a card asked for later still gets a view, because
    // `obtainCardItem` grows the pool whenever there is a template.
    if (UserInfo::Instance().GameId() != GameConfig::GAME_BAUCUA)
        preloadCard();
}

// Dereferences `_cardTemplate` unchecked, so callers test it first. The copy must start inactive,
// since the active flag is what marks a view as in use.
CardView& CardTableCore::addToPool() {
    Node* parent = attachMentDesk ? attachMentDesk.get() : &node();
    Node& copy = _cardTemplate->node().cloneUnder(parent);
    copy.setActive(false);
    CardView* view = copy.get<CardView>();
    dock.emplace_back(view);
    resetElements.emplace_back(view);
    return *view;
}

void CardTableCore::preloadCard() {
    if (!_cardTemplate)
        return;
    for (std::int32_t i = 0; i < poolSize; ++i)
        addToPool();
}

// A view is free while its node is inactive. Nothing is reserved here: until the caller activates
// the view, a second call returns the same one. With 52 views all active, the next call makes a
// 53rd; without a template it returns null.
CardView* CardTableCore::obtainCardItem() {
    for (const Ref<CardView>& view : dock)
        if (view && !view->node().activeSelf())
            return view.get();
    if (!_cardTemplate)
        return nullptr;
    logInfo("Every one of the {} card views is in use; the pool grows by one", dock.size());
    return &addToPool();
}

std::shared_ptr<UserGameInfo> CardTableCore::executeJoinNotify(const KxMessage& message) {
    auto player = TableCore::executeJoinNotify(message);
    if (auto* card = dynamic_cast<CardPlayerInfo*>(player.get())) {
        card->isKey = CounterPlayerInTable() == 0;
        card->isReady = false;
    }
    return player;
}

void CardTableCore::restartGame() {
    TableCore::restartGame();
    _counterReceiveEnough = 0;
    _dealEnd = false;
    completed = false;
    startFull.clear();
    currentStartDeal = _posStartDeal;
    ++dealNumber;
    for (RoutineHandle& step : pendingSteps)
        step.stop();
    pendingSteps.clear();
}

CardSeat* CardTableCore::cardSeat(std::int32_t index) const {
    return dynamic_cast<CardSeat*>(seat(index));
}

bool CardTableCore::inMatch(std::int32_t index) const {
    const SeatView* place = seat(index);
    return place && place->record() && place->record()->isInGame;
}

// Seats stay in `startFull` after their player leaves, so the match flag is tested again here.
// With four players and two full hands, one full player leaving gives 1 full of 3 in the match,
// and the deal goes on.
std::int32_t CardTableCore::fullInMatch() const {
    return std::int32_t(std::count_if(startFull.begin(), startFull.end(), [](const Ref<CardSeat>& full) {
        return full && full->record() && full->record()->isInGame;
    }));
}

void CardTableCore::dealCardStart(bool immediately) {
    startFull.clear();
    ++dealNumber;
    completed = false;
    for (RoutineHandle& step : pendingSteps)
        step.stop();
    pendingSteps.clear();
    // The loop has no early exit, so the last hit, the highest seat, wins; with nobody in the
    // match the start seat set before stays.
    for (std::int32_t i = 0; i < std::int32_t(seatCount()); ++i)
        if (inMatch(i))
            currentStartDeal = i;
    nextDealCardStep(currentStartDeal, 1, immediately);
}

void CardTableCore::dealCardToUserName(std::string_view userName) {
    if (!_info)
        return;
    for (const auto& player : _info->players())
        if (player->UserName == userName)
            dealCardSingle(player->posLocal, false);
}

void CardTableCore::playSoundDeal(bool /*isLast*/) {
    if (SoundEffects* sounds = soundEffects())
        sounds->playOnce(audioDeal);
}

// Handles one seat per call. With seats 0, 2 and 3 of four in the match, the start is 3 and the
// order is 3, 0, 2, 3 and so on; the end is tested only at seat 3, so a round is always finished.
// In an immediate deal, or with delays of 0 or less, the calls nest and the whole walk runs before
// the first call returns.
void CardTableCore::nextDealCardStep(std::int32_t index, std::int32_t step, bool immediately) {
    const std::int32_t seats = std::int32_t(seatCount());
    if (seats == 0)
        return;
    // The deal ends where it began once every hand of the match is full; a seat whose player left no longer counts.
    const bool allFull = index == currentStartDeal && fullInMatch() >= CounterPlayerInGame();
    // The sound belongs to the step, not to a card: it also plays on a step whose seat takes none
    // and on the closing step, which passes true.
    if (!audioDeal.empty() && !immediately)
        playSoundDeal(allFull);
    if (allFull) {
        NmEventManager::TriggerEvent(GameCardEvent("deal_end", {}).setImediateLy(true));
        return;
    }
    CardSeat* here = cardSeat(index);
    if (here && inMatch(index) && !here->isFullCard())
        dealCardSingle(index, immediately);
    // Each seat is noted once; a duplicate would raise the count and could end the deal with a
    // hand still short.
    if (here && here->record() && here->isFullCard() &&
        std::none_of(startFull.begin(), startFull.end(), [&](const Ref<CardSeat>& s) { return s.get() == here; }))
        startFull.emplace_back(here);

    // The next seat of a player in the match, or the start seat, where the deal may end.
    std::int32_t next = index;
    bool found = false;
    for (std::int32_t tries = 0; tries < 2 * seats && !found; ++tries) {
        next += step;
        if (next >= seats)
            next = 0;
        else if (next < 0)
            next = seats - 1;
        // The start seat is accepted even when its player has left; skipping it would keep `index
        // == currentStartDeal` from holding again, and the deal could not end.
        found = inMatch(next) || next == currentStartDeal;
    }
    if (!found) {
        logInfo("error");
        return;
    }
    if (immediately) {
        nextDealCardStep(next, step, true);
        return;
    }
    const float delay = next == _posStartDeal ? delayePerDealAllDesk : delayePerDeal;
    if (delay <= 0) {
        nextDealCardStep(next, step, false);
        return;
    }
    const std::uint64_t deal = dealNumber;
    pendingSteps.push_back(delayAction(delay, [this, deal, next, step] {
        if (deal == dealNumber)
            nextDealCardStep(next, step, false);
    }));
}

void CardTableCore::dealCardSingle(std::int32_t index, bool immediately) {
    CardSeat* target = cardSeat(index);
    if (!target || !target->record() || target->isFullCard())
        return;
    CardView* view = obtainCardItem();
    if (!view)
        return;
    view->downCard();
    view->node().setActive(true);
    if (_anchorStartDealCard)
        view->node().setPosition(_anchorStartDealCard->position());
    // A reused view may still carry an action from its last use, which would compete with the new
    // flight.
    RootMotionController::stopAllAction(&view->node());
    target->receiveCardBegin(*view, immediately);
    if (immediately) {
        view->node().setPosition(target->getPointDealCard());
        target->receiveCardEnd(*view, true);
        return;
    }
    const std::uint64_t deal = dealNumber;
    auto fly = NimoMove::to(target->getPointDealCard(), 0.4f, true);
    fly->setLocal(false);
    Ref<CardSeat> seatRef(target);
    Ref<CardView> viewRef(view);
    // The flight is not in `pendingSteps`, so stopping those does not stop it; the number keeps a
    // landing of an earlier deal from being reported to the seat.
    auto land = CallFunc::create([this, deal, seatRef, viewRef] {
        if (deal == dealNumber && seatRef && viewRef)
            seatRef->receiveCardEnd(*viewRef, false);
    });
    RootMotionController::runAction(&view->node(), {Sequences::create({fly, land})});
}

RoutineHandle CardTableCore::delayAction(float seconds, std::function<void()> action) {
    return startRoutine(runAfter(seconds, std::move(action)));
}

// `action` is taken by value so that it lives in the coroutine frame through the wait; the call
// below is qualified because the parameter `seconds` hides the function.
Routine CardTableCore::runAfter(float seconds, std::function<void()> action) {
    co_await orvex::seconds(seconds);
    action();
}

void CardTableCore::OnNmEvent(const GameCardEvent& event) {
    if (event.eventName == "deal_end")
        _dealEnd = true;
    else if (event.eventName == "receive_enough")
        ++_counterReceiveEnough;
    // The two signals may come in either order, so both are tested on every event. With three
    // players, "deal_end" at a count of 2 waits for the third report. `>=` also holds when a
    // leaver lowers the number below the reports already counted; `completed` keeps later events
    // from running `dealComplete` twice.
    if (!completed && _dealEnd && _counterReceiveEnough >= CounterPlayerInGame()) {
        completed = true;
        dealComplete(event.isDealImediately);
    }
}

namespace {

void closeNow(Node* box) {
    if (!box)
        return;
    if (auto* element = box->get<UIElement>())
        element->closeNow();
    else
        box->setActive(false);
}
void open(Node& box) {
    if (auto* element = box.get<UIElement>())
        element->show();
    else
        box.setActive(true);
}

} // namespace

void CardTableCore::OnHideAllBox() {
    closeNow(_boxSetting ? &_boxSetting->node() : nullptr);
    closeNow(_boxPlayerInfo ? &_boxPlayerInfo->node() : nullptr);
    if (TopLayer* top = TopLayer::InstanceRaw().get())
        closeNow(top->boxSendInvite.get());
    closeNow(_boxAskJoin ? &_boxAskJoin->node() : nullptr);
    for (const Ref<Node>& box : tableBoxes)
        closeNow(box.get());
}

void CardTableCore::OnSetupBoxAskJoin() {
    if (!_boxAskJoin)
        return;
    const SeatView* own = findTableSelft();
    const auto* record = own ? dynamic_cast<const CardPlayerInfo*>(own->record().get()) : nullptr;
    _boxAskJoin->_isKey = record && record->isKey;
}

void CardTableCore::OnShowBoxAskJoin() {
    OnSetupBoxAskJoin();
    if (_boxAskJoin)
        open(_boxAskJoin->node());
}

void CardTableCore::OnShowBoxSetting() {
    if (!_boxSetting)
        return;
    const SeatView* own = findTableSelft();
    const auto* record = own ? dynamic_cast<const CardPlayerInfo*>(own->record().get()) : nullptr;
    const bool host = record && record->isKey;
    // State value 0 counts as waiting. Without a table record or an own seat the flag is false.
    const bool waiting = own && _info && _info->stateValue() == 0;
    _boxSetting->OnCheckShowBtn(host, waiting);
    _boxSetting->OnSetInfoBase(_infoSettingBase);
    const std::int64_t game = SelfGameID();
    if (game == GameConfig::GAME_CHAN)
        _boxSetting->OnSetInfoChan(_infoSettingChan);
    else if (game == GameConfig::GAME_MAUBINH)
        _boxSetting->OnSetInfoMb(_infoSettingMb);
    open(_boxSetting->node());
}

void CardTableCore::OnShowGuide() {
    // Nothing is put between address and id: for game 12 the page is `uri_guide` followed directly
    // by "12.html".
    if (TopLayer* top = TopLayer::InstanceRaw().get())
        top->openUrlNewTab(ConnectManager::Instance().uri_guide + std::to_string(SelfGameID()) + ".html");
}

ORVEX_TYPE(CardTableCore, TableCore);

void CardTableCore::showCaption() {
    const std::shared_ptr<TableInfo>& record = table();
    if (!record)
        return;
    // The table id comes from the session and the match id from the record; either label may be
    // absent.
    if (_matchID)
        _matchID->setText(uiText("table/match_id", {std::to_string(UserInfo::Instance().TableId()), record->matchID}));
    if (_betMoney)
        _betMoney->setText(uiText("table/bet", {StringUtils::addDotMoney(record->betMoney)}));
}

} // namespace orvex
