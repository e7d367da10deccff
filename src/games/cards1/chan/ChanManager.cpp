/*
 * Routes each table message by its id to a part, and keeps what the parts share: the state to
 * enter after a deal, the pile count and the settings. A joining client starts at
 * ExecutingInstance, which reads a snapshot, caches its after-deal state and calls setInfo; that
 * wires the turn callback and sends the first state event. State and button changes travel as
 * events, which come back to this object through its OnNmEvent overloads and go on to the parts.
 * Between matches restartGame clears the parts, the record's lists and the card pool.
 */
#include "games/cards1/chan/ChanManager.h"

#include "engine/base/RunLocal.h"
#include "engine/core/Node.h"
#include "engine/types/Type.h"
#include "engine/widgets/Label.h"
#include "games/cards1/chan/BoxCallBingoScripts.h"
#include "games/cards1/chan/ChanButtons.h"
#include "games/cards1/chan/ChanMessages.h"
#include "games/cards1/chan/ChanMoves.h"
#include "games/cards1/chan/ChanPiles.h"
#include "games/cards1/chan/ChanShowdown.h"
#include "games/cards1/chan/ChanSnapshot.h"
#include "games/cards1/chan/ChanStates.h"
#include "games/cards1/chan/ShowResultScripts.h"
#include "net/ids/MainMessages.h"
#include "net/ids/TableMessages.h"
#include "net/message/Cells.h"
#include "net/message/Request.h"
#include "net/session/UserInfo.h"
#include "shell/overlay/BoxDialogScripts.h"
#include "shell/overlay/TopLayer.h"
#include "table/social/settings/BoxSettingChanScripts.h"
#include "ui/sound/SoundEffects.h"

