/*
 * Leads the table through its match: the states, the turns, the combination on the desk, the
 * layers and the own player's moves. A move goes to the server, or in debug mode is raised as a
 * table event, and handlers such as `readyUser` and `putCardMidEvent` then change the seats and
 * the desk. The record behind `info()` holds the state and the turn, and most steps do nothing
 * without it. `setState` writes a new state to the record first, then announces it, then does the
 * work of entering it; `updateUI` afterwards redraws the layers from the record and the own seat.
 */
#include "games/cards1/samloc/SamlocManager.h"

#include "engine/base/Log.h"
#include "engine/base/RunLocal.h"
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

// Stores the bet of the match the own player takes part in, 0 outside one (see `setPlayingCard`).
constexpr std::string_view playingCardKey = "isPlayingCard";

} // namespace

void PosAvatarState::describe(Type<PosAvatarState>& type) {
    type.field("state", &PosAvatarState::state)
        .field("fillpositions", &PosAvatarState::fillpositions)
        .field("emptypositions", &PosAvatarState::emptypositions);
}
ORVEX_TYPE(PosAvatarState, PosAvatarState);

SamlocManager::SamlocManager() {
    // Each pair gives a state and the one that follows it; the last leads back to the first, so
    // matches repeat.
    stateQueue = {{WAIT_START, DEAL_CARD},
                  {DEAL_CARD, BAO_SAM},
                  {BAO_SAM, START_GAME},
                  {START_GAME, END_GAME},
                  {END_GAME, WAIT_START}};
    GameMsgDefine = GameSamMsg::MSG_GAME_SAM;
}

// --- Life ---

namespace {

struct SamlocManagerSlot {
    Ref<SamlocManager> instance;
};

} // namespace

Ref<SamlocManager> SamlocManager::Instance() {
    return runLocal<SamlocManagerSlot>().instance;
}

void SamlocManager::awake() {
    // Set before the base class wakes, so that code run from there already finds the manager
    // through `Instance`.
    runLocal<SamlocManagerSlot>().instance = this;
    BaseGameCardManager::awake();
}

std::vector<BaseMsgHandleEvent*> SamlocManager::TotalEvent() {
    // The pointers lead into this object and hold only as long as the manager lives.
    return {&initInfoListener, &readyEvent,     &unReadyEvent, &changeState,    &startGameEvent,  &putCardEvent,
            &leaveTable,       &joinTableEvent, &resultEvent,  &nextTurnlisten, &dealCardListener};
}

void SamlocManager::initGame() {
    BaseGameCardManager::initGame();
    for (SamlocAvatar* place : seats())
        place->_getCardMethod = [this] { return obtainCard(); };
    if (auto record = info())
        record->currentTurn.clear();
}

// Gives a copy of the list that shares the player records: a caller may loop over it while players
// come and go, but a change to a player is seen everywhere.
std::vector<std::shared_ptr<SamlocUserInfo>> SamlocManager::players() const {
    auto record = info();
    return record ? record->_infoUsers : std::vector<std::shared_ptr<SamlocUserInfo>>{};
}

// While a match runs, a player who only watches does not meet this; in the waiting state everyone
// does.
bool SamlocManager::conditionSortPos(const UserGameInfo& own) const {
    return own.isInGame || StateGame() == WAIT_START;
}

bool SamlocManager::matchRunning() const {
    // Dealing and the sâm question count as running, not only the play itself.
    const SamlocState state = StateGame();
    return state != WAIT_START && state != END_GAME;
}

void SamlocManager::update() {
    BaseGameCardManager::update();
    if (lblResultTimer) {
        const bool counting = StateGame() == END_GAME && resultSecondsLeft() > 0;
        lblResultTimer->node().setActive(counting);
        // The fraction is cut off and 1 added, so 4.3 seconds left reads 5 and 0.2 reads 1; the
        // label never shows 0 before it disappears.
        if (counting)
            lblResultTimer->setText(
                uiText("samloc/next_match_in", {std::to_string(std::int32_t(resultSecondsLeft()) + 1)}));
    }
}

