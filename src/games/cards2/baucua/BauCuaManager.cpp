/*
 * Runs the table through `WAIT_START`, `SHAKE`, `GAMING` and `END_GAME`. Server messages, or the
 * snapshot on joining, set up bowl, timer and record and then raise `BauCuaChangeStateEvent`; the
 * handler here stores the state and refreshes the controls. Bets go out as requests and appear on
 * seats and gates when the server's bet notification returns. At the end the dice and settlement
 * are held back until `OnShowResult`, which `pendingResult` lets through once per match, whether
 * the reveal routine or the next shake gets there first.
 */
#include "games/cards2/baucua/BauCuaManager.h"

#include "engine/base/Log.h"
#include "engine/core/Node.h"
#include "engine/core/Time.h"
#include "engine/input/Collider.h"
#include "engine/tween/Tweens.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/Layout.h"
#include "engine/widgets/Sprite.h"
#include "engine/widgets/Widget.h"
#include "framework/util/StringUtils.h"
#include "framework/util/Texts.h"
#include "games/cards2/baucua/BauCuaMessages.h"
#include "games/cards2/baucua/BoxHistory.h"
#include "games/cards2/baucua/ButtonInfo.h"
#include "net/connection/ConnectManager.h"
#include "net/ids/MainMessages.h"
#include "net/ids/TableMessages.h"
#include "net/message/Cells.h"
#include "net/session/SupportScripts.h"
#include "net/session/UserInfo.h"
#include "shell/overlay/BoxDialogScripts.h"
#include "shell/overlay/TopLayer.h"
#include "table/manager/JoinSnapshot.h"
#include "ui/sound/SoundEffects.h"
#include "ui/visual/ShakeItem.h"
#include "ui/widgets/NimoFrameCache.h"
#include "ui/widgets/SpringBowl.h"
#include "ui/widgets/UIElement.h"

#include <algorithm>
#include <cmath>

