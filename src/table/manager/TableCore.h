#pragma once
/// The controller of one table scene, whatever the game: the bulk of `BaseGameManager<T, TState, T1, T2>`.
///
/// It takes over the messages held while the scene loaded and then hears the server itself; keeps the table record
/// and its players; turns server seats into local seats with the own player on local seat 0; adds and removes
/// players; runs the auto-ready countdown and the result countdown; handles the common table messages and the
/// seat messages that every game shares (taking a seat, standing up, getting ready, chat bubbles, leaving the
/// table); asks before the player leaves; and rejoins the table after a pause or when the server's states come
/// out of order.
///
/// Every message goes, in arrival order, through `executeCommonMsg`, then `executeSeatMsg`, then the game's
/// `executeGameMsg`. A game overrides the hooks it needs; the base works without any. Main thread.

#include "engine/base/Ref.h"
#include "engine/base/Signal.h"
#include "engine/core/Component.h"
#include "engine/types/Type.h"
#include "net/message/KxMessage.h"
#include "net/session/UserGameInfo.h"
#include "shell/overlay/KeyBehaviours.h"
#include "shell/overlay/TopLayer.h"
#include "shell/start/SplashScene.h"
#include "table/events/TableVariables.h"
#include "table/model/GameInfo.h"
#include "table/social/settings/BoxSettingChanScripts.h"

#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace orvex {

class BaseMsgHandleEvent;
class BoxAskJoin;
class BoxPlayerInfo;
class Label;
class Node;
class SeatView;
class ThrowItemScripts;

class TableCore : public Component, public IPauseBehaviour, public IBackBehavior {
public:
    static void describe(Type<TableCore>& type);
    ~TableCore() override;

    // --- Identity: the own player is known by display name, the others by user name ---

    /// The session's, unless the scene's `isDebug` switch is on: then the debug variables', where set.
    [[nodiscard]] const std::string& SelfUsername() const;
    [[nodiscard]] const std::string& SelfFullname() const;
    [[nodiscard]] std::int64_t SelfGameID() const;
    /// The scene's `isDebug` switch is present and on: a game may then play the own moves locally.
    [[nodiscard]] bool debugging() const { return isDebug && isDebug->value(); }

    // --- The table ---

    [[nodiscard]] const std::shared_ptr<TableInfo>& table() const { return _info; }
    /// Binds the record: the name, "# " and the match id, the bet, the ask-to-join mark, then every seat.
    virtual void bindTable(std::shared_ptr<TableInfo> record);
    /// The message id of the game at that offset from its base.
    [[nodiscard]] std::uint16_t msgId(std::uint16_t offset) const { return std::uint16_t(GameMsgDefine + offset); }

    // --- Seats ---

    [[nodiscard]] std::size_t seatCount() const { return _tables.size(); }
    /// The seat at that local place, or null (also for a place outside the table).
    [[nodiscard]] SeatView* seat(std::int32_t local) const;
    [[nodiscard]] SeatView* findTableSelft() const;
    [[nodiscard]] SeatView* findTableByFullName(std::string_view name) const;
    [[nodiscard]] SeatView* findTable(std::string_view userName) const;
    [[nodiscard]] std::int32_t CounterPlayerInTable() const;
    [[nodiscard]] std::int32_t CounterPlayerInGame() const;

    /// Local seats from server seats, the own seat's record (when `conditionSortPos` lets it) giving the rotation;
    /// sorts the records by local seat. A record whose server seat is off the table gets local seat -1 and is
    /// logged. Gives whether the own server seat changed.
    bool resortInfos(std::vector<std::shared_ptr<UserGameInfo>>& players);
    /// Orders two records by their local seat, ascending.
    [[nodiscard]] static std::int32_t sortCompareFollowPosLocal(const UserGameInfo* a, const UserGameInfo* b);
    /// Seats every record and empties every other seat.
    virtual void executeAllPlayers(std::vector<std::shared_ptr<UserGameInfo>> players);
    /// Seats a newcomer (ignored when that user name is seated already or its seat is off the table).
    virtual void addMorePlayer(std::shared_ptr<UserGameInfo> player);
    /// Takes every record of that user name off the table and empties its seat.
    virtual void removePlayer(std::string_view userName);

    // --- Matches ---

