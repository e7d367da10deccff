// The states of a Chắn table, the start and end of a match, the match reset and the join snapshot.
#include "engine/core/Node.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/Sprite.h"
#include "engine/widgets/Widget.h"
#include "framework/actions/RootMotionController.h"
#include "framework/util/StringUtils.h"
#include "games/cards1/chan/BoxCallBingoScripts.h"
#include "games/cards1/chan/ChanManager.h"
#include "games/cards1/chan/ChanMessages.h"
#include "games/cards1/chan/ChanRules.h"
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

void ChanManager::layOutPile(const ChanGameInfo& record) {
    for (std::size_t i = 0; i < record.listCardNoc.size(); ++i)
        if (ChanCard* card = cardFor(record.listCardNoc[i], attachMentCardResult.get())) {
            card->node().setActive(false);
            card->node().setLocalScale(0.75f);
            card->setDepth(std::int32_t(i) + 30);
            cardNocs.emplace_back(card);
        }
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
    for (const Ref<Node>& pile : docks5)
        if (pile)
            setPileGlow(*pile, 0);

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
        dealCardMidAnimation(init);
        break;
    case S::STATE_PICK_FIRST:
        if (myTurn())
            toast("Bạn hãy chọn 1 trong 4 bộ bài làm cái", float(record->_time));
        if (init) {
            isPickDeskDone = true;
            pickedDesk = record->tagDeskID;
            dealCardMidAnimation(true);
            circleDock.clear();
            const Vec3 pivot = _anchorStartDealCard ? _anchorStartDealCard->localPosition() : Vec3(0);
            for (std::size_t i = 0; i < docks5.size(); ++i) {
                Node* pile = docks5[i].get();
                if (!pile)
                    continue;
                if (std::int32_t(i) == record->tagDeskID) {
                    pile->setActive(false);
                    continue;
                }
                const float a = (45.0f + 90.0f * float(circleDock.size())) * 3.14159265f / 180.0f;
                pile->setLocalPosition(pivot + Vec3(100 * std::sin(a), 100 * std::cos(a), 0));
                circleDock.emplace_back(pile);
            }
            setShown(_anchorStartDealCard, true);
        }
        for (const Ref<Node>& pile : circleDock)
            if (pile) {
                if (Button* button = pile->get<Button>())
                    button->setIsEnabled(true);
                setPileGlow(*pile, myTurn() ? 1.0f : 0.0f);
            }
        updateTurn(true);
        break;
    case S::DEAL_CARD:
        if (!init) {
            _countNocInt = 23;
            if (countNoc)
                countNoc->setText(chan::twoDigits(_countNocInt));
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
                if (mine->info()->waitChiu) {
                    ChiuState = true;
                    raise(CHANUIBehavior::CHIU);
                }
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
        for (std::size_t i = 0; i < record->listCardWin.size(); ++i)
            if (ChanCard* card = cardFor(record->listCardWin[i], attachMentCardResult.get())) {
                card->node().setLocalScale(0.75f);
                if (auto* widget = card->node().get<Widget>())
                    widget->setAlpha(1);
                card->setDepth(std::int32_t(i));
                listCardWin.emplace_back(card);
            }
        layOutPile(*record);
        for (ChanAvatar* place : seats())
            if (place->record())
                place->sortGate(true, {});
        // The own fan gives way to the winning hand.
        if (ChanAvatar* mine = own(); mine && mineWon)
            for (const Ref<ChanCard>& card : mine->hand())
                if (card)
                    card->node().setActive(false);
        std::vector<ChanCard*> effect;
        for (const Ref<ChanCard>& card : listCardWin)
            if (card)
                effect.push_back(card.get());
        resortRotation(effect);
        updateTurn(true);
        std::string text;
        std::string winnerName;
        if (ChanAvatar* winner = seatOf(record->UserTurning())) {
            winner->showU();
            winnerName = winner->record()->fullName;
        }
        for (const std::string& name : cacheBingoCall)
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
        setShown(layerButtonInGame, false);
        setShown(drawHint, false);
        if (Button* button = _anchorStartDealCard ? _anchorStartDealCard->get<Button>() : nullptr)
            button->setIsEnabled(true);
        setShown(_anchorStartDealCard, true);
        pilePicture(_anchorStartDealCard, 1);
        if (record->listCardNoc.size() != cardNocs.size()) {
            for (const Ref<ChanCard>& card : cardNocs)
                if (card)
                    freeCard(*card);
            cardNocs.clear();
            layOutPile(*record);
        }
        for (const Ref<ChanCard>& card : listCardWin)
            if (card)
                if (auto* widget = card->node().get<Widget>())
                    widget->setAlpha(1);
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
    // What the last match left running stops here: delayed state changes, pile moves, a held pick or chance.
    ++matchNumber;
    for (RoutineHandle& handle : delayed)
        handle.stop();
    delayed.clear();
    CardTableCore::restartGame();
    setShown(textDraw, false);
    if (boxXuongCuoc)
        boxXuongCuoc->node().setActive(false);
    cacheBingoCall.clear();
    lastCardChoosed = nullptr;
    lastCard = nullptr;
    lastCardEatTempory = nullptr;
    ChiuState = false;
    thienUPlan = false;
    cacheMessBingo = nullptr;
    isshowNoc = false;
    _cacheStateCompleteDeal = ChanState::STATE_GAMING;
    cardNocs.clear();
    listCardWin.clear();
    cardLefts.clear();
    setShown(bgNoc, false);
    setShown(btnSetting, true);
    setShown(layerU, false);
    setShown(layerInGameCHIU, false);
    setShown(layerButtonOutGame, own() != nullptr);
    if (Button* eat = btnEatCard ? btnEatCard->get<Button>() : nullptr)
        eat->setIsEnabled(false);
    cachePickFirst = nullptr;
    isPickDeskDone = false;
    pileLay = PileLay::None;
    pickedDesk = -1;
    if (const auto record = info()) {
        record->tagDeskID = -1;
        record->listCardNoc.clear();
        record->listCardWin.clear();
    }
    resetPiles();
    setShown(layerButtonInGame, false);
    setShown(drawHint, false);
    if (ChanAvatar* mine = own())
        showReadyButtons(mine->IsReady());
}

void ChanManager::setInfo(std::shared_ptr<ChanGameInfo> record) {
    BaseGameCardManager::setInfo(record);
    if (!record)
        return;
    record->onChangeTurn = [this](const std::string&, const std::string&) { lastCardEatTempory = nullptr; };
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
    _countNocInt = 23;
    if (countNoc)
        countNoc->setText(chan::twoDigits(_countNocInt));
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
    using B = mJoinTableBaseACK;
    using F = mJoinTableACK;
    if (TopLayer* top = TopLayer::InstanceRaw().get())
        top->BoxDialog().onHideDialog(msgId(GameBaseMsg::JOIN_TABLE_REQ));
    auto state = ChanState(cells::number(message.getAt(B::STATE)));
    _cacheStateCompleteDeal = ChanState::STATE_GAMING;
    if (state == ChanState::STATE_GAMING || state == ChanState::STATE_BUZZING) {
        _cacheStateCompleteDeal = state;
        state = ChanState::DEAL_CARD;
    } else if (state == ChanState::END_GAME) {
        state = ChanState::WAIT_START;
    }
    std::vector<std::shared_ptr<UserChanInfo>> players;
    if (const auto rows = cells::table(message.getAt(B::LIST_PLAYER_INFO)))
        for (std::uint32_t i = 0; i < rows->getRowCount(); ++i) {
            auto player = std::make_shared<UserChanInfo>(cells::text(*rows, i, 1), cells::number(*rows, i, 3),
                                                         cells::text(*rows, i, 4), cells::text(*rows, i, 6),
                                                         cells::number(*rows, i, 5) == 1, false, false);
            player->posSever = seatFromWire(cells::number(*rows, i, 2));
            player->UserName = cells::text(*rows, i, 0);
            players.push_back(player);
        }
    auto find = [&](const std::string& user) -> std::shared_ptr<UserChanInfo> {
        for (const auto& player : players)
            if (player->UserName == user)
                return player;
        return nullptr;
    };
    auto eachRow = [&](std::uint8_t field, auto body) {
        if (const auto rows = cells::table(message.getAt(FieldTag::at(field))))
            for (std::uint32_t i = 0; i < rows->getRowCount(); ++i)
                if (auto player = find(cells::text(*rows, i, 0)))
                    body(*player, *rows, i);
    };
    eachRow(F::LIST_PLAYER_CARD, [](UserChanInfo& player, const KxTable& rows, std::uint32_t i) {
        player.setListCards(readCards(rows.getAt(i, 1), 0, handLimit));
    });
    eachRow(F::LIST_PLAYER_CARD_UNDER, [](UserChanInfo& player, const KxTable& rows, std::uint32_t i) {
        if (const auto gate = cells::table(rows.getAt(i, 1)))
            for (std::uint32_t k = 0; k < gate->getRowCount(); ++k) {
                const std::int64_t code = cells::number(*gate, k, 0);
                if (code < 0 || code >= chan::codeCount)
                    continue;
                CardInfo card(std::int32_t(code), std::int32_t(cells::number(*gate, k, 1)));
                card.lastCard = cells::number(*gate, k, 2) == 1;
                player.gateChiCards.push_back(card);
            }
        if (const auto groups = cells::vector(rows.getAt(i, 2)))
            for (const auto& [index, value] : groups->vector())
                if (const auto group = cells::table(value)) {
                    std::vector<CardInfo> cards;
                    for (std::uint32_t k = 0; k < group->getRowCount(); ++k)
                        if (const std::int64_t code = cells::number(*group, k, 0); code >= 0 && code < chan::codeCount)
                            cards.emplace_back(std::int32_t(code), std::int32_t(cells::number(*group, k, 1)));
                    player.groupCard.push_back(cards);
                }
    });
    eachRow(B::LIST_PLAYER_ALREADY, [](UserChanInfo& player, const KxTable& rows, std::uint32_t i) {
        player.isReady = cells::number(rows, i, 1) == 1;
    });
    eachRow(F::LIST_PLAYER_STATUS, [](UserChanInfo& player, const KxTable& rows, std::uint32_t i) {
        const std::int64_t status = cells::number(rows, i, 1);
        player.isInGame = status >= 1;
        player.isFold = status == 2;
        player.isBingo = status >= 3;
    });
    const std::string turn = cells::text(message.getAt(F::CURRENT_PLAYER));
    _countNocInt = std::int32_t(cells::number(message.getAt(F::TAG_CARD_DESK_LEFT)));
    if (countNoc)
        countNoc->setText(chan::twoDigits(_countNocInt));
    const auto timeLeft = std::int32_t(cells::number(message.getAt(B::TIME_LEFT)));
    if (auto holder = find(turn))
        holder->timeLeft = float(timeLeft);
    if (auto mine = find(SelfUsername())) {
        mine->_state = StatePlayerChan(cells::number(message.getAt(F::TAG_PLAYER_STATE)));
        const bool chiu = cells::number(message.getAt(F::TAG_WAITING_CHIU)) == 1;
        const bool u = cells::number(message.getAt(F::TAG_WAITING_BUZZ)) == 1;
        if (chiu || u) {
            mine->waitChiu = chiu;
            mine->waitU = u;
            mine->timeLeft = float(cells::number(message.getAt(F::TAG_TIME_SPECIAL)));
        }
    }
    const std::string matchId = std::to_string(cells::number(message.getAt(B::TAG_MATCH_ID)));
    const std::int64_t bet = cells::number(message.getAt(B::TAG_BETMONEY));
    UserInfo::Instance().setTableBet(bet);
    auto record = std::make_shared<ChanGameInfo>("CHẮN", matchId, bet, state, 0,
                                                 cells::number(message.getAt(B::TAG_ASK_TO_GAME)) == 1);
    record->isTournament = cells::number(message.getAt(B::TAG_TOURNAMENT_MODE)) == 1;
    if (record->isTournament) {
        TouramentInfo tour;
        tour.currentTouramentMatch = std::int32_t(cells::number(message.getAt(F::TAG_TOURNAMENT_CURRENT_GAME)));
        tour.maxTouramentMatch = std::int32_t(cells::number(message.getAt(F::TAG_TOURNAMENT_MAX_GAME)));
        tour.timeLeft = std::int32_t(cells::number(message.getAt(B::TAG_TOURNAMENT_TIME_WAIT)));
        tour.timeDelay = std::int32_t(cells::number(message.getAt(B::TAG_TOURNAMENT_TIME_DELAY)));
        record->_infoTourament = tour;
    }
    UserInfo::Instance().setIsTourn(record->isTournament ? 1 : 0);
    UserInfo::Instance().setTournId(std::int32_t(cells::number(message.getAt(B::TAG_TOURNAMENT_ID))));
    if (const auto rows = cells::table(message.getAt(F::LIST_CARD_BUZZING))) {
        std::vector<CardInfo> win;
        for (std::uint32_t i = 0; i < rows->getRowCount(); ++i)
            if (const std::int64_t code = cells::number(*rows, i, 0); code >= 0 && code < chan::codeCount)
                win.push_back(CardInfo(std::int32_t(code), 0).setID(std::int32_t(win.size())));
        record->listCardWin = chan::arrangeHand(std::move(win));
    }
    if (const auto rows = cells::table(message.getAt(F::TAG_LIST_CARD_DESK)))
        for (std::uint32_t i = 0; i < rows->getRowCount(); ++i)
            if (const std::int64_t code = cells::number(*rows, i, 0); code >= 0 && code < chan::codeCount)
                record->listCardNoc.emplace_back(std::int32_t(code), 0);
    record->_time = timeLeft;
    record->_infoUsers = std::move(players);
    record->setUserTurning(turn);
    record->tagDeskID = pickedDesk = std::int32_t(cells::number(message.getAt(F::TAG_DESK_ID)));
    setInfo(record);
    showSettings(cells::number(message.getAt(F::TAG_IS_CHICKEN)), cells::number(message.getAt(F::TAG_GAME_MODE)),
                 cells::number(message.getAt(F::TAG_TIME_PER_TURN)));
}

} // namespace orvex