void SamlocManager::setPlayingCard(bool playing) {
    // The bet is stored only when there is a record to read it from; otherwise 0 is written, as
    // for not playing.
    if (Preferences* store = &*services().preferences)
        store->setInt(playingCardKey, playing && info() ? info()->betMoney : 0);
}

void SamlocManager::onResultCountdownEnd() {
    // The countdown may end after the table has already moved on; without this test it would throw
    // a running match back to waiting.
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
    // The seats count a new turn at each write of the turn variable, so the time is written first;
    // a listener that reads it then finds the time of the new turn, not of the last one.
    timeTurn->setValue(turn.timeCount);
    currentTurn->setValue(turn.CurrentTurn);
    updateTurn();
}

// --- States ---

void SamlocManager::changeStateGame(SamlocState state) {
    setState(state, false, true);
    updateUI();
}

// Only announces the change; the state itself moves when a handler of the event reaches
// `setState`.
void SamlocManager::raiseChange(SamlocState state) {
    _changeStateEvent->raise(std::int32_t(state));
}

void SamlocManager::raiseState(SamlocState state, SamlocState previous, bool immediately) {
    // The shared value is written before the bus event, so a listener of the event that reads the
    // value finds the new state.
    currentState->setValue(std::int32_t(state));
    NmEventManager::TriggerEvent(SamlocChangeState{state, previous, immediately});
}