    /// A new match: the auto-ready countdown restarts and every reset element is put back.
    virtual void restartGame();
    /// Counts the result of a finished match down from `seconds`; `onResultCountdownEnd` when it runs out.
    void startResultCountdown(float seconds) {
        _timerCounter = seconds;
        wakeUpdates();
    }
    [[nodiscard]] float resultSecondsLeft() const { return _timerCounter; }
    /// The successor of each state (a game's ring of states); empty means any order goes.
    std::map<std::int32_t, std::int32_t> stateQueue;
    /// Whether an animated change to `next` keeps to the ring; when it does not, the table is joined again (the
    /// hold queue emptied first) and false is given.
    bool acceptState(std::int32_t next, bool immediately);
    /// Empties the hold queue and joins the table again; the reply reloads the scene.
    void rejoinTable();

    // --- The player's actions, bound to the table's controls ---

    /// Takes a seat; the own player already seated opens the invitation box.
    void proressJoinGame();
    void progressStandUp();
    /// Switches the ready buttons at once, then asks the server; its answer sets the seat.
    void progressReady(bool ready);
    /// The back key and the back button: refused with a toast while the own player plays a running match,
    /// otherwise the leave question, whose confirmation asks to leave the table.
    virtual void btnBack();
    /// Loads the lobby scene.
    void goToLobby();
    void showBingo(std::int64_t amount);

    // --- The table's social boxes ---

    /// A tap on a seat: the own seat opens the player pop-up, another the seat menu at that seat.
    void onShowThrowItem(const UserGameInfo& record, bool isHost, const Node& seat);
    /// Shows the player pop-up and fills it for `userName`.
    void showBoxInfo(const std::string& userName, bool isHost);
    /// The chat button: opens the chat layer (its unread count back to 0), or closes it.
    void OnShowChat();
    /// The kick right a seat hands to the pop-up: the own player sits, hosts, and the table waits for a match.
    [[nodiscard]] virtual bool hostRights() const;

    /// The game's adapters of event assets to scene calls; a card table switches them on and off with itself. The
    /// adapters belong to the game's manager. None here.
    [[nodiscard]] virtual std::vector<BaseMsgHandleEvent*> TotalEvent() { return {}; }

    // --- Messages ---

    /// One server message, in arrival order: the common handling, the shared seat handling, then the game's.
    void executeMsg(const KxMessagePtr& message);

    // --- The pause listener ---

    void onPause() override;
    void onResume() override;
    bool onBack() override {
        btnBack();
        return true;
    }
    [[nodiscard]] int getLevel() const override { return 0; }

    // --- Scene data ---

    /// A table tried out without a second account: the own identity from the three variables below.
    Ref<BoolVariable> isDebug;
    Ref<StringVariable> selfUsername;
    Ref<StringVariable> selfFullname;
    Ref<IntVariable> selfGameID;
    std::int32_t GameMsgDefine = 0;
    Ref<Label> _nameGame;
    Ref<Label> _matchID;
    Ref<Label> _betMoney;
    Ref<Label> _lbTimeSetting;
    Ref<Node> _lbAskJoin;
    /// The seats by local place; the own player sits on 0.
    std::vector<Ref<SeatView>> _tables;
    /// The auto-ready countdown; its child "timer" shows the seconds.
    Ref<Node> labelAutoReady;
    Ref<Label> lblBingo;
    Ref<Node> btnReady;
    Ref<Node> btnUnReady;
    Ref<Node> btnOutGame;
    /// The in-table tournament panel, hidden on other tables.
    Ref<Node> boxGiaidau;
    Ref<BoxPlayerInfo> _boxPlayerInfo;
    Ref<BoxAskJoin> _boxAskJoin;
    Ref<ThrowItemScripts> _boxThrowItem;
    Ref<BoxSettingChanScripts> _boxSetting;
    float timerCountDown = 10;
    std::string audioLeave;
    std::string audioJoin;

    float currentCountDown = 0;
    std::int32_t _offsetPos = 0;
    /// Put back at each new match; the seats first.
    std::vector<Ref<Component>> resetElements;
    /// The settings as the server last sent them; Chắn and Mậu binh write their own.
    InfoSettingChan _infoSettingChan;
    InfoSettingBase _infoSettingBase;
    InfoSettingMb _infoSettingMb;

protected:
    void start() override;
    void onEnable() override;
    void onDisable() override;
    void update() override;

