// The game server's messages to a Sâm lốc table: kept apart from the rest of the manager, so that each part
// compiles in a few seconds.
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
#include "framework/util/Texts.h"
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

// Zero means the request was accepted; any other code is a refusal.
std::int64_t errorCode(const KxMessage& message) {
    return cells::number(message.getAt(mACKBaseParam::ERRCODE));
}
std::string text(const KxMessage& message, std::uint8_t field) {
    return cells::text(message.getAt(FieldTag::at(field)));
}
std::int64_t number(const KxMessage& message, std::uint8_t field) {
    return cells::number(message.getAt(FieldTag::at(field)));
}
// The vector is built from a pair of iterators, so each 64-bit value is narrowed to 32 bits
// without a check; the codes read through here have to fit.
std::vector<std::int32_t> numbers(const KxValue& value) {
    const std::vector<std::int64_t> all = cells::numbers(value);
    return {all.begin(), all.end()};
}
// Guards the cast of a number from the server to `SamlocState`. Both ends are included, so it
// relies on WAIT_START being the lowest state and DEAL_CARD the highest.
bool isState(std::int64_t value) {
    return value >= WAIT_START && value <= DEAL_CARD;
}

/// No hand holds more than this; the rest of a longer one from the server is dropped.
constexpr std::size_t handLimit = 13;

// Reads a hand in the server's order and keeps its front: of 15 codes the first 13 stay and the
// last 2 are dropped, with a line in the log.
std::vector<CardInfo> hand(const KxValue& codes) {
    std::vector<CardInfo> cards = CardInfo::fromCodes(codes, true);
    if (cards.size() > handLimit) {
        logInfo("A hand of {} cards; the first {} are kept", cards.size(), handLimit);
        cards.resize(handLimit);
    }
    return cards;
}

} // namespace

// --- Messages ---

