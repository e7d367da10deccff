/*
 * Runs the table from server messages and the own player's buttons. A message handler first writes
 * into the table record and then raises MauBinhChangeState, whose handler calls setStateGame and
 * starts the deal or the result; button changes travel the same way as MauBinhUIBehavior. The
 * states go round in one loop of waiting, dealing, arranging and result. Handlers read the record,
 * initState and _firstTime while an event is being raised, so these must be set beforehand.
 * currentLevel holds the special hand last reported, and with it whether the special-hand button
 * may show.
 */
#include "games/cards2/maubinh/MauBinhGameManager.h"

#include "engine/base/Log.h"
#include "engine/base/RunLocal.h"
#include "engine/core/Node.h"
#include "engine/core/Time.h"
#include "engine/services/Preferences.h"
#include "engine/services/Services.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/Widget.h"
#include "framework/util/Texts.h"
#include "games/cards2/maubinh/MauBinhAglothrim.h"
#include "net/connection/ConnectManager.h"
#include "net/connection/ShellPorts.h"
#include "net/ids/MainMessages.h"
#include "net/ids/TableMessages.h"
#include "net/message/Cells.h"
#include "net/session/UserInfo.h"
#include "shell/overlay/BoxDialogScripts.h"
#include "shell/overlay/TopLayer.h"
#include "table/effects/ItemEffectMb.h"
#include "table/manager/JoinSnapshot.h"
#include "table/social/settings/BoxSettingChanScripts.h"
#include "table/social/throw/ThrowItemScripts.h"

