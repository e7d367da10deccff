/*
 * Runs a betting table on the client: it turns server messages into table state, seats and own
 * controls, and sends the player's bets and chip purchases back. Messages come in through
 * executeGameMsg, while a join snapshot goes through ExecutingInstance; both write the table
 * record first and then raise a state or behavior event that lays out the screen. State goes from
 * the wait to the deal, the betting and the end, and the result countdown leads back to the wait.
 * The handlers share followRequire and allowFollow for the call, bettedSetUp for the raise being
 * prepared, and the session's CoinPoker for the own chips. Those values have to be set before
 * MYTURN is raised, because that event draws the controls from them.
 */
#include "table/betting/BetTable.h"

#include "engine/base/Log.h"
#include "engine/core/Node.h"
#include "engine/core/Time.h"
#include "engine/widgets/Input.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/Slider.h"
#include "framework/util/StringUtils.h"
#include "framework/util/Texts.h"
#include "net/connection/ConnectManager.h"
#include "net/ids/MainMessages.h"
#include "net/ids/TableMessages.h"
#include "net/message/Cells.h"
#include "net/message/Request.h"
#include "shell/overlay/BoxDialogScripts.h"
#include "shell/widgets/CountLabel.h"
#include "table/betting/BetSeat.h"
#include "table/manager/JoinSnapshot.h"
#include "ui/money/AmountInput.h"
#include "ui/widgets/UIElement.h"

#include <algorithm>