namespace orvex {
namespace {

using namespace BauCuaMsg;

// Holds the table that `Instance()` returns; the constructor and `start()` both write it, so the
// latest table to do either wins.
struct Current {
    Ref<BauCuaManager> table;
};

// The error code of an answer; `errorToast` takes 0 as accepted.
std::int64_t code(const KxMessage& message) {
    return cells::number(message.getAt(mACKBaseParam::ERRCODE));
}

} // namespace

// `_bowl` is marked required because the methods here dereference it without a null test.
void BauCuaManager::describe(Type<BauCuaManager>& type) {
    type.field("_lstBtnX", &BauCuaManager::_lstBtnX)
        .field("_listBtnChoose", &BauCuaManager::_listBtnChoose)
        .field("chipLabels", &BauCuaManager::chipLabels)
        .field("gridWaiting", &BauCuaManager::gridWaiting)
        .field("gridInGame", &BauCuaManager::gridInGame)
        .field("gridShakeDone", &BauCuaManager::gridShakeDone)
        .field("_itemDisk", &BauCuaManager::_itemDisk)
        .field("boxTime", &BauCuaManager::boxTime)
        .field("timeFill", &BauCuaManager::timeFill)
        .field("labelTime", &BauCuaManager::labelTime)
        .field("_bowl", &BauCuaManager::_bowl)
        .required()
        .field("dragBowl", &BauCuaManager::dragBowl)
        .field("_dices", &BauCuaManager::_dices)
        .field("alldice", &BauCuaManager::alldice)
        .field("btnRebet", &BauCuaManager::btnRebet)
        .field("btnRebetX2", &BauCuaManager::btnRebetX2)
        .field("boxHistory", &BauCuaManager::boxHistory)
        .field("audioShake", &BauCuaManager::audioShake)
        .field("audioBet", &BauCuaManager::audioBet)
        .field("audioOpen", &BauCuaManager::audioOpen)
        .field("audioWin", &BauCuaManager::audioWin)
        .action("progressShakeDone", &BauCuaManager::progressShakeDone)
        .action("OnChangeBet", &BauCuaManager::OnChangeBet)
        .action("onBet", &BauCuaManager::onBet)
        .action("onRebetAction", &BauCuaManager::onRebetAction)
        .action("onRebetX2Action", &BauCuaManager::onRebetX2Action)
        .action("OnShowBoxHistory", &BauCuaManager::OnShowBoxHistory)
        .action("OnShowBoxSetting", &BauCuaManager::OnShowBoxSetting)
        .action("OnShowGuide", &BauCuaManager::OnShowGuide)
        .action("closeBowl", &BauCuaManager::closeBowl)
        .action("onBowlOpened", &BauCuaManager::onBowlOpened);
}
ORVEX_TYPE(BauCuaManager, CardTableCore);

BauCuaManager::BauCuaManager() {
    GameMsgDefine = GameBauCuaMsg::MSG_GAME_BAUCUA;
    runLocal<Current>().table = this;
}

BauCuaManager* BauCuaManager::Instance() {
    return runLocal<Current>().table.get();
}

std::int64_t BauCuaManager::minBet() const {
    return info() ? info()->betMoney : 0;
}

// Without a record this gives -1, while `minBet` gives 0; `onBet` hands both on to `chooseBet`
// unchecked.
std::int32_t BauCuaManager::maxBet() const {
    return info() ? info()->_maxBet : -1;
}

// The order of `_listBtnChoose` is part of the rules: the same index picks a button here, a stake
// in `Stakes` and a die's face in `OnShowResult`. Null for an index out of range or an empty slot,
// so callers test it.
ButtonInfo* BauCuaManager::gate(std::int32_t index) const {
    if (index < 0 || std::size_t(index) >= _listBtnChoose.size())
        return nullptr;
    return _listBtnChoose[std::size_t(index)].get();
}

// --- Life ---

void BauCuaManager::initGame() {
    BaseGameCardManager::initGame();
    cachePosBowl = _bowl->node().localPosition();
}

void BauCuaManager::start() {
    runLocal<Current>().table = this;
    BaseGameCardManager::start();
}

void BauCuaManager::onEnable() {
    BaseGameCardManager::onEnable();
    // The history covers only the time since the table was last enabled.
    _lstHistory.clear();
    NmEventManager::AddListener<BauCuaChangeStateEvent>(*this);
    NmEventManager::AddListener<BauCuaUIBehaviorEvent>(*this);
}

void BauCuaManager::onDisable() {
    BaseGameCardManager::onDisable();
    NmEventManager::RemoveListener<BauCuaChangeStateEvent>(*this);
    NmEventManager::RemoveListener<BauCuaUIBehaviorEvent>(*this);
}

// While waiting the answer is yes for everyone; during the shake and the betting only for a player
// in the match. In `END_GAME` it is no, even for one who played.
bool BauCuaManager::conditionSortPos(const UserGameInfo& own) const {
    const BauCuaState state = StateGame();
    if (own.isInGame && (state == GAMING || state == SHAKE))
        return true;
    return state == WAIT_START;
}

void BauCuaManager::restartGame() {
    BaseGameCardManager::restartGame();
}

// Someone without a seat counts as not hosting.
bool BauCuaManager::selfHosts() const {
    const BauCuaAvatar* own = ownSeat();
    return own && own->info() && own->info()->isKey;
}

void BauCuaManager::playSound(const std::string& name) const {
    if (!name.empty())
        if (SoundEffects* sounds = soundEffects())
            sounds->playOnce(name);
}

// True means the server refused and the toast is already up, so a handler that gets true stops
// there. An accepted answer shows nothing.
bool BauCuaManager::errorToast(const KxMessage& message, float seconds) {
    const std::int64_t refused = code(message);
    if (refused == 0)
        return false;
    TopLayer::toast(
        uiText("baucua/error", {std::to_string(refused), cells::text(message.getAt(mACKBaseParam::ERRDES))}), seconds);
    return true;
}

// --- The join snapshot ---

void BauCuaManager::ExecutingInstance(const KxMessage& message) {
    using F = BauCuaMsg::mJoinTableACK;
    // The waiting dialog of the join request closes before the snapshot is read, whatever the
    // snapshot holds.
    if (TopLayer* top = TopLayer::InstanceRaw().get())
        top->BoxDialog().onHideDialog(msgId(GameBaseMsg::JOIN_TABLE_REQ));
    const JoinSnapshot snap = JoinSnapshot::read(message);
    UserInfo& session = UserInfo::Instance();
    session.setTableBet(snap.bet);
    const BauCuaState state = shownState(snap.state);
    const auto maxBetField = std::int32_t(cells::number(message.getAt(FieldTag::at(F::TAG_MAX_BET))));

    // Controls start switched off with the first chip chosen; the state event raised further down
    // switches them on again if the state allows betting.
    enableBtnChoose(false);
    OnChangeBet(0);
    if (btnRebet)
        btnRebet->setIsEnabled(false);
    if (btnRebetX2)
        btnRebetX2->setIsEnabled(false);
    // A result still waiting from before the snapshot is dropped together with its reveal, which
    // could otherwise open the bowl over the new state.
    pendingResult = false;
    stopRoutine(reveal);
    Node& bowl = _bowl->node();
    // Running tweens are killed before the bowl is placed below, or they would go on moving or
    // fading it afterwards.
    tweens().kill(bowl);
    if (dragBowl)
        dragBowl->setEnabled(false);
    _bowl->mPressed = false;
    _bowl->setEnabled(false);
    if (state == WAIT_START) {
        _timerCounter = 0;
        setShown(boxTime, false);
        bowl.setActive(false);
        // The dice of the last match, when the server still knows them.
        setShown(alldice, false);
    } else if (state == SHAKE) {
        if (_itemDisk)
            _itemDisk->Shake();
        _bowl->snapBack();
        bowl.setActive(true);
        if (auto* look = bowl.get<Widget>())
            look->setAlpha(1);
        setShown(alldice, false);
        _timerCounter = 0;
        setShown(boxTime, false);
    } else {
        // Betting and the end of a match look alike at first: the bowl is closed and opaque, and
        // the countdown takes up the time the server says is left.
        _bowl->snapBack();
        bowl.setActive(true);
        if (auto* look = bowl.get<Widget>())
            look->setAlpha(1);
        setShown(alldice, false);
        _timerCounter = float(snap.timeLeft);
    }

    auto record = std::make_shared<BauCuaGameInfo>(uiText("baucua/name"), snap.matchID, snap.bet, state, 0.0f,
                                                   snap.askToJoin, maxBetField);
    auto players = readPlayers(message);
    for (const auto& player : players) {
        // Everyone counts as out of the match until the status table further down says otherwise.
        player->isInGame = false;
        if (player->UserName == SelfUsername())
            session.setServerMoney(player->money);
    }
    // This has to follow the state branches above: each of them hides the dice, and
    // `onSetDiceResult` shows them again.
    if (const auto readDiceAt = baucua::readDice(message.getAt(FieldTag::at(F::TAG_LIST_RESULT))))
        onSetDiceResult(*readDiceAt);
    if (const auto statuses = cells::table(message.getAt(FieldTag::at(F::LIST_PLAYER_STATUS))))
        for (std::uint32_t row = 0; row < statuses->getRowCount(); ++row) {
            const std::string name = cells::text(*statuses, row, 0);
            const auto status = cells::vector(statuses->getAt(row, 1));
            // The first number of the status list decides: nonzero means playing, and a missing or
            // empty list means not playing.
            const bool playing = status && status->Length() > 0 && cells::number(status->getAt(0)) != 0;
            for (const auto& player : players)
                if (player->UserName == name)
                    player->isInGame = playing;
        }
    // The players are complete, with their in-match flags, before the record goes to `setInfo`.
    record->_infoUsers = players;
    setInfo(record);
    showCaption();
    // Raised after `setInfo`, because the handler writes the state into the current record. The
    // true flag marks it as a snapshot, so ready marks stay and the players are not seated a
    // second time.
    NmEventManager::TriggerEvent(BauCuaChangeStateEvent(state, true));
    if (BauCuaAvatar* own = ownSeat(); own && own->IsInGame())
        NmEventManager::TriggerEvent(BauCuaUIBehaviorEvent(BauCuaUIBehavior::INGAME));

    baucua::Stakes own{};
    if (const auto bets = cells::table(message.getAt(FieldTag::at(F::LIST_BET_PER_PLAYER))))
        for (std::uint32_t row = 0; row < bets->getRowCount(); ++row) {
            const std::string name = cells::text(*bets, row, 0);
            const auto gates = cells::table(bets->getAt(row, 1));
            if (!gates)
                continue;
            // Each player's stakes are summed over the gates for the seat's bet box, while the own
            // ones are also kept by gate. Own stakes of 2000 and 3000 on two gates put 5000 on the
            // seat and fill two entries of `own`.
            std::int64_t sum = 0;
            for (std::uint32_t g = 0; g < gates->getRowCount(); ++g) {
                const std::int64_t amount = cells::number(*gates, g, 1);
                sum += amount;
                if (name == SelfUsername())
                    if (const auto index = baucua::gateOf(cells::number(*gates, g, 0)))
                        own[std::size_t(*index)] = amount;
            }
            if (BauCuaAvatar* place = seatOf(name); place && sum > 0)
                place->betAction(sum, true);
        }
    const baucua::Stakes totals = baucua::gateTotals(message.getAt(FieldTag::at(F::TAG_MAP_COIN)));
    for (std::int32_t g = 0; g < baucua::gateCount; ++g)
        if (ButtonInfo* each = gate(g)) {
            // The gate is cleared before its two amounts are set, so nothing of an earlier match
            // remains.
            each->ResetInfo();
            each->SetTotalMoney(totals[std::size_t(g)]);
            each->SetPlayerMoney(own[std::size_t(g)]);
        }
    // Chips are labelled in money, the table bet times the multiplier: with a bet of 1000, a
    // multiplier of 5 would read as 5000. The shorter list ends the loop.
    for (std::size_t i = 0; i < chipLabels.size() && i < baucua::chipMultipliers.size(); ++i)
        setTextOf(chipLabels[i], StringUtils::convertMoneyAndAddText2(snap.bet * baucua::chipMultipliers[i]));
}

// --- Dispatch ---

void BauCuaManager::executeGameMsg(const KxMessage& message) {
    // Three notifications each lead to one state, and all go through `executeChangeStateNotifi`;
    // message types not named here are ignored.
    switch (message.msgType()) {
    case BET_ACK: executeBetActionAck(message); break;
    case START_GAME_NTF: executeChangeStateNotifi(message, SHAKE); break;
    case BET_NTF: executeBetActionNTFY(message); break;
    case END_GAME_NTF: executeChangeStateNotifi(message, END_GAME); break;
    case SHAKE_DONE_NTF: executeChangeStateNotifi(message, GAMING); break;
    default: break;
    }
}

void BauCuaManager::executeJoinGame(const KxMessage& message) {
    if (errorToast(message, 3))
        return;
    BaseGameCardManager::executeJoinGame(message);
}

void BauCuaManager::executeLeaveGameNotify(const KxMessage& message) {
    if (errorToast(message, 3))
        return;
    // The new host's name is stored before the base class handles the leaving.
    _pUserHost = cells::text(message.getAt(mLeaveGameBaseNTF::NEW_HOST));
    BaseGameCardManager::executeLeaveGameNotify(message);
}

void BauCuaManager::executeLeaveGame(const KxMessage& message) {
    // Only a refusal is reported; an accepted answer changes nothing on the table here.
    errorToast(message, 3);
}

void BauCuaManager::executeLeaveTable(const KxMessage& message) {
    // The dialog closes on a refusal too, or it would stay over a table the player has not left.
    if (TopLayer* top = TopLayer::InstanceRaw().get())
        top->BoxDialog().onHideDialog(msgId(GameBaseMsg::LEAVE_TABLE_REQ));
    if (!errorToast(message, 3))
        goToLobby();
}

void BauCuaManager::executeReady(const KxMessage& message) {
    if (errorToast(message, 3)) {
        // A refused request puts the ready button back, by way of the `UNREADY` branch of the
        // handler.
        NmEventManager::TriggerEvent(BauCuaUIBehaviorEvent(BauCuaUIBehavior::UNREADY));
        return;
    }
    BaseGameCardManager::executeReady(message);
}

void BauCuaManager::executeBetActionAck(const KxMessage& message) {
    // Acceptance needs no action: the stake appears when `BET_NTF` arrives.
    errorToast(message, 5);
}

void BauCuaManager::onOwnSeated() {
    // The seat travels with the event, so the handler can show the button that fits its ready
    // mark; without a seat it only lays out the grid.
    if (StateGame() == WAIT_START)
        NmEventManager::TriggerEvent(BauCuaUIBehaviorEvent(BauCuaUIBehavior::INGAME, ownSeat()));
}

void BauCuaManager::onOwnStoodUp() {
    NmEventManager::TriggerEvent(BauCuaUIBehaviorEvent(BauCuaUIBehavior::OUTGAME));
}

void BauCuaManager::showReadyButtons(bool ready, bool shown) {
    // Whatever the caller asks, the ready buttons appear only while waiting for a match.
    BaseGameCardManager::showReadyButtons(ready, shown && StateGame() == WAIT_START);
    layoutWaiting();
}

void BauCuaManager::layoutWaiting() {
    if (gridWaiting)
        gridWaiting->sendMessage("Reposition");
}

// --- States ---

void BauCuaManager::startShake(bool fadeIn) {
    Node& bowl = _bowl->node();
    // The reveal and its tweens stop before the bowl is put back; left running, they would slide
    // and fade the bowl during the new shake.
    stopRoutine(reveal);
    tweens().kill(bowl);
    // Dragging stays off from here until `END_GAME` switches it on again.
    if (dragBowl)
        dragBowl->setEnabled(false);
    _bowl->mPressed = false;
    _bowl->setEnabled(false);
    if (_itemDisk)
        _itemDisk->Shake();
    _bowl->snapBack();
    bowl.setActive(true);
    if (auto* look = bowl.get<Widget>()) {
        look->setAlpha(fadeIn ? 0.0f : 1.0f);
        // The fade has the bowl as its target, so a later `tweens().kill(bowl)` ends it together
        // with the slide.
        if (fadeIn)
            tweenTo([look] { return look->alpha(); }, [look](float a) { look->setAlpha(a); }, 1.0f, 0.05f)
                ->setTarget(bowl);
    }
    setShown(alldice, false);
}

void BauCuaManager::executeChangeStateNotifi(const KxMessage& message, BauCuaState state) {
    if (state == SHAKE) {
        // The last match's result shows before the next begins: its settlement is never dropped, and its reveal
        // can no longer send the new match back to waiting.
        if (pendingResult)
            OnShowResult();
        // This must come after the result above, since it throws away the settlement that
        // `OnShowResult` reads and clears the stakes on the gates.
        OnResetResult();
        startShake(true);
        playSound(audioShake);
        _timerCounter = 0;
        setShown(boxTime, false);
        setShown(gridInGame, true);
        // With the shake every seat that has a named player counts as in the match; unnamed seats
        // are left alone.
        for (BauCuaAvatar* place : seats())
            if (place->info() && !place->info()->UserName.empty())
                place->setIsInGame(true);
        if (auto record = info()) {
            record->matchID = cells::text(message.getAt(mStartGameNTF::TAG_MATCH_ID));
            record->_time = float(cells::number(message.getAt(mStartGameNTF::TIME_PLAY)));
            showCaption();
        }
    } else if (state == GAMING) {
        _bowl->node().setActive(true);
        // `update()` counts this down and shows it, as it does for no state but `GAMING`.
        _timerCounter = float(cells::number(message.getAt(mShakeDoneNTF::TAG_TIME_BET)));
        if (_itemDisk)
            _itemDisk->StopShake();
        if (TopLayer* top = TopLayer::InstanceRaw().get())
            top->BoxDialog().OnHideBoxDialog();
        OnHideAllBox();
        TopLayer::toast(uiText("baucua/betting_open"), 3);
    } else if (state == END_GAME) {
        // The own stakes are copied now because the next shake clears the gates; the copy feeds
        // the repeat buttons. A match without a bet overwrites it with zeros, which leaves those
        // buttons off in the next one.
        baucua::Stakes own{};
        for (std::int32_t g = 0; g < baucua::gateCount; ++g)
            if (const ButtonInfo* each = gate(g))
                own[std::size_t(g)] = each->GetInfo()._nPlayerMoney;
        _lstBetIngate = own;
        if (_itemDisk)
            _itemDisk->StopShake();
        _bowl->mPressed = false;
        // From here the player may drag the bowl away.
        _bowl->setEnabled(true);
        if (dragBowl)
            dragBowl->setEnabled(true);
        setShown(gridInGame, false);
        _timerCounter = float(cells::number(message.getAt(mEndGameNTF::TAG_TIME_PURCHASE)));
        // The settlement is only stored: seats, balances and win effects stay untouched until
        // `OnShowResult`.
        _infoPurchase = cells::table(message.getAt(mEndGameNTF::TAG_LIST_PURCHASE));
        dice = baucua::readDice(message.getAt(mEndGameNTF::TAG_LIST_RESULT));
        // The dice are set and shown at once while the bowl is still in place; without a readable
        // result they stay as they were and only the log tells.
        if (dice)
            onSetDiceResult(*dice);
        else
            logInfo("The end of match {} names no three dice", info() ? info()->matchID : std::string());
        // Set before the reveal starts, as `OnShowResult` returns at once without it.
        pendingResult = true;
        onResultState();
        TopLayer::toast(uiText("baucua/drag_bowl"), 4);
    }
    // Raised last, when bowl, timer and record are ready. Until then `StateGame()` still gives the
    // previous state, for it is the handler that stores the new one.
    NmEventManager::TriggerEvent(BauCuaChangeStateEvent(state, false));
}

void BauCuaManager::OnNmEvent(const BauCuaChangeStateEvent& event) {
    // The state is stored first: `hideUIInteract` and the later calls read it back through
    // `StateGame()`.
    if (auto record = info())
        record->setStateGame(event.StateGame);
    hideUIInteract();
    if (info() && info()->isTournament) {
        // In a tournament the ready buttons are made transparent rather than inactive, so they
        // stay unseen even when other code activates them.
        for (const Ref<Node>* button : {&btnReady, &btnUnReady})
            if (*button)
                if (auto* look = (*button)->get<Widget>())
                    look->setAlpha(0);
    }
    if (event.StateGame == GAMING) {
        const BauCuaAvatar* own = ownSeat();
        // Bets are open only to a seated player who is in the match and does not host.
        const bool bets = own && own->IsInGame() && !selfHosts();
        enableBtnChoose(bets);
        // Repeating needs stakes saved from an earlier match, at least one of them not zero.
        const bool repeat = bets && _lstBetIngate &&
                            std::any_of(_lstBetIngate->begin(), _lstBetIngate->end(), [](auto v) { return v != 0; });
        if (btnRebet)
            btnRebet->setIsEnabled(repeat);
        if (btnRebetX2)
            btnRebetX2->setIsEnabled(repeat);
        // Leaving here skips the last line of the method, which switches the bet buttons off for
        // every other state.
        return;
    }
    if (event.StateGame == SHAKE)
        restartGame();
    if (event.StateGame == WAIT_START) {
        // Skipped for a snapshot, which has just handed over its players through `setInfo`.
        if (!event.IsInit)
            if (auto record = info())
                executeAllPlayers(record->players());
        setShown(gridWaiting, true);
        // `hideUIInteract` has just hidden both ready buttons; this event brings back the one that
        // fits the own seat.
        if (BauCuaAvatar* own = ownSeat())
            NmEventManager::TriggerEvent(BauCuaUIBehaviorEvent(BauCuaUIBehavior::INGAME, own));
    }
    enableBtnChoose(false);
}

void BauCuaManager::hideUIInteract() {
    const bool host = selfHosts();
    const BauCuaState state = StateGame();
    // Both buttons go off in every state, including `WAIT_START`; the `INGAME` event shows the
    // right one afterwards.
    setShown(btnReady, false);
    setShown(btnUnReady, false);
    // The host gets its controls during the shake, the other side the bet controls during betting,
    // so the two grids never show together.
    setShown(gridShakeDone, host && state == SHAKE);
    setShown(gridInGame, !host && state == GAMING);
    setShown(gridWaiting, state == WAIT_START);
}

void BauCuaManager::OnNmEvent(const BauCuaUIBehaviorEvent& event) {
    switch (event.Behavior) {
    case BauCuaUIBehavior::OUTGAME:
        removePlayer(SelfUsername());
        hideUIInteract();
        break;
    case BauCuaUIBehavior::INGAME:
        // Outside `WAIT_START` there is no ready button to offer, so the event does nothing.
        if (StateGame() != WAIT_START)
            break;
        // The cast needs the exact type `BauCuaAvatar*`: an event raised without a seat, or with a
        // pointer to const, gives null and leaves the buttons as they are.
        if (const auto* place = std::any_cast<BauCuaAvatar*>(&event.Parameter); place && *place)
            BaseGameCardManager::showReadyButtons((*place)->IsReady());
        layoutWaiting();
        break;
    case BauCuaUIBehavior::READY: showReadyButtons(true); break;
    case BauCuaUIBehavior::UNREADY: showReadyButtons(false); break;
    case BauCuaUIBehavior::TURN: break;
    }
}

// The button is looked up on the same node as the gate or chip; a slot without either is passed
// over.
void BauCuaManager::enableBtnChoose(bool enabled) {
    for (const Ref<ButtonInfo>& each : _listBtnChoose)
        if (each)
            if (auto* button = each->node().get<Button>())
                button->setIsEnabled(enabled);
    for (const Ref<NimoFrameCache>& chip : _lstBtnX)
        if (chip)
            if (auto* button = chip->node().get<Button>())
                button->setIsEnabled(enabled);
}

// --- Betting ---

void BauCuaManager::OnChangeBet(std::int32_t index) {
    // The chosen chip shows frame 1 and the rest frame 0. An index outside the list clears every
    // highlight, while the multiplier chosen before stays in force.
    for (std::size_t i = 0; i < _lstBtnX.size(); ++i)
        if (_lstBtnX[i])
            _lstBtnX[i]->setFrameIndexUnPixelPerfect(std::int32_t(i) == index ? 1 : 0);
    if (index >= 0 && std::size_t(index) < baucua::chipMultipliers.size())
        _nPerCent = baucua::chipMultipliers[std::size_t(index)];
}

void BauCuaManager::onBet(std::int32_t gateId) {
    const ButtonInfo* target = gate(gateId);
    if (!target)
        return;
    // The own stake on the gate goes in along with the cap, so the choice can tell a full gate
    // from a lack of money. Only `Send` reaches the server; nothing is added to gate or seat here.
    const baucua::BetChoice choice =
        baucua::chooseBet(minBet(), _nPerCent, UserInfo::Instance().Money(), maxBet(), target->GetInfo()._nPlayerMoney);
    switch (choice.kind) {
    case baucua::BetChoice::Send: progressBetGame(gateId, choice.amount); break;
    case baucua::BetChoice::GateFull: TopLayer::toast(uiText("baucua/gate_full"), 3); break;
    case baucua::BetChoice::NoMoney: TopLayer::toast(uiText("baucua/no_money", {SupportScripts::MoneyName}), 3); break;
    case baucua::BetChoice::Nothing: break;
    }
}

void BauCuaManager::progressBetGame(std::int32_t gateID, std::int64_t pMoney) {
    ConnectManager::Instance().sendMess(betRequest(gateID, pMoney));
    // Any bet, repeated or new, switches both repeat buttons off; they come back only with the
    // next betting state.
    for (const Ref<Button>* button : {&btnRebet, &btnRebetX2})
        if (*button && (*button)->isEnabled())
            (*button)->setIsEnabled(false);
}

void BauCuaManager::onRebet(std::int32_t type) {
    // The plan covers all saved stakes together: short of money, not even one of them is sent.
    // Type 2 is the doubled repeat.
    const baucua::RebetPlan plan = baucua::planRebet(_lstBetIngate, type, UserInfo::Instance().Money());
    switch (plan.kind) {
    case baucua::RebetPlan::NoPrevious: TopLayer::toast(uiText("baucua/no_previous"), 3); return;
    case baucua::RebetPlan::NoMoney:
        TopLayer::toast(
            uiText(type == 2 ? "baucua/rebet_x2_no_money" : "baucua/rebet_no_money", {SupportScripts::MoneyName}), 3);
        return;
    case baucua::RebetPlan::Send:
        for (const auto& [gateId, amount] : plan.bets)
            progressBetGame(gateId, amount);
        return;
    }
}

void BauCuaManager::executeBetActionNTFY(const KxMessage& message) {
    using F = mBetMoneyNTF;
    const BauCuaState state = StateGame();
    // Bets count only during shake and betting. Once the match has ended the own stakes are
    // already saved, and a late bet would leave the gates at odds with them.
    if (state == WAIT_START || state == END_GAME)
        return;
    const std::string who = cells::text(message.getAt(F::TAG_USERNAME));
    BauCuaAvatar* place = seatOf(who);
    if (!place)
        return;
    const std::int64_t balance = cells::number(message.getAt(F::TAG_CURRENT_MONEY));
    const std::int64_t amount = cells::number(message.getAt(F::TAG_BET_MONEY));
    // The balance is taken from the server rather than reckoned from the bet; for the own player
    // the session gets it as well.
    place->setMoney(balance);
    const bool mine = who == SelfUsername();
    if (mine)
        UserInfo::Instance().setServerMoney(balance);
    // A number that names no gate is logged, yet the seat below still gets its bet.
    const auto index = baucua::gateOf(cells::number(message.getAt(F::TAG_GATE_IDX)));
    ButtonInfo* target = index ? gate(*index) : nullptr;
    if (!index)
        logInfo("A bet of {} names no gate of the table", who);
    if (target) {
        const auto totals = cells::table(message.getAt(F::TAG_TOTAL_GATE_MONEY));
        // The row of the gate's index gives the server's totals: column 1 for all players, column
        // 2 for the own stake. Without that row the bet is added to the amounts shown, such as
        // 10000 + 2000 = 12000.
        const bool row = totals && std::uint32_t(*index) < totals->getRowCount();
        const BtnBaucuaInfo before = target->GetInfo();
        const std::int64_t total =
            row ? cells::number(*totals, std::uint32_t(*index), 1) : before._nTotalMoney + amount;
        if (mine)
            target->BetMoneySelf(
                total, row ? cells::number(*totals, std::uint32_t(*index), 2) : before._nPlayerMoney + amount, amount);
        else
            target->BetMoneyOther(total, amount);
    }
    // A notification without an amount still updates balance and totals, but moves no bet box and
    // plays no sound.
    if (amount > 0) {
        place->betAction(amount, false);
        playSound(audioBet);
    }
}

// --- Bowl and result ---

void BauCuaManager::onSetDiceResult(const baucua::Dice& faces) {
    // The face number is used directly as the frame; surplus dice or faces are passed over.
    for (std::size_t i = 0; i < _dices.size() && i < faces.size(); ++i)
        if (_dices[i])
            _dices[i]->setFrameIndexUnPixelPerfect(faces[i]);
    setShown(alldice, true);
}

void BauCuaManager::onResultState() {
    _bowl->mPressed = false;
    stopRoutine(reveal);
    // A seated player has 5 seconds to drag the bowl before it opens by itself, a watcher only
    // 0.1. An older reveal is stopped first, so two never run together.
    reveal = startRoutine(revealLater(ownSeat() ? 5.0f : 0.1f));
}

Routine BauCuaManager::revealLater(float wait) {
    // For a seated player the result comes after about 5 + 0.3 + 0.25 = 5.55 seconds. If it is
    // shown earlier, `OnShowResult` stops this routine and the rest does not run.
    co_await seconds(wait);
    Node& bowl = _bowl->node();
    playSound(audioOpen);
    // The move is relative: the bowl slides 300 units to the side from wherever it stands, even if
    // it was dragged.
    tweenTo([&bowl] { return bowl.localPosition(); }, [&bowl](Vec3 at) { bowl.setLocalPosition(at); }, Vec3(300, 0, 0),
            0.3f)
        ->setRelative()
        .setTarget(bowl);
    co_await seconds(0.3f);
    if (auto* look = bowl.get<Widget>())
        tweenTo([look] { return look->alpha(); }, [look](float a) { look->setAlpha(a); }, 0.0f, 0.25f)->setTarget(bowl);
    co_await seconds(0.25f);
    OnShowResult();
}

void BauCuaManager::OnShowResult() {
    if (!pendingResult)
        return;
    // Cleared before anything else, so a second call, from whichever side, finds nothing to show.
    pendingResult = false;
    // When the reveal itself made this call, that was its last step, so stopping it cuts nothing
    // off.
    stopRoutine(reveal);
    tweens().kill(_bowl->node());
    // The state changes first because its handler seats the players again from the record; effects
    // and results are put on afterwards, over the refreshed seats.
    NmEventManager::TriggerEvent(BauCuaChangeStateEvent(WAIT_START, false));
    if (dice) {
        // Each face is the index of its gate, so two equal dice start the effect on the same gate
        // twice.
        for (const std::int32_t face : *dice)
            if (ButtonInfo* each = gate(face))
                each->ShowEffectWin();
        baucua::pushHistory(_lstHistory, *dice);
        // Only an open history is refreshed here; a closed one loads the list when
        // `OnShowBoxHistory` opens it.
        if (boxHistory && boxHistory->node().activeInScene())
            boxHistory->LoadHistory(_lstHistory);
    }
    // Each row holds the player's name, the change and the balance after it; names without a seat
    // are skipped.
    if (_infoPurchase)
        for (std::uint32_t row = 0; row < _infoPurchase->getRowCount(); ++row) {
            const std::string who = cells::text(*_infoPurchase, row, 0);
            BauCuaAvatar* place = seatOf(who);
            if (!place)
                continue;
            const std::int64_t change = cells::number(*_infoPurchase, row, 1);
            const std::int64_t balance = cells::number(*_infoPurchase, row, 2);
            place->showResult(change, balance);
            if (who == SelfUsername()) {
                UserInfo::Instance().setServerMoney(balance);
                if (change > 0)
                    playSound(audioWin);
            }
        }
}

void BauCuaManager::closeBowl() {
    _bowl->closeOver(0.3f);
}

void BauCuaManager::ShowEffectResult(const KxTable& pInfoDice) {
    for (std::uint32_t index = 0; index < pInfoDice.getRowCount(); ++index)
        if (ButtonInfo* each = gate(std::int32_t(index)))
            each->ShowEffectWin();
}

void BauCuaManager::OnResetResult() {
    // The saved stakes in `_lstBetIngate` are left out of the reset, so that the last match can
    // still be repeated.
    _infoPurchase.reset();
    for (const Ref<ButtonInfo>& each : _listBtnChoose)
        if (each)
            each->ResetInfo();
}

// --- Per frame ---

void BauCuaManager::update() {
    BaseGameCardManager::update();
    // At zero the countdown rests, which is why the other methods stop it by setting the counter
    // to 0.
    if (_timerCounter <= 0)
        return;
    const BauCuaState state = StateGame();
    // The clock is visible during betting only, though the counter also runs down in `END_GAME`.
    setShown(boxTime, state == GAMING);
    _timerCounter -= frameClock().deltaTime;
    // Without a fill sprite of its own the clock uses the one on its box.
    Sprite* fill = timeFill ? timeFill.get() : boxTime ? boxTime->get<Sprite>() : nullptr;
    // The ring is full at 30 seconds: 15 left fill half of it, and anything above 30 still shows
    // it full.
    if (fill)
        fill->setFillAmount(std::clamp(_timerCounter / 30.0f, 0.0f, 1.0f));
    // Fractions are cut off, so 9.7 seconds read as 9; the lower bound keeps a long last frame
    // from showing a negative number.
    setTextOf(labelTime, std::to_string(std::int64_t(std::max(_timerCounter, 0.0f))));
    // When the time after a match runs out the table returns to waiting. This fires once, since
    // the next frame stops at the test above, and it leaves `pendingResult` alone, so a result not
    // yet shown can still come.
    if (state == END_GAME && _timerCounter <= 0) {
        setShown(boxTime, false);
        NmEventManager::TriggerEvent(BauCuaChangeStateEvent(WAIT_START, false));
    }
}

// --- Other controls ---

void BauCuaManager::progressShakeDone() {
    // This only asks the server; betting opens when `SHAKE_DONE_NTF` arrives.
    ConnectManager::Instance().sendMess(shakeDoneRequest());
}

void BauCuaManager::OnShowBoxHistory() {
    if (!boxHistory)
        return;
    Node& box = boxHistory->node();
    // The same button opens and closes the box; a `UIElement` on it does the showing and closing
    // when there is one, otherwise the node is simply switched.
    if (box.activeSelf()) {
        if (auto* element = box.get<UIElement>())
            element->close();
        else
            box.setActive(false);
        return;
    }
    if (auto* element = box.get<UIElement>())
        element->show();
    else
        box.setActive(true);
    boxHistory->LoadHistory(_lstHistory);
}

void BauCuaManager::OnShowBoxSetting() {
    BaseGameCardManager::OnShowBoxSetting();
}

} // namespace orvex