namespace orvex {
namespace {

struct ChanManagerSlot {
    Ref<ChanManager> instance;
};

} // namespace

// The five parts are required because the code calls them without a null check; the other fields
// may be absent in a scene and are tested before use. The action names are what scene controls
// bind to, so renaming one breaks its binding.
void ChanManager::describe(Type<ChanManager>& type) {
    type.field("piles", &ChanManager::piles)
        .required()
        .field("moves", &ChanManager::moves)
        .required()
        .field("buttons", &ChanManager::buttons)
        .required()
        .field("showdown", &ChanManager::showdown)
        .required()
        .field("states", &ChanManager::states)
        .required()
        .field("boxXuongCuoc", &ChanManager::boxXuongCuoc)
        .field("boxResult", &ChanManager::boxResult)
        .field("btnSetting", &ChanManager::btnSetting)
        .field("chicken", &ChanManager::chicken)
        .field("gameMode", &ChanManager::gameMode)
        .field("time", &ChanManager::time)
        .field("countNoc", &ChanManager::countNoc)
        .field("textDraw", &ChanManager::textDraw)
        .field("soundXoeBai", &ChanManager::soundXoeBai)
        .action("progressPutCard", &ChanManager::progressPutCard)
        .action("progressEatCard", &ChanManager::progressEatCard)
        .action("progressTakeCard", &ChanManager::progressTakeCard)
        .action("progressNextTurn", &ChanManager::progressNextTurn)
        .action("progressBuzzing", &ChanManager::progressBuzzing)
        .action("progressSkipChiu", &ChanManager::progressSkipChiu)
        .action("progressSkipU", &ChanManager::progressSkipU)
        .action("progressPickDesk", &ChanManager::progressPickDesk)
        .action("progressPickFirst", &ChanManager::progressPickFirst)
        .action("showCardNoc", &ChanManager::showCardNoc);
}
ORVEX_TYPE(ChanManager, CardTableCore);

Ref<ChanManager> ChanManager::InstanceRaw() {
    return runLocal<ChanManagerSlot>().instance;
}

void ChanManager::awake() {
    // Set before the base awake, so that whatever runs in there can already reach the table
    // through InstanceRaw. The message group below is set early for the same reason.
    runLocal<ChanManagerSlot>().instance = this;
    GameMsgDefine = GameChanMsg::MSG_GAME_CHAN;
    CardTableCore::awake();
}

void ChanManager::onEnable() {
    // The table listens before the base enables, so events raised during that call are heard.
    // onDisable mirrors this: the base goes first and the listeners are removed last.
    NmEventManager::AddListener<ChanChangeStateEvent>(*this);
    NmEventManager::AddListener<CHANUIBehaviorEvent>(*this);
    CardTableCore::onEnable();
}

void ChanManager::onDisable() {
    CardTableCore::onDisable();
    NmEventManager::RemoveListener<ChanChangeStateEvent>(*this);
    NmEventManager::RemoveListener<CHANUIBehaviorEvent>(*this);
}

void ChanManager::initGame() {
    CardTableCore::initGame();
    piles->initGame();
    // Comes last, so that it also covers any view added to the pool by the two calls above.
    resetPool();
}

// --- The parts' names ---

void ChanManager::progressPickDesk(std::int32_t pile) {
    piles->progressPickDesk(pile);
}

void ChanManager::progressPickFirst(std::int32_t pile) {
    piles->progressPickFirst(pile);
}

const std::vector<Ref<Node>>& ChanManager::pilesInPlay() const {
    return piles->pilesInPlay();
}

void ChanManager::showCardNoc() {
    showdown->showCardNoc();
}

void ChanManager::progressPutCard() {
    moves->progressPutCard();
}

void ChanManager::progressEatCard(bool chiu) {
    moves->progressEatCard(chiu);
}

void ChanManager::progressTakeCard() {
    moves->progressTakeCard();
}

void ChanManager::progressNextTurn() {
    moves->progressNextTurn();
}

void ChanManager::progressBuzzing() {
    moves->progressBuzzing();
}

void ChanManager::progressSkipChiu() {
    moves->progressSkipChiu();
}

void ChanManager::progressSkipU() {
    moves->progressSkipU();
}

bool ChanManager::chiuOpen() const {
    return moves->chiuOpen();
}

ChanCard* ChanManager::LastCard() const {
    return moves->LastCard();
}

ChanCard* ChanManager::lastChosen() const {
    return moves->lastChosen();
}

bool ChanManager::holdsUChance() const {
    return moves->holdsUChance();
}

// Static and without a table at hand: the event goes through the event manager, so every listener
// hears it, this table included.
void ChanManager::raise(CHANUIBehavior behavior, bool flag) {
    NmEventManager::TriggerEvent(CHANUIBehaviorEvent(behavior, {}, flag));
}

void ChanManager::OnNmEvent(const CHANUIBehaviorEvent& event) {
    // The moves hear the event before the buttons do, so whatever they change is in place when the
    // buttons act on it.
    moves->hear(event);
    buttons->behave(event);
}

void ChanManager::showPileCount(std::int32_t count) {
    // The number is kept even when the scene has no label, because pileCount() reads it. A count
    // of 7 shows as 07.
    _countNocInt = count;
    if (countNoc)
        countNoc->setText(chan::twoDigits(_countNocInt));
}

void ChanManager::toast(std::string_view text, float seconds) const {
    if (TopLayer* top = TopLayer::InstanceRaw().get())
        top->showToast(text, seconds);
}

void ChanManager::playSoundNamed(const std::string& name) const {
    if (!name.empty())
        if (SoundEffects* sounds = soundEffects())
            sounds->playOnce(name);
}

// Finds the player by exact name, skipping empty entries. Null means either no table record yet or
// nobody of that name, so callers must test the result.
std::shared_ptr<UserChanInfo> ChanManager::recordOf(const std::string& user) const {
    const auto record = info();
    if (!record)
        return nullptr;
    for (const auto& player : record->_infoUsers)
        if (player && player->UserName == user)
            return player;
    return nullptr;
}

bool ChanManager::myTurn() const {
    const auto record = info();
    return record && record->UserTurning() == SelfUsername();
}

// Uses the same test as obtainCardItem, so the result is how many views can be handed out before
// the pool has to grow.
std::size_t ChanManager::freeCards() const {
    std::size_t free = 0;
    for (ChanCard* card : cardViews())
        free += card->Position() == CURRENT_POSITION::DOCK && !card->node().activeSelf() ? 1 : 0;
    return free;
}

// --- Messages ---

void ChanManager::executeGameMsg(const KxMessage& message) {
    using namespace ChanMessage;
    switch (message.msgType()) {
    case START_GAME_NTF: states->executeStartGame(message); break;
    case END_GAME_NTF: states->executeEndGame(message); break;
    case PICK_DESK_NTF: piles->executePickDesk(message); break;
    case PICK_FIRST_NTF:
        // Set before the pick is executed, because dealComplete reads it to choose the state that
        // follows the deal.
        _cacheStateCompleteDeal = ChanState::STATE_GAMING;
        piles->executePickFirst(message);
        break;
    case PUT_CARD_NTF: moves->executePutCard(message); break;
    case EAT_CARD_NTF: moves->executeEatCard(message); break;
    case TAKE_CARD_NTF: moves->executeTakeCard(message); break;
    case NEXT_NTF: moves->executeNext(message); break;
    case NOTICE_BUZZ_NTF: moves->executeNoticeBuzz(message); break;
    case CHANCE_CHIU_NTF: moves->executeChanceChiu(message); break;
    case CHANCE_BUZZ_NTF: moves->executeChanceBuzz(message); break;
    case CALL_BUZZ_NTF: moves->executeCallBuzz(message); break;
    // The two skip notices need nothing from their message and become button events directly.
    case SKIP_CHIU_NTF: raise(CHANUIBehavior::DONE_CHIU); break;
    case SKIP_BUZZ_NTF: raise(CHANUIBehavior::DONE_U); break;
    case PUT_CARD_ACK:
    case EAT_CARD_ACK:
    case NEXT_ACK:
    case BUZZING_ACK: buttons->executeAck(message); break;
    default:
        // The settings change has a base message id rather than one of ChanMessage, so it is
        // tested here. Any other id is ignored.
        if (message.msgType() == msgId(GameBaseMsgNTF::CHANGE_SETTING_BASE_NTF))
            executeSettings(message);
        break;
    }
}

void ChanManager::executeJoinGame(const KxMessage& message) {
    CardTableCore::executeJoinGame(message);
    // The base has handled the join by now, so own() tells whether this client got a seat. A
    // refused join, or one by somebody else while this client only watches, raises nothing.
    if (cells::number(message.getAt(mACKBaseParam::ERRCODE)) != 0 || !own())
        return;
    const ChanState state = StateGame();
    raise(CHANUIBehavior::INGAME);
    // While the table waits, INGAME alone is enough. A player who sits down in the middle of a
    // match gets GAMING true together with ANOTHER_TURN, since the turn is not theirs; after the
    // end GAMING is false.
    if (state == ChanState::END_GAME) {
        raise(CHANUIBehavior::GAMING, false);
    } else if (state != ChanState::WAIT_START) {
        raise(CHANUIBehavior::GAMING, true);
        raise(CHANUIBehavior::ANOTHER_TURN);
    }
}

void ChanManager::executeLeaveGameNotify(const KxMessage& message) {
    const bool wasOwn = cells::text(message.getAt(mLeaveGameBaseNTF::USERNAME)) == SelfUsername();
    CardTableCore::executeLeaveGameNotify(message);
    if (cells::number(message.getAt(mACKBaseParam::ERRCODE)) != 0)
        return;
    if (wasOwn)
        raise(CHANUIBehavior::OUTGAME);
    // Counted after the base has handled the leave. A player left alone at the table goes back to
    // unready.
    if (CounterPlayerInTable() == 1 && own())
        raise(CHANUIBehavior::UNREADY);
}

void ChanManager::onOwnStoodUp() {}

void ChanManager::executeReadyNotify(const KxMessage& message) {
    CardTableCore::executeReadyNotify(message);
    ChanAvatar* place = seatOf(cells::text(message.getAt(mReadyBaseNTF::USERNAME)));
    // Only the own seat's notice moves the buttons, and only while the table takes ready calls.
    // Any value but 1 counts as unready.
    if (place && place == own() && takesReady())
        raise(cells::number(message.getAt(mReadyBaseNTF::IS_READY)) == 1 ? CHANUIBehavior::READY
                                                                         : CHANUIBehavior::UNREADY);
}

// True for a player in the match, and for anyone while the table waits; a player who sat down
// during a match gets false until it is over.
bool ChanManager::conditionSortPos(const UserGameInfo& ownRecord) const {
    return ownRecord.isInGame || StateGame() == ChanState::WAIT_START;
}

bool ChanManager::conditionCountDownAutoReady() const {
    return StateGame() == ChanState::WAIT_START && CardTableCore::conditionCountDownAutoReady();
}

bool ChanManager::matchRunning() const {
    return StateGame() == ChanState::STATE_GAMING || StateGame() == ChanState::DEAL_CARD;
}

void ChanManager::btnBack() {
    CardTableCore::btnBack();
}

void ChanManager::onResultCountdownEnd() {
    // If the state has moved on before the countdown ends, for example into a new deal, the late
    // call must not pull the table back to waiting.
    if (StateGame() == ChanState::END_GAME)
        NmEventManager::TriggerEvent(ChanChangeStateEvent(ChanState::WAIT_START, false));
}

void ChanManager::executeSettings(const KxMessage& message) {
    using F = ChanMessage::mChangeSettingChanNTF;
    showSettings(cells::number(message.getAt(F::TAG_IS_CHICKEN)), cells::number(message.getAt(F::TAG_GAME_MODE)),
                 cells::number(message.getAt(F::TAG_TIME_PER_TURN)));
}

// Keeps the settings, then shows them wherever the scene has a view for them. The chicken node is
// on only for the value 1, and 30 seconds reads "30 s".
void ChanManager::showSettings(std::int64_t chickenOn, std::int64_t mode, std::int64_t seconds) {
    _infoSettingChan = InfoSettingChan(std::int32_t(chickenOn), std::int32_t(mode), std::int32_t(seconds));
    if (_boxSetting)
        _boxSetting->OnSetInfoChan(_infoSettingChan);
    if (chicken)
        chicken->setActive(chickenOn == 1);
    if (gameMode)
        gameMode->setText(std::string(chan::winTypeCaption(mode)));
    if (time)
        time->setText(std::to_string(seconds) + " s");
}

// --- Turns ---

void ChanManager::updateTurn(bool reset) {
    // With no record, or a turn name that has no seat, the holder is null: all rings stop and none
    // starts.
    const auto record = info();
    ChanAvatar* holder = record ? seatOf(record->UserTurning()) : nullptr;
    for (ChanAvatar* place : seats())
        if (place->record()) {
            // Without a reset the holder's countdown goes on from where its ring stands.
            if (place == holder && !reset && place->timerRunning())
                place->info()->timeLeft = place->timerLeft();
            // Must follow the save above, as it stops the holder's ring too. With 12 seconds left
            // on the ring, a call without reset stores 12 and startTurn goes on from there; with
            // reset the record's own timeLeft counts.
            place->finishTimer();
        }
    if (holder)
        holder->startTurn();
    const ChanState state = StateGame();
    // MYTURN needs both the turn and a state in which a move can be made. A turn holder during the
    // deal still gets ANOTHER_TURN.
    raise(myTurn() && (state == ChanState::STATE_GAMING || state == ChanState::STATE_BUZZING)
              ? CHANUIBehavior::MYTURN
              : CHANUIBehavior::ANOTHER_TURN);
}

// --- States, the match reset and the join ---

void ChanManager::OnNmEvent(const ChanChangeStateEvent& event) {
    states->enter(event);
}

void ChanManager::restartGame() {
    CardTableCore::restartGame();
    setShown(textDraw, false);
    if (boxXuongCuoc)
        boxXuongCuoc->node().setActive(false);
    moves->reset();
    // The default until a snapshot or the first-pick message caches it again.
    _cacheStateCompleteDeal = ChanState::STATE_GAMING;
    showdown->reset();
    setShown(btnSetting, true);
    buttons->reset(own() != nullptr);
    if (const auto record = info()) {
        // The record outlives the match, so the picked pile and both card lists are emptied here,
        // or the next match would start with the old ones.
        record->tagDeskID = -1;
        record->listCardNoc.clear();
        record->listCardWin.clear();
    }
    // What the last match left running stops here: pile moves, delayed state changes, a held pick.
    piles->reset();
    // Follows the piles' reset, so that stopped pile moves cannot shift views that have just gone
    // home.
    resetPool();
    // Comes after the buttons' reset, so the ready buttons end up matching the seat. A watcher has
    // no seat and gets none.
    if (ChanAvatar* mine = own())
        showReadyButtons(mine->IsReady());
}

void ChanManager::setInfo(std::shared_ptr<ChanGameInfo> record) {
    BaseGameCardManager::setInfo(record);
    if (!record)
        return;
    // Ties turn changes in the record to the moves; the two names it passes are not used. A new
    // record needs this set again, which is why it is done here.
    record->onChangeTurn = [this](const std::string&, const std::string&) { moves->turnChanged(); };
    showCaption();
    // Sent with `immediately` true, as the record describes a table already in that state. The
    // button events follow it, so they have the last word on what is offered.
    NmEventManager::TriggerEvent(ChanChangeStateEvent(record->StateGame(), true));
    if (own()) {
        raise(CHANUIBehavior::INGAME);
        const ChanState state = record->StateGame();
        // DEAL_CARD gives true, while WAIT_START and END_GAME give false.
        raise(CHANUIBehavior::GAMING, state != ChanState::WAIT_START && state != ChanState::END_GAME);
        raise(myTurn() ? CHANUIBehavior::MYTURN : CHANUIBehavior::ANOTHER_TURN);
    } else {
        raise(CHANUIBehavior::OUTGAME);
    }
}

void ChanManager::ExecutingInstance(const KxMessage& message) {
    // Closes the dialog tied to the join request, now that its answer has arrived.
    if (TopLayer* top = TopLayer::InstanceRaw().get())
        top->BoxDialog().onHideDialog(msgId(GameBaseMsg::JOIN_TABLE_REQ));
    ChanSnapshot snapshot = readChanSnapshot(message, SelfUsername());
    // Must precede setInfo, whose state event may lead into a deal that ends by reading this
    // value.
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
