/*
 * Runs the parts of a table that its games share: seats, countdowns, the player's buttons and the
 * common server messages. At scene start the seats are wired, then held messages are replayed and
 * live ones follow through the same handler, which passes each message to the common, seat and
 * game handlers in that order. Handlers change the bound table record and the seat views together,
 * with server seats rotated so that the own player sits at local seat 0. When the state can no
 * longer be followed, the table drops its subscription and joins again.
 */
#include "table/manager/TableCore.h"

#include "engine/base/Log.h"
#include "engine/core/Node.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "engine/widgets/Label.h"
#include "framework/core/NmEventManager.h"
#include "framework/util/StringUtils.h"
#include "framework/util/Texts.h"
#include "net/connection/ConnectManager.h"
#include "net/ids/MainMessages.h"
#include "net/ids/TableMessages.h"
#include "net/message/Cells.h"
#include "net/message/ConnectSupoort.h"
#include "net/message/Request.h"
#include "net/session/UserInfo.h"
#include "shell/notices/NoticeLayer.h"
#include "shell/overlay/BoxDialogScripts.h"
#include "shell/scenes/SceneManageState.h"
#include "table/join/TableJoin.h"
#include "table/manager/JoinSnapshot.h"
#include "table/model/CardPlayerInfo.h"
#include "table/seats/CardSeat.h"
#include "table/seats/SeatView.h"
#include "table/social/chat/BoxMessCount.h"
#include "table/social/chat/LayerChatComon.h"
#include "table/social/join/BoxAskJoin.h"
#include "table/social/player/BoxPlayerInfo.h"
#include "table/social/throw/ThrowItemScripts.h"
#include "ui/sound/SoundEffects.h"
#include "ui/widgets/UIElement.h"

#include <algorithm>
#include <cmath>