// With `changeMainState` false the record and its listeners are left alone and only the entry work
// of `state` runs, as `dealComplete` needs when it lays out a match already under way.
void SamlocManager::setState(SamlocState state, bool immediately, bool changeMainState) {
    auto record = info();
    if (!record)
        return;
    if (changeMainState) {
        // A refused state ends the call here: no announcement, no dealing, no clearing.
        if (!acceptState(std::int32_t(state), immediately))
            return;
        // Read before the write, since the listeners get both states. Entering the state the
        // record already has raises nothing, yet still does the entry work below.
        const SamlocState previous = record->StateGame();
        record->setStateGame(state);
        if (previous != state)
            raiseState(state, previous, immediately);
    }
    if (state == WAIT_START) {
        setPlayingCard(false);
        // The players are gone through before `restartGame` clears the table; an immediate entry
        // only clears it.
        if (!immediately)
            executeAllPlayers(record->players());
        restartGame();
    } else if (state == DEAL_CARD) {
        // For someone who only watches, the stored bet is 0.
        setPlayingCard(ownSeat() != nullptr);
        // Everyone seated at the start of the deal takes part. An immediate entry joins a match
        // already running and keeps the marks the players have.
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
        // Taken out of the member before the states change, so the result is handed over exactly
        // once. The result came in while cards were still being dealt; the states between are
        // passed at once, as `END_GAME` follows only `START_GAME`, and then it is applied.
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
    // A result still held from this match must not turn up after the next deal.
    endgameMsg.reset();
    if (auto record = info())
        record->isBingoResult = false;
    resetVar();
}

void SamlocManager::resetVar() {
    if (auto record = info())
        record->currentTurn.clear();
    // Emptied in place, not through `setValue`, by which `setNewTurn` announces a turn.
    currentTurn->current.clear();
    currentCardOnDesk->clear();
    // The list shared with the card views; a choice left in it would go out with the first put of
    // the next match.
    selfPutCard->clear();
    _cardMid.clear();
    currentCountDown = timerCountDown;
}

// --- Players ---

void SamlocManager::addMorePlayer(std::shared_ptr<UserGameInfo> player) {
    if (!player)
        return;
    player->isReady = false;
    // Copied now, because `player` is null once it has been moved into the base call.
    const std::string user = player->UserName;
    BaseGameCardManager::addMorePlayer(std::move(player));
    updateUI();
    // A newcomer's seat is brought to the table's present state without animation; a player
    // without a seat needs nothing.
    if (SamlocAvatar* place = seatOf(user))
        place->setState(StateGame(), true);
}

// Only raises the event; `removePlayer` is what takes the player away.
void SamlocManager::playerLeft(const std::string& userName) {
    someOneLeaveGame->raise(userName);
}

void SamlocManager::playerReady(const std::string& userName, bool ready) {
    (ready ? someOneReady : someOneUnready)->raise(userName);
}

void SamlocManager::readyUser(const std::string& userName) {
    // Calls the base version by name: this class's own `playerReady` raises the ready event, and
    // calling it from that event's handler would go round without end.
    BaseGameCardManager::playerReady(userName, true);
    if (SamlocAvatar* place = seatOf(userName); place && place == ownSeat())
        updateWaitStateUI();
}

void SamlocManager::unReadyUser(const std::string& userName) {
    BaseGameCardManager::playerReady(userName, false);
    if (SamlocAvatar* place = seatOf(userName); place && place == ownSeat()) {
        // Taking back the ready mark gives the own player the full countdown again.
        currentCountDown = timerCountDown;
        updateWaitStateUI();
    }
}

void SamlocManager::removePlayer(std::string_view userName) {
    BaseGameCardManager::removePlayer(userName);
    // While waiting, the remaining players are gone through at once; in other states this is left
    // to the next entry into `WAIT_START`.
    if (StateGame() == WAIT_START && info())
        executeAllPlayers(info()->players());
    updateWaitStateUI();
}

// --- The desk ---

SamlocCard* SamlocManager::findCard(const CardInfo& card, bool& exists) {
    // Tells the caller where the view came from: true for one out of the own hand, which already
    // has a place on the table, false for a fresh one.
    exists = false;
    if (SamlocAvatar* own = ownSeat())
        for (SamlocCard* view : own->cardItems())
            if (view->info().numberCard == card.numberCard && view->info().typeCard == card.typeCard) {
                // Changes the hand this loop runs over, so the function must return without taking
                // another step.
                own->detachCard(card);
                // Also removes the card from the shared chosen list, so a played card is not sent
                // again with the next put.
                view->unChoose();
                exists = true;
                return view;
            }
    return obtainCard();
}

void SamlocManager::setCardMid(std::vector<CardInfo> cards, bool immediately, const std::vector<Vec3>& from) {
    // Numbers 1, 12, 13 are sorted a second time by `qkaCompare`, since 1 is followed by something
    // other than 2. A run 1, 2, 3 and a pair of 1s keep the first order.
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
        // When no view can be had, the rest of the combination is left out, and the row is laid
        // out for the views obtained so far.
        if (!card)
            break;
        // A view out of the own hand could otherwise still be tapped and chosen while it lies on
        // the desk.
        if (Button* button = card->button())
            button->setIsEnabled(false);
        card->setInfo(cards[i]);
        card->node().setActive(true);
        // A motion still running from the hand or an earlier use would work against the new place
        // and scale.
        RootMotionController::stopAllAction(&card->node());
        if (auto* widget = card->node().get<Widget>())
            widget->setAlpha(1);
        // An own card starts from where it lies in the hand. Others take the point of their index,
        // or the last one: with a single point given, as in `putCardMidEvent`, all start there.
        if (!exists && !from.empty())
            card->node().setPosition(i < from.size() ? from[i] : from.back());
        card->upCard();
        if (immediately) {
            card->node().setLocalScale(deskScale);
        } else {
            // A fresh view grows from nothing, while a card out of the hand starts at full size;
            // both end at `deskScale`.
            card->node().setLocalScale(0.0f);
            if (exists)
                card->node().setLocalScale(1.0f);
            RootMotionController::runAction(&card->node(), {NimoScale::to(Vec3(deskScale), 0.3f, true)});
        }
        _cardMid.emplace_back(card);
    }
    resortCardMid(immediately);
    // Skipping needs something to beat, so with an empty desk the button is off. This reads the
    // shared desk value, not `cards`, so a caller has to set that value first.
    if (btnSkip)
        btnSkip->setIsEnabled(!currentCardOnDesk->ListCard().empty());
}

