// The states of a Chắn table, the start and end of a match, the match reset and the join snapshot.
#include "engine/core/Node.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/Sprite.h"
#include "engine/widgets/Widget.h"
#include "framework/actions/RootMotionController.h"
#include "framework/util/StringUtils.h"
#include "games/cards1/chan/BoxCallBingoScripts.h"
#include "games/cards1/chan/ChanButtons.h"
#include "games/cards1/chan/ChanManager.h"
#include "games/cards1/chan/ChanMessages.h"
#include "games/cards1/chan/ChanMoves.h"
#include "games/cards1/chan/ChanPiles.h"
#include "games/cards1/chan/ChanRules.h"
#include "games/cards1/chan/ChanShowdown.h"
#include "games/cards1/chan/ChanSnapshot.h"
#include "games/cards1/chan/ShowResultScripts.h"
#include "net/ids/MainMessages.h"
#include "net/ids/TableMessages.h"
#include "net/message/Cells.h"
#include "net/session/UserInfo.h"
#include "shell/overlay/BoxDialogScripts.h"
#include "shell/overlay/TopLayer.h"
#include "table/manager/JoinSnapshot.h"

#include <fmt/format.h>

namespace orvex {
namespace {

using namespace ChanMessage;

void pilePicture(const Ref<Node>& pile, int frame) {
    if (Sprite* sprite = pile ? pile->get<Sprite>() : nullptr)
        sprite->setPicture(frame == 0 ? "chan/noc0" : "chan/noc1");
}

} // namespace

void ChanManager::OnNmEvent(const ChanChangeStateEvent& event) {
    enterState(event);
}

void ChanManager::enterState(const ChanChangeStateEvent& event) {
    using S = ChanState;
    const auto record = info();
    if (!record)
        return;
    const S state = event.StateGame;
    const bool init = event.IsInit;
    if (countNoc)
        countNoc->node().setActive(state == S::STATE_GAMING || state == S::STATE_BUZZING);
    record->setStateGame(state);
    for (ChanAvatar* place : seats()) {
        if (place->record())
            place->setIsInGame(place->IsInGame());
        else if (auto* widget = place->node().get<Widget>())
            widget->setAlpha(1);
    }
    setShown(_anchorStartDealCard, false);
    pilePicture(_anchorStartDealCard, 0);
    piles->dim();

    switch (state) {
    case S::WAIT_START:
        if (!init)
            executeAllPlayers(record->players());
        if (boxResult)
            boxResult->node().setActive(false);
        restartGame();
        break;
    case S::STATE_PICK_DESK:
        raise(CHANUIBehavior::ANOTHER_TURN);
        if (init && myTurn())
            toast("Bạn hãy chọn 1 trong 5 bộ bài làm nọc.", float(record->_time));
        if (init) {
            if (ChanAvatar* holder = seatOf(record->UserTurning()))
                holder->startTurn();
        } else if (own()) {
            if (TopLayer* top = TopLayer::InstanceRaw().get())
                top->BoxDialog().OnHideBoxDialog();
        }
        piles->dealCardMidAnimation(init);
        break;
    case S::STATE_PICK_FIRST:
        if (myTurn())
            toast("Bạn hãy chọn 1 trong 4 bộ bài làm cái", float(record->_time));
        if (init) {
            piles->layForFirstPick(record->tagDeskID);
            setShown(_anchorStartDealCard, true);
        }
        piles->offerFirstPick(myTurn());
        updateTurn(true);
        break;
    case S::DEAL_CARD:
        if (!init) {
            showPileCount(23);
            if (own() && own()->IsInGame())
                playSoundNamed(soundXoeBai);
        }
        // These cards do not fly: the hands are in at once.
        dealCardStart(true);
        break;
    case S::STATE_GAMING: {
        setShown(_anchorStartDealCard, true);
        if (ChanAvatar* mine = own())
            mine->resortRotation(init);
        updateTurn(true);
        raise(CHANUIBehavior::GAMING, true);
        if (init)
            if (ChanAvatar* mine = own()) {
                if (mine->info()->waitChiu)
                    moves->reopenChiu();
                if (mine->info()->waitU)
                    raise(CHANUIBehavior::U);
            }
        break;
    }
    case S::STATE_BUZZING: {
        const bool mineWon = myTurn();
        if (mineWon && boxXuongCuoc)
            boxXuongCuoc->node().setActive(true);
        if (Button* button = _anchorStartDealCard ? _anchorStartDealCard->get<Button>() : nullptr)
            button->setIsEnabled(true);
        setShown(_anchorStartDealCard, true);
        pilePicture(_anchorStartDealCard, 1);
        showdown->showWinningHand(*record);
        for (ChanAvatar* place : seats())
            if (place->record())
                place->sortGate(true, {});
        // The own fan gives way to the winning hand.
        if (ChanAvatar* mine = own(); mine && mineWon)
            for (const Ref<ChanCard>& card : mine->hand())
                if (card)
                    card->node().setActive(false);
        updateTurn(true);
        std::string text;
        std::string winnerName;
        if (ChanAvatar* winner = seatOf(record->UserTurning())) {
            winner->showU();
            winnerName = winner->record()->fullName;
        }
        for (const std::string& name : moves->bingoCalls())
            if (name != winnerName)
                text += fmt::format("{} đã bị ù đè hoặc ù láo!\n", name);
        text += winnerName + " đã ù. Chờ người chơi này xướng cước";
        toast(text, 3);
        break;
    }
    case S::END_GAME: {
        for (ChanAvatar* place : seats()) {
            if (place->record())
                place->setIsInGame(false);
            else if (auto* widget = place->node().get<Widget>())
                widget->setAlpha(1);
        }
        if (boxXuongCuoc)
            boxXuongCuoc->node().setActive(false);
        buttons->endMatch();
        if (Button* button = _anchorStartDealCard ? _anchorStartDealCard->get<Button>() : nullptr)
            button->setIsEnabled(true);
        setShown(_anchorStartDealCard, true);
        pilePicture(_anchorStartDealCard, 1);
        showdown->showLeftPile(*record);
        if (ChanAvatar* mine = own())
            for (const Ref<ChanCard>& card : mine->hand())
                if (card) {
                    RootMotionController::stopAllAction(&card->node());
                    card->node().setActive(false);
                }
        for (ChanAvatar* place : seats())
            if (auto player = place->info()) {
                place->finishTimer();
                player->timeLeft = resultSecondsLeft();
                place->startTurn();
            }
        break;
    }
    }
}

void ChanManager::restartGame() {
    CardTableCore::restartGame();
    setShown(textDraw, false);
    if (boxXuongCuoc)
        boxXuongCuoc->node().setActive(false);
    moves->reset();
    _cacheStateCompleteDeal = ChanState::STATE_GAMING;
    showdown->reset();
    setShown(btnSetting, true);
    buttons->reset(own() != nullptr);
    if (const auto record = info()) {
        record->tagDeskID = -1;
        record->listCardNoc.clear();
        record->listCardWin.clear();
    }
    // What the last match left running stops here: pile moves, delayed state changes, a held pick.
    piles->reset();
    resetPool();
    if (ChanAvatar* mine = own())
        showReadyButtons(mine->IsReady());
}

void ChanManager::setInfo(std::shared_ptr<ChanGameInfo> record) {
    BaseGameCardManager::setInfo(record);
    if (!record)
        return;
    record->onChangeTurn = [this](const std::string&, const std::string&) { moves->turnChanged(); };
    showCaption();
    NmEventManager::TriggerEvent(ChanChangeStateEvent(record->StateGame(), true));
    if (own()) {
        raise(CHANUIBehavior::INGAME);
        const ChanState state = record->StateGame();
        raise(CHANUIBehavior::GAMING, state != ChanState::WAIT_START && state != ChanState::END_GAME);
        raise(myTurn() ? CHANUIBehavior::MYTURN : CHANUIBehavior::ANOTHER_TURN);
    } else {
        raise(CHANUIBehavior::OUTGAME);
    }
}

void ChanManager::executeStartGame(const KxMessage& message) {
    using F = mStartGameNTF;
    const auto record = info();
    if (!record)
        return;
    if (StateGame() != ChanState::WAIT_START) {
        record->setStateGame(ChanState::WAIT_START);
        executeAllPlayers(record->players());
        NmEventManager::TriggerEvent(ChanChangeStateEvent(ChanState::WAIT_START, true));
    }
    if (record->isTournament && record->_infoTourament) {
        record->_infoTourament->currentTouramentMatch =
            std::int32_t(cells::number(message.getAt(F::TAG_TOURNAMENT_CURRENT_ROUND)));
        const TouramentInfo& tour = *record->_infoTourament;
        NmEventManager::TriggerEvent(
            InfoGiaiDau(tour.timeDelay, tour.currentTouramentMatch, tour.maxTouramentMatch).playing(true));
    }
    showPileCount(23);
    if (TopLayer* top = TopLayer::InstanceRaw().get())
        top->BoxDialog().OnHideBoxDialog();
    for (ChanAvatar* place : seats())
        if (place->record())
            place->setIsInGame(true);
    if (own())
        raise(CHANUIBehavior::GAMING, true);
    const std::string picker = cells::text(message.getAt(F::TAG_PLAYER_TURN));
    const auto seconds = std::int32_t(cells::number(message.getAt(F::TAG_TIME)));
    if (auto player = recordOf(picker)) {
        player->timeLeft = float(seconds);
        setStartDealPos(player->posLocal);
    }
    record->setUserTurning(picker);
    record->_time = seconds;
    record->matchID = std::to_string(cells::number(message.getAt(F::TAG_MATCH_ID)));
    showCaption();
    OnHideAllBox();
    NmEventManager::TriggerEvent(ChanChangeStateEvent(ChanState::STATE_PICK_DESK, false));
}

void ChanManager::executeEndGame(const KxMessage& message) {
    using F = mEndGameNTF;
    const auto record = info();
    if (!record)
        return;
    if (record->isTournament && record->_infoTourament) {
        const TouramentInfo& tour = *record->_infoTourament;
        NmEventManager::TriggerEvent(
            InfoGiaiDau(tour.timeLeft, tour.currentTouramentMatch, tour.maxTouramentMatch).playing(false));
    }
    startResultCountdown(float(cells::number(message.getAt(F::TAG_TIME_PURCHASE))));
    record->listCardNoc = readCards(message.getAt(F::TAG_LIST_CARD_DESK_LEFT));
    if (cells::number(message.getAt(F::TAG_IS_DRAW)) == 1) {
        setShown(textDraw, true);
        if (TopLayer* top = TopLayer::InstanceRaw().get())
            top->addToast("Hòa cả làng", resultSecondsLeft());
    } else if (boxResult) {
        boxResult->OnShowBox(message);
    }
    if (const auto rows = cells::table(message.getAt(F::TAG_LIST_PURCHASE)))
        for (std::uint32_t i = 0; i < rows->getRowCount(); ++i) {
            ChanAvatar* place = seatOf(cells::text(*rows, i, 0));
            if (!place)
                continue;
            const std::int64_t change = cells::number(*rows, i, 1);
            const std::int64_t balance = cells::number(*rows, i, 2);
            place->showResult(change, balance);
            if (place == own() && !record->isTournament) {
                UserInfo& session = UserInfo::Instance();
                session.setMoney(session.Money() + change);
                session.setMoneyQueue(balance);
            }
        }
    NmEventManager::TriggerEvent(ChanChangeStateEvent(ChanState::END_GAME, false));
    raise(CHANUIBehavior::GAMING, false);
    raise(CHANUIBehavior::UNREADY);
}

void ChanManager::ExecutingInstance(const KxMessage& message) {
    if (TopLayer* top = TopLayer::InstanceRaw().get())
        top->BoxDialog().onHideDialog(msgId(GameBaseMsg::JOIN_TABLE_REQ));
    ChanSnapshot snapshot = readChanSnapshot(message, SelfUsername());
    _cacheStateCompleteDeal = snapshot.afterDeal;
    showPileCount(snapshot.pileCount);
    UserInfo& session = UserInfo::Instance();
    session.setTableBet(snapshot.record->betMoney);
    session.setIsTourn(snapshot.record->isTournament ? 1 : 0);
    session.setTournId(snapshot.tournamentId);
    setInfo(snapshot.record);
    showSettings(snapshot.chicken, snapshot.mode, snapshot.seconds);
}

} // namespace orvex