namespace orvex {
namespace {

// The acknowledgement handlers below take 0 as success; with another value they leave early, most
// of them after showing errorText as a toast.
std::int64_t errorCode(const KxMessage& message) {
    return cells::number(message.getAt(mACKBaseParam::ERRCODE));
}
std::string errorText(const KxMessage& message) {
    return cells::text(message.getAt(mACKBaseParam::ERRDES));
}
std::int64_t number(const KxMessage& message, FieldTag tag) {
    return cells::number(message.getAt(tag));
}
std::string text(const KxMessage& message, FieldTag tag) {
    return cells::text(message.getAt(tag));
}

/// The server numbers the waiting state 1 and the deal 3 in a snapshot; other values are the client's own.
BetState snapshotState(std::int64_t wire) {
    switch (wire) {
    case 1: return BetState::WAIT_START;
    case 3: return BetState::DEAL_CARD;
    // 0 and 2 are cast straight to the enum, so the numeric values of those two enumerators are
    // part of the protocol. Renumbering BetState would change what a snapshot means.
    case 0:
    case 2: return BetState(wire);
    default: return BetState::WAIT_START;
    }
}

void showNode(const Ref<Node>& node, bool shown) {
    setShown(node, shown);
}

} // namespace

void BetTable::describe(Type<BetTable>& type) {
    // The quoted names are what gets registered, independent of the C++ identifiers beside them: a
    // member can be renamed without touching its string, but a changed string is a changed name
    // for whoever looks it up.
    type.field("gridWaiting", &BetTable::gridWaiting)
        .field("gridInGame", &BetTable::gridInGame)
        .field("btnCall", &BetTable::btnCall)
        .field("followLabel", &BetTable::followLabel)
        .field("checkLabel", &BetTable::checkLabel)
        .field("boxBetInGame", &BetTable::boxBetInGame)
        .field("boxBetTable", &BetTable::boxBetTable)
        .field("potLabel", &BetTable::potLabel)
        .field("pot2", &BetTable::pot2)
        .field("bb", &BetTable::bb)
        .field("boxBuyGameCoin", &BetTable::boxBuyGameCoin)
        .field("btnBuyCoin", &BetTable::btnBuyCoin)
        .field("minBetLabel", &BetTable::minBetLabel)
        .field("betSlider", &BetTable::betSlider)
        .field("betInput", &BetTable::betInput)
        .field("betLabel", &BetTable::betLabel)
        .field("buySlider", &BetTable::buySlider)
        .field("buyMoneyLabel", &BetTable::buyMoneyLabel)
        .field("buyChipsLabel", &BetTable::buyChipsLabel)
        .field("buyMinLabel", &BetTable::buyMinLabel)
        .field("buyMaxLabel", &BetTable::buyMaxLabel)
        .field("buyAmountLabel", &BetTable::buyAmountLabel)
        .field("checkText", &BetTable::checkText)
        .action("deal", &BetTable::deal)
        .action("betAction", &BetTable::betAction)
        .action("actionGame", &BetTable::actionGame)
        .action("slideBet", &BetTable::slideBet)
        .action("OnAllIn", &BetTable::OnAllIn)
        .action("OnChooseBetPot", &BetTable::OnChooseBetPot)
        .action("OnChooseBetPot2", &BetTable::OnChooseBetPot2)
        .action("OnChooseBetPot3", &BetTable::OnChooseBetPot3)
        .action("choosebetAction", &BetTable::choosebetAction)
        .action("OnCong", &BetTable::OnCong)
        .action("OnTru", &BetTable::OnTru)
        .action("onChangeInputBet", &BetTable::onChangeInputBet)
        .action("onSubmitInput", &BetTable::onSubmitInput)
        .action("showBoxBuyGameCoin", &BetTable::showBoxBuyGameCoin)
        .action("cancelBoxBuy", &BetTable::cancelBoxBuy)
        .action("buyCoin", &BetTable::buyCoin)
        .action("updateBoxBuyCoin", &BetTable::updateBoxBuyCoin);
}

// --- Life ---

void BetTable::onEnable() {
    CardTableCore::onEnable();
    // raise and raiseState reach this table through these same listeners, so the table lays out
    // its own state changes only while it is enabled.
    NmEventManager::AddListener<BetChangeStateEvent>(*this);
    NmEventManager::AddListener<BetUIBehaviorEvent>(*this);
    NmEventManager::AddListener<UserInfoEvent>(*this);
}

void BetTable::onDisable() {
    // The reverse of onEnable: the listeners go before the base is disabled, so no event finds the
    // table half shut down.
    NmEventManager::RemoveListener<BetChangeStateEvent>(*this);
    NmEventManager::RemoveListener<BetUIBehaviorEvent>(*this);
    NmEventManager::RemoveListener<UserInfoEvent>(*this);
    CardTableCore::onDisable();
}

BetSeat* BetTable::betSeat(std::string_view userName) const {
    // Null both when nobody of that name sits here and when the seat is of another type, so
    // callers have to test the result.
    return dynamic_cast<BetSeat*>(findTable(userName));
}

BetSeat* BetTable::ownBetSeat() const {
    return dynamic_cast<BetSeat*>(findTableSelft());
}

void BetTable::showOwnHand(const KxMessage& message, FieldTag cards) {
    // A message without a card list leaves the hand as it is; it does not clear it.
    if (cells::vector(message.getAt(cards)))
        if (BetSeat* own = ownBetSeat(); own && own->player())
            own->player()->setListCards(CardInfo::fromCodes(message.getAt(cards)));
}

bool BetTable::showEndHand(BetSeat& seat, const KxTable& rows, std::uint32_t row, EndHandColumns columns,
                           std::int32_t (*levelOf)(std::int64_t)) {
    const auto record = seat.player();
    if (!record)
        return false;
    // The hand is emptied first, so a row without cards ends with no cards and level 0 instead of
    // keeping those of the match. levelOf is asked only when the row has cards, while the point is
    // written in both cases. False means the seat has no player and nothing was touched.
    record->setListCards({});
    std::int32_t level = 0;
    if (cells::vector(rows.getAt(row, columns.cards))) {
        record->setListCards(CardInfo::fromCodes(rows.getAt(row, columns.cards)));
        level = levelOf(cells::number(rows, row, columns.levelPoint));
    }
    seat.setLevelCard(level);
    record->pointCard = cells::number(rows, row, columns.point);
    return true;
}

bool BetTable::conditionSortPos(const UserGameInfo& own) const {
    // While the table waits this holds for everyone; once a match is on, only for a player who
    // takes part in it.
    return own.isInGame || state() == BetState::WAIT_START;
}

bool BetTable::matchRunning() const {
    return state() == BetState::GAMING || state() == BetState::DEAL_CARD;
}

bool BetTable::conditionCountDownAutoReady() const {
    if (!CardTableCore::conditionCountDownAutoReady())
        return false;
    // An open purchase box holds back the automatic ready until the chips reach the table's
    // minimum. With minBet 1000 and 400 chips the answer is false while the box is open and true
    // once it is closed; with 1000 chips it is true either way.
    const bool buying = boxBuyGameCoin && boxBuyGameCoin->activeInScene();
    const auto record = betInfo();
    return !buying || (record && UserInfo::Instance().CoinPoker() >= record->minBet);
}

void BetTable::raise(BetUIBehavior behavior, std::string parameter) {
    NmEventManager::TriggerEvent(BetUIBehaviorEvent{behavior, std::move(parameter)});
}

void BetTable::raiseState(BetState next, bool immediately) {
    NmEventManager::TriggerEvent(BetChangeStateEvent{next, immediately});
}

// --- The snapshot ---

void BetTable::ExecutingInstance(const KxMessage& message) {
    if (TopLayer* top = TopLayer::InstanceRaw().get())
        top->BoxDialog().onHideDialog(msgId(GameBaseMsg::JOIN_TABLE_REQ));
    const SnapshotTags tags = snapshotTags();
    const JoinSnapshot snap = JoinSnapshot::read(message);
    UserInfo& session = UserInfo::Instance();
    // Both are set before any event is raised below: the MYTURN branch prints followRequire and
    // shows btnCall only while allowFollow is 1.
    followRequire = number(message, FieldTag::at(tags.followRequire));
    allowFollow = 1;
    // The chips start from zero and are then taken from the own entry in the player list, so
    // someone who only watches ends with 0 and not with the chips of an earlier table.
    session.setCoinPoker(0);
    const BetState mapped = snapshotState(snap.state);

    auto record = newTable();
    auto players = readJoinPlayers(message, [this] { return newPlayer(); });
    std::int64_t pot = 0;
    for (const auto& each : players)
        if (each->UserName == SelfUsername())
            session.setCoinPoker(each->money);
    // The columns are 0 user name, 1 cards, 2 last action, 3 stake. The pot is not read from the
    // message but summed from the stakes: 500, 1000 and 1000 give 2500. A row whose name is not
    // among the players adds nothing.
    if (const auto rows = cells::table(message.getAt(mBetJoinTableACK::LIST_PLAYER_GAME_INFO)))
        for (const auto& [row, cellsOfRow] : rows->table()) {
            const std::string user = cells::text(*rows, row, 0);
            for (const auto& each : players) {
                if (each->UserName != user)
                    continue;
                // The cast is unchecked, so newPlayer() has to create a BettingPlayer or a class
                // derived from it.
                auto* player = static_cast<BettingPlayer*>(each.get());
                if (cells::vector(rows->getAt(row, 1)))
                    player->setListCards(CardInfo::fromCodes(rows->getAt(row, 1)));
                player->moneyBetted = cells::number(*rows, row, 3);
                pot += player->moneyBetted;
                player->typeActioning = std::int32_t(cells::number(*rows, row, 2));
                // Having folded is the one action that takes a player out of the match; a player
                // without a row here keeps what readJoinPlayers gave him.
                player->isInGame = player->typeActioning != BET_OUT;
            }
        }
    // A ready mark means nothing while a match runs; the next wait asks for it again.
    if (mapped == BetState::DEAL_CARD || mapped == BetState::GAMING)
        for (const auto& each : players)
            each->isReady = false;
    // applyTo goes first, so the mapped state, the summed pot and the purchase limits set after it
    // are the ones that stand. readSnapshot comes once the players are in the record, so a game
    // can find them there.
    snap.applyTo(*record);
    record->setStateGame(mapped);
    record->totalBet = pot;
    record->minBet = number(message, FieldTag::at(tags.buyMin));
    record->maxBet = number(message, FieldTag::at(tags.buyMax));
    for (auto& each : players)
        record->addPlayer(each);
    readSnapshot(message, *record);
    // The player to act is known before the state is laid out, so that the end of a restored deal keeps the own
    // controls.
    const std::string current = text(message, FieldTag::at(tags.currentPlayer));
    record->_userTurn = current;
    bindTable(record);
    // Like giveTurn, but without newTurn(), which would remove the restored text of the player's
    // last action.
    if (BetSeat* turn = betSeat(current)) {
        turn->startBetTimer(float(snap.timeLeft));
        raise(BetUIBehavior::TURN, current);
        raise(current == SelfUsername() ? BetUIBehavior::MYTURN : BetUIBehavior::OUTTURN);
    }
    // Buying is offered only to a seated player and only between matches. The box opens by itself
    // when the chips do not cover one table bet: with a bet of 100 it opens at 80 chips and stays
    // closed at 100.
    if (ownBetSeat() && (mapped == BetState::WAIT_START || mapped == BetState::END_GAME)) {
        showNode(btnBuyCoin, true);
        if (session.CoinPoker() < record->betMoney)
            showBoxBuyGameCoin();
    } else {
        showNode(btnBuyCoin, false);
    }
}

void BetTable::bindTable(std::shared_ptr<TableInfo> record) {
    // The base has to take the record first, since betInfo() is asked for it right after.
    CardTableCore::bindTable(std::move(record));
    const auto table = betInfo();
    if (!table)
        return;
    showCaption();
    // Raised as an immediate change, so the handler treats it as a redisplay: the wait does not
    // run executeAllPlayers and the deal is told to skip ahead. The pot is written afterwards from
    // the record, with equal start and end so that it does not count up.
    raiseState(table->StateGame(), true);
    if (potLabel)
        potLabel->count(table->totalBet, table->totalBet, 0);
    if (pot2)
        pot2->setText(StringUtils::addDotMoney(table->totalBet));
}

// --- States ---

void BetTable::executeChangeStateNotifi(const KxMessage& message, BetState next) {
    // The message is read before the state is raised. executeStart still needs the old state to
    // tell whether the table had waited; were DEAL_CARD raised first, it would take every start
    // for an early one and clear the table again. The deal also needs the data that readStart
    // takes from the message.
    if (next == BetState::DEAL_CARD)
        executeStart(message);
    else
        executeEnd(message);
    raiseState(next, false);
}

void BetTable::executeStart(const KxMessage& message) {
    // A start that comes while the last result still shows (or before the table waited again) begins from a clean
    // table, and the result's countdown must not end the new match.
    if (state() != BetState::WAIT_START) {
        restartGame();
        startResultCountdown(0);
    }
    if (TopLayer* top = TopLayer::InstanceRaw().get())
        top->BoxDialog().OnHideBoxDialog();
    if (boxBuyGameCoin)
        if (auto* box = boxBuyGameCoin->get<UIElement>(); box && boxBuyGameCoin->activeSelf())
            box->closeNow();
    OnHideAllBox();
    // Each seat with a player joins the match here, including one who sat down during the last
    // match. executeDealCard and the END_GAME branch later go by this mark.
    for (const Ref<SeatView>& each : _tables)
        if (each && each->record())
            each->setIsInGame(true);
    readStart(message);
}

void BetTable::executeEnd(const KxMessage& message) {
    const auto table = betInfo();
    if (!table)
        return;
    if (table->isTournament && table->_infoTourament) {
        const TouramentInfo& info = *table->_infoTourament;
        NmEventManager::TriggerEvent(
            InfoGiaiDau(info.timeLeft, info.currentTouramentMatch, info.maxTouramentMatch).playing(false));
    }
    table->_userTurn.clear();
    // This countdown is the way back to the wait: when it runs out, onResultCountdownEnd raises
    // WAIT_START.
    startResultCountdown(float(number(message, mEndGameNTF::TIME_PURCHASE)));
    if (const auto rows = cells::table(message.getAt(mEndGameNTF::LIST_PLAYER_CARDS)))
        for (const auto& [row, cellsOfRow] : rows->table())
            if (BetSeat* seat = betSeat(cells::text(*rows, row, 0)))
                readEndRow(*seat, *rows, row);
    if (const auto rows = cells::table(message.getAt(mEndGameNTF::LIST_PURCHASE)))
        for (const auto& [row, cellsOfRow] : rows->table())
            if (BetSeat* seat = betSeat(cells::text(*rows, row, 0))) {
                // Column 1 is the change and column 2 the chips after it. The own session takes
                // the server's final figure rather than adding the change, so a difference that
                // crept in during the match does not stay.
                const std::int64_t after = cells::number(*rows, row, 2);
                seat->showResult(cells::number(*rows, row, 1), after);
                if (seat == ownBetSeat())
                    UserInfo::Instance().setCoinPoker(after);
            }
}

void BetTable::hideUIInteract() {
    showReadyButtons(false, false);
    const auto table = betInfo();
    // The own controls show only when the turn is the own player's and a match runs. The empty
    // check makes a cleared _userTurn count as nobody's turn.
    showNode(gridInGame, table && !table->_userTurn.empty() && table->_userTurn == SelfUsername() &&
                             (state() == BetState::GAMING || state() == BetState::DEAL_CARD));
    showNode(gridWaiting, state() == BetState::WAIT_START);
    showNode(boxBetTable, true);
}

void BetTable::OnNmEvent(const BetChangeStateEvent& event) {
    const auto table = betInfo();
    if (!table)
        return;
    // The record takes the new state before anything is laid out, because hideUIInteract decides
    // by state() which controls appear. The cases below then adjust that common layout.
    table->setStateGame(event.StateGame);
    hideUIInteract();
    const bool own = ownBetSeat() != nullptr;
    switch (event.StateGame) {
    case BetState::DEAL_CARD:
        if (!event.IsInit && own)
            showNode(btnBuyCoin, false);
        dealCardStart(event.IsInit);
        break;
    case BetState::END_GAME:
        if (!event.IsInit && own)
            showNode(btnBuyCoin, false);
        if (own && ownBetSeat()->IsInGame())
            raise(BetUIBehavior::OUTTURN);
        break;
    case BetState::WAIT_START:
        if (!event.IsInit && own)
            showNode(btnBuyCoin, true);
        // Undoes what hideUIInteract has just done for this box, which belongs to a match and not
        // to the wait.
        showNode(boxBetTable, false);
        // The last match is cleared before the players sit again, so that none of its actions shows or sounds.
        restartGame();
        if (!event.IsInit)
            executeAllPlayers(table->players());
        showNode(gridWaiting, true);
        // hideUIInteract has hidden the ready buttons; INGAME brings them back in the form that
        // fits the seat's ready mark.
        if (own)
            raise(BetUIBehavior::INGAME);
        break;
    case BetState::GAMING: break;
    }
    // Called last, so a game's own step finds the shared layout done. GAMING has no case work of
    // its own: hideUIInteract already shows the controls if the own player is to act.
    onState(event.StateGame, event.IsInit);
}

void BetTable::dealComplete(bool immediately) {
    // Ends the deal. The GAMING event computes the own controls anew from _userTurn, so a turn
    // given during the deal keeps them.
    raiseState(BetState::GAMING, immediately);
}

void BetTable::restartGame() {
    CardTableCore::restartGame();
    // These go back to the values of an untouched match: nothing to call, calling allowed, no
    // raise prepared. scheduleReady goes too, so a purchase begun in an earlier wait does not make
    // the player ready in a later one.
    followRequire = 0;
    allowFollow = 1;
    scheduleReady = false;
    bettedSetUp = 0;
    cardHightLightSelf.clear();
    if (const auto table = betInfo()) {
        // Bets are added to totalBet as they arrive, so a pot left at 2500 would turn the first
        // 100 of the next match into 2600.
        table->totalBet = 0;
        table->_userTurn.clear();
        table->_listCardMis.clear();
    }
    // The pot of the last match goes with it.
    if (potLabel)
        potLabel->count(0, 0, 0);
    if (pot2)
        pot2->setText(StringUtils::addDotMoney(0));
    showNode(boxBetInGame, false);
}

void BetTable::deal() {
    _posStartDeal = 0;
    dealCardStart(false);
}

void BetTable::onResultCountdownEnd() {
    raiseState(BetState::WAIT_START, false);
}

// --- The own controls ---

void BetTable::showReadyButtons(bool ready, bool shown) {
    CardTableCore::showReadyButtons(ready, shown);
}

void BetTable::OnNmEvent(const BetUIBehaviorEvent& event) {
    switch (event.Behavior) {
    case BetUIBehavior::OUTGAME:
        // After a leave notice the player has already been removed by executeLeaveGameNotify, so
        // removePlayer has to accept a name that no longer sits here.
        showNode(btnBuyCoin, false);
        removePlayer(SelfUsername());
        hideUIInteract();
        break;
    case BetUIBehavior::INGAME:
        if (state() == BetState::WAIT_START)
            if (const BetSeat* own = ownBetSeat())
                showReadyButtons(own->IsReady());
        break;
    case BetUIBehavior::READY: showReadyButtons(true); break;
    case BetUIBehavior::UNREADY: showReadyButtons(false); break;
    case BetUIBehavior::MYTURN: {
        // followRequire decides between call and check. At 200 the label shows the amount and the
        // check text is blank; at 0 the check text appears and the parent of the amount label is
        // hidden.
        if (followLabel)
            followLabel->setText(StringUtils::addDotMoney(followRequire));
        if (checkLabel)
            checkLabel->setText(followRequire != 0 ? "" : uiText(checkText));
        if (followLabel)
            if (Node* parent = followLabel->node().parent())
                parent->setActive(followRequire != 0);
        showNode(btnCall, allowFollow == 1);
        showNode(gridInGame, true);
        // Where the raise box opens on a press, betAction opens it later. Elsewhere it opens with
        // the turn and starts at the least raise, which also replaces an amount left from an
        // earlier turn.
        if (!raiseBoxOnPress()) {
            showNode(boxBetInGame, true);
            updateBetMoneyRange();
        }
        break;
    }
    case BetUIBehavior::OUTTURN:
        showNode(gridInGame, false);
        showNode(boxBetInGame, false);
        break;
    case BetUIBehavior::TURN:
        // TURN only records who is to act; the controls follow from the MYTURN or OUTTURN raised
        // after it.
        if (const auto table = betInfo())
            table->_userTurn = event.Parameter;
        break;
    }
}

void BetTable::OnNmEvent(const UserInfoEvent& event) {
    // Keeps the own seat's balance equal to the session's chips. The value is read from the
    // session, and changes of other properties are ignored.
    if (event.propertyChanged != UserProperties::CoinPoker)
        return;
    if (BetSeat* own = ownBetSeat())
        own->setMoney(UserInfo::Instance().CoinPoker());
}

void BetTable::giveTurn(const std::string& userName, float seconds) {
    // TURN comes first so that the record names the new player before the controls are laid out.
    // The last event is raised even when no such seat is found, so the own controls disappear when
    // the turn goes elsewhere.
    raise(BetUIBehavior::TURN, userName);
    if (BetSeat* seat = betSeat(userName)) {
        seat->newTurn();
        seat->startBetTimer(seconds);
    }
    raise(userName == SelfUsername() ? BetUIBehavior::MYTURN : BetUIBehavior::OUTTURN);
}

// --- Betting ---

betmath::Stakes BetTable::stakes() const {
    // Built anew at each call, so the limits follow the latest chips, call and pot. Without a
    // table the bet and the pot count as 0.
    const auto table = betInfo();
    return betmath::Stakes{.bet = table ? table->betMoney : 0,
                           .chips = UserInfo::Instance().CoinPoker(),
                           .follow = followRequire,
                           .pot = table ? table->totalBet : 0};
}

bool BetTable::raiseBoxShown() const {
    return boxBetInGame && boxBetInGame->activeSelf();
}

void BetTable::betAction() {
    // In games that open the box on a press, the first press only opens it with the least raise;
    // the second one sends.
    if (raiseBoxOnPress() && !raiseBoxShown()) {
        showNode(boxBetInGame, true);
        updateBetMoneyRange();
        return;
    }
    // The controls go before the request does, so one turn does not send two actions; a refusal
    // brings them back in executeBetActionAck. A prepared amount of 300 is sent as BET_RAISE with
    // 300, and 0 as BET_CALL with 0, the server knowing what the call costs.
    raise(BetUIBehavior::OUTTURN);
    if (bettedSetUp > 0)
        progressBetGame(BET_RAISE, bettedSetUp);
    else
        progressBetGame(BET_CALL, 0);
}

void BetTable::actionGame(std::int32_t type) {
    raise(BetUIBehavior::OUTTURN);
    // The amount is 0 whatever the raise box shows; a prepared raise is sent by betAction alone.
    progressBetGame(type, 0);
}

void BetTable::progressBetGame(std::int32_t action, std::int64_t amount) {
    // Nothing at the table changes here. Chips, pot and the seat's action text wait for
    // executeBetActionNTFY, which handles the own action like another player's.
    ConnectManager::Instance().sendMess(
        request(msgId(BettingMsg::BET_ACTION_REQ), {{mBetActionREQ::BET_ACT, action}, {mBetActionREQ::MONEY, amount}}));
}

void BetTable::showRaise(std::int64_t amount) {
    bettedSetUp = amount;
    if (betLabel)
        betLabel->setText(StringUtils::addDotMoney(amount));
    // The field holds what the player types; the amount above it is what is sent.
    if (betInput && !(betInput->input && betInput->input->hasFocus()))
        betInput->clear();
    // Set silently, so the slider does not answer through slideBet and replace the exact amount
    // with one worked out from its position.
    if (betSlider)
        betSlider->setValueSilently(betmath::sliderOf(stakes(), amount));
}

void BetTable::updateBetMoneyRange() {
    const betmath::Stakes now = stakes();
    // The least the box sends: the call and one table bet.
    if (minBetLabel)
        minBetLabel->setText(StringUtils::addDotMoney(now.least()));
    showRaise(now.least());
}

void BetTable::slideBet(float position) {
    const std::int64_t amount = betmath::slideAmount(stakes(), position);
    // The same updates as showRaise except for the slider, which the player is moving at this
    // moment and which must not be shifted under the finger.
    bettedSetUp = amount;
    if (betLabel)
        betLabel->setText(StringUtils::addDotMoney(amount));
    if (betInput && !(betInput->input && betInput->input->hasFocus()))
        betInput->clear();
}

void BetTable::OnAllIn() {
    // Only prepares the amount, as the pot, multiple and step buttons do; it is sent when
    // betAction runs.
    showRaise(stakes().most());
}

void BetTable::OnChooseBetPot() {
    showRaise(potAmount({1, 1}));
}
void BetTable::OnChooseBetPot2() {
    showRaise(potAmount({1, 2}));
}
void BetTable::OnChooseBetPot3() {
    showRaise(potAmount({3, 4}));
}

void BetTable::choosebetAction(std::int32_t times) {
    const betmath::Stakes now = stakes();
    // A negative count is taken as 0, and clampRaise then brings the product within the allowed
    // raise. With a bet of 100 and times 5 it is given 500.
    showRaise(betmath::clampRaise(now, now.bet * std::max(times, 0)));
}

void BetTable::OnCong() {
    const betmath::Stakes now = stakes();
    // One step is one table bet, and at least 1 so that the button still has an effect when no bet
    // is known. With a bet of 100 this steps by +100 and OnTru by -100.
    showRaise(betmath::stepAmount(now, bettedSetUp, std::max<std::int64_t>(now.bet, 1)));
}

void BetTable::OnTru() {
    const betmath::Stakes now = stakes();
    showRaise(betmath::stepAmount(now, bettedSetUp, -std::max<std::int64_t>(now.bet, 1)));
}

void BetTable::onChangeInputBet(const std::string& typed) {
    // Only typing counts. showRaise and slideBet clear the field themselves, and without the focus
    // check such a change could come back as an entered amount. The field is not rewritten here,
    // so the player can go on typing.
    if (!betInput || !betInput->input || !betInput->input->hasFocus())
        return;
    const std::int64_t amount = betmath::typedAmount(stakes(), AmountInput::parse(typed), bettedSetUp);
    bettedSetUp = amount;
    if (betLabel)
        betLabel->setText(StringUtils::addDotMoney(amount));
    if (betSlider)
        betSlider->setValueSilently(betmath::sliderOf(stakes(), amount));
}

void BetTable::onSubmitInput(const std::string& typed) {
    const std::int64_t amount = betmath::typedAmount(stakes(), AmountInput::parse(typed), bettedSetUp);
    bettedSetUp = amount;
    if (betLabel)
        betLabel->setText(StringUtils::addDotMoney(amount));
    // Unlike during typing, the accepted amount is written back, so the field shows what will be
    // sent if the entry was outside the limits. Submitting the field does not place the bet.
    if (betInput)
        betInput->setAmount(amount);
    if (betSlider)
        betSlider->setValueSilently(betmath::sliderOf(stakes(), amount));
}

void BetTable::executeBetActionAck(const KxMessage& message) {
    // Success needs nothing, since the notice to the table carries the result. After a refusal
    // MYTURN restores the controls hidden when the action was sent.
    if (errorCode(message) == 0)
        return;
    TopLayer::toast(errorText(message), 5);
    raise(BetUIBehavior::MYTURN);
}

void BetTable::executeBetActionNTFY(const KxMessage& message) {
    const auto table = betInfo();
    // An action that arrives after the end or during the wait is dropped; it would otherwise add
    // to a pot already settled or cleared.
    if (!table || state() == BetState::END_GAME || state() == BetState::WAIT_START)
        return;
    followRequire = number(message, mBetActionNTF::FOLLOW_REQUIRE_MONEY);
    // A notice without this field keeps the last known permission, whereas followRequire is
    // replaced by every notice that gets this far.
    if (message.getAt(mBetActionNTF::ALLOW_FOLLOW))
        allowFollow = std::int32_t(number(message, mBetActionNTF::ALLOW_FOLLOW));
    const std::int64_t amount = std::max<std::int64_t>(0, number(message, mBetActionNTF::MONEY));
    if (BetSeat* actor = betSeat(text(message, mBetActionNTF::USERNAME))) {
        // The balance goes down before setTypeAction, which expects the stake to be gone from it
        // already. With 5000 chips, a pot of 1000 and a bet of 200, the seat shows 4800 and the
        // label counts from 1000 to 1200; totalBet is raised after that because the count needs
        // the old value.
        actor->setMoney(actor->Money() - amount);
        if (potLabel)
            potLabel->count(table->totalBet, table->totalBet + amount, 0.5f);
        table->totalBet += amount;
        if (pot2)
            pot2->setText(StringUtils::addDotMoney(table->totalBet));
        if (actor == ownBetSeat())
            UserInfo::Instance().setCoinPoker(actor->Money());
        actor->setTypeAction(std::int32_t(number(message, mBetActionNTF::BET_ACT)), false, amount);
        if (amount > 0)
            actor->betAction(amount, false);
    }
    // Outside the seat check on purpose of order: the turn passes on even if the acting player is
    // no longer found, and only after followRequire and allowFollow hold the new values.
    giveTurn(text(message, mBetActionNTF::NEXT_USER), float(number(message, mBetActionNTF::TIME)));
}

void BetTable::executeDealCard(const KxMessage& message) {
    for (const Ref<SeatView>& each : _tables)
        if (auto* seat = dynamic_cast<BetSeat*>(each.get()); seat && seat->IsInGame())
            seat->newTurn();
    // The old action texts are gone before the new cards come, and the turn is given last, so
    // values a game reads from the deal are in place when MYTURN draws the controls.
    readDeal(message);
    giveTurn(text(message, mDealCardNTF::USER_NEXT), float(number(message, mDealCardNTF::TIME)));
}

void BetTable::executeTurnCardNtfy(const KxMessage& message) {
    if (const auto rows = cells::table(message.getAt(mTurnCardNTF::TAG_LIST_PLAYER_CARDS)))
        for (const auto& [row, cellsOfRow] : rows->table())
            if (BetSeat* seat = betSeat(cells::text(*rows, row, 0)); seat && cells::vector(rows->getAt(row, 1)))
                seat->setCardInfo(CardInfo::fromCodes(rows->getAt(row, 1)));
}

// --- Seats, chips and ready ---

void BetTable::executeJoinGame(const KxMessage& message) {
    if (errorCode(message) != 0) {
        TopLayer::toast(errorText(message), 3);
        return;
    }
    const UserInfo& session = UserInfo::Instance();
    // The own player is put together from the session; the answer is read only for the seat and
    // the host mark. He is not in the game yet: executeStart marks him when the next match begins.
    auto own = std::dynamic_pointer_cast<BettingPlayer>(newPlayer());
    if (!own)
        return;
    own->fullName = session.Fullname();
    own->money = session.CoinPoker();
    own->avaID = session.AvaID();
    own->facebookAvaLink = session.FacebookID();
    own->isInGame = false;
    own->UserName = session.Username();
    own->posSever = seatFromWire(cells::number(message.getAt(mJoinGameBaseACK::POSITION)));
    own->isKey = cells::number(message.getAt(mJoinGameBaseACK::IS_MASTER)) != 0;
    addMorePlayer(own);
    if (state() == BetState::WAIT_START && ownBetSeat()) {
        showNode(btnBuyCoin, true);
        showBoxBuyGameCoin();
        raise(BetUIBehavior::INGAME);
    }
}

void BetTable::returnChips(std::optional<std::int64_t> balance) {
    UserInfo& session = UserInfo::Instance();
    // The chips go back into the money at once, and a positive balance from the server then
    // replaces the sum. Money 5000 and chips 1200 give 6200; a balance of 6150 makes it 6150,
    // while none or 0 leaves 6200. With the chips at 0, a second call adds nothing.
    session.setMoney(session.Money() + session.CoinPoker());
    session.setCoinPoker(0);
    if (balance && *balance > 0)
        session.setMoney(*balance);
}

void BetTable::executeLeaveGame(const KxMessage& message) {
    if (errorCode(message) != 0) {
        TopLayer::toast(errorText(message), 3);
        return;
    }
    // Only the money is settled here; the seat is emptied by executeLeaveGameNotify.
    returnChips(number(message, mLeaveGameBetACK::CURRENT_MONEY));
}

void BetTable::executeLeaveTable(const KxMessage& message) {
    if (TopLayer* top = TopLayer::InstanceRaw().get())
        top->BoxDialog().onHideDialog(msgId(GameBaseMsg::LEAVE_TABLE_REQ));
    if (errorCode(message) != 0) {
        TopLayer::toast(errorText(message), 3);
        return;
    }
    returnChips(number(message, mLeaveGameBetACK::CURRENT_MONEY));
    goToLobby();
}

void BetTable::executeLeaveGameNotify(const KxMessage& message) {
    if (errorCode(message) != 0) {
        TopLayer::toast(errorText(message), 3);
        return;
    }
    const std::string who = cells::text(message.getAt(mLeaveGameBaseNTF::USERNAME));
    // Has to be worked out before removePlayer, after which the own seat can no longer be found.
    const bool own = who == SelfUsername() && ownBetSeat();
    removePlayer(who);
    if (own) {
        // Chips are still there only if no leave answer has returned them yet, for instance when
        // the notice comes first. Without this they would stay in the session after the seat is
        // gone.
        if (UserInfo::Instance().CoinPoker() > 0)
            returnChips(std::nullopt);
        if (boxBuyGameCoin)
            if (auto* box = boxBuyGameCoin->get<UIElement>(); box && boxBuyGameCoin->activeSelf())
                box->close();
        raise(BetUIBehavior::OUTGAME);
    }
    if (CounterPlayerInTable() == 1 && ownBetSeat())
        raise(BetUIBehavior::UNREADY);
    if (auto* host = dynamic_cast<CardSeat*>(findTable(cells::text(message.getAt(mLeaveGameBaseNTF::NEW_HOST)))))
        host->setIsKey(true);
}

// A refusal code is the message id times 100 plus the reason, so an id of 1234 with reason 5 would
// arrive as 123405. Whatever the reason, the player is shown as not ready.
void BetTable::onReadyRefused(std::int64_t code) {
    // Too few chips to play: the purchase comes up, and a purchase then gets the player ready.
    if (code == std::int64_t(msgId(GameBaseMsg::READY_ACK)) * 100 + mReadyBaseACK::NOT_ENOUGHT_MONEY) {
        scheduleReady = true;
        showBoxBuyGameCoin();
    }
    raise(BetUIBehavior::UNREADY);
}

void BetTable::executeBuyCoinAck(const KxMessage& message) {
    if (errorCode(message) != 0) {
        TopLayer::toast(errorText(message), 3);
        scheduleReady = false;
        return;
    }
    // The wish to get ready is taken out before anything else, so it serves for one purchase only.
    // It is carried out if the table still waits; a refused purchase drops it.
    const bool readyNext = scheduleReady;
    scheduleReady = false;
    UserInfo& session = UserInfo::Instance();
    session.setMoney(session.Money() - number(message, mBuyCoinACK::CHANGE));
    session.setMoneyQueue(number(message, mBuyCoinACK::CURRENT_MONEY));
    session.setCoinPoker(number(message, mBuyCoinACK::CURRENT_COIN));
    if (boxBuyGameCoin)
        if (auto* box = boxBuyGameCoin->get<UIElement>(); box && boxBuyGameCoin->activeSelf())
            box->close();
    if (readyNext && state() == BetState::WAIT_START)
        progressReady(true);
}

void BetTable::executeChangeCoinNTF(const KxMessage& message) {
    if (BetSeat* seat = betSeat(text(message, mBuyCoinNTF::USERNAME)))
        seat->setMoney(number(message, mBuyCoinNTF::CURRENT_COIN));
}

// --- The purchase ---

betmath::Purchase BetTable::purchase() const {
    const auto table = betInfo();
    const UserInfo& session = UserInfo::Instance();
    return betmath::Purchase{.least = table ? table->minBet : 0,
                             .most = table ? table->maxBet : 0,
                             .chips = session.CoinPoker(),
                             .balance = session.Money(),
                             .bet = table ? table->betMoney : 0};
}

void BetTable::showBoxBuyGameCoin() {
    if (!ownBetSeat() || !boxBuyGameCoin)
        return;
    // A box with a UIElement is shown through it, a plain node is just switched on. The amounts
    // are then computed for the slider's present place, since chips and balance may have changed
    // since the box was last open.
    if (auto* box = boxBuyGameCoin->get<UIElement>())
        box->show();
    else
        boxBuyGameCoin->setActive(true);
    updateBoxBuyCoin(buySlider ? buySlider->value() : 0);
}

void BetTable::cancelBoxBuy() {
    if (boxBuyGameCoin) {
        if (auto* box = boxBuyGameCoin->get<UIElement>())
            box->close();
        else
            boxBuyGameCoin->setActive(false);
    }
    scheduleReady = false;
    const auto table = betInfo();
    // Declining to buy without the table's minimum means giving up the seat: with minBet 1000 a
    // player with 400 chips stands up, one with 1000 stays.
    if (table && ownBetSeat() && UserInfo::Instance().CoinPoker() < table->minBet)
        progressStandUp();
}

void BetTable::updateBoxBuyCoin(float position) {
    const betmath::Purchase now = purchase();
    _moneySetupBuy = betmath::purchaseAmount(now, position);
    // The knob moves to the place of the amount actually computed; with nothing to buy it stays
    // where it was put. For a balance of 10000, 500 chips and an amount of 2000 the labels below
    // show 8000 left and 2500 chips.
    if (buySlider)
        buySlider->setValueSilently(_moneySetupBuy > 0 ? betmath::purchaseSliderOf(now, _moneySetupBuy) : position);
    setTextOf(buyMoneyLabel, StringUtils::addDotMoney(now.balance - _moneySetupBuy));
    setTextOf(buyChipsLabel, StringUtils::addDotMoney(now.chips + _moneySetupBuy));
    setTextOf(buyMinLabel, StringUtils::addDotMoney(now.least));
    setTextOf(buyMaxLabel, StringUtils::addDotMoney(now.most));
    setTextOf(buyAmountLabel, StringUtils::addDotMoney(_moneySetupBuy));
}

void BetTable::buyCoin() {
    // What the box shows is sent, unless the balance or the chips changed since and it no longer fits.
    const betmath::Purchase now = purchase();
    if (_moneySetupBuy > now.room() || _moneySetupBuy < now.need() || _moneySetupBuy <= 0)
        updateBoxBuyCoin(buySlider ? buySlider->value() : 0);
    // Checked again because the recalculation may itself come to 0. The text for a full stack is
    // used only when there is no room and the chips have reached the table's maximum; otherwise
    // the player is told that the money is lacking.
    if (_moneySetupBuy <= 0) {
        TopLayer::toast(uiText(now.room() > 0 || now.chips < now.most ? "betting/buy_no_money" : "betting/buy_full"),
                        3);
        return;
    }
    progressBuyGameCoin(_moneySetupBuy);
}

void BetTable::progressBuyGameCoin(std::int64_t coins) {
    ConnectManager::Instance().sendMess(request(msgId(BettingMsg::BUY_COIN_REQ), {{mBuyCoinREQ::CHANGE, coins}}));
}

// --- Dispatch ---

void BetTable::executeGameMsg(const KxMessage& message) {
    // Message ids are compared relative to GameMsgDefine. Start and end share
    // executeChangeStateNotifi, as both change the state, and an id not listed here is ignored.
    const auto offset = std::int32_t(message.msgType()) - GameMsgDefine;
    switch (offset) {
    case BettingMsg::BUY_COIN_ACK: executeBuyCoinAck(message); break;
    case BettingMsg::START_GAME_NTF: executeChangeStateNotifi(message, BetState::DEAL_CARD); break;
    case BettingMsg::BET_ACTION_ACK: executeBetActionAck(message); break;
    case BettingMsg::BUY_COIN_NTF: executeChangeCoinNTF(message); break;
    case BettingMsg::BET_ACTION_NTF: executeBetActionNTFY(message); break;
    case BettingMsg::DEAL_CARD_NTF: executeDealCard(message); break;
    case BettingMsg::END_GAME_NTF: executeChangeStateNotifi(message, BetState::END_GAME); break;
    case BettingMsg::TURN_CARDS_NTF: executeTurnCardNtfy(message); break;
    default: break;
    }
}

ORVEX_TYPE(BetTable, CardTableCore);

} // namespace orvex