void SamlocManager::resortCardMid(bool immediately) {
    // The row is spread over the views actually placed, so a shorter combination is still laid out
    // as a whole.
    for (std::size_t i = 0; i < _cardMid.size(); ++i)
        if (SamlocCard* card = _cardMid[i].get())
            placeInRow(*card, i, _cardMid.size(), deskSpacing, anchorMidCard.get(), immediately);
}

void SamlocManager::putCardMidEvent(const PutCardEvent& event) {
    SamlocAvatar* place = seatOf(event.name);
    // A put by someone without a seat leaves the desk as it was.
    if (!place)
        return;
    // Comes before `setCardMid`, which decides on the skip button from this value.
    currentCardOnDesk->setValue(event);
    const bool own = place->isMainPlayer();
    const Vec3 from = place->_anchorDeal ? place->_anchorDeal->position() : place->node().position();
    setCardMid(event.listCard, false, {from});
    // In the own hand `findCard` has already taken the played views out, so only the gap has to
    // close. Another player's cards are unknown backs, so the seat just loses as many as were
    // played.
    if (own)
        place->resortCard(false);
    else
        place->dropHidden(event.listCard.size());
}

void SamlocManager::StartStateGame(const StartGameSamloc& start) {
    if (auto record = info()) {
        record->matchID = std::to_string(start.matchID);
        showCaption();
    }
    // The message brings only the own player's cards; without an own seat there is no hand to
    // fill.
    if (SamlocAvatar* own = ownSeat())
        if (auto player = own->info())
            player->setListCards(start.cards);
}

// --- Layers ---

void SamlocManager::updateUI() {
    // The state matrix comes last, so for a node that an earlier step also switches, the matrix
    // has the final word.
    updateWaitStateUI();
    updateUIBaoSam();
    updateTurn();
    updateState();
}

void SamlocManager::updateState() {
    const std::int32_t state = std::int32_t(StateGame());
    for (const LayerStateMatrix& entry : matrixLayerStateUI)
        if (entry.state == state) {
            // Hiding goes first: a node in both lists ends up shown. Only the first entry for the
            // state counts.
            for (const Ref<Node>& each : entry.layerDisable)
                setShown(each, false);
            for (const Ref<Node>& each : entry.layerEnable)
                setShown(each, true);
            break;
        }
}

void SamlocManager::updateWaitStateUI() {
    const SamlocAvatar* own = ownSeat();
    // Ready makes sense only with an opponent: alone at the table the own player sees neither
    // button, with two or more exactly one of them.
    const bool many = CounterPlayerInTable() > 1;
    setShown(btnReady, own && many && !own->IsReady());
    setShown(btnUnReady, own && many && own->IsReady());
    setShown(layerSelfInTable, own != nullptr);
    setShown(layerNotInTable, own == nullptr);
    // One button may have replaced the other, so their parent is told to arrange its children
    // again.
    if (btnReady && btnReady->parent())
        btnReady->parent()->sendMessage("Reposition");
}

// Works from the given values instead of the seat's ready mark, so the buttons can be set before
// that mark changes.
void SamlocManager::showReadyButtons(bool ready, bool shown) {
    const bool many = CounterPlayerInTable() > 1;
    setShown(btnReady, shown && many && !ready);
    setShown(btnUnReady, shown && many && ready);
}

void SamlocManager::updateUIBaoSam() {
    const SamlocAvatar* own = ownSeat();
    const auto player = own ? own->info() : nullptr;
    // Offered while the own player takes part and has not yet answered; either answer changes
    // `stateSam` and closes it.
    setShown(layerBaoSamChance, player && player->stateSam == StateSam::NORMAL && own->IsInGame());
}