void SamlocManager::executeGameMsg(const KxMessage& message) {
    // Acknowledgements only tell whether the own request was accepted; the table itself moves on
    // with the notices (NTF), which name the player who acted. Types not listed are ignored.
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

// Success needs no step here, since the move is shown when its notice arrives. A refusal shows the
// server's own text.
void SamlocManager::executeMoveAck(const KxMessage& message) {
    if (errorCode(message) != 0)
        TopLayer::toast(cells::text(message.getAt(mACKBaseParam::ERRDES)), 3);
}

// The base class handles the answer first. The playing mark changes only on success, so a refused
// request leaves it as it was, while the waiting layers are refreshed in both cases.
void SamlocManager::executeReady(const KxMessage& message) {
    BaseGameCardManager::executeReady(message);
    if (errorCode(message) == 0)
        setPlayingCard(cells::number(message.getAt(mReadyBaseACK::IS_READY)) == 1);
    updateWaitStateUI();
}

// Rebuilds the whole table from a join snapshot: old state is reset, the players get their cards
// and statuses, the finished record is raised as one event, and the turn and the desk follow
// because they build on what that event sets up.
void SamlocManager::ExecutingInstance(const KxMessage& message) {
    resetVar();
    if (TopLayer* top = TopLayer::InstanceRaw().get())
        top->BoxDialog().onHideDialog(msgId(GameBaseMsg::JOIN_TABLE_REQ));
    const JoinSnapshot snap = JoinSnapshot::read(message);
    // A number outside the known states is shown as waiting rather than cast.
    SamlocState state = isState(snap.state) ? SamlocState(snap.state) : WAIT_START;
    // No result rows are read from a snapshot, so a match that has just ended is shown as a table
    // waiting for the next one.
    if (state == END_GAME)
        state = WAIT_START;
    if (state == DEAL_CARD) {
        // The cards are on their way: lay the hands out as dealt, ready for the sâm question that follows.
        logInfo("A snapshot in the deal; shown as dealt");
        state = BAO_SAM;
    }
    auto players = readPlayers(message);
    // Returns a plain pointer into `players`, or null for an unknown name. It looks at the local
    // list by reference, so it must not be called once that list has been moved into the record.
    auto find = [&](const std::string& user) -> SamlocUserInfo* {
        for (const auto& player : players)
            if (player->UserName == user)
                return player.get();
        return nullptr;
    };
    // Column 0 is the user name and column 1 the card codes. Rows of users who are not among the
    // players are skipped.
    if (const auto rows = cells::table(message.getAt(FieldTag::at(mJoinTableACK::LIST_PLAYER_CARD))))
        for (const auto& [row, cellsOfRow] : rows->table())
            if (SamlocUserInfo* player = find(cells::text(*rows, row, 0)))
                player->setListCards(hand(rows->getAt(row, 1)));
    if (const auto rows = cells::table(message.getAt(FieldTag::at(mJoinTableACK::LIST_PLAYER_STATUS))))
        for (const auto& [row, cellsOfRow] : rows->table())
            if (SamlocUserInfo* player = find(cells::text(*rows, row, 0)))
                player->setStatusList(numbers(rows->getAt(row, 1)));

    // The record is filled completely before it is raised, because the handlers of the event read
    // state, turn and players from it at once.
    auto record = std::make_shared<SamlocGameInfo>();
    snap.applyTo(*record);
    record->nameGame = uiText("samloc/name");
    record->setStateGame(state);
    record->actid = std::int32_t(number(message, mJoinTableACK::TAG_NEXT_ACT_ID));
    record->currentTurn = text(message, mJoinTableACK::CURRENT_TURN);
    record->timeTurn = float(snap.timeLeft);
    record->timeSetting = snap.timeLeft;
    record->_infoUsers = std::move(players);
    currentTurn->setValue(record->currentTurn);
    _setInfoEvent->raise(record);
    // A turn runs only during play; in the other states the name and time in the record are
    // enough.
    if (state == START_GAME)
        _nextTurn->raise(TurnInfo{record->currentTurn, record->timeTurn});
    // Has to come after the record was raised: `setInfo` empties the desk, so cards laid earlier
    // would be lost. The single origin serves as the start of all the views.
    if (const auto desk = cells::vector(message.getAt(FieldTag::at(mJoinTableACK::LIST_CARD_ON_TABLE)))) {
        currentCardOnDesk->setValue(PutCardEvent{"", hand(desk)});
        const Vec3 origin = anchorMidCard ? anchorMidCard->position() : Vec3(0);
        setCardMid(currentCardOnDesk->ListCard(), true, {origin});
    }
    if (_lbTimeSetting)
        _lbTimeSetting->node().setActive(false);
}

// The base class gets the record first, even a null one; the rest of the work needs a record and
// stops without it.
void SamlocManager::setInfo(std::shared_ptr<SamlocGameInfo> record) {
    BaseGameCardManager::setInfo(record);
    if (!record)
        return;
    showCaption();
    currentState->setValue(std::int32_t(record->StateGame()));
    // Time before player, as in `setNewTurn`: a change of player starts the seat's ring, which has
    // to find the new time already there.
    timeTurn->setValue(record->timeTurn);
    currentTurn->setValue(record->currentTurn);
    setCardMid({}, true, {});
    for (SamlocAvatar* place : seats())
        place->setState(record->StateGame(), true);
    const SamlocState state = record->StateGame();
    // The seats have just received the real state, while the table is put in the dealt layout for
    // the sâm question and for play. A snapshot taken in DEAL_CARD, for example, arrives here as
    // BAO_SAM: the seats get BAO_SAM and `setState` gets DEAL_CARD, at once and without changing
    // the main state.
    setState(state == BAO_SAM || state == START_GAME ? DEAL_CARD : state, true, false);
    updateUI();
}

// Prepares time, match number and own hand, and asks for the DEAL_CARD state last, so that the
// deal finds them in place.
void SamlocManager::executeStartGame(const KxMessage& message) {
    auto record = info();
    if (!record)
        return;
    record->startTournamentMatch(std::int32_t(number(message, mStartGameNTF::TAG_TOURNAMENT_CURRENT_ROUND)));
    if (TopLayer* top = TopLayer::InstanceRaw().get())
        top->BoxDialog().OnHideBoxDialog();
    record->timeTurn = float(number(message, mStartGameNTF::TIME_PLAY));
    timeTurn->setValue(record->timeTurn);
    // Each match has its number, which the table's caption shows from its start.
    if (const std::int64_t match = number(message, mStartGameNTF::TAG_MATCH_ID); match > 0) {
        // A number of zero or less skips this, so the former id and caption stay.
        record->matchID = std::to_string(match);
        showCaption();
    }
    // Someone who only watches has no own seat and gets no hand, but still sees the deal through
    // the state change below.
    if (SamlocAvatar* own = ownSeat()) {
        if (const auto codes = cells::vector(message.getAt(FieldTag::at(mStartGameNTF::LIST_CARD))))
            if (auto player = own->info())
                _dealCardEvent->raise({PutCardEvent{player->UserName, hand(codes)}});
        OnHideAllBox();
        setPlayingCard(true);
    }
    raiseChange(DEAL_CARD);
}

// Each hand replaces the one before, so with the same name twice the later entry counts. Names
// without a seat, and seats without a player, are skipped.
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
        // These rows carry payments made during play, so `paid` is set and the cards and folds
        // stay empty. The event is not raised for an empty list.
        std::vector<ResultInfo> payments;
        for (const auto& [row, cellsOfRow] : rows->table())
            payments.push_back(ResultInfo{
                cells::text(*rows, row, 0), cells::number(*rows, row, 1), cells::number(*rows, row, 2), true, {}, {}});
        _setPurchaseInGame->raise(payments);
    }
    // Stored before the put and turn events, so that a handler they run finds the id of the next
    // action in the record.
    record->actid = std::int32_t(number(message, mPutCardNTF::NEXT_ACT_ID));
    const std::string who = text(message, mPutCardNTF::USERNAME);
    const auto cards = CardInfo::fromCodes(message.getAt(FieldTag::at(mPutCardNTF::LIST_CARD_SET)));
    if (number(message, mPutCardNTF::ONE_CARD_LEFT) == 1)
        someOneBao1La->raise(who);
    // The move is announced before the turn passes on, so that the next player's turn begins with
    // this set already put.
    _putCardEvent->raise(PutCardEvent{who, cards});
    _nextTurn->raise(
        TurnInfo{text(message, mPutCardNTF::NEXT_USERNAME), float(number(message, mPutCardNTF::TIME_PLAY))});
}

