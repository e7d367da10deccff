#include "games/cards1/samloc/SamlocManager.h"

#include "engine/base/Log.h"
#include "engine/core/Node.h"
#include "engine/services/Preferences.h"
#include "engine/services/Services.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/Label.h"
#include "framework/actions/RootMotionController.h"
#include "framework/actions/ValueActions.h"
#include "framework/util/StringUtils.h"
#include "games/cards1/samloc/SamlocRules.h"
#include "net/connection/ConnectManager.h"
#include "net/ids/MainMessages.h"
#include "net/ids/TableMessages.h"
#include "net/message/Cells.h"
#include "net/session/UserInfo.h"
#include "shell/lobby/GameBundleLoader.h"
#include "shell/overlay/BoxDialogScripts.h"
#include "shell/overlay/TopLayer.h"
#include "table/manager/JoinSnapshot.h"

#include <algorithm>

namespace orvex {
namespace {

using namespace SamLocGame;

constexpr std::string_view playingCardKey = "isPlayingCard";

std::int64_t errorCode(const KxMessage& message) {
    return cells::number(message.getAt(mACKBaseParam::ERRCODE));
}
std::string text(const KxMessage& message, std::uint8_t field) {
    return cells::text(message.getAt(FieldTag::at(field)));
}
std::int64_t number(const KxMessage& message, std::uint8_t field) {
    return cells::number(message.getAt(FieldTag::at(field)));
}
std::vector<std::int32_t> numbers(const KxValue& value) {
    const std::vector<std::int64_t> all = cells::numbers(value);
    return {all.begin(), all.end()};
}
bool isState(std::int64_t value) {
    return value >= WAIT_START && value <= DEAL_CARD;
}

/// No hand holds more than this; the rest of a longer one from the server is dropped.
constexpr std::size_t handLimit = 13;

std::vector<CardInfo> hand(const KxValue& codes) {
    std::vector<CardInfo> cards = CardInfo::fromCodes(codes, true);
    if (cards.size() > handLimit) {
        logInfo("A hand of {} cards; the first {} are kept", cards.size(), handLimit);
        cards.resize(handLimit);
    }
    return cards;
}

} // namespace

void PosAvatarState::describe(Type<PosAvatarState>& type) {
    type.field("state", &PosAvatarState::state)
        .field("fillpositions", &PosAvatarState::fillpositions)
        .field("emptypositions", &PosAvatarState::emptypositions);
}
ORVEX_TYPE(PosAvatarState, PosAvatarState);

void SamlocManager::describe(Type<SamlocManager>& type) {
    type.field("matrixLayerStateUI", &SamlocManager::matrixLayerStateUI)
        .field("positions", &SamlocManager::positions)
        .field("layerBaoSamChance", &SamlocManager::layerBaoSamChance)
        .field("layerMyTurn", &SamlocManager::layerMyTurn)
        .field("layerSelfInTable", &SamlocManager::layerSelfInTable)
        .field("layerNotInTable", &SamlocManager::layerNotInTable)
        .field("anchorMidCard", &SamlocManager::anchorMidCard)
        .field("btnSkip", &SamlocManager::btnSkip)
        .field("lblResultTimer", &SamlocManager::lblResultTimer)
        .field("deskSpacing", &SamlocManager::deskSpacing)
        .field("deskScale", &SamlocManager::deskScale)
        .field("currentTurn", &SamlocManager::currentTurn)
        .required()
        .field("timeTurn", &SamlocManager::timeTurn)
        .required()
        .field("currentState", &SamlocManager::currentState)
        .required()
        .field("SelfPutCard", &SamlocManager::selfPutCard)
        .required()
        .field("CurrentCardOnDesk", &SamlocManager::currentCardOnDesk)
        .required()
        .field("_setInfoEvent", &SamlocManager::_setInfoEvent)
        .required()
        .field("someOneReady", &SamlocManager::someOneReady)
        .required()
        .field("someOneUnready", &SamlocManager::someOneUnready)
        .required()
        .field("someOneLeaveGame", &SamlocManager::someOneLeaveGame)
        .required()
        .field("someOneBaoSam", &SamlocManager::someOneBaoSam)
        .required()
        .field("someOneSkipSam", &SamlocManager::someOneSkipSam)
        .required()
        .field("someOneBao1La", &SamlocManager::someOneBao1La)
        .required()
        .field("_changeStateEvent", &SamlocManager::_changeStateEvent)
        .required()
        .field("_putCardEvent", &SamlocManager::_putCardEvent)
        .required()
        .field("_dealCardEvent", &SamlocManager::_dealCardEvent)
        .required()
        .field("_setResultInfo", &SamlocManager::_setResultInfo)
        .required()
        .field("_setPurchaseInGame", &SamlocManager::_setPurchaseInGame)
        .required()
        .field("_nextTurn", &SamlocManager::_nextTurn)
        .required()
        .field("initInfoListener", &SamlocManager::initInfoListener)
        .field("readyEvent", &SamlocManager::readyEvent)
        .field("unReadyEvent", &SamlocManager::unReadyEvent)
        .field("changeState", &SamlocManager::changeState)
        .field("putCardEvent", &SamlocManager::putCardEvent)
        .field("leaveTable", &SamlocManager::leaveTable)
        .field("resultEvent", &SamlocManager::resultEvent)
        .field("nextTurnlisten", &SamlocManager::nextTurnlisten)
        .field("dealCardListener", &SamlocManager::dealCardListener)
        .action("setInfo", &SamlocManager::setInfo)
        .action("readyUser", &SamlocManager::readyUser)
        .action("unReadyUser", &SamlocManager::unReadyUser)
        .action("changeStateGame", &SamlocManager::changeStateGame)
        .action("putCardMidEvent", &SamlocManager::putCardMidEvent)
        .action("removePlayer", &SamlocManager::removePlayerNamed)
        .action("setResult", &SamlocManager::setResult)
        .action("setNewTurn", &SamlocManager::setNewTurn)
        .action("setDealCardInfo", &SamlocManager::setDealCardInfo)
        .action("ready", &SamlocManager::ready)
        .action("UnReady", &SamlocManager::UnReady)
        .action("standUp", &SamlocManager::standUp)
        .action("skipTurn", &SamlocManager::skipTurn)
        .action("putCard", &SamlocManager::putCard)
        .action("callSam", &SamlocManager::callSam)
        .action("skipSam", &SamlocManager::skipSam)
        .action("quickChoose", &SamlocManager::quickChoose)
        .action("OnShowNotOpen", &SamlocManager::OnShowNotOpen);
}

SamlocManager::SamlocManager() {
    stateQueue = {{WAIT_START, DEAL_CARD},
                  {DEAL_CARD, BAO_SAM},
                  {BAO_SAM, START_GAME},
                  {START_GAME, END_GAME},
                  {END_GAME, WAIT_START}};
    GameMsgDefine = GameSamMsg::MSG_GAME_SAM;
}

// --- Life ---

std::vector<BaseMsgHandleEvent*> SamlocManager::TotalEvent() {
    return {&initInfoListener, &readyEvent,  &unReadyEvent,   &changeState,     &putCardEvent,
            &leaveTable,       &resultEvent, &nextTurnlisten, &dealCardListener};
}

void SamlocManager::initGame() {
    BaseGameCardManager::initGame();
    for (SamlocAvatar* place : seats())
        place->_getCardMethod = [this] { return obtainCard(); };
    if (auto record = info())
        record->currentTurn.clear();
}

std::vector<std::shared_ptr<SamlocUserInfo>> SamlocManager::players() const {
    auto record = info();
    return record ? record->_infoUsers : std::vector<std::shared_ptr<SamlocUserInfo>>{};
}

bool SamlocManager::conditionSortPos(const UserGameInfo& own) const {
    return own.isInGame || StateGame() == WAIT_START;
}

bool SamlocManager::matchRunning() const {
    const SamlocState state = StateGame();
    return state != WAIT_START && state != END_GAME;
}

void SamlocManager::update() {
    BaseGameCardManager::update();
    if (lblResultTimer) {
        const bool counting = StateGame() == END_GAME && resultSecondsLeft() > 0;
        lblResultTimer->node().setActive(counting);
        if (counting)
            lblResultTimer->setText("Ván mới sau " + std::to_string(std::int32_t(resultSecondsLeft()) + 1) + " giây");
    }
}

void SamlocManager::setPlayingCard(bool playing) {
    if (Preferences* store = &*services().preferences)
        store->setInt(playingCardKey, playing && info() ? info()->betMoney : 0);
}

// --- Messages ---

void SamlocManager::executeGameMsg(const KxMessage& message) {
    switch (message.msgType()) {
    case PUT_CARD_ACK:
    case SKIP_ACK: executeMoveAck(message); break;
    case START_GAME_NTF: executeStartGame(message); break;
    case PUT_CARD_NTF: executePutCard(message); break;
    case SKIP_NTF: executeSkipTurn(message); break;
    case END_GAME_NTF: executeEndGame(message); break;
    case NOTICE_SAM_NTF: executeNoticeSam(message); break;
    case END_NOTICE_SAM_STATE_NTF: executeEndNotice(message); break;
    default: break;
    }
}

void SamlocManager::executeMoveAck(const KxMessage& message) {
    if (errorCode(message) != 0)
        TopLayer::toast(cells::text(message.getAt(mACKBaseParam::ERRDES)), 3);
}

void SamlocManager::executeReady(const KxMessage& message) {
    BaseGameCardManager::executeReady(message);
    if (errorCode(message) == 0)
        setPlayingCard(cells::number(message.getAt(mReadyBaseACK::IS_READY)) == 1);
    updateWaitStateUI();
}

void SamlocManager::ExecutingInstance(const KxMessage& message) {
    resetVar();
    if (TopLayer* top = TopLayer::InstanceRaw().get())
        top->BoxDialog().onHideDialog(msgId(GameBaseMsg::JOIN_TABLE_REQ));
    const JoinSnapshot snap = JoinSnapshot::read(message);
    SamlocState state = isState(snap.state) ? SamlocState(snap.state) : WAIT_START;
    if (state == END_GAME)
        state = WAIT_START;
    if (state == DEAL_CARD) {
        // The cards are on their way: lay the hands out as dealt, ready for the sâm question that follows.
        logInfo("A snapshot in the deal; shown as dealt");
        state = BAO_SAM;
    }
    auto players = readPlayers(message);
    auto find = [&](const std::string& user) -> SamlocUserInfo* {
        for (const auto& player : players)
            if (player->UserName == user)
                return player.get();
        return nullptr;
    };
    if (const auto rows = cells::table(message.getAt(FieldTag::at(mJoinTableACK::LIST_PLAYER_CARD))))
        for (const auto& [row, cellsOfRow] : rows->table())
            if (SamlocUserInfo* player = find(cells::text(*rows, row, 0)))
                player->setListCards(hand(rows->getAt(row, 1)));
    if (const auto rows = cells::table(message.getAt(FieldTag::at(mJoinTableACK::LIST_PLAYER_STATUS))))
        for (const auto& [row, cellsOfRow] : rows->table())
            if (SamlocUserInfo* player = find(cells::text(*rows, row, 0)))
                player->setStatusList(numbers(rows->getAt(row, 1)));

    auto record = std::make_shared<SamlocGameInfo>();
    snap.applyTo(*record);
    record->nameGame = "SÂM LỐC";
    record->setStateGame(state);
    record->actid = std::int32_t(number(message, mJoinTableACK::TAG_NEXT_ACT_ID));
    record->currentTurn = text(message, mJoinTableACK::CURRENT_TURN);
    record->timeTurn = float(snap.timeLeft);
    record->timeSetting = snap.timeLeft;
    record->_infoUsers = std::move(players);
    currentTurn->setValue(record->currentTurn);
    _setInfoEvent->raise(record);
    if (state == START_GAME)
        _nextTurn->raise(TurnInfo{record->currentTurn, record->timeTurn});
    if (const auto desk = cells::vector(message.getAt(FieldTag::at(mJoinTableACK::LIST_CARD_ON_TABLE)))) {
        currentCardOnDesk->setValue(PutCardEvent{"", hand(desk)});
        const Vec3 origin = anchorMidCard ? anchorMidCard->position() : Vec3(0);
        setCardMid(currentCardOnDesk->ListCard(), true, {origin});
    }
    if (_lbTimeSetting)
        _lbTimeSetting->node().setActive(false);
}

void SamlocManager::setInfo(std::shared_ptr<SamlocGameInfo> record) {
    BaseGameCardManager::setInfo(record);
    if (!record)
        return;
    showCaption();
    currentState->setValue(std::int32_t(record->StateGame()));
    timeTurn->setValue(record->timeTurn);
    currentTurn->setValue(record->currentTurn);
    setCardMid({}, true, {});
    for (SamlocAvatar* place : seats())
        place->setState(record->StateGame(), true);
    const SamlocState state = record->StateGame();
    setState(state == BAO_SAM || state == START_GAME ? DEAL_CARD : state, true, false);
    updateUI();
}

void SamlocManager::executeStartGame(const KxMessage& message) {
    auto record = info();
    if (!record)
        return;
    if (record->isTournament && record->_infoTourament) {
        record->_infoTourament->currentTouramentMatch =
            std::int32_t(number(message, mStartGameNTF::TAG_TOURNAMENT_CURRENT_ROUND));
        const TouramentInfo& tour = *record->_infoTourament;
        NmEventManager::TriggerEvent(
            InfoGiaiDau(tour.timeDelay, tour.currentTouramentMatch, tour.maxTouramentMatch).playing(true));
    }
    if (TopLayer* top = TopLayer::InstanceRaw().get())
        top->BoxDialog().OnHideBoxDialog();
    record->timeTurn = float(number(message, mStartGameNTF::TIME_PLAY));
    timeTurn->setValue(record->timeTurn);
    if (SamlocAvatar* own = ownSeat()) {
        if (const auto codes = cells::vector(message.getAt(FieldTag::at(mStartGameNTF::LIST_CARD))))
            if (auto player = own->info())
                _dealCardEvent->raise({PutCardEvent{player->UserName, hand(codes)}});
        OnHideAllBox();
        setPlayingCard(true);
    }
    raiseChange(DEAL_CARD);
}

void SamlocManager::setDealCardInfo(const std::vector<PutCardEvent>& deals) {
    for (const PutCardEvent& deal : deals)
        if (SamlocAvatar* place = seatOf(deal.name))
            if (auto player = place->info())
                player->setListCards(deal.listCard);
}

void SamlocManager::executePutCard(const KxMessage& message) {
    auto record = info();
    if (!record)
        return;
    if (const auto rows = cells::table(message.getAt(FieldTag::at(mPutCardNTF::LIST_PURCHASE)));
        rows && !rows->table().empty()) {
        std::vector<ResultInfo> payments;
        for (const auto& [row, cellsOfRow] : rows->table())
            payments.push_back(ResultInfo{
                cells::text(*rows, row, 0), cells::number(*rows, row, 1), cells::number(*rows, row, 2), true, {}, {}});
        _setPurchaseInGame->raise(payments);
    }
    record->actid = std::int32_t(number(message, mPutCardNTF::NEXT_ACT_ID));
    const std::string who = text(message, mPutCardNTF::USERNAME);
    const auto cards = CardInfo::fromCodes(message.getAt(FieldTag::at(mPutCardNTF::LIST_CARD_SET)));
    if (number(message, mPutCardNTF::ONE_CARD_LEFT) == 1)
        someOneBao1La->raise(who);
    _putCardEvent->raise(PutCardEvent{who, cards});
    _nextTurn->raise(
        TurnInfo{text(message, mPutCardNTF::NEXT_USERNAME), float(number(message, mPutCardNTF::TIME_PLAY))});
}

void SamlocManager::executeSkipTurn(const KxMessage& message) {
    auto record = info();
    if (!record)
        return;
    record->actid = std::int32_t(number(message, mSkipNTF::NEXT_ACT_ID));
    if (SamlocAvatar* skipper = seatOf(text(message, mSkipNTF::USERNAME)))
        skipper->setSkipTurn(true);
    if (number(message, mSkipNTF::IS_NEW_TURN) == 1) {
        currentCardOnDesk->clear();
        setCardMid({}, true, {});
        for (SamlocAvatar* place : seats())
            if (place->SkipTurn())
                place->setSkipTurn(false);
    }
    _nextTurn->raise(TurnInfo{text(message, mSkipNTF::NEXT_USERNAME), float(number(message, mSkipNTF::TIME_PLAY))});
}

void SamlocManager::executeNoticeSam(const KxMessage& message) {
    answerSam(text(message, mNoticeSamNTF::USERNAME), number(message, mNoticeSamNTF::IS_NOTICE_SAM) == 1);
}

void SamlocManager::answerSam(const std::string& userName, bool declared) {
    (declared ? someOneBaoSam : someOneSkipSam)->raise(userName);
    // After the seats have recorded the answer: the question stays only while the own player has not answered.
    updateUIBaoSam();
}

void SamlocManager::executeEndNotice(const KxMessage& message) {
    auto record = info();
    if (!record)
        return;
    const TurnInfo turn{text(message, mEndNoticeSamNTF::TAG_NEXT_USERNAME),
                        float(number(message, mEndNoticeSamNTF::TIME_PLAY))};
    record->currentTurn = turn.CurrentTurn;
    record->actid = std::int32_t(number(message, mEndNoticeSamNTF::TAG_NEXT_ACT_ID));
    record->timeTurn = turn.timeCount;
    // Before the state: a seat that declared sâm keeps its declaration only when the first turn is its own.
    timeTurn->setValue(turn.timeCount);
    currentTurn->setValue(turn.CurrentTurn);
    raiseChange(START_GAME);
    _nextTurn->raise(turn);
}

EndOfMatch SamlocManager::readEndGame(const KxMessage& message) {
    EndOfMatch end;
    end.seconds = float(std::max<std::int64_t>(number(message, mEndGameNTF::TIME_PURCHASE), 0));
    end.bingo = number(message, mEndGameNTF::RESULT_TYPE) == 1;
    if (const auto hands = cells::table(message.getAt(FieldTag::at(mEndGameNTF::LIST_PLAYER_CARDS))))
        for (const auto& [row, cellsOfRow] : hands->table()) {
            ResultInfo result;
            result.username = cells::text(*hands, row, 0);
            result.listCard = CardInfo::fromCodes(hands->getAt(row, 1));
            end.rows.push_back(std::move(result));
        }
    auto rowOf = [&](const std::string& user) -> ResultInfo* {
        for (ResultInfo& row : end.rows)
            if (row.username == user)
                return &row;
        return nullptr;
    };
    if (const auto pays = cells::table(message.getAt(FieldTag::at(mEndGameNTF::LIST_PURCHASE))))
        for (const auto& [row, cellsOfRow] : pays->table())
            if (ResultInfo* result = rowOf(cells::text(*pays, row, 0))) {
                result->money = cells::number(*pays, row, 1);
                result->currentMoney = cells::number(*pays, row, 2);
                result->paid = true;
            }
    if (const auto folds = cells::table(message.getAt(FieldTag::at(mEndGameNTF::LIST_PLAYER_FOLD))))
        for (const auto& [row, cellsOfRow] : folds->table())
            if (ResultInfo* result = rowOf(cells::text(*folds, row, 0)))
                for (const std::int32_t fold : numbers(folds->getAt(row, 1)))
                    result->folds.push_back(fold);
    return end;
}

void SamlocManager::executeEndGame(const KxMessage& message) {
    if (info())
        applyEndGame(readEndGame(message));
}

void SamlocManager::applyEndGame(EndOfMatch end) {
    auto record = info();
    if (!record)
        return;
    setPlayingCard(false);
    record->isBingoResult = end.bingo;
    // A result of the kind that may come during the deal waits for it; once the deal is over it is shown at once.
    if (!endgameMsg && end.bingo && record->StateGame() == DEAL_CARD) {
        endgameMsg = std::make_unique<EndOfMatch>(std::move(end));
        return;
    }
    if (record->StateGame() == BAO_SAM) {
        // The sâm question is cut short: the match is over before play began.
        setState(START_GAME, true, true);
    }
    if (record->isTournament && record->_infoTourament) {
        const TouramentInfo& tour = *record->_infoTourament;
        NmEventManager::TriggerEvent(
            InfoGiaiDau(tour.timeLeft, tour.currentTouramentMatch, tour.maxTouramentMatch).playing(false));
    }
    record->currentTurn.clear();
    currentTurn->current.clear();
    for (ResultInfo& row : end.rows) {
        SamlocAvatar* place = seatOf(row.username);
        if (!place) {
            row.listCard.clear();
            continue;
        }
        if (auto player = place->info())
            player->setListCards({});
    }
    _setResultInfo->raise(end.rows);
    raiseChange(END_GAME);
    startResultCountdown(end.seconds);
}

void SamlocManager::onResultCountdownEnd() {
    if (StateGame() == END_GAME)
        raiseChange(WAIT_START);
}

void SamlocManager::setResult(const std::vector<ResultInfo>& results) {
    for (const ResultInfo& row : results)
        if (SamlocAvatar* place = seatOf(row.username))
            place->updateStateResult(row);
}

void SamlocManager::setNewTurn(const TurnInfo& turn) {
    if (auto record = info()) {
        record->timeTurn = turn.timeCount;
        record->currentTurn = turn.CurrentTurn;
    }
    timeTurn->setValue(turn.timeCount);
    currentTurn->setValue(turn.CurrentTurn);
    updateTurn();
}

// --- States ---

void SamlocManager::changeStateGame(SamlocState state) {
    setState(state, false, true);
    updateUI();
}

void SamlocManager::raiseChange(SamlocState state) {
    _changeStateEvent->raise(std::int32_t(state));
}

void SamlocManager::raiseState(SamlocState state, SamlocState previous, bool immediately) {
    currentState->setValue(std::int32_t(state));
    NmEventManager::TriggerEvent(SamlocChangeState{state, previous, immediately});
}

void SamlocManager::setState(SamlocState state, bool immediately, bool changeMainState) {
    auto record = info();
    if (!record)
        return;
    if (changeMainState) {
        if (!acceptState(std::int32_t(state), immediately))
            return;
        const SamlocState previous = record->StateGame();
        record->setStateGame(state);
        if (previous != state)
            raiseState(state, previous, immediately);
    }
    if (state == WAIT_START) {
        setPlayingCard(false);
        if (!immediately)
            executeAllPlayers(record->players());
        restartGame();
    } else if (state == DEAL_CARD) {
        setPlayingCard(ownSeat() != nullptr);
        if (!immediately)
            for (SamlocAvatar* place : seats())
                if (place->info()) {
                    place->setIsInGame(true);
                    // Ready was for this match; the next one asks again.
                    place->setIsReady(false);
                }
        dealCardStart(immediately);
    }
    resortPosAva(immediately);
}

void SamlocManager::dealComplete(bool immediately) {
    auto record = info();
    if (!record)
        return;
    if (immediately) {
        setState(record->StateGame(), true, false);
    } else if (record->StateGame() != DEAL_CARD) {
        // Only the deal of this match leads to the sâm question; a second report changes nothing.
        return;
    } else if (endgameMsg) {
        std::unique_ptr<EndOfMatch> held = std::move(endgameMsg);
        setState(BAO_SAM, true, true);
        setState(START_GAME, true, true);
        applyEndGame(std::move(*held));
    } else {
        setState(BAO_SAM, false, true);
    }
    updateUI();
}

void SamlocManager::restartGame() {
    BaseGameCardManager::restartGame();
    endgameMsg.reset();
    if (auto record = info())
        record->isBingoResult = false;
    resetVar();
}

void SamlocManager::resetVar() {
    if (auto record = info())
        record->currentTurn.clear();
    currentTurn->current.clear();
    currentCardOnDesk->clear();
    selfPutCard->clear();
    _cardMid.clear();
    currentCountDown = timerCountDown;
}

// --- Players ---

void SamlocManager::addMorePlayer(std::shared_ptr<UserGameInfo> player) {
    if (!player)
        return;
    player->isReady = false;
    const std::string user = player->UserName;
    BaseGameCardManager::addMorePlayer(std::move(player));
    updateUI();
    if (SamlocAvatar* place = seatOf(user))
        place->setState(StateGame(), true);
}

void SamlocManager::playerLeft(const std::string& userName) {
    someOneLeaveGame->raise(userName);
}

void SamlocManager::playerReady(const std::string& userName, bool ready) {
    (ready ? someOneReady : someOneUnready)->raise(userName);
}

void SamlocManager::readyUser(const std::string& userName) {
    BaseGameCardManager::playerReady(userName, true);
    if (SamlocAvatar* place = seatOf(userName); place && place == ownSeat())
        updateWaitStateUI();
}

void SamlocManager::unReadyUser(const std::string& userName) {
    BaseGameCardManager::playerReady(userName, false);
    if (SamlocAvatar* place = seatOf(userName); place && place == ownSeat()) {
        currentCountDown = timerCountDown;
        updateWaitStateUI();
    }
}

void SamlocManager::removePlayer(std::string_view userName) {
    BaseGameCardManager::removePlayer(userName);
    if (StateGame() == WAIT_START && info())
        executeAllPlayers(info()->players());
    updateWaitStateUI();
}

// --- The desk ---

SamlocCard* SamlocManager::findCard(const CardInfo& card, bool& exists) {
    exists = false;
    if (SamlocAvatar* own = ownSeat())
        for (SamlocCard* view : own->cardItems())
            if (view->info().numberCard == card.numberCard && view->info().typeCard == card.typeCard) {
                own->detachCard(card);
                view->unChoose();
                exists = true;
                return view;
            }
    return obtainCard();
}

void SamlocManager::setCardMid(std::vector<CardInfo> cards, bool immediately, const std::vector<Vec3>& from) {
    std::stable_sort(cards.begin(), cards.end(),
                     [](const CardInfo& a, const CardInfo& b) { return samloc::sortNumber(a, b) < 0; });
    if (cards.size() >= 2 && cards[0].numberCard == 1 && cards[1].numberCard != 2 &&
        cards[0].numberCard != cards[1].numberCard)
        std::stable_sort(cards.begin(), cards.end(),
                         [](const CardInfo& a, const CardInfo& b) { return samloc::qkaCompare(a, b) < 0; });
    for (const Ref<SamlocCard>& old : _cardMid)
        if (old)
            old->node().setActive(false);
    _cardMid.clear();
    for (std::size_t i = 0; i < cards.size(); ++i) {
        bool exists = false;
        SamlocCard* card = findCard(cards[i], exists);
        if (!card)
            break;
        if (Button* button = card->button())
            button->setIsEnabled(false);
        card->setInfo(cards[i]);
        card->node().setActive(true);
        RootMotionController::stopAllAction(&card->node());
        if (auto* widget = card->node().get<Widget>())
            widget->setAlpha(1);
        if (!exists && !from.empty())
            card->node().setPosition(i < from.size() ? from[i] : from.back());
        card->upCard();
        if (immediately) {
            card->node().setLocalScale(deskScale);
        } else {
            card->node().setLocalScale(0.0f);
            if (exists)
                card->node().setLocalScale(1.0f);
            RootMotionController::runAction(&card->node(), {NimoScale::to(Vec3(deskScale), 0.3f, true)});
        }
        _cardMid.emplace_back(card);
    }
    resortCardMid(immediately);
    if (btnSkip)
        btnSkip->setIsEnabled(!currentCardOnDesk->ListCard().empty());
}

void SamlocManager::resortCardMid(bool immediately) {
    const auto n = float(_cardMid.size());
    for (std::size_t i = 0; i < _cardMid.size(); ++i) {
        SamlocCard* card = _cardMid[i].get();
        if (!card)
            continue;
        card->setDepth(std::int32_t(i) + 1);
        const Vec3 local(deskSpacing * (float(i) - (n - 1) / 2), 0, 0);
        const Vec3 target = anchorMidCard ? anchorMidCard->transformPoint(local) : local;
        if (immediately) {
            card->node().setPosition(target);
            continue;
        }
        RootMotionController::stopAction(&card->node(), std::string("sort_mid"));
        auto move = NimoMove::to(target, 0.4f, true);
        move->setLocal(false);
        move->setEase(EaseCustomType::easeOutExpo);
        move->setName("sort_mid");
        RootMotionController::runAction(&card->node(), {move});
    }
}

void SamlocManager::putCardMidEvent(const PutCardEvent& event) {
    SamlocAvatar* place = seatOf(event.name);
    if (!place)
        return;
    currentCardOnDesk->setValue(event);
    const bool own = place->isMainPlayer();
    const Vec3 from = place->_anchorDeal ? place->_anchorDeal->position() : place->node().position();
    setCardMid(event.listCard, false, {from});
    if (own)
        place->resortCard(false);
    else
        place->dropHidden(event.listCard.size());
}

// --- Layers ---

void SamlocManager::updateUI() {
    updateWaitStateUI();
    updateUIBaoSam();
    updateTurn();
    updateState();
}

void SamlocManager::updateState() {
    const std::int32_t state = std::int32_t(StateGame());
    for (const LayerStateMatrix& entry : matrixLayerStateUI)
        if (entry.state == state) {
            for (const Ref<Node>& each : entry.layerDisable)
                setShown(each, false);
            for (const Ref<Node>& each : entry.layerEnable)
                setShown(each, true);
            break;
        }
}

void SamlocManager::updateWaitStateUI() {
    const SamlocAvatar* own = ownSeat();
    const bool many = CounterPlayerInTable() > 1;
    setShown(btnReady, own && many && !own->IsReady());
    setShown(btnUnReady, own && many && own->IsReady());
    setShown(layerSelfInTable, own != nullptr);
    setShown(layerNotInTable, own == nullptr);
    if (btnReady && btnReady->parent())
        btnReady->parent()->sendMessage("Reposition");
}

void SamlocManager::showReadyButtons(bool ready, bool shown) {
    const bool many = CounterPlayerInTable() > 1;
    setShown(btnReady, shown && many && !ready);
    setShown(btnUnReady, shown && many && ready);
}

void SamlocManager::updateUIBaoSam() {
    const SamlocAvatar* own = ownSeat();
    const auto player = own ? own->info() : nullptr;
    setShown(layerBaoSamChance, player && player->stateSam == StateSam::NORMAL && own->IsInGame());
}

void SamlocManager::updateTurn() {
    const auto record = info();
    setShown(layerMyTurn, record && !record->currentTurn.empty() && record->currentTurn == SelfUsername());
    if (btnSkip)
        btnSkip->setIsEnabled(!currentCardOnDesk->ListCard().empty());
}

void SamlocManager::resortPosAva(bool immediately) {
    const std::int32_t state = std::int32_t(StateGame());
    for (const PosAvatarState& entry : positions) {
        if (entry.state != state)
            continue;
        const auto places = seats();
        for (std::size_t i = 0; i < places.size(); ++i) {
            const auto& list = places[i]->isFilled() ? entry.fillpositions : entry.emptypositions;
            if (i < list.size() && list[i])
                places[i]->moveAvaToObject(*list[i], immediately);
        }
        break;
    }
}

// --- The own player's actions ---

void SamlocManager::OnShowNotOpen() {
    showNotOpen();
}

// In debug mode each move plays locally through the table's events and nothing is sent.

void SamlocManager::ready() {
    if (debugging())
        someOneReady->raise(SelfUsername());
    else if (CounterPlayerInTable() > 1)
        progressReady(true);
}

void SamlocManager::UnReady() {
    if (debugging())
        someOneUnready->raise(SelfUsername());
    else if (CounterPlayerInTable() > 1)
        progressReady(false);
}

void SamlocManager::autoReady() {
    if (debugging())
        someOneReady->raise(SelfUsername());
    else
        BaseGameCardManager::autoReady();
}

void SamlocManager::standUp() {
    if (debugging()) {
        setShown(layerSelfInTable, false);
        someOneLeaveGame->raise(SelfUsername());
        return;
    }
    // The seat empties when the server says the player left it; a refusal leaves everything as it was.
    progressStandUp();
}

void SamlocManager::skipTurn() {
    auto record = info();
    if (!record)
        return;
    if (!debugging()) {
        ConnectManager::Instance().sendMess(skipRequest(record->actid));
        return;
    }
    std::vector<std::string> others;
    for (const auto& player : record->_infoUsers)
        if (player && player->UserName != SelfUsername())
            others.push_back(player->UserName);
    if (!others.empty())
        _nextTurn->raise(TurnInfo{others[std::size_t(services().random.intIn(0, int(others.size())))], 10});
}

void SamlocManager::putCard() {
    if (debugging())
        _putCardEvent->raise(PutCardEvent{SelfUsername(), selfPutCard->ListCard()});
    else if (auto record = info())
        ConnectManager::Instance().sendMess(putCardRequest(record->actid, selfPutCard->ListCard()));
}

void SamlocManager::callSam() {
    if (debugging())
        answerSam(SelfUsername(), true);
    else
        ConnectManager::Instance().sendMess(noticeSamRequest(true));
}

void SamlocManager::skipSam() {
    if (debugging())
        answerSam(SelfUsername(), false);
    else
        ConnectManager::Instance().sendMess(noticeSamRequest(false));
}

void SamlocManager::quickChoose() {
    SamlocAvatar* own = ownSeat();
    if (!own)
        return;
    own->unchooseAll();
    std::vector<CardInfo> hand;
    for (SamlocCard* card : own->cardItems())
        hand.push_back(card->info());
    std::vector<CardInfo> desk = currentCardOnDesk->ListCard();
    const std::vector<SamlocAvatar*> places = seats();
    const bool oneLeft = std::any_of(places.begin(), places.end(), [](SamlocAvatar* place) {
        const auto player = place->info();
        return player && place->IsInGame() && player->left1Card;
    });
    std::vector<CardInfo> deskCopy = desk;
    const samloc::CardSetInfo kind = samloc::analyzeCardSet(deskCopy);
    const std::vector<CardInfo> suggestion = samloc::getCardPlay(hand, oneLeft, kind, desk, false);
    if (suggestion.empty())
        TopLayer::toast("Không tìm được bộ bài phù hợp!", 3);
    own->quickChoose(suggestion);
}

ORVEX_TYPE(SamlocManager, CardTableCore);

} // namespace orvex
