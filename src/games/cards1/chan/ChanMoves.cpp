// The moves of a Chắn match: the player's requests, the notices of every player's moves and chances, and the
// action buttons that follow them.
#include "engine/core/Node.h"
#include "engine/services/Services.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/Label.h"
#include "framework/actions/RootMotionController.h"
#include "games/cards1/chan/BoxCallBingoScripts.h"
#include "games/cards1/chan/ChanManager.h"
#include "games/cards1/chan/ChanMessages.h"
#include "games/cards1/chan/ChanRules.h"
#include "net/connection/ConnectManager.h"
#include "net/ids/MainMessages.h"
#include "net/ids/TableMessages.h"
#include "net/message/Cells.h"

#include <fmt/format.h>

namespace orvex {
namespace {

using namespace ChanMessage;

void enable(const Ref<Node>& node, bool on) {
    if (Button* button = node ? node->get<Button>() : nullptr)
        button->setIsEnabled(on);
}

void send(const KxMessagePtr& message) {
    ConnectManager::Instance().sendMess(message);
}

} // namespace

void ChanManager::raise(CHANUIBehavior behavior, bool flag) {
    NmEventManager::TriggerEvent(CHANUIBehaviorEvent(behavior, {}, flag));
}

// --- Requests ---

void ChanManager::progressPutCard() {
    ChanAvatar* place = own();
    ChanCard* chosen = place ? place->chosen() : nullptr;
    if (!chosen) {
        toast("Bạn chưa chọn quân đánh", 3);
        return;
    }
    send(putCardRequest(chosen->info().numberCard));
}

void ChanManager::progressEatCard(bool chiu) {
    if (chiu) {
        send(chiuRequest());
        return;
    }
    ChanAvatar* place = own();
    ChanCard* chosen = place ? place->chosen() : nullptr;
    if (!chosen) {
        toast("Hãy chọn quân ăn", 3);
        return;
    }
    send(eatCardRequest(chosen->info().numberCard));
}

void ChanManager::progressTakeCard() {
    if (StateGame() == ChanState::STATE_GAMING)
        send(takeCardRequest());
    else
        showCardNoc();
}

void ChanManager::progressNextTurn() {
    send(nextRequest());
}

void ChanManager::progressBuzzing() {
    if (ChanAvatar* place = own())
        place->hideU();
    send(buzzingRequest());
}

void ChanManager::progressSkipChiu() {
    send(skipChiuRequest());
    raise(CHANUIBehavior::DONE_CHIU);
}

void ChanManager::progressSkipU() {
    send(skipBuzzRequest());
    raise(CHANUIBehavior::DONE_U);
}

// --- Notices ---

void ChanManager::executeAck(const KxMessage& message) {
    if (cells::number(message.getAt(mACKBaseParam::ERRCODE)) != 0) {
        toast(cells::text(message.getAt(mACKBaseParam::ERRDES)), 3);
        return;
    }
    if (message.msgType() == EAT_CARD_ACK) {
        setShown(btnEatCard, false);
        setShown(btnPutCard, true);
    } else if (message.msgType() == BUZZING_ACK) {
        raise(CHANUIBehavior::DONE_U);
    }
}

void ChanManager::executePutCard(const KxMessage& message) {
    using F = mPutCardNTF;
    const auto record = info();
    if (!record)
        return;
    const std::string putter = cells::text(message.getAt(F::TAG_USERNAME));
    const auto code = std::int32_t(cells::number(message.getAt(F::TAG_CARD_ID)));
    const bool folded = cells::number(message.getAt(F::TAG_WANTED)) == 1;
    const auto seconds = std::int32_t(cells::number(message.getAt(F::TAG_TIME)));
    const std::string next = cells::text(message.getAt(F::TAG_NEXT_USER));
    ChanAvatar* from = seatOf(putter);
    ChanAvatar* gate = seatOf(cells::text(message.getAt(F::TAG_USER_GATE_PUT)));

    // A chance of chíu ends with the move that follows it.
    ChiuState = false;
    const std::vector<SoundClip>* same = eatCardAudio.getAudio("EatSame");
    if (lastCardEatTempory && lastCardEatTempory->info().chanNumber == code % 9 && same && !same->empty())
        playClips({same->front().name});
    else if (AudioPutCard* sounds = AudioPutCard::InstanceRaw().get())
        sounds->playSound(code);
    playSoundNamed(putCardAudio);

    if (from && from->info()) {
        auto putterRecord = from->info();
        if (chan::isRedCard(code))
            putterRecord->EatRed = true;
        if (folded)
            toast(cells::text(message.getAt(F::TAG_WANTED_DESC)), 3);
        if (!putterRecord->isFold)
            from->setFold(folded);
        ChanCard* view = nullptr;
        if (from->isOwn()) {
            const auto found = from->findCardWithTag(code, 1);
            view = !found.empty() ? found.front() : lastCardChoosed.get();
            if (view && view->owner() == from)
                from->DetachCard(*view, true);
            if (view == lastCardChoosed.get())
                lastCardChoosed = nullptr;
        } else if (ChanCard* hidden = from->takeHiddenHandCard()) {
            // The put card leaves another player's hidden hand: its view is the one put.
            view = hidden;
        }
        if (!view)
            view = dynamic_cast<ChanCard*>(obtainCardItem());
        if (view) {
            RootMotionController::stopAllAction(&view->node());
            view->node().setActive(true);
            view->node().setLocalEulerAngles(Vec3(0));
            view->node().setPosition(from->node().position());
            CardInfo value(code, 0);
            value.lastCard = true;
            view->setInfo(value);
            view->node().setLocalScale(0.8f);
            if (gate && gate->info()) {
                gate->info()->gateChiCards.push_back(value);
                gate->pushCardItemToGate(*view, false);
            } else {
                freeCard(*view);
            }
        }
    }
    record->setUserTurning(next);
    if (next.empty())
        return;
    record->_time = seconds;
    if (auto holder = recordOf(next)) {
        holder->timeLeft = float(seconds);
        holder->_state = StatePlayerChan(cells::number(message.getAt(F::TAG_USER_NEXT_STATE)));
    }
    updateTurn(true);
}

void ChanManager::executeEatCard(const KxMessage& message) {
    using F = mEatCardNTF;
    const auto record = info();
    if (!record)
        return;
    playSoundNamed(audioDeal);
    const bool folded = cells::number(message.getAt(F::TAG_WANTED)) == 1;
    const std::string eater = cells::text(message.getAt(F::TAG_USERNAME));
    const std::string next = cells::text(message.getAt(F::TAG_NEXT_USERNAME));
    const bool chiu = cells::number(message.getAt(F::TAG_IS_CHIU)) == 1;
    const auto seconds = std::int32_t(cells::number(message.getAt(F::TAG_TIME)));
    const auto code = std::int32_t(cells::number(message.getAt(F::TAG_CARD_EAT_ONHAND)));
    ChiuState = false;
    record->setUserTurning(next);
    record->_time = seconds;
    ChanAvatar* place = seatOf(eater);
    if (place && place->info()) {
        auto eaterRecord = place->info();
        const std::int32_t n = chiu ? 3 : 1;
        std::vector<ChanCard*> views = place->findCardWithTag(code, n);
        while (std::int32_t(views.size()) < n) {
            ChanCard* view = place->isOwn() ? nullptr : place->takeHiddenHandCard();
            if (!view)
                view = dynamic_cast<ChanCard*>(obtainCardItem());
            if (!view)
                break;
            RootMotionController::stopAllAction(&view->node());
            view->setPostion(CURRENT_POSITION::GROUP, place);
            view->node().setActive(true);
            view->node().setPosition(place->node().position());
            view->setInfo(CardInfo(code, 0));
            view->upCard();
            views.push_back(view);
        }
        // The card eaten is the last card put or drawn; without one the group holds the hand cards alone.
        const bool redEaten = lastCard && chan::isRedCard(lastCard->info().numberCard);
        if (lastCard)
            views.push_back(lastCard.get());
        std::vector<CardInfo> group;
        for (ChanCard* view : views)
            group.push_back(view->info());
        for (CardInfo& value : group)
            value.lastCard = false;
        eaterRecord->groupCard.push_back(group);
        const auto m = std::int32_t(views.size());
        for (std::int32_t i = 0; i < m; ++i) {
            ChanCard* view = views[std::size_t(i)];
            if (ChanAvatar* holder = view->owner(); holder && view->Position() != CURRENT_POSITION::GROUP)
                holder->DetachCard(*view, i == m - 2);
            view->setLastCard(false);
            place->pushCardItemToGroup(*view, false, i == m - 1, i == m - 1 ? views : std::vector<ChanCard*>{});
        }
        lastCard = nullptr;
        if (chiu) {
            if (!chiuAudio.empty())
                playSoundNamed(chiuAudio[std::size_t(services().random.intIn(0, int(chiuAudio.size())))]);
            setShown(layerInGameCHIU, false);
        } else {
            const std::vector<SoundClip>* clips =
                eatCardAudio.getAudio(!eaterRecord->EatRed && redEaten ? "FirstRed" : "");
            if (clips && !clips->empty())
                playClips({clips->front().name});
        }
        if (redEaten)
            eaterRecord->EatRed = true;
    }
    if (auto holder = recordOf(next)) {
        holder->timeLeft = float(seconds);
        holder->_state = StatePlayerChan::PUT;
    }
    if (folded) {
        toast(cells::text(message.getAt(F::TAG_WANTED_DESC)), 3);
        if (place)
            place->setFold(true);
    }
    updateTurn(true);
}

void ChanManager::executeTakeCard(const KxMessage& message) {
    using F = mTakeCardNTF;
    const auto record = info();
    if (!record)
        return;
    _countNocInt = std::max(0, _countNocInt - 1);
    if (countNoc)
        countNoc->setText(chan::twoDigits(_countNocInt));
    playSoundNamed(takeCardAudio);
    const std::string drawer = cells::text(message.getAt(F::TAG_USERNAME));
    const auto code = std::int32_t(cells::number(message.getAt(F::TAG_CARD_ID)));
    const auto seconds = float(cells::number(message.getAt(F::TAG_TIME)));
    const bool last = cells::number(message.getAt(F::TAG_LASTCARD)) == 1;
    ChiuState = false;
    if (AudioTakeCard* sounds = AudioTakeCard::InstanceRaw().get())
        sounds->playSound(code);
    if (last)
        toast("Đã bốc hết nọc vui lòng chờ xem có người chơi nào ù không!", 3);
    ChanAvatar* place = seatOf(drawer);
    if (!place || !place->info())
        return;
    CardInfo value(code, 1);
    value.lastCard = true;
    place->info()->gateChiCards.push_back(value);
    if (ChanCard* view = dynamic_cast<ChanCard*>(obtainCardItem())) {
        RootMotionController::stopAllAction(&view->node());
        view->node().setActive(true);
        view->node().setLocalEulerAngles(Vec3(0));
        if (_anchorStartDealCard)
            view->node().setPosition(_anchorStartDealCard->position());
        lastCardEatTempory = view;
        place->pushCardItemToGate(*view, false);
    }
    place->info()->timeLeft = seconds;
    place->info()->_state = last ? StatePlayerChan::NOTHING : StatePlayerChan::EAT_2;
    updateTurn(true);
}

void ChanManager::executeNext(const KxMessage& message) {
    const auto record = info();
    if (!record)
        return;
    ChiuState = false;
    const std::string next = cells::text(message.getAt(mNextNTF::TAG_NEXT_USERNAME));
    if (next.empty()) {
        record->setUserTurning("#");
    } else {
        record->setUserTurning(next);
        record->_time = std::int32_t(cells::number(message.getAt(mNextNTF::TAG_TIME)));
        if (auto holder = recordOf(next)) {
            holder->timeLeft = float(record->_time);
            holder->_state = StatePlayerChan::EAT_1;
        }
    }
    updateTurn(true);
}

void ChanManager::executeNoticeBuzz(const KxMessage& message) {
    using F = mNoticeBuzzingNTF;
    if (!soundUroi.empty())
        playSoundNamed(soundUroi[std::size_t(services().random.intIn(0, int(soundUroi.size())))]);
    const auto seconds = float(cells::number(message.getAt(F::TAG_TIME)));
    if (ChanAvatar* place = seatOf(cells::text(message.getAt(F::TAG_USERNAME))); place && place->record())
        cacheBingoCall.push_back(place->record()->fullName);
    ChanAvatar* mine = own();
    if (mine && std::find(cacheBingoCall.begin(), cacheBingoCall.end(), SelfFullname()) == cacheBingoCall.end()) {
        mine->info()->timeLeft = seconds;
        mine->startTurn();
    }
    std::string lines;
    for (const std::string& name : cacheBingoCall)
        lines += (lines.empty() ? "" : "\n") + fmt::format("Người chơi {} đã báo ù", name);
    toast(lines, seconds);
}

void ChanManager::executeChanceChiu(const KxMessage& message) {
    ChanAvatar* mine = own();
    if (mine && !myTurn()) {
        mine->info()->timeLeft = float(cells::number(message.getAt(mChanceChiuNTF::TAG_TIME)));
        mine->startTurn();
    }
    ChiuState = true;
    raise(CHANUIBehavior::CHIU);
}

void ChanManager::executeChanceBuzz(const KxMessage& message) {
    const auto seconds = float(cells::number(message.getAt(mChanceBuzzNTF::TAG_TIME)));
    ChanAvatar* mine = own();
    const ChanState state = StateGame();
    if (state == ChanState::STATE_PICK_DESK || state == ChanState::STATE_PICK_FIRST || state == ChanState::DEAL_CARD) {
        // An Ù right at the deal: held until the hands are in.
        thienUPlan = true;
        if (mine) {
            mine->info()->timeLeft = seconds;
            mine->info()->waitU = true;
        }
        cacheMessBingo = keepMessage(message);
        return;
    }
    if (mine) {
        mine->info()->timeLeft = seconds;
        mine->startTurn();
    }
    raise(CHANUIBehavior::U);
}

void ChanManager::executeCallBuzz(const KxMessage& message) {
    using F = mCallBuzzNTF;
    const auto record = info();
    if (!record)
        return;
    const std::string winner = cells::text(message.getAt(F::TAG_WINNER));
    const auto seconds = std::int32_t(cells::number(message.getAt(F::TAG_TIME)));
    record->setUserTurning(winner);
    if (auto player = recordOf(winner)) {
        player->_state = StatePlayerChan::BUZZING;
        player->timeLeft = float(seconds);
    }
    record->_time = seconds;
    updateTurn(true);
    for (const CardInfo& card : readCards(message.getAt(F::TAG_LIST_CARD_DESK_LEFT)))
        record->listCardNoc.push_back(card);
    std::vector<CardInfo> win = record->listCardWin;
    for (const CardInfo& card : readCards(message.getAt(F::TAG_LIST_CARD_BUZZ)))
        win.push_back(CardInfo(card).setID(std::int32_t(win.size())));
    record->listCardWin = chan::arrangeHand(std::move(win));
    NmEventManager::TriggerEvent(ChanChangeStateEvent(ChanState::STATE_BUZZING, false));
}

// --- The buttons ---

void ChanManager::OnNmEvent(const CHANUIBehaviorEvent& event) {
    behave(event);
    if (layerButtonOutGame)
        layerButtonOutGame->sendMessage("Reposition");
}

void ChanManager::behave(const CHANUIBehaviorEvent& event) {
    using B = CHANUIBehavior;
    Button* pile = _anchorStartDealCard ? _anchorStartDealCard->get<Button>() : nullptr;
    auto pileOn = [&](bool on) {
        if (pile)
            pile->setIsEnabled(on);
        setShown(drawHint, on);
    };
    auto turnHolder = [&]() { return recordOf(info() ? info()->UserTurning() : std::string()); };
    switch (event.behavior) {
    case B::OUTGAME:
        setShown(layerButtonOutGame, false);
        showReadyButtons(false);
        raise(B::UNREADY);
        break;
    case B::INGAME: setShown(layerButtonOutGame, true); break;
    case B::READY: showReadyButtons(true); break;
    case B::UNREADY: showReadyButtons(false); break;
    case B::PICK_DESK:
    case B::PICK_FIST: break;
    case B::MYTURN: {
        enable(btnEatCard, bool(lastCardChoosed));
        setShown(layerInGameNormal, true);
        const auto holder = turnHolder();
        switch (holder ? holder->_state : StatePlayerChan::NOTHING) {
        case StatePlayerChan::NOTHING: raise(B::MYTURN_BUT_NOTHING); break;
        case StatePlayerChan::EAT_1: raise(B::BEFORE_TAKE); break;
        case StatePlayerChan::EAT_2: raise(B::AFTER_TAKE); break;
        case StatePlayerChan::PUT: raise(B::AFTER_EAT); break;
        case StatePlayerChan::PUT_AFTER_CHIU: raise(B::AFTER_EAT_CHIU); break;
        case StatePlayerChan::BUZZING: raise(B::BUZZING); break;
        }
        break;
    }
    case B::MYTURN_BUT_NOTHING:
        setShown(btnEatCard, false);
        setShown(btnPutCard, false);
        setShown(btnNext, false);
        break;
    case B::ANOTHER_TURN:
        setShown(layerInGameNormal, false);
        setShown(layerU, false);
        setShown(layerInGameCHIU, false);
        if (StateGame() == ChanState::STATE_GAMING)
            pileOn(false);
        break;
    case B::BEFORE_TAKE:
        pileOn(true);
        setShown(btnEatCard, true);
        setShown(btnPutCard, false);
        setShown(btnNext, false);
        break;
    case B::AFTER_TAKE:
        pileOn(false);
        setShown(btnEatCard, true);
        setShown(btnNext, true);
        setShown(btnPutCard, false);
        break;
    case B::AFTER_EAT:
    case B::AFTER_EAT_CHIU: {
        pileOn(false);
        setShown(btnPutCard, true);
        setShown(btnEatCard, false);
        setShown(btnNext, false);
        setShown(layerU, false);
        const bool chiu = event.behavior == B::AFTER_EAT_CHIU;
        if (btnPutCard) {
            if (Node* label = btnPutCard->findInSubtree("danh"))
                label->setActive(!chiu);
            if (Node* label = btnPutCard->findInSubtree("tracua"))
                label->setActive(chiu);
        }
        break;
    }
    case B::BUZZING:
        if (boxXuongCuoc)
            boxXuongCuoc->node().setActive(true);
        break;
    case B::CHIU:
        setShown(layerInGameCHIU, true);
        if (myTurn()) {
            setShown(layerInGameNormal, true);
            setShown(btnNext, true);
            setShown(btnBoChiu, false);
            setShown(btnEatCard, false);
        } else {
            setShown(btnBoChiu, true);
            setShown(btnNext, false);
            setShown(btnEatCard, false);
        }
        break;
    case B::DONE_CHIU:
        setShown(layerInGameCHIU, false);
        setShown(btnEatCard, true);
        setShown(btnNext, true);
        ChiuState = false;
        break;
    case B::U:
        setShown(layerInGameNormal, false);
        setShown(layerInGameCHIU, false);
        setShown(layerU, true);
        break;
    case B::DONE_U:
        setShown(layerU, false);
        if (ChiuState)
            raise(B::CHIU);
        else
            updateTurn(false);
        break;
    case B::CHOOSED_CARD:
        if (btnEatCard && btnEatCard->activeSelf())
            enable(btnEatCard, !event.parameter.empty());
        if (!event.parameter.empty())
            lastCardChoosed = event.parameter.front();
        break;
    case B::LAST_CARD:
        if (lastCard)
            lastCard->setLastCard(false);
        lastCard = event.parameter.empty() ? Ref<ChanCard>() : event.parameter.front();
        if (lastCard)
            lastCard->setLastCard(true);
        break;
    case B::GAMING:
        setShown(layerButtonInGame, event.flag);
        // The ready and stand-up buttons belong to the time between matches.
        setShown(layerButtonOutGame, !event.flag && own());
        setShown(layerWaiting, !event.flag && !(info() && info()->isTournament));
        break;
    }
}

} // namespace orvex