void SamlocManager::executeSkipTurn(const KxMessage& message) {
    auto record = info();
    if (!record)
        return;
    record->actid = std::int32_t(number(message, mSkipNTF::NEXT_ACT_ID));
    // The skipper is marked before the new-turn check, which then clears its mark too. Say B has
    // skipped and C's skip opens a new turn: C is marked, the desk is emptied, then B and C are
    // both cleared. In the reverse order C would carry its mark into the new turn.
    if (SamlocAvatar* skipper = seatOf(text(message, mSkipNTF::USERNAME)))
        skipper->setSkipTurn(true);
    if (number(message, mSkipNTF::IS_NEW_TURN) == 1) {
        // The shared value and the card views are separate, so both are emptied; otherwise the
        // next lead would be measured against a set no longer shown.
        currentCardOnDesk->clear();
        setCardMid({}, true, {});
        for (SamlocAvatar* place : seats())
            if (place->SkipTurn())
                place->setSkipTurn(false);
    }
    _nextTurn->raise(TurnInfo{text(message, mSkipNTF::NEXT_USERNAME), float(number(message, mSkipNTF::TIME_PLAY))});
}

void SamlocManager::executeNoticeSam(const KxMessage& message) {
    // Only 1 counts as a declaration; any other number is taken as a refusal.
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
    // Raised after the change to START_GAME, so that the first turn starts in a table already in
    // play.
    _nextTurn->raise(turn);
}

// Only reads the message and touches nothing on the table, which lets the result be kept and
// applied later. The table of hands creates the rows; payments and folds just fill rows that
// exist. With hands for A and B and payments for A and C, A's row is filled, B's stays unpaid and
// C's payment is dropped.
EndOfMatch SamlocManager::readEndGame(const KxMessage& message) {
    EndOfMatch end;
    // A negative time becomes 0, so the countdown never starts below zero.
    end.seconds = float(std::max<std::int64_t>(number(message, mEndGameNTF::TIME_PURCHASE), 0));
    end.bingo = number(message, mEndGameNTF::RESULT_TYPE) == 1;
    if (const auto hands = cells::table(message.getAt(FieldTag::at(mEndGameNTF::LIST_PLAYER_CARDS))))
        for (const auto& [row, cellsOfRow] : hands->table()) {
            ResultInfo result;
            result.username = cells::text(*hands, row, 0);
            result.listCard = CardInfo::fromCodes(hands->getAt(row, 1));
            end.rows.push_back(std::move(result));
        }
    // The pointer stays valid only while `end.rows` does not grow, so no row may be added after
    // the hands have been read.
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
                // Tells a payment of 0 apart from a player for whom no payment was sent.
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

// Shows a result or holds it back. The playing mark and the bingo flag are set in both cases,
// ahead of the early return; the turn, the hands and the state stay untouched while the result
// waits.
void SamlocManager::applyEndGame(EndOfMatch end) {
    auto record = info();
    if (!record)
        return;
    setPlayingCard(false);
    record->isBingoResult = end.bingo;
    // A result of the kind that may come during the deal waits for it; once the deal is over it is shown at once.
    if (!endgameMsg && end.bingo && record->StateGame() == DEAL_CARD) {
        // Only one result is held: with one already waiting, the test above fails and the end goes
        // on to be shown.
        endgameMsg = std::make_unique<EndOfMatch>(std::move(end));
        return;
    }
    // A change that skips a state of the ring would join the table again, so START_GAME is passed
    // through before END_GAME is asked for.
    if (record->StateGame() == BAO_SAM) {
        // The sâm question is cut short: the match is over before play began.
        setState(START_GAME, true, true);
    }
    if (record->isTournament && record->_infoTourament) {
        const TouramentInfo& tour = *record->_infoTourament;
        NmEventManager::TriggerEvent(
            InfoGiaiDau(tour.timeLeft, tour.currentTouramentMatch, tour.maxTouramentMatch).playing(false));
    }
    // The match has no turn any more, so the record and the shared variable are both emptied
    // before the result is raised.
    record->currentTurn.clear();
    currentTurn->current.clear();
    // Taken by reference because the rows are changed before they are raised. A row without a seat
    // stays in the list but loses its cards; for a seated player the row keeps the cards to show,
    // while the hand in the player's record is emptied.
    for (ResultInfo& row : end.rows) {
        SamlocAvatar* place = seatOf(row.username);
        if (!place) {
            row.listCard.clear();
            continue;
        }
        if (auto player = place->info())
            player->setListCards({});
    }
    // The rows go out before the state, so that END_GAME begins with the results known, and the
    // countdown for leaving the result starts last.
    _setResultInfo->raise(end.rows);
    raiseChange(END_GAME);
    startResultCountdown(end.seconds);
}

} // namespace orvex