    /// Run as the scene starts, before the held messages: the seats become reset elements.
    virtual void initGame();
    /// A new record of the game's player type.
    [[nodiscard]] virtual std::shared_ptr<UserGameInfo> newPlayer() const = 0;
    /// Whether the own record may set the rotation of the seats.
    [[nodiscard]] virtual bool conditionSortPos(const UserGameInfo& /*own*/) const { return true; }
    /// The table waits for a match (state 0 in every game).
    [[nodiscard]] virtual bool waitingForMatch() const { return _info && _info->stateValue() == 0; }
    /// Whether a ready reply or notice counts now: while the table waits for a match, and while the result of the
    /// last one shows (state 1 in every game), when players get ready for the next.
    [[nodiscard]] virtual bool takesReady() const {
        return _info && (_info->stateValue() == 0 || _info->stateValue() == 1);
    }
    /// A match is being played, in which a player in it may not leave.
    [[nodiscard]] virtual bool matchRunning() const { return false; }
    [[nodiscard]] virtual bool conditionCountDownAutoReady() const;
    virtual void autoReady() { progressReady(true); }
    /// The result countdown ran out.
    virtual void onResultCountdownEnd() {}
    /// A table whose frame step rests while nothing counts down is woken by what may start a count: a message,
    /// a record, a player coming, going or getting ready, a new match, a result.
    void wakeUpdates() { restUpdates(false); }

    // The join reply: `BeginInstance` (the countdown restarts), the game's snapshot, `EndInstance` (tournament
    // panel), then the join is complete.
    virtual void executeJoinTable(const KxMessage& message);
    virtual void BeginInstance(const KxMessage& message);
    virtual void ExecutingInstance(const KxMessage& /*message*/) {}
    virtual void EndInstance(const KxMessage& message);
    /// The record of a player who took a seat (none for the own player, seated by the join-game reply).
    [[nodiscard]] virtual std::shared_ptr<UserGameInfo> executeJoinNotify(const KxMessage& message);
    virtual void showReasonLeaveWithCode(std::int32_t code);
    void executechangeSettingBase(const KxMessage& message);
    /// The server closed the table for this player: back to the lobby.
    virtual void executeLeaveTableNTFY(const KxMessage& message);
    /// Someone left a seat: for the own player, the reason as a toast; the game removes the seat.
    virtual void executeLeaveGameNTFY(const KxMessage& message);
    /// A line from another player while the chat layer is hidden waits for it.
    void cacheChatLine(const KxMessage& message);
    /// A thrown item between two seated players; otherwise the seat menu closes.
    void executeThrowItem(const KxMessage& message);

    /// The game's own dispatch, after the common and the seat handling.
    virtual void executeGameMsg(const KxMessage& /*message*/) {}
    /// The common table messages (join reply, leave table, balances, own leave reason, tournament start, error
    /// replies, setting changes).
    virtual void executeCommonMsg(const KxMessage& message);
    /// The seat messages every game handles alike; each calls its handler below, which a game may override.
    virtual void executeSeatMsg(const KxMessage& message);
    virtual void executeJoinGame(const KxMessage& message);
    virtual void executeLeaveGameNotify(const KxMessage& message);
    virtual void executeReady(const KxMessage& message);
    virtual void executeReadyNotify(const KxMessage& message);
    virtual void executeChatNtfy(const KxMessage& message);
    virtual void executeLeaveGame(const KxMessage& message);
    virtual void executeLeaveTable(const KxMessage& message);

    // What the shared seat handling tells the game.
    /// The own player took a seat.
    virtual void onOwnSeated() {}
    /// The own player stood up.
    virtual void onOwnStoodUp() { showReadyButtons(false, false); }
    /// The ready buttons: the ready button shown when not ready, the unready button when ready.
    virtual void showReadyButtons(bool ready, bool shown = true);
    /// A ready request was refused with that code.
    virtual void onReadyRefused(std::int64_t /*code*/) {}
    /// A player left a seat (the leave notice): the seat empties.
    virtual void playerLeft(const std::string& userName) { removePlayer(userName); }
    /// The server gave a player's ready mark (the own reply or a notice) while the table waits for a match.
    virtual void playerReady(const std::string& userName, bool ready);

    std::shared_ptr<TableInfo> _info;
    bool planResume = false;

private:
    void subscribeLive();
    void playSound(const std::string& name) const;

    Subscription serverMessages;
    float _timerCounter = 0;
    bool pausedListening = false;
};

} // namespace orvex
