#pragma once
/// The ticket draw: while a match is on sale the player buys numbered tickets at one of the prices, by hand or
/// automatically each match; when sales close the server draws one number, whose holder takes the pot. The screen
/// lists the tickets sold at the chosen price, counts the seconds down, rolls the number display through the draw
/// and shows the player's win.
///
/// It works while its node is active: each activation joins the draw afresh (whatever price tab is chosen), and
/// deactivation gives back the balance hold of a draw still being shown. While it exists and is hidden, the
/// overlay keeps the balance in step for it (`registerVezIzoZur`).

#include "engine/core/Routine.h"
#include "framework/core/NmEventManager.h"
#include "lists/BaseBox.h"
#include "net/ids/VezIzoZurMessages.h"
#include "net/session/UserInfo.h"

#include <cstdint>
#include <deque>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace orvex {

class BoxHistoryAFT;
class BoxTopPhienAFT;
class Button;
class CharManager;
class DataItem;
class Input;
class Label;
class NimoGroupTabWidget;
class ScrollView;
class ToogleSlider;
template <class>
class Type;

/// A sold ticket.
struct VezIzoZurInfo {
    std::string username;
    std::int32_t number = 0;
    bool isWiner = false;
};

/// The list's order: the winner first, then the player's own tickets, then by number, highest first.
[[nodiscard]] bool sortInfo(const VezIzoZurInfo& a, const VezIzoZurInfo& b, std::string_view self);

/// Marks the row of `winner` holding `number` as the winner, or puts a new winner row first when none does.
/// Nothing for an empty winner.
void markWinner(std::vector<VezIzoZurInfo>& rows, const std::string& winner, std::int32_t number);

/// What the ticket-count field holds once submitted: a whole number of at least 1, else "1".
[[nodiscard]] std::string ticketCountOnSubmit(std::string_view text);
/// What it holds while typed: an empty text is left for typing; anything else that is no whole number of at least
/// 1 becomes "1".
[[nodiscard]] std::string ticketCountOnChange(std::string_view text);

/// A ticket's row: the holder and the number, the player's own name in its own look, the winner lit.
class ItemAlForall : public BaseItem<VezIzoZurInfo> {
public:
    static void describe(Type<ItemAlForall>& type);
    void setInfo(VezIzoZurInfo pInfo) override;

    Ref<Label> username;
    Ref<Label> number;
    /// Shown on the winner's row alone.
    Ref<Node> highlight;
};