void SamlocManager::updateTurn() {
    const auto record = info();
    // The test for an empty turn matters: with no turn and no own name the two empty strings would
    // be equal.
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
            // Both lists run by seat index, and a seat picks its list by whether it is filled. One
            // with no place listed, or a null one, stays where it is.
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
        progressSkipTurn();
        return;
    }
    // The debug table has no server to pass the turn on, so one of the other players gets it at
    // random, with a time of 10; without others the turn stays.
    std::vector<std::string> others;
    for (const auto& player : record->_infoUsers)
        if (player && player->UserName != SelfUsername())
            others.push_back(player->UserName);
    if (!others.empty())
        _nextTurn->raise(TurnInfo{others[std::size_t(services().random.intIn(0, int(others.size())))], 10});
}

// The chosen list is not emptied here: each card leaves it when `findCard` moves it to the desk,
// so until the put takes effect the choice stands.
void SamlocManager::putCard() {
    if (debugging())
        _putCardEvent->raise(PutCardEvent{SelfUsername(), selfPutCard->ListCard()});
    else
        progressPutCard(selfPutCard->ListCard());
}

void SamlocManager::callSam() {
    if (debugging())
        answerSam(SelfUsername(), true);
    else
        progressCallSam(true);
}

void SamlocManager::skipSam() {
    if (debugging())
        answerSam(SelfUsername(), false);
    else
        progressCallSam(false);
}

void SamlocManager::progressSkipTurn() {
    // The request names the table by the record's `actid`, so without a record nothing is sent.
    if (auto record = info())
        ConnectManager::Instance().sendMess(skipRequest(record->actid));
}

void SamlocManager::progressPutCard(const std::vector<CardInfo>& cards) {
    if (auto record = info())
        ConnectManager::Instance().sendMess(putCardRequest(record->actid, cards));
}

void SamlocManager::progressCallSam(bool call) {
    // Carries no table id, so unlike the skip and the put it needs no record.
    ConnectManager::Instance().sendMess(noticeSamRequest(call));
}

void SamlocManager::updateInfo() {
    // Both the shared value and the record in it may be absent; the present record then stays.
    if (!infoGame || !infoGame->value())
        return;
    // Must come before `updateUI`, whose steps all read the new record.
    setInfo(infoGame->value());
    updateUI();
}

void SamlocManager::showBingoExample() {
    TopLayer* top = TopLayer::InstanceRaw().get();
    // Shows the banner with a fixed sample amount, without a match or a win; null when there is no
    // top layer or no banner.
    Node* banner = top ? top->showBingo(SelfGameID()) : nullptr;
    if (!banner)
        return;
    if (Label* label = banner->getInChildren<Label>(true))
        label->setText(StringUtils::addDotMoney(1000009));
}

void SamlocManager::quickChoose() {
    SamlocAvatar* own = ownSeat();
    if (!own)
        return;
    // Clears the earlier choice, or the suggestion would be added to it and both be put together.
    own->unchooseAll();
    std::vector<CardInfo> hand;
    for (SamlocCard* card : own->cardItems())
        hand.push_back(card->info());
    std::vector<CardInfo> desk = currentCardOnDesk->ListCard();
    const std::vector<SamlocAvatar*> places = seats();
    // One seat in the match with the one-card mark is enough, and the suggestion takes it into
    // account.
    const bool oneLeft = std::any_of(places.begin(), places.end(), [](SamlocAvatar* place) {
        const auto player = place->info();
        return player && place->IsInGame() && player->left1Card;
    });
    // The analysis gets its own copy, so whatever it does to the order, `desk` goes on to
    // `getCardPlay` as it was played.
    std::vector<CardInfo> deskCopy = desk;
    const samloc::CardSetInfo kind = samloc::analyzeCardSet(deskCopy);
    const std::vector<CardInfo> suggestion = samloc::getCardPlay(hand, oneLeft, kind, desk, false);
    // With nothing to suggest the hand stays unchosen, and the empty list passed on below lifts no
    // card.
    if (suggestion.empty())
        TopLayer::toast(uiText("samloc/no_suggestion"), 3);
    own->quickChoose(suggestion);
}

} // namespace orvex