namespace orvex {
namespace {

constexpr std::string_view leaveQuestion = "table/leave_question";
constexpr std::string_view leaveRefused = "table/leave_refused";

// The handlers below take 0 as success and show the error text for other values.
std::int64_t code(const KxMessage& message) {
    return cells::number(message.getAt(mACKBaseParam::ERRCODE));
}
std::string errorText(const KxMessage& message) {
    return cells::text(message.getAt(mACKBaseParam::ERRDES));
}
} // namespace

// The strings are spelled apart from the members they register, so renaming a member does not
// rename its entry; whatever looks it up by name depends on the string.
void TableCore::describe(Type<TableCore>& type) {
    type.field("isDebug", &TableCore::isDebug)
        .field("selfUsername", &TableCore::selfUsername)
        .field("selfFullname", &TableCore::selfFullname)
        .field("selfGameID", &TableCore::selfGameID)
        .field("GameMsgDefine", &TableCore::GameMsgDefine)
        .field("_nameGame", &TableCore::_nameGame)
        .field("_matchID", &TableCore::_matchID)
        .field("_betMoney", &TableCore::_betMoney)
        .field("_lbTimeSetting", &TableCore::_lbTimeSetting)
        .field("_lbAskJoin", &TableCore::_lbAskJoin)
        .field("_tables", &TableCore::_tables)
        .field("labelAutoReady", &TableCore::labelAutoReady)
        .field("lblBingo", &TableCore::lblBingo)
        .field("btnReady", &TableCore::btnReady)
        .field("btnUnReady", &TableCore::btnUnReady)
        .field("btnOutGame", &TableCore::btnOutGame)
        .field("boxGiaidau", &TableCore::boxGiaidau)
        .field("_boxPlayerInfo", &TableCore::_boxPlayerInfo)
        .field("_boxAskJoin", &TableCore::_boxAskJoin)
        .field("_boxThrowItem", &TableCore::_boxThrowItem)
        .field("_boxSetting", &TableCore::_boxSetting)
        .field("timerCountDown", &TableCore::timerCountDown)
        .field("audioLeave", &TableCore::audioLeave)
        .field("audioJoin", &TableCore::audioJoin)
        .action("btnBack", &TableCore::btnBack)
        .action("proressJoinGame", &TableCore::proressJoinGame)
        .action("progressStandUp", &TableCore::progressStandUp)
        .action("progressReady", &TableCore::progressReady)
        .action("OnShowChat", &TableCore::OnShowChat);
}

TableCore::~TableCore() {
    // The pause list holds raw pointers, so an entry left behind would dangle once the table is
    // gone.
    std::erase(TopLayer::listerOnPause(), static_cast<IPauseBehaviour*>(this));
}

// The debug fields override the session only while debugging is on and the field is set. Seat
// lookups for the own player go through these getters, so an override changes who counts as "self"
// throughout the class.
const std::string& TableCore::SelfUsername() const {
    return debugging() && selfUsername ? selfUsername->value() : UserInfo::Instance().Username();
}
const std::string& TableCore::SelfFullname() const {
    return debugging() && selfFullname ? selfFullname->value() : UserInfo::Instance().Fullname();
}
std::int64_t TableCore::SelfGameID() const {
    return debugging() && selfGameID ? std::int64_t(selfGameID->value()) : UserInfo::Instance().GameId();
}

// --- Life ---

void TableCore::start() {
    // Along the top edge, over no seat.
    placeTicker("table");
    // Must come before the replay: the join reply may fill seats at once, and by then they need
    // their table pointer and their place in the reset list.
    initGame();
    // The held messages first (the join reply at their head), then live ones, with nothing slipping between.
    serverMessages =
        ConnectManager::Instance().replayHoldMess(*this, [this](const KxMessagePtr& message) { executeMsg(message); });
    // The search keeps the table from being listed twice, which would deliver each pause and
    // resume twice.
    auto& listeners = TopLayer::listerOnPause();
    if (std::find(listeners.begin(), listeners.end(), this) == listeners.end())
        listeners.push_back(this);
    // A resume that came during the join was put off until now. The flag is cleared before the
    // call because onResume sets it again if the join is still under way.
    if (planResume) {
        planResume = false;
        onResume();
    }
}

// Takes live messages without replaying held ones, unlike the subscription made in start.
void TableCore::subscribeLive() {
    serverMessages =
        ConnectManager::onServerMessage(*this, [this](const KxMessagePtr& message) { executeMsg(message); });
}

void TableCore::onEnable() {
    if (TopLayer* top = TopLayer::InstanceRaw().get())
        top->addListenerBack(*this);
    // Back after being hidden: hear the server again (the scene start subscribes the first time).
    if (pausedListening) {
        // The flag is set only when onDisable dropped a live subscription, so the first enable
        // does not subscribe ahead of start and its replay.
        pausedListening = false;
        subscribeLive();
    }
}

void TableCore::onDisable() {
    if (TopLayer* top = TopLayer::InstanceRaw().get())
        top->removeLisnterBack(*this);
    std::erase(TopLayer::listerOnPause(), static_cast<IPauseBehaviour*>(this));
    // With no subscription there is nothing to restore, so the flag keeps its value and a later
    // onEnable does not create a subscription that never existed.
    if (serverMessages) {
        serverMessages.reset();
        pausedListening = true;
    }
}

// Appends to the reset list without clearing it, so a second call would make restartGame refresh
// every seat twice. Empty slots in the seat list are allowed and skipped.
void TableCore::initGame() {
    for (const Ref<SeatView>& each : _tables)
        if (each) {
            each->setTable(this);
            resetElements.emplace_back(each.get());
        }
}

void TableCore::onPause() {
    // Messages held so far describe the table as it was before the pause; a replay after rejoining
    // should not begin with them.
    ConnectManager::Instance().clearHoldMess();
}

void TableCore::onResume() {
    TopLayer* top = TopLayer::InstanceRaw().get();
    // Rejoining in the middle of a join would start a second one. The wish is only noted here, and
    // start carries it out after the replay, where a handled join reply has already cleared
    // joiningGame.
    if (top && top->joiningGame) {
        planResume = true;
        return;
    }
    std::erase(TopLayer::listerOnPause(), static_cast<IPauseBehaviour*>(this));
    // From here on the table must not react to messages meant for the rejoined one. Clearing
    // pausedListening as well keeps a later onEnable from subscribing again.
    serverMessages.reset();
    pausedListening = false;
    const UserInfo& session = UserInfo::Instance();
    tableJoin().rejoin(session.TableId(), session.GameId());
}

// Takes the same path as a real pause and resume: held messages are dropped first, then the table
// is asked for again, or the request is postponed if a join is running.
void TableCore::rejoinTable() {
    onPause();
    onResume();
}

// Checks a state change against stateQueue, which maps a state to its one permitted successor.
// With entries 1 to 2 and 2 to 3 and the table in state 1, the states 1 and 2 pass, while 3 starts
// a rejoin and returns false. A state with no entry accepts only itself. With no record, an empty
// map or `immediately`, everything passes. On false the caller should leave the message alone, as
// the table is being joined anew.
bool TableCore::acceptState(std::int32_t next, bool immediately) {
    if (!_info || immediately || stateQueue.empty())
        return true;
    const std::int32_t now = _info->stateValue();
    const auto successor = stateQueue.find(now);
    if (next == now || (successor != stateQueue.end() && successor->second == next))
        return true;
    logInfo("State {} cannot follow {}; joining the table again", next, now);
    rejoinTable();
    return false;
}

// --- Seats ---

SeatView* TableCore::seat(std::int32_t local) const {
    // The sign is tested before the cast, because -1, the mark for no seat, would become a huge
    // unsigned index. Callers must still expect null for a valid index, since a slot may be empty.
    if (local < 0 || std::size_t(local) >= _tables.size())
        return nullptr;
    return _tables[std::size_t(local)].get();
}

// Null means that the own player is not seated, for instance while only watching; many actions
// below use this as their test.
SeatView* TableCore::findTableSelft() const {
    return findTableByFullName(SelfFullname());
}

SeatView* TableCore::findTableByFullName(std::string_view name) const {
    for (const Ref<SeatView>& each : _tables)
        if (each && each->record() && each->record()->fullName == name)
            return each.get();
    return nullptr;
}

// A seat is returned only if it has a record, so callers may use record() on a non-null result
// without testing it again.
SeatView* TableCore::findTable(std::string_view userName) const {
    for (const Ref<SeatView>& each : _tables)
        if (each && each->record() && each->record()->UserName == userName)
            return each.get();
    return nullptr;
}

std::int32_t TableCore::CounterPlayerInTable() const {
    return std::int32_t(std::count_if(_tables.begin(), _tables.end(),
                                      [](const Ref<SeatView>& each) { return each && each->record(); }));
}

// Differs from the count above in leaving out players who are seated but not taking part in the
// current match.
std::int32_t TableCore::CounterPlayerInGame() const {
    return std::int32_t(std::count_if(_tables.begin(), _tables.end(), [](const Ref<SeatView>& each) {
        return each && each->record() && each->record()->isInGame;
    }));
}

// Turns server seats into local ones so that the own player comes to seat 0, and sorts the list by
// local seat. With 5 seats and the own player at server seat 3, seat 3 becomes 0, seat 4 becomes
// 1, and seat 0 becomes -3 + 5 = 2. The result is true only if the offset moved, which means that
// players already shown now belong in other views.
bool TableCore::resortInfos(std::vector<std::shared_ptr<UserGameInfo>>& players) {
    const auto seats = std::int32_t(_tables.size());
    bool changed = false;
    // If the own player is not in the list, or conditionSortPos declines, the former offset stays
    // and the view does not turn.
    for (const auto& player : players)
        if (player && player->fullName == SelfFullname() && conditionSortPos(*player) && player->posSever >= 0 &&
            player->posSever < seats) {
            changed = changed || _offsetPos != player->posSever;
            _offsetPos = player->posSever;
        }
    for (const auto& player : players) {
        if (!player)
            continue;
        if (player->posSever < 0 || player->posSever >= seats) {
            logInfo("Seat {} of {} is not one of the {} seats of the table", player->posSever, player->UserName, seats);
            // With -1 the record stays in the list but seat() finds no view for it, so it is never
            // drawn over another player.
            player->posLocal = -1;
            continue;
        }
        player->posLocal = player->posSever - _offsetPos;
        if (player->posLocal < 0)
            player->posLocal += seats;
    }
    std::stable_sort(players.begin(), players.end(),
                     [](const auto& a, const auto& b) { return sortCompareFollowPosLocal(a.get(), b.get()) < 0; });
    return changed;
}

// The order is absent records at -2, then records without a valid seat at -1, then local seats
// from 0 upward.
std::int32_t TableCore::sortCompareFollowPosLocal(const UserGameInfo* a, const UserGameInfo* b) {
    // An absent record sorts first.
    const std::int32_t first = a ? a->posLocal : -2;
    const std::int32_t second = b ? b->posLocal : -2;
    return first < second ? -1 : first > second ? 1 : 0;
}

void TableCore::executeAllPlayers(std::vector<std::shared_ptr<UserGameInfo>> players) {
    wakeUpdates();
    resortInfos(players);
    // Seats are filled first and only the untouched ones are cleared afterwards, so a seat that
    // keeps its player does not go through an empty state. Indexing by posLocal is in range
    // because seat() has already accepted it.
    std::vector<bool> filled(_tables.size(), false);
    for (const auto& player : players)
        if (SeatView* place = player ? seat(player->posLocal) : nullptr) {
            place->setRecord(player);
            filled[std::size_t(player->posLocal)] = true;
        }
    for (std::size_t i = 0; i < _tables.size(); ++i)
        if (!filled[i] && _tables[i])
            _tables[i]->setRecord(nullptr);
}

void TableCore::addMorePlayer(std::shared_ptr<UserGameInfo> player) {
    wakeUpdates();
    // A user name that already has a seat is ignored, so a repeated notice neither adds a second
    // record nor plays the sound again.
    if (!player || !_info || findTable(player->UserName))
        return;
    const auto seats = std::int32_t(_tables.size());
    if (player->posSever < 0 || player->posSever >= seats) {
        logInfo("Seat {} of {} is not one of the {} seats of the table", player->posSever, player->UserName, seats);
        return;
    }
    // The size is read before the player is added, so 1 means that this is the second player. That
    // is when the ready countdown can begin to run, as it needs more than one player, and it
    // should start from its full time.
    if (player->fullName == SelfFullname() || _info->players().size() == 1)
        currentCountDown = timerCountDown;
    _info->addPlayer(player);
    playSound(audioJoin);
    // Taken after the addition so that the new player is rotated too. The vector is a copy but the
    // records are shared, so resortInfos also sets posLocal on `player`, which the single-seat
    // branch relies on. That branch is enough as long as the offset has not moved.
    auto players = _info->players();
    if (resortInfos(players))
        executeAllPlayers(players);
    else if (SeatView* place = seat(player->posLocal))
        place->setRecord(player);
}

void TableCore::removePlayer(std::string_view userName) {
    wakeUpdates();
    if (!_info)
        return;
    // The record reports the local seat that the player held, or nothing if the name is unknown;
    // in that case neither a seat nor the sound is touched.
    const std::optional<std::int32_t> local = _info->removePlayers(userName);
    if (!local)
        return;
    if (SeatView* place = seat(*local))
        place->setRecord(nullptr);
    playSound(audioLeave);
}

// Makes the record the one that later handlers change, then draws it. A null record unbinds the
// table and leaves the labels and seats as they are.
void TableCore::bindTable(std::shared_ptr<TableInfo> record) {
    wakeUpdates();
    _info = std::move(record);
    if (!_info)
        return;
    if (_nameGame)
        _nameGame->setText(_info->nameGame);
    if (_matchID)
        _matchID->setText("# " + _info->matchID);
    if (_betMoney)
        _betMoney->setText(StringUtils::addDotMoney(_info->betMoney));
    setShown(_lbAskJoin, _info->_isAskJoin);
    executeAllPlayers(_info->players());
}

// --- Matches and countdowns ---

void TableCore::restartGame() {
    wakeUpdates();
    currentCountDown = timerCountDown;
    // Elements that do not implement IResetMatch are passed over, and so are empty references,
    // because a dynamic_cast of null gives null.
    for (const Ref<Component>& element : resetElements)
        if (auto* reset = dynamic_cast<IResetMatch*>(element.get()))
            reset->refreshNewMatch();
}

// Holds only for a seated player who is not ready, at a non-tournament table with at least two
// players and no match under way. It is checked every frame, so getting ready or standing up hides
// the countdown at once.
bool TableCore::conditionCountDownAutoReady() const {
    const SeatView* own = findTableSelft();
    return _info && !_info->isTournament && own && labelAutoReady && _info->players().size() > 1 && waitingForMatch() &&
           !own->IsReady();
}

void TableCore::update() {
    const float step = frameClock().deltaTime;
    if (!conditionCountDownAutoReady()) {
        setShown(labelAutoReady, false);
    } else {
        setShown(labelAutoReady, true);
        // The outer test makes autoReady run once, in the frame that crosses zero. After that the
        // value stays at or below zero until a reset to timerCountDown starts it again. The label
        // shows whole seconds cut down, so 4.7 reads as 4, and the clamp keeps a long frame from
        // showing a negative number.
        if (currentCountDown > 0) {
            currentCountDown -= step;
            if (Node* timer = labelAutoReady->childNamed("timer"))
                if (auto* label = timer->get<Label>())
                    label->setText(std::to_string(std::int64_t(std::max(currentCountDown, 0.0f))));
            if (currentCountDown <= 0 && findTableSelft())
                autoReady();
        }
    }
    if (_timerCounter > 0) {
        _timerCounter -= step;
        if (_timerCounter <= 0) {
            // Set to zero before the hook is called, so that the hook may start a new countdown
            // without having it wiped out.
            _timerCounter = 0;
            onResultCountdownEnd();
        }
    }
}

// --- The player's actions ---

void TableCore::proressJoinGame() {
    // The same button serves two purposes: a player who already has a seat gets the invitation
    // box, and anyone else asks the server for a seat.
    if (findTableSelft()) {
        if (TopLayer* top = TopLayer::InstanceRaw().get(); top && top->boxSendInvite)
            top->boxSendInvite->setActive(true);
        return;
    }
    ConnectManager::Instance().sendMess(request(msgId(GameBaseMsg::JOIN_GAME_REQ)));
}

// Only asks. The seat is cleared when the server's leave notice reaches executeLeaveGameNotify.
void TableCore::progressStandUp() {
    ConnectManager::Instance().sendMess(request(msgId(GameBaseMsg::LEAVE_GAME_REQ)));
}

// The buttons switch before the server answers, so that the press is seen at once; executeReady
// puts them back if the request is refused.
void TableCore::progressReady(bool ready) {
    showReadyButtons(ready);
    ConnectManager::Instance().sendMess(
        request(msgId(GameBaseMsg::READY_REQ), {{mReadyBaseREQ::IS_READY, ready ? 1 : 0}}));
}

// At most one of the two buttons is visible, and with `shown` false both are hidden.
void TableCore::showReadyButtons(bool ready, bool shown) {
    setShown(btnReady, shown && !ready);
    setShown(btnUnReady, shown && ready);
}

void TableCore::btnBack() {
    const SeatView* own = findTableSelft();
    // Only a player taking part in the running match is held back. Watchers and seated players who
    // sit this match out still get the question.
    if (matchRunning() && own && own->IsInGame()) {
        TopLayer::toast(uiText(leaveRefused), 3);
        return;
    }
    TopLayer* top = TopLayer::InstanceRaw().get();
    if (!top)
        return;
    // The id is worked out now and captured by value, so the dialog's callback does not depend on
    // this table still being there when the answer comes.
    const std::uint16_t leave = msgId(GameBaseMsg::LEAVE_TABLE_REQ);
    top->ShowDialogFromClient(ERR_DISCONECT_BY_PING, uiText(leaveQuestion),
                              [leave] { ConnectManager::Instance().sendMess(request(leave), true); });
    top->BoxDialog().OnSetBtnThree();
}

void TableCore::goToLobby() {
    SceneManageState::Instance().loadScene("main");
}

void TableCore::showBingo(std::int64_t amount) {
    TopLayer* top = TopLayer::InstanceRaw().get();
    Node* shown = top ? top->showBingo(SelfGameID()) : nullptr;
    if (Label* label = shown ? shown->getInChildren<Label>(true) : nullptr)
        label->setText(StringUtils::addDotMoney(amount));
}

// The own seat opens the player's information, since throwing at oneself makes no sense; another
// seat opens the throw box at that seat's position, given in the box's own terms by localOf.
void TableCore::onShowThrowItem(const UserGameInfo& record, bool isHost, const Node& seat) {
    if (record.UserName == SelfUsername())
        showBoxInfo(record.UserName, isHost);
    else if (_boxThrowItem)
        _boxThrowItem->OnShowThrowItem(record.UserName, isHost, _boxThrowItem->localOf(seat));
}

void TableCore::showBoxInfo(const std::string& userName, bool isHost) {
    if (!_boxPlayerInfo)
        return;
    if (auto* element = _boxPlayerInfo->node().get<UIElement>())
        element->show();
    else
        _boxPlayerInfo->node().setActive(true);
    _boxPlayerInfo->onLoadInfo(userName, isHost);
}

void TableCore::OnShowChat() {
    LayerChatComon* layer = LayerChatComon::InstanceRaw();
    if (!layer)
        return;
    layer->toggle();
    // toggle may have opened or closed the layer, so its state is read afterwards; the unread
    // badge is refreshed only if the chat is now open.
    if (layer->node().activeSelf())
        if (BoxMessCount* badge = world().findObject<BoxMessCount>())
            badge->refresh();
}

// The cast fails for records that are not card players, so games with other record types get no
// host rights here. Even the host has them only between matches.
bool TableCore::hostRights() const {
    const SeatView* own = findTableSelft();
    const auto* record = own ? dynamic_cast<const CardPlayerInfo*>(own->record().get()) : nullptr;
    return record && record->isKey && waitingForMatch();
}

void TableCore::playSound(const std::string& name) const {
    // An empty name means that no sound is set for the event.
    if (!name.empty())
        if (SoundEffects* sounds = soundEffects())
            sounds->playOnce(name);
}

// --- Messages ---

void TableCore::executeMsg(const KxMessagePtr& message) {
    wakeUpdates();
    if (!message)
        return;
    // The order matters where handlers share a type. For a leave notice the reason is shown first
    // and the seat is cleared afterwards, and the game's own handler sees the seats already
    // updated.
    executeCommonMsg(*message);
    executeSeatMsg(*message);
    executeGameMsg(*message);
}

void TableCore::executeCommonMsg(const KxMessage& message) {
    const std::uint16_t type = message.msgType();
    auto errorToast = [&] {
        if (code(message) != 0)
            TopLayer::toast(errorText(message), 3);
    };
    if (type == msgId(GameBaseMsg::JOIN_TABLE_ACK)) {
        executeJoinTable(message);
    } else if (type == msgId(GameBaseMsgNTF::LEAVE_TABLE_BASE_NTF)) {
        executeLeaveTableNTFY(message);
    } else if (type == msgId(GameBaseMsgNTF::UPDATE_INFO_BASE_NTF)) {
        const std::int64_t game = SelfGameID();
        // Games 2, 3 and 4 skip this balance update. The return leaves only this method, so
        // executeMsg still hands the message to the seat and game handlers.
        if (game == 2 || game == 3 || game == 4)
            return;
        SeatView* place = findTable(cells::text(message.getAt(mUpdateInfoNTF::TAG_USERNAME)));
        // The own balance and tournament tables are left out, so this message changes only other
        // players at plain tables.
        if (place && place->record()->UserName != SelfUsername() && _info && !_info->isTournament)
            place->setMoney(cells::number(message.getAt(mUpdateInfoNTF::TAG_GOLD)));
    } else if (type == msgId(GameBaseMsgNTF::LEAVE_GAME_BASE_NTF)) {
        executeLeaveGameNTFY(message);
    } else if (type == msgId(GameBaseMsgNTF::TAG_END)) {
        if (_info && _info->isTournament)
            _info->sendInfoGiaiDau(true);
    } else if (type == msgId(GameBaseMsgNTF::CHAT_BASE_NTF)) {
        cacheChatLine(message);
    } else if (type == msgId(GameBaseMsgNTF::SEND_ICON_NTF)) {
        executeThrowItem(message);
    } else if (type == msgId(GameBaseMsg::KICK_ACK) || type == msgId(GameBaseMsg::SEND_ICON_ACK) ||
               type == msgId(GameBaseMsg::ACCEPT_JOIN_GAME_ACK) || type == msgId(GameBaseMsg::REJECT_JOIN_GAME_ACK)) {
        errorToast();
    } else if (type == msgId(GameBaseMsgNTF::CHANGE_SETTING_BASE_NTF)) {
        executechangeSettingBase(message);
    } else if (type == msgId(GameBaseMsg::CHANGE_SETTING_ACK)) {
        if (code(message) != 0)
            TopLayer::toast(errorText(message), 3);
        else
            TopLayer::toast(uiText("table/settings_saved"), 4);
    }
}

// BeginInstance resets the countdown, ExecutingInstance does the work in between, and EndInstance
// reads the resulting record, so their order is fixed. joiningGame is cleared after them, and from
// then on onResume may rejoin directly instead of putting it off.
void TableCore::executeJoinTable(const KxMessage& message) {
    BeginInstance(message);
    ExecutingInstance(message);
    EndInstance(message);
    if (TopLayer* top = TopLayer::InstanceRaw().get())
        top->joiningGame = false;
    _infoSettingBase._isAskToGame = std::int32_t(cells::number(message.getAt(mJoinTableBaseACK::TAG_ASK_TO_GAME)));
    if (_boxSetting)
        _boxSetting->OnSetInfoBase(_infoSettingBase);
}

void TableCore::BeginInstance(const KxMessage& /*message*/) {
    currentCountDown = timerCountDown;
}

void TableCore::EndInstance(const KxMessage& /*message*/) {
    // The flag alone is not enough, because the progress is optional and is dereferenced below.
    if (_info && _info->isTournament && _info->_infoTourament) {
        // The panel starts hidden, so that a plain table never shows it for a frame; it hears the events while shown.
        setShown(boxGiaidau, true);
        // States above 1 count as a match being played; 0 and 1 count as waiting.
        const bool playing = _info->stateValue() > 1;
        _info->sendInfoGiaiDau(playing);
        const TouramentInfo& info = *_info->_infoTourament;
        NmEventManager::TriggerEvent(
            InfoGiaiDau(info.timeLeft, info.currentTouramentMatch, info.maxTouramentMatch).playing(playing));
    } else {
        setShown(boxGiaidau, false);
    }
}

// Returns null for the own player, whose seat comes from the join answer in executeJoinGame
// instead. The local seat is not set here; addMorePlayer works it out and also turns away a
// position that seatFromWire read as -1.
std::shared_ptr<UserGameInfo> TableCore::executeJoinNotify(const KxMessage& message) {
    using F = mJoinGameBaseNTF;
    const std::string fullName = cells::text(message.getAt(F::FULLNAME));
    if (fullName == SelfFullname())
        return nullptr;
    auto player = newPlayer();
    player->fullName = fullName;
    player->money = cells::number(message.getAt(F::BALANCE));
    player->avaID = std::int32_t(cells::number(message.getAt(F::AVATAR_ID)));
    player->facebookAvaLink = cells::text(message.getAt(F::SOCID));
    player->isInGame = false;
    player->UserName = cells::text(message.getAt(F::USERNAME));
    player->posSever = seatFromWire(cells::number(message.getAt(F::POSITION)));
    return player;
}

void TableCore::showReasonLeaveWithCode(std::int32_t reason) {
    switch (reason) {
    case LeaveReason::NOT_ENOUGHT_MONEY: TopLayer::toast(uiText("table/left_no_money"), 3); break;
    case LeaveReason::TIMEOUT: TopLayer::toast(uiText("table/left_idle"), 3); break;
    case LeaveReason::TOURNAMENT_ENDED: TopLayer::toast(uiText("table/left_tournament_ended"), 3); break;
    case LeaveReason::YOUR_ROUND_ENDED: TopLayer::toast(uiText("table/left_round_ended"), 3); break;
    case LeaveReason::KICK_BY_HOST: TopLayer::toast(uiText("table/left_kicked"), 3); break;
    // Other reasons, an ordinary departure among them, pass without a message.
    default: break;
    }
}

void TableCore::executechangeSettingBase(const KxMessage& message) {
    const auto value = std::int32_t(cells::number(message.getAt(mChangeSettingBaseNTF::TAG_ASK_TO_GAME)));
    // The settings box receives the number as sent, while the record takes only 1 as yes; a value
    // of 2 would reach the box but leave _isAskJoin false.
    _infoSettingBase._isAskToGame = value;
    if (_info)
        _info->_isAskJoin = value == 1;
    if (_boxSetting)
        _boxSetting->OnSetInfoBase(_infoSettingBase);
    setShown(_lbAskJoin, _info && _info->_isAskJoin);
    TopLayer::toast(uiText("table/settings_changed"), 4);
}

void TableCore::cacheChatLine(const KxMessage& message) {
    LayerChatComon* layer = LayerChatComon::InstanceRaw();
    // Lines are collected only while the chat layer is hidden. Only type 0 lines from other
    // players are kept.
    if (!layer || layer->node().activeSelf())
        return;
    const std::string sender = cells::text(message.getAt(mChatBaseNTF::FULLNAME));
    if (cells::number(message.getAt(mChatBaseNTF::TYPE)) != 0 || sender == SelfFullname())
        return;
    // The layer shows its last lines only, so no more wait for it.
    auto& waiting = layer->cacheInfo;
    // Makes room for one more line. With maxItems 20 and 20 lines waiting, everything before the
    // last 19 is erased, which is one line, and the addition brings the list back to 20. A
    // maxItems of 0 or less sets no limit, and testing it first also keeps the cast from a
    // negative number.
    if (layer->maxItems > 0 && waiting.size() >= std::size_t(layer->maxItems))
        waiting.erase(waiting.begin(), waiting.end() - std::ptrdiff_t(layer->maxItems - 1));
    waiting.emplace_back(sender, cells::text(message.getAt(mChatBaseNTF::CONTENT)));
}

void TableCore::executeThrowItem(const KxMessage& message) {
    if (!_boxThrowItem)
        return;
    const SeatView* from = findTable(cells::text(message.getAt(mSendIconNTF::TAG_USERNAME_FROM)));
    const SeatView* to = findTable(cells::text(message.getAt(mSendIconNTF::TAG_USERNAME_TO)));
    // An item needs both ends on screen. If either player is no longer seated, the throw layers
    // are hidden rather than an item thrown from or to nowhere.
    if (!from || !to) {
        _boxThrowItem->OnHideAllLayer();
        return;
    }
    _boxThrowItem->onThrowItem(std::int32_t(cells::number(message.getAt(mSendIconNTF::TAG_ICON_IDX))),
                               _boxThrowItem->localOf(from->node()), _boxThrowItem->localOf(to->node()));
}

void TableCore::executeLeaveTableNTFY(const KxMessage& /*message*/) {
    goToLobby();
}

void TableCore::executeLeaveGameNTFY(const KxMessage& message) {
    // Other players' reasons are not shown; their seats are handled in executeLeaveGameNotify,
    // which receives the same message next.
    if (cells::text(message.getAt(mLeaveGameBaseNTF::USERNAME)) == SelfUsername())
        showReasonLeaveWithCode(std::int32_t(cells::number(message.getAt(mLeaveGameBaseNTF::REASON))));
}

// --- The seat messages that every game shares ---

void TableCore::executeSeatMsg(const KxMessage& message) {
    const std::uint16_t type = message.msgType();
    if (type == msgId(GameBaseMsgNTF::JOIN_GAME_BASE_NTF)) {
        // A null result is the own player's notice and is dropped.
        if (auto player = executeJoinNotify(message))
            addMorePlayer(std::move(player));
    } else if (type == msgId(GameBaseMsg::JOIN_GAME_ACK)) {
        executeJoinGame(message);
    } else if (type == msgId(GameBaseMsgNTF::LEAVE_GAME_BASE_NTF)) {
        executeLeaveGameNotify(message);
    } else if (type == msgId(GameBaseMsg::LEAVE_GAME_ACK)) {
        executeLeaveGame(message);
    } else if (type == msgId(GameBaseMsg::LEAVE_TABLE_ACK)) {
        executeLeaveTable(message);
    } else if (type == msgId(GameBaseMsg::READY_ACK)) {
        executeReady(message);
    } else if (type == msgId(GameBaseMsgNTF::READY_BASE_NTF)) {
        executeReadyNotify(message);
    } else if (type == msgId(GameBaseMsgNTF::CHAT_BASE_NTF)) {
        executeChatNtfy(message);
    }
}

void TableCore::executeJoinGame(const KxMessage& message) {
    if (code(message) != 0) {
        TopLayer::toast(errorText(message), 3);
        return;
    }
    // Apart from the seat and the host flag, the own record is filled from the session.
    const UserInfo& session = UserInfo::Instance();
    auto own = newPlayer();
    own->fullName = session.Fullname();
    own->money = session.Money();
    own->avaID = session.AvaID();
    own->facebookAvaLink = session.FacebookID();
    own->isInGame = false;
    own->isReady = false;
    own->UserName = session.Username();
    own->posSever = seatFromWire(cells::number(message.getAt(mJoinGameBaseACK::POSITION)));
    if (auto* card = dynamic_cast<CardPlayerInfo*>(own.get()))
        card->isKey = cells::number(message.getAt(mJoinGameBaseACK::IS_MASTER)) == 1;
    addMorePlayer(own);
    // addMorePlayer may have declined, for instance on a seat out of range or with no table record
    // bound, so the buttons and the hook wait for proof that the player really sits.
    if (findTableSelft()) {
        if (waitingForMatch())
            showReadyButtons(false);
        onOwnSeated();
    }
}

void TableCore::executeLeaveGameNotify(const KxMessage& message) {
    if (code(message) != 0) {
        TopLayer::toast(errorText(message), 3);
        return;
    }
    const std::string who = cells::text(message.getAt(mLeaveGameBaseNTF::USERNAME));
    // The player is removed before the count below is taken, so that 1 means the own player is the
    // last one left. The ready button is then offered afresh.
    playerLeft(who);
    if (who == SelfUsername())
        onOwnStoodUp();
    if (CounterPlayerInTable() == 1 && findTableSelft() && waitingForMatch())
        showReadyButtons(false);
    // A name that matches no seated player, or a seat that is not a card seat, gives null, and the
    // host mark is left as it was.
    if (auto* host = dynamic_cast<CardSeat*>(findTable(cells::text(message.getAt(mLeaveGameBaseNTF::NEW_HOST)))))
        host->setIsKey(true);
}

// Success shows nothing, because the leave notice is what clears the seat.
void TableCore::executeLeaveGame(const KxMessage& message) {
    if (code(message) != 0)
        TopLayer::toast(errorText(message), 3);
}

void TableCore::executeLeaveTable(const KxMessage& message) {
    // Comes before the error check, so that a refused leave request does not keep its dialog
    // either.
    if (TopLayer* top = TopLayer::InstanceRaw().get())
        top->BoxDialog().onHideDialog(msgId(GameBaseMsg::LEAVE_TABLE_REQ));
    if (code(message) != 0) {
        TopLayer::toast(errorText(message), 3);
        return;
    }
    goToLobby();
}

void TableCore::executeReady(const KxMessage& message) {
    // The seat still holds the last confirmed flag, which progressReady did not touch, so it tells
    // which button to bring back.
    if (const std::int64_t refused = code(message); refused != 0) {
        // Nothing changed on the server: the buttons go back to what they were.
        showReadyButtons(findTableSelft() && findTableSelft()->IsReady());
        TopLayer::toast(errorText(message), 3);
        onReadyRefused(refused);
        return;
    }
    const SeatView* own = findTableSelft();
    if (!own || !takesReady())
        return;
    // A player who withdraws the ready flag gets the full time again before autoReady acts.
    currentCountDown = timerCountDown;
    // The flag comes from the answer, not from what was asked for, so the seat shows what the
    // server holds.
    playerReady(own->record()->UserName, cells::number(message.getAt(mReadyBaseACK::IS_READY)) == 1);
}

void TableCore::executeReadyNotify(const KxMessage& message) {
    if (takesReady())
        playerReady(cells::text(message.getAt(mReadyBaseNTF::USERNAME)),
                    cells::number(message.getAt(mReadyBaseNTF::IS_READY)) == 1);
}

// Shared by the own answer and the notices about others. The buttons follow only when the seat is
// the player's own; an unknown name changes nothing.
void TableCore::playerReady(const std::string& userName, bool ready) {
    wakeUpdates();
    SeatView* place = findTable(userName);
    if (!place)
        return;
    place->setIsReady(ready);
    if (place == findTableSelft())
        showReadyButtons(ready);
}

void TableCore::executeChatNtfy(const KxMessage& message) {
    // Chat names its sender by full name, hence this lookup rather than findTable. The text
    // appears at the seat whether or not the chat layer is open, while cacheChatLine separately
    // keeps it for a hidden layer.
    SeatView* place = findTableByFullName(cells::text(message.getAt(mChatBaseNTF::FULLNAME)));
    if (place && cells::number(message.getAt(mChatBaseNTF::TYPE)) == 0)
        place->showChatContent(cells::text(message.getAt(mChatBaseNTF::CONTENT)));
}

ORVEX_TYPE(TableCore, Component);

} // namespace orvex