class VezIzoZurManager : public BaseBox<VezIzoZurManager, ItemAlForall, VezIzoZurInfo>,
                         public NmEventListener<UserInfoEvent> {
public:
    static void describe(Type<VezIzoZurManager>& type);

    // --- The controls' operations ---

    /// The price tabs: chooses a price; automatic buying stops. Before the draw has answered the join, the join
    /// (already asked on activation) brings the price; afterwards the tickets of that price are asked.
    void chooseBet(std::int32_t pIndex);
    /// The buy button: one ticket.
    void progressBuyTicket();
    /// The set-up buy button: `countSetUpTicket` tickets.
    void progressBuyTicketSetUp();
    /// The automatic-buying panel's confirm: takes its two switches and its count; while tickets are on sale, buys
    /// that many at once.
    void setUpAuto();
    /// The details button: the match-details box on the last finished match at the chosen price.
    void showBoxTopPhien();
    /// The history button: the player's own draws.
    void showBoxHistory();
    /// The tickets button: the player's tickets of the match.
    void showMyTickets();
    /// The leaderboard button.
    void showBoxTop();
    /// A history row's details button: that match's details.
    void showHistoryDetails(Ref<DataItem> record);
    /// The back button: to the lobby.
    void close();

    /// Buys `count` tickets at the chosen price, as many as the balance pays for.
    void progressbuyTicket(std::int32_t count);

    [[nodiscard]] bool IsAuto() const { return isAuto; }
    /// Also moves the automatic-buying switch, without its event.
    void setIsAuto(bool value);

    // --- Scene parts ---

    std::vector<Ref<Label>> lblBets;
    /// The same prices on the chosen tab's own look.
    std::vector<Ref<Label>> lblBetsChosen;
    std::vector<Ref<Button>> tabButtons;
    Ref<NimoGroupTabWidget> tabs;
    Ref<Label> lblCountPlaying, lblSeverMoney, lblMatchID;
    /// The player's balance as shown.
    Ref<Label> lblMoney;
    /// What the player may do now: buy, wait for the next match (a ticket held), or watch the draw.
    Ref<Label> lblStatus;
    Ref<Button> btnDatVe, btnSetUp, btnHistoryDatVe;
    Ref<CharManager> charManager;
    /// Takes every tap on the buying controls while buying must wait.
    Ref<Node> blockTouch;
    Ref<ToogleSlider> sliderAuto, sliderStopWin;
    /// The automatic-buying panel's ticket count.
    Ref<Input> inputAutoCount;
    Ref<Node> autoMark;
    Ref<BoxTopPhienAFT> boxTopPhien, boxHistoryPhien;
    Ref<BoxHistoryAFT> boxHistory;
    Ref<Node> boxTickets, boxTop;
    Ref<ScrollView> _listScroll;
    Ref<Label> moneywinLabel;
    /// What rises and shows with the win: the label's backing; the label itself when there is none.
    Ref<Node> winBanner;
    /// Plays its sound each time it is shown.
    Ref<Node> soundWin;
    std::string audioCountSec = "vezizozur_tick";
    std::int32_t countSetUpTicket = 10;

    // --- The draw as the screen knows it; read by tests ---

    [[nodiscard]] const std::vector<std::int64_t>& bets() const { return _bets; }
    [[nodiscard]] std::int32_t currentBet() const { return _currentBet; }
    [[nodiscard]] StateGameVezIzoZur state() const { return currentState; }
    [[nodiscard]] bool joined() const { return isJoined; }
    [[nodiscard]] std::int32_t match() const { return matchID; }
    /// The balance holds it has open: at most one, from a draw's notice to its settling.
    [[nodiscard]] std::int32_t cacheDelayUpdate() const { return drawHold ? 1 : 0; }
    [[nodiscard]] const std::vector<VezIzoZurInfo>& rows() const { return cacheInfos; }
    std::int32_t countAutoBuy = 1;
    bool isStopWhenWin = false;

protected:
    void awake() override;
    void onEnable() override;
    void onDisable() override;
    void update() override;
    void onExecuteMessage(const KxMessage& msg) override;
    void OnNmEvent(const UserInfoEvent& event) override;

private:
    void sendJoin();
    void sendInfo();
    void onJoin(const KxMessage& msg);
    void onBuy(const KxMessage& msg);
    void onInfo(const KxMessage& msg);
    void onChangeState(const KxMessage& msg);
    void setState(StateGameVezIzoZur state, bool reconnect);
    void showPrices();
    void pressTab(std::int32_t index);
    void showRows();
    void showStatus();
    void setBuying(bool enabled);
    void showMatch();
    void showWin(bool withSign);
    void hideWin();
    [[nodiscard]] std::int64_t price() const;
    [[nodiscard]] bool holdsTicket(const std::vector<VezIzoZurInfo>& rows) const;
    Routine roll();
    Routine settle();

    std::vector<std::int64_t> _bets;
    std::int32_t _currentBet = 0;
    StateGameVezIzoZur currentState = StateGameVezIzoZur::PLAYING;
    float currentTime = 0;
    float timeReload = 0;
    std::int32_t cacheResult = 0;
    std::vector<VezIzoZurInfo> cacheInfos;
    bool haveInfos = false;
    std::int32_t matchID = 0;
    std::string nameWinner;
    std::int64_t moneyWin = 0;
    bool isAuto = false;
    bool isStopRoll = true;
    bool isFirst = true;
    bool isJoined = false;
    bool joinAsked = false;
    bool buying = false;
    bool holding = false;
    std::int32_t oldTime = 1000;
    /// The price of each purchase not yet answered, oldest first: a reply pays what its request asked.
    std::deque<std::int64_t> pendingPrices;
    /// The one balance hold of the draw being shown, and that draw's match.
    Subscription drawHold;
    std::int32_t heldMatch = -1;
    RoutineHandle rolling, settling;
    Subscription inputChanged, inputSubmitted;
};

} // namespace orvex