namespace orvex {
namespace {

using namespace MauBinhDefineMessage;

// Preferences key that holds the table's bet while the player counts as playing, and 0 otherwise.
constexpr std::string_view playingCardKey = "isPlayingCard";

struct MauBinhManagerSlot {
    Ref<MauBinhGameManager> instance;
};

std::int64_t number(const KxMessage& message, std::uint8_t field) {
    return cells::number(message.getAt(FieldTag::at(field)));
}
std::string text(const KxMessage& message, std::uint8_t field) {
    return cells::text(message.getAt(FieldTag::at(field)));
}

} // namespace

void MauBinhGameManager::describe(Type<MauBinhGameManager>& type) {
    type.field("btnResort", &MauBinhGameManager::btnResort)
        .field("btnComplete", &MauBinhGameManager::btnComplete)
        .field("btnMauBinh", &MauBinhGameManager::btnMauBinh)
        .field("blackBackGroundSort", &MauBinhGameManager::blackBackGroundSort)
        .field("boxTime", &MauBinhGameManager::boxTime)
        .field("labelTime", &MauBinhGameManager::labelTime)
        .field("audioEvent", &MauBinhGameManager::audioEvent)
        .field("rewardTemplate", &MauBinhGameManager::rewardTemplate)
        .field("layerNotInTable", &MauBinhGameManager::layerNotInTable)
        .field("layerSeated", &MauBinhGameManager::layerSeated)
        .field("boxTimeArranging", &MauBinhGameManager::boxTimeArranging)
        .field("boxTimeResting", &MauBinhGameManager::boxTimeResting)
        .action("ready", &MauBinhGameManager::ready)
        .action("unready", &MauBinhGameManager::unready)
        .action("finish", &MauBinhGameManager::finish)
        .action("declareSpecial", &MauBinhGameManager::declareSpecial)
        .action("resort", &MauBinhGameManager::resort)
        .action("standUp", &MauBinhGameManager::progressStandUp)
        .action("sit", &MauBinhGameManager::proressJoinGame)
        .action("btnBack", &MauBinhGameManager::btnBack);
}
ORVEX_TYPE(MauBinhGameManager, CardTableCore);

Ref<MauBinhGameManager> MauBinhGameManager::Instance() {
    return runLocal<MauBinhManagerSlot>().instance;
}

// Pairs each state with the single one that follows it, so the four form a closed loop from
// WAIT_START back to WAIT_START.
MauBinhGameManager::MauBinhGameManager() {
    stateQueue = {{std::int32_t(STATE_GAME_MB::WAIT_START), std::int32_t(STATE_GAME_MB::DEAL_CARD)},
                  {std::int32_t(STATE_GAME_MB::DEAL_CARD), std::int32_t(STATE_GAME_MB::START_GAME)},
                  {std::int32_t(STATE_GAME_MB::START_GAME), std::int32_t(STATE_GAME_MB::END_GAME)},
                  {std::int32_t(STATE_GAME_MB::END_GAME), std::int32_t(STATE_GAME_MB::WAIT_START)}};
    GameMsgDefine = GameMauBinhMsg::START_DEFINE_MAUBINH;
}

// --- Life ---

void MauBinhGameManager::awake() {
    // Set before the base wakes, so code that runs from there can already reach the table through
    // Instance().
    runLocal<MauBinhManagerSlot>().instance = this;
    GameMsgDefine = GameMauBinhMsg::START_DEFINE_MAUBINH;
    BaseGameCardManager::awake();
}

void MauBinhGameManager::start() {
    // Fills in the reward effect just where the throw box has none of its own, and does so before
    // the base starts.
    if (_boxThrowItem && rewardTemplate && !_boxThrowItem->effectTemplate)
        _boxThrowItem->effectTemplate = rewardTemplate;
    BaseGameCardManager::start();
}

void MauBinhGameManager::onEnable() {
    // Makes the next setInfo count as a first showing: the state is then taken without the order
    // check, and the deal or result is started with the first-time flag.
    _firstTime = true;
    NmEventManager::AddListener<MauBinhChangeState>(*this);
    NmEventManager::AddListener<MauBinhUIBehavior>(*this);
    BaseGameCardManager::onEnable();
}

void MauBinhGameManager::onDisable() {
    BaseGameCardManager::onDisable();
    releaseBalanceHold();
    NmEventManager::RemoveListener<MauBinhChangeState>(*this);
    NmEventManager::RemoveListener<MauBinhUIBehavior>(*this);
}

void MauBinhGameManager::onPause() {
    resultRoutine.stop();
    // A result cut short gives the balance back, or the shown one would stay where the result left it.
    releaseBalanceHold();
    BaseGameCardManager::onPause();
}

// Stores the bet rather than a plain flag; with no table record the value is 0 even when playing
// is true.
void MauBinhGameManager::setPlayingCard(bool playing) {
    if (Preferences* store = &*services().preferences)
        store->setInt(playingCardKey, playing && info() ? std::int32_t(info()->betMoney) : 0);
}

// Holds while waiting, or for an own player who takes part in a match being dealt or arranged;
// during the result it is false. It reads initState, not the record, so callers must set initState
// before seats are filled.
bool MauBinhGameManager::conditionSortPos(const UserGameInfo& own) const {
    return initState == STATE_GAME_MB::WAIT_START ||
           (own.isInGame && (initState == STATE_GAME_MB::START_GAME || initState == STATE_GAME_MB::DEAL_CARD));
}

bool MauBinhGameManager::conditionCountDownAutoReady() const {
    return BaseGameCardManager::conditionCountDownAutoReady() && StateGame() == STATE_GAME_MB::WAIT_START;
}

bool MauBinhGameManager::matchRunning() const {
    return StateGame() == STATE_GAME_MB::START_GAME || StateGame() == STATE_GAME_MB::DEAL_CARD;
}

bool MauBinhGameManager::takesReady() const {
    return info() && StateGame() == STATE_GAME_MB::WAIT_START;
}

void MauBinhGameManager::update() {
    BaseGameCardManager::update();
    setShown(layerNotInTable, info() && !own());
    setShown(layerSeated, own() && StateGame() == STATE_GAME_MB::WAIT_START);
    if (_timerCounter <= 0)
        return;
    setShown(boxTime, StateGame() != STATE_GAME_MB::DEAL_CARD);
    // Stops at exactly 0, so the expiry below is handled in one frame: from the next frame on, the
    // check above returns early until a new time is set.
    _timerCounter = std::max(0.0f, _timerCounter - frameClock().deltaTime);
    if (!labelTime && boxTime)
        labelTime = boxTime->getInChildren<Label>(true);
    if (labelTime)
        labelTime->setText(std::to_string(std::int32_t(_timerCounter)));
    // Only the result ends by this clock. In the other states the time just runs out on screen and
    // the next state comes from elsewhere, such as a server message or the end of the deal.
    if (_timerCounter <= 0 && StateGame() == STATE_GAME_MB::END_GAME) {
        setShown(boxTime, false);
        NmEventManager::TriggerEvent(MauBinhChangeState(STATE_GAME_MB::WAIT_START, false));
    }
}

// Asks the button's parent to lay its children out again, needed after a button in the row was
// shown or hidden.
void MauBinhGameManager::relayout(const Ref<Node>& button) {
    if (button && button->parent())
        button->parent()->sendMessage("Reposition");
}

void MauBinhGameManager::placeBoxTime(bool arranging) {
    if (boxTime)
        boxTime->setLocalPosition(arranging ? boxTimeArranging : boxTimeResting);
}

// --- Seats ---

void MauBinhGameManager::setInfo(std::shared_ptr<MauBinhGameInfo> record) {
    BaseGameCardManager::setInfo(record);
    if (!record)
        return;
    showCaption();
    // Raised after the base has taken the record, since the handler works on info(), and before
    // _firstTime is cleared, since the handler passes that flag on.
    NmEventManager::TriggerEvent(MauBinhChangeState(record->StateGame(), true));
    _firstTime = false;
}

void MauBinhGameManager::executeAllPlayers(std::vector<std::shared_ptr<UserGameInfo>> players) {
    // Read before the list is moved into the base call, after which its content can no longer be
    // relied on.
    const bool any = !players.empty();
    BaseGameCardManager::executeAllPlayers(std::move(players));
    // The callback looks the record up at each call, so a seat follows a later change of record
    // and gets false while there is none.
    for (MauBinhAvatar* place : seats())
        place->isTournament = [this] { return info() && info()->isTournament; };
    // Local seat 0 alone receives OnSwap, as the own player's cards are the ones that can be
    // arranged.
    if (any)
        if (MauBinhAvatar* first = seatAt(0))
            first->OnSwap = [this](std::int32_t a, std::int32_t b, std::int32_t level) {
                progressSwapCard(a, b, level);
            };
}

// Gives a player who sits down later the same callbacks that executeAllPlayers hands out when it
// fills the whole table.
void MauBinhGameManager::addMorePlayer(std::shared_ptr<UserGameInfo> player) {
    if (!player)
        return;
    BaseGameCardManager::addMorePlayer(player);
    if (player->posLocal == 0)
        if (MauBinhAvatar* first = seatAt(0))
            first->OnSwap = [this](std::int32_t a, std::int32_t b, std::int32_t level) {
                progressSwapCard(a, b, level);
            };
    if (MauBinhAvatar* place = seatOf(player->UserName))
        place->isTournament = [this] { return info() && info()->isTournament; };
}

void MauBinhGameManager::restartGame() {
    BaseGameCardManager::restartGame();
    // Back below 12, so hideUIInteract keeps the special-hand button hidden until a new hand earns
    // it.
    currentLevel = 0;
    countBingo = 0;
    listResult.clear();
    releaseBalanceHold();
}

// --- States ---

void MauBinhGameManager::OnNmEvent(const MauBinhChangeState& event) {
    auto record = info();
    if (!record)
        return;
    const STATE_GAME_MB state = event.StateGame;
    if (state == STATE_GAME_MB::WAIT_START && !event.IsInit) {
        setPlayingCard(false);
        // Set ahead of executeAllPlayers because conditionSortPos reads it: with the result state
        // still in place it would answer false. setStateGame follows once the seats are filled.
        initState = STATE_GAME_MB::WAIT_START;
        executeAllPlayers(record->players());
        setStateGame(STATE_GAME_MB::WAIT_START, _firstTime);
    } else {
        setStateGame(state, _firstTime);
        switch (state) {
        case STATE_GAME_MB::END_GAME:
            setPlayingCard(false);
            startResult(_firstTime);
            // Leaves before the common tail, which would store the bet again for a seated player
            // although the match is over.
            return;
        // setStateGame has already placed the clock for arranging; going on to the tail would move
        // it back to its resting place.
        case STATE_GAME_MB::START_GAME: return;
        case STATE_GAME_MB::DEAL_CARD:
            // The deal is started with _firstTime, true when the table has just been opened, and
            // ends in dealComplete, which moves on to START_GAME.
            setStartDealPos(0);
            dealCardStart(_firstTime);
            setShown(btnReady, false);
            break;
        case STATE_GAME_MB::WAIT_START:
            if (event.IsInit) {
                setPlayingCard(own() != nullptr);
                return;
            }
            break;
        }
    }
    setPlayingCard(own() != nullptr);
    placeBoxTime(false);
}

void MauBinhGameManager::setStateGame(STATE_GAME_MB pState, bool pInit) {
    auto record = info();
    if (!record)
        return;
    // A first showing skips the order check, because a table may be entered in the middle of its
    // loop. Otherwise a state that acceptState turns down leaves the record, initState and the
    // buttons as they were.
    if (!pInit && !acceptState(std::int32_t(pState), false))
        return;
    // Stored before hideUIInteract, which decides about the special-hand button from the current
    // state.
    record->setStateGame(pState);
    initState = pState;
    hideUIInteract();
    setShown(blackBackGroundSort, false);
    // Tournament tables make the ready buttons transparent instead of inactive, so the setShown
    // calls made further on cannot bring them into view.
    if (record->isTournament) {
        for (const Ref<Node>& button : {btnReady, btnUnReady})
            if (button)
                if (auto* widget = button->get<Widget>())
                    widget->setAlpha(0);
    }
    MauBinhAvatar* mine = own();
    switch (pState) {
    case STATE_GAME_MB::WAIT_START:
        if (mine) {
            showReadyButtons(mine->IsReady());
            relayout(btnReady);
        }
        // A real return to waiting clears the last match; on a first showing there is none to
        // clear.
        if (!pInit)
            restartGame();
        break;
    case STATE_GAME_MB::START_GAME:
        // Spectators and seated players who sit this match out get no arranging controls.
        if (!mine || !mine->IsInGame())
            break;
        setShown(blackBackGroundSort, true);
        // Already finished, as after rejoining with a completed hand: the player is offered to
        // arrange again instead of to complete, and the dark backdrop stays off.
        if (mine->IsSwapDone()) {
            placeBoxTime(false);
            setShown(blackBackGroundSort, false);
            setShown(btnResort, true);
        } else {
            placeBoxTime(true);
            setShown(btnComplete, true);
            relayout(btnComplete);
        }
        break;
    case STATE_GAME_MB::END_GAME:
    case STATE_GAME_MB::DEAL_CARD: break;
    }
}

void MauBinhGameManager::hideUIInteract() {
    for (const Ref<Node>& button : {btnReady, btnResort, btnComplete, btnUnReady})
        setShown(button, false);
    const STATE_GAME_MB state = StateGame();
    // Levels 12 to 18 are special hands, so 11 hides the button while 12 shows it during dealing
    // and arranging. While waiting, a level of 12 or more leaves the button as it is.
    if (currentLevel < 12 || state == STATE_GAME_MB::END_GAME)
        setShown(btnMauBinh, false);
    else if (state != STATE_GAME_MB::WAIT_START)
        setShown(btnMauBinh, true);
}

// Closes the deal by raising the next state; the flag travels as the event's IsInit.
void MauBinhGameManager::dealComplete(bool immediately) {
    NmEventManager::TriggerEvent(MauBinhChangeState(STATE_GAME_MB::START_GAME, immediately));
}

void MauBinhGameManager::OnNmEvent(const MauBinhUIBehavior& event) {
    switch (event.UiBehavior) {
    case MAUBINH_UI::READY:
        showReadyButtons(true);
        relayout(btnUnReady);
        break;
    case MAUBINH_UI::SORT_COMPLETE:
        placeBoxTime(false);
        setShown(btnResort, true);
        setShown(btnMauBinh, false);
        setShown(btnComplete, false);
        setShown(blackBackGroundSort, false);
        break;
    case MAUBINH_UI::RESORT:
        placeBoxTime(true);
        setShown(btnResort, false);
        setShown(btnComplete, true);
        setShown(blackBackGroundSort, true);
        // The level is worked out afresh from the hand, since SORT_COMPLETE hid the button: a
        // result of 12 or more brings it back.
        if (MauBinhAvatar* mine = own(); mine && mine->checkLevelCard() > 11)
            setShown(btnMauBinh, true);
        relayout(btnComplete);
        break;
    case MAUBINH_UI::UNREADY:
        showReadyButtons(false);
        relayout(btnReady);
        break;
    case MAUBINH_UI::OUTGAME:
        removePlayer(UserInfo::Instance().Username());
        hideUIInteract();
        break;
    case MAUBINH_UI::INGAME:
        if (StateGame() == STATE_GAME_MB::WAIT_START) {
            showReadyButtons(false);
            relayout(btnReady);
        }
        break;
    case MAUBINH_UI::SWAP_BINGO:
        // Levels below 12 are ordinary hands and change neither currentLevel nor the button.
        if (event.Parameter < 12)
            break;
        currentLevel = event.Parameter;
        setShown(btnMauBinh, true);
        relayout(btnMauBinh);
        break;
    case MAUBINH_UI::SORT_BINGO: break;
    }
}

// --- The own player's actions ---

void MauBinhGameManager::progressReadyMb(bool pBool) {
    // The buttons switch through the event first, without waiting for the server's answer to the
    // request.
    NmEventManager::TriggerEvent(MauBinhUIBehavior(pBool ? MAUBINH_UI::READY : MAUBINH_UI::UNREADY));
    progressReady(pBool);
}

// Called by seat 0 after a swap. The level serves this client's button only: the request carries
// just the two positions. A swap that breaks a special hand, say from 13 to 5, hides the button
// again.
void MauBinhGameManager::progressSwapCard(std::int32_t pIndex, std::int32_t pIndex2, std::int32_t pLevelGroup) {
    currentLevel = pLevelGroup;
    setShown(btnMauBinh, pLevelGroup > 11);
    relayout(btnMauBinh);
    ConnectManager::Instance().sendMess(swapCardRequest(pIndex, pIndex2));
}

void MauBinhGameManager::progressSortDone(bool pBool, bool isBingo) {
    ConnectManager::Instance().sendMess(changeSwapStateRequest(pBool, isBingo));
}

// Reached directly or later from the foul dialog, by which time the player may have left the seat,
// hence the new look at own(). The parameter 0 marks a finish made now; a finish restored on
// joining carries 1.
void MauBinhGameManager::confirmedFinish(bool pBingo) {
    MauBinhAvatar* mine = own();
    if (!mine)
        return;
    mine->setIsSwapDone(true);
    progressSortDone(true, pBingo);
    NmEventManager::TriggerEvent(MauBinhUIBehavior(MAUBINH_UI::SORT_COMPLETE, 0));
    if (pBingo)
        NmEventManager::TriggerEvent(MauBinhUIBehavior(MAUBINH_UI::SORT_BINGO, 0));
}

void MauBinhGameManager::swapDone(bool pBingo) {
    MauBinhAvatar* mine = own();
    if (!mine)
        return;
    // Called for its effect and not its result: it brings the order mark up to date before
    // ISortComplete is read.
    mine->checkLevelCard();
    // Rows in order are confirmed at once. Rows out of order would be a fouled hand, so the player
    // is asked first and nothing is sent until the dialog is accepted.
    if (mine->ISortComplete()) {
        confirmedFinish(pBingo);
        return;
    }
    TopLayer* top = TopLayer::InstanceRaw().get();
    if (!top)
        return;
    // The dialog's callback runs after this method has returned, so it holds a Ref and tests it
    // before use.
    Ref<MauBinhGameManager> self = this;
    top->ShowDialogFromClient(ERR_DISCONECT_BY_PING, uiText("maubinh/foul_question"), [self, pBingo] {
        if (self)
            self->confirmedFinish(pBingo);
        if (TopLayer* shown = TopLayer::InstanceRaw().get())
            shown->BoxDialog().OnHideBoxDialog();
    });
    top->BoxDialog().OnSetBtnThree();
}

// Undoes confirmedFinish: the event brings the arranging controls back, the seat drops its
// finished mark, and the server is told both the finish and the special hand no longer stand.
void MauBinhGameManager::resort() {
    NmEventManager::TriggerEvent(MauBinhUIBehavior(MAUBINH_UI::RESORT));
    if (MauBinhAvatar* mine = own())
        mine->setIsSwapDone(false);
    progressSortDone(false, false);
}

// --- Messages ---

void MauBinhGameManager::executeGameMsg(const KxMessage& message) {
    const std::uint16_t type = message.msgType();
    // The game's own message ids are matched here; the ids shared by card tables go through msgId
    // and are compared below. Other types are ignored.
    switch (type) {
    case START_GAME_NTF: executeChangeStateNotifi(message, STATE_GAME_MB::DEAL_CARD); return;
    case CHANGE_SWAP_STATE_NTF: executeChangeSwapStateNotify(message); return;
    case END_GAME_NTF: executeChangeStateNotifi(message, STATE_GAME_MB::END_GAME); return;
    case CHALLENGE_REWARD_NOTICE: executeChallengeReward(message); return;
    default: break;
    }
    if (type == msgId(GameBaseMsgNTF::UPDATE_INFO_BASE_NTF))
        executeBalance(message);
    else if (type == msgId(GameBaseMsgNTF::CHANGE_SETTING_BASE_NTF))
        executechangeSettingMb(message);
}

void MauBinhGameManager::showSetting(std::int32_t seconds) {
    _infoSettingMb = InfoSettingMb(seconds);
    if (_boxSetting)
        _boxSetting->OnSetInfoMb(_infoSettingMb);
    if (_lbTimeSetting)
        _lbTimeSetting->setText(uiText("maubinh/seconds", {std::to_string(seconds)}));
}

// Rebuilds the table from a join snapshot: state and clock first, then each player's hand and
// status, then the record, and last the own player's finished mark. The order matters because
// setInfo raises the state event, and its handlers expect a complete record.
void MauBinhGameManager::ExecutingInstance(const KxMessage& message) {
    if (TopLayer* top = TopLayer::InstanceRaw().get())
        top->BoxDialog().onHideDialog(msgId(GameBaseMsg::JOIN_TABLE_REQ));
    const JoinSnapshot snap = JoinSnapshot::read(message);
    // A state number the client does not know falls back to waiting, so the cast to the enum below
    // is made from a known value.
    const std::int32_t server = isStateMb(snap.state) ? snap.state : SERVER_WAIT_START;
    if (!isStateMb(snap.state))
        logInfo("A snapshot in state {}; shown as waiting", snap.state);
    _timerCounter = server == SERVER_END_GAME ? 0.0f : float(std::max(snap.timeLeft, 0));
    // A table in its result is shown as waiting with the clock at 0, as its steps are not
    // replayed. A match being played enters through DEAL_CARD, so the hand is laid out by the deal
    // before dealComplete moves on to START_GAME.
    STATE_GAME_MB state = server == SERVER_END_GAME     ? STATE_GAME_MB::WAIT_START
                          : server == SERVER_START_GAME ? STATE_GAME_MB::DEAL_CARD
                                                        : STATE_GAME_MB(server);
    initState = state;
    const auto seconds = std::int32_t(number(message, mJoinTableACK::TAG_TIME_PER_TURN));
    showSetting(seconds);

    std::vector<std::shared_ptr<UserMauBinhInfo>> players = readPlayers(message);
    // Gives null for a name that is not among the seated players, and the loops below skip such
    // rows.
    auto find = [&](const std::string& user) -> UserMauBinhInfo* {
        const std::int32_t at = UserMauBinhSuport::findIndexUserName(players, user);
        return at >= 0 ? players[std::size_t(at)].get() : nullptr;
    };
    if (const auto rows = cells::table(message.getAt(FieldTag::at(mJoinTableACK::LIST_PLAYER_CARD))))
        for (const auto& [row, cellsOfRow] : rows->table())
            if (UserMauBinhInfo* player = find(cells::text(*rows, row, 0)))
                if (auto hand = readHand(rows->getAt(row, 1)))
                    player->setListCards(std::move(*hand));
    if (const auto rows = cells::table(message.getAt(FieldTag::at(mJoinTableACK::LIST_PLAYER_STATUS))))
        for (const auto& [row, cellsOfRow] : rows->table())
            if (UserMauBinhInfo* player = find(cells::text(*rows, row, 0))) {
                const std::int64_t status = cells::number(*rows, row, 1);
                // The status is read as a scale: above NOT_PLAY the player takes part, from
                // SWAP_DONE on the hand is finished, and anything beyond that is a declared
                // special hand. A special hand therefore also counts as finished.
                player->isInGame = status > NOT_PLAY;
                player->isSwapDone = status >= SWAP_DONE;
                player->isBingo = status > SWAP_DONE;
            }
    auto record = std::make_shared<MauBinhGameInfo>(uiText("maubinh/name"), snap.matchID, snap.bet, state, 0.0f,
                                                    snap.askToJoin, seconds);
    snap.applyTo(*record);
    record->timeSetting = seconds;
    if (record->isTournament && record->_infoTourament) {
        record->_infoTourament->currentTouramentMatch =
            std::int32_t(number(message, mJoinTableACK::TAG_TOURNAMENT_CURRENT_GAME));
        record->_infoTourament->maxTouramentMatch =
            std::int32_t(number(message, mJoinTableACK::TAG_TOURNAMENT_MAX_GAME));
    }
    record->_infoUsers = std::move(players);
    setInfo(record);
    // Possible only after setInfo has filled the seats, since own() finds the player there.
    // Restoring the mark through the events sets the buttons just as a finish made by hand does.
    if (MauBinhAvatar* mine = own())
        if (const auto player = mine->info(); player && player->isSwapDone) {
            NmEventManager::TriggerEvent(MauBinhUIBehavior(MAUBINH_UI::SORT_COMPLETE, 1));
            if (player->isBingo)
                NmEventManager::TriggerEvent(MauBinhUIBehavior(MAUBINH_UI::SORT_BINGO, 1));
        }
}

void MauBinhGameManager::executeChangeStateNotifi(const KxMessage& message, STATE_GAME_MB state) {
    if (state == STATE_GAME_MB::DEAL_CARD)
        executeStartGame(message);
    else if (state == STATE_GAME_MB::END_GAME)
        executeEndGame(message);
}

void MauBinhGameManager::executeStartGame(const KxMessage& message) {
    auto record = info();
    if (!record)
        return;
    // Stored for whoever is watching; the DEAL_CARD event at the end sets it again from own(),
    // which leaves 0 for a spectator.
    setPlayingCard(true);
    // A result still playing is stopped before restartGame empties listResult.
    resultRoutine.stop();
    restartGame();
    record->startTournamentMatch(std::int32_t(number(message, mStartGameNTF::TAG_TOURNAMENT_CURRENT_ROUND)));
    if (TopLayer* top = TopLayer::InstanceRaw().get())
        top->BoxDialog().OnHideBoxDialog();
    for (MauBinhAvatar* place : seats())
        if (place->info())
            place->setIsInGame(true);
    _timerCounter = float(std::max<std::int64_t>(number(message, mStartGameNTF::TIME_PLAY), 0));
    record->matchID = text(message, mStartGameNTF::TAG_MATCH_ID);
    showCaption();
    if (MauBinhAvatar* mine = own()) {
        // The hand goes into the record before the event below starts the deal. If it cannot be
        // read, the record's cards stay unchanged.
        if (auto hand = readHand(message.getAt(FieldTag::at(mStartGameNTF::LIST_CARD))))
            if (auto player = mine->info())
                player->setListCards(std::move(*hand));
        OnHideAllBox();
    }
    NmEventManager::TriggerEvent(MauBinhChangeState(STATE_GAME_MB::DEAL_CARD, false));
}

void MauBinhGameManager::executeChangeSwapStateNotify(const KxMessage& message) {
    // A name without a seat is ignored; any value other than 0 means the player has finished
    // arranging.
    if (MauBinhAvatar* place = seatOf(text(message, mChangeSwapStateNTF::USERNAME)))
        place->setIsSwapDone(number(message, mChangeSwapStateNTF::IS_SWAP_DONE) != 0);
}

void MauBinhGameManager::executeJoinGame(const KxMessage& message) {
    BaseGameCardManager::executeJoinGame(message);
    // After a successful join the ready button is offered only while waiting; someone who sits
    // down during a match gets it when the table returns to waiting.
    if (cells::number(message.getAt(mACKBaseParam::ERRCODE)) == 0 && StateGame() == STATE_GAME_MB::WAIT_START)
        NmEventManager::TriggerEvent(MauBinhUIBehavior(MAUBINH_UI::INGAME));
}

void MauBinhGameManager::executeLeaveGameNotify(const KxMessage& message) {
    // Done before the base handles the leave, while the seat can still be found by its user name.
    // It applies during the result only, when hands are being shown.
    if (cells::number(message.getAt(mACKBaseParam::ERRCODE)) == 0 && StateGame() == STATE_GAME_MB::END_GAME)
        if (MauBinhAvatar* place = seatOf(cells::text(message.getAt(mLeaveGameBaseNTF::USERNAME))))
            place->upAllcardLeaveGame();
    BaseGameCardManager::executeLeaveGameNotify(message);
    // The own player's leave also removes the seat and hides the buttons, through OUTGAME.
    if (cells::number(message.getAt(mACKBaseParam::ERRCODE)) == 0 &&
        cells::text(message.getAt(mLeaveGameBaseNTF::USERNAME)) == UserInfo::Instance().Username())
        NmEventManager::TriggerEvent(MauBinhUIBehavior(MAUBINH_UI::OUTGAME));
}

void MauBinhGameManager::executeReady(const KxMessage& message) {
    BaseGameCardManager::executeReady(message);
    // A refused ready request clears the stored bet, as the player is then not counted as playing.
    if (cells::number(message.getAt(mACKBaseParam::ERRCODE)) != 0) {
        setPlayingCard(false);
        return;
    }
    if (own() && StateGame() == STATE_GAME_MB::WAIT_START)
        setPlayingCard(cells::number(message.getAt(mReadyBaseACK::IS_READY)) == 1);
}

void MauBinhGameManager::playerReady(const std::string& userName, bool ready) {
    BaseGameCardManager::playerReady(userName, ready);
    if (MauBinhAvatar* place = seatOf(userName); place && place == own())
        relayout(ready ? btnUnReady : btnReady);
}

void MauBinhGameManager::executeBalance(const KxMessage& message) {
    auto record = info();
    const std::string user = cells::text(message.getAt(mUpdateInfoNTF::TAG_USERNAME));
    MauBinhAvatar* place = seatOf(user);
    if (!record || !place || record->isTournament)
        return;
    const std::int64_t money = cells::number(message.getAt(mUpdateInfoNTF::TAG_GOLD));
    const bool mine = user == UserInfo::Instance().Username();
    // During the result a new balance must not appear ahead of the steps that explain it. The own
    // balance is queued, and another player's is written into that player's row of the total step.
    if (initState == STATE_GAME_MB::END_GAME) {
        if (mine) {
            UserInfo::Instance().setMoneyQueue(money);
        } else if (listResult.size() > STEP_TOTAL && listResult[STEP_TOTAL]) {
            for (PlayerResult& row : *listResult[STEP_TOTAL])
                if (row.username == user)
                    row.currentBlance = money;
        }
        return;
    }
    // Outside the result other players' seats take the balance at once; the own seat is not
    // updated here.
    if (!mine)
        place->setMoney(money);
}

void MauBinhGameManager::executechangeSettingMb(const KxMessage& message) {
    const auto seconds = std::int32_t(number(message, mChangeSettingNTF::TAG_TIME_PER_ROUND));
    if (auto record = info()) {
        // The record keeps the time in two fields, and both are written so that readers of either
        // see the same value.
        record->_timeSetting = seconds;
        record->timeSetting = seconds;
    }
    showSetting(seconds);
}

} // namespace orvex
