/*
 * Runs the ticket draw's screen: it joins, polls the sold tickets, buys, and plays out each
 * result. Enabling sends a join; its reply brings the prices and leads to an info request, whose
 * first answer sets the opening state. From then on change-of-state notices drive setState, while
 * update counts down and polls once a second during play. A result holds the shown balance until
 * settle releases it, so the money does not give the outcome away while the digits roll. The flags
 * buying and holding together decide whether buying is open.
 */
#include "games/mini/vezizozur/VezIzoZurManager.h"

#include "engine/core/Node.h"
#include "engine/core/Time.h"
#include "engine/services/Random.h"
#include "engine/services/Services.h"
#include "engine/types/Type.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/Input.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/ScrollView.h"
#include "framework/actions/RootMotionController.h"
#include "framework/actions/Sequences.h"
#include "framework/util/StringUtils.h"
#include "framework/util/Texts.h"
#include "games/mini/vezizozur/BoxHistoryAFT.h"
#include "games/mini/vezizozur/BoxTopPhienAFT.h"
#include "games/mini/vezizozur/CharManager.h"
#include "net/connection/ConnectManager.h"
#include "net/ids/MainMessages.h"
#include "net/message/Cells.h"
#include "net/message/ConnectSupoort.h"
#include "net/message/Request.h"
#include "net/session/UserInfo.h"
#include "shell/overlay/TopLayer.h"
#include "shell/scenes/SceneManageState.h"
#include "ui/sound/SoundManager.h"
#include "ui/widgets/EventOnDataItem.h"
#include "ui/widgets/NimoGroupTabWidget.h"
#include "ui/widgets/NimoTabWidget.h"
#include "ui/widgets/ToogleSlider.h"
#include "ui/widgets/UIElement.h"

#include <fmt/core.h>

#include <algorithm>
#include <charconv>
#include <cmath>
#include <limits>

namespace orvex {

using namespace VezIzoZurMsg;
namespace {

constexpr float toastSeconds = 3;
// How long a result stays hidden behind the rolling digits before the win is paid into the shown
// money.
constexpr float settleSeconds = 2;
// The pause between two random numbers; with a settle time of 2 seconds that makes about twenty of
// them.
constexpr float rollSeconds = 0.1f;
/// The most tickets one purchase asks for, whatever is typed.
constexpr std::int32_t mostTickets = 9999;
/// The longest state of a draw, in seconds: a count beyond it is no state of this draw.
constexpr std::int64_t drawSecondsMost = 3600;

/// A whole number of at least 1, or nothing.
std::optional<std::int32_t> ticketCount(std::string_view text) {
    std::int32_t value = 0;
    // The whole text has to be used up: "12" gives 12, while "12a" stops early and is refused. A
    // number too large for 32 bits sets the error, and "0" fails the lower bound.
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (text.empty() || error != std::errc() || end != text.data() + text.size() || value < 1)
        return std::nullopt;
    return value;
}

/// `a` + `b`, held at the largest balance rather than wrapping.
std::int64_t plus(std::int64_t a, std::int64_t b) {
    // The test for a positive b comes first because the subtraction itself would overflow for a
    // negative one. A negative b is simply added.
    return b > 0 && a > std::numeric_limits<std::int64_t>::max() - b ? std::numeric_limits<std::int64_t>::max() : a + b;
}

} // namespace

// Winner first, then the player's own tickets, then higher ticket numbers before lower. Equal rows
// give false both ways, as a sort needs. If the player holds 7 and another holds 90, then 7 comes
// first unless 90 has won.
bool sortInfo(const VezIzoZurInfo& a, const VezIzoZurInfo& b, std::string_view self) {
    if (a.isWiner != b.isWiner)
        return a.isWiner;
    const bool ownA = a.username == self, ownB = b.username == self;
    if (ownA != ownB)
        return ownA;
    return a.number > b.number;
}

// Flags at most one row, the first with both the name and the number, and clears the others. A
// winner not in the list is put in at the front, so the result always has a row to show. Running
// it again with the same winner finds that row and adds no second one. An empty name leaves the
// rows untouched.
void markWinner(std::vector<VezIzoZurInfo>& rows, const std::string& winner, std::int32_t number) {
    if (winner.empty())
        return;
    bool found = false;
    for (VezIzoZurInfo& row : rows) {
        row.isWiner = !found && row.username == winner && row.number == number;
        found = found || row.isWiner;
    }
    if (!found)
        rows.insert(rows.begin(), {winner, number, true});
}

// Used when typing is finished, so an empty field becomes "1" as well as "0" or "abc". A valid
// count keeps its spelling.
std::string ticketCountOnSubmit(std::string_view text) {
    return ticketCount(text) ? std::string(text) : "1";
}

// Used at each change, so an empty field is let through; otherwise the player could not clear it
// to type another number.
std::string ticketCountOnChange(std::string_view text) {
    return text.empty() || ticketCount(text) ? std::string(text) : "1";
}

// --- A row ---

void ItemAlForall::describe(Type<ItemAlForall>& type) {
    type.field("username", &ItemAlForall::username)
        .required()
        .field("number", &ItemAlForall::number)
        .required()
        .field("highlight", &ItemAlForall::highlight);
}
ORVEX_TYPE(ItemAlForall, RowItem);

void ItemAlForall::setInfo(VezIzoZurInfo pInfo) {
    BaseItem::setInfo(std::move(pInfo));
    username->setText(_info.username);
    // The player's own tickets read in the money colour; everyone else's in the body's.
    username->setRole(_info.username == UserInfo::Instance().Fullname() ? "money" : "body");
    number->setText(fmt::format("{}", _info.number));
    if (highlight)
        highlight->setActive(_info.isWiner);
}

// --- The screen ---

void VezIzoZurManager::describe(Type<VezIzoZurManager>& type) {
    // roll writes to charManager and several methods switch blockTouch without a null test, so
    // these two have to stay required. Optional widgets are tested where they are used directly.
    type.field("lblBets", &VezIzoZurManager::lblBets)
        .field("lblBetsChosen", &VezIzoZurManager::lblBetsChosen)
        .field("tabButtons", &VezIzoZurManager::tabButtons)
        .field("tabs", &VezIzoZurManager::tabs)
        .field("lblCountPlaying", &VezIzoZurManager::lblCountPlaying)
        .field("lblSeverMoney", &VezIzoZurManager::lblSeverMoney)
        .field("lblMatchID", &VezIzoZurManager::lblMatchID)
        .field("lblMoney", &VezIzoZurManager::lblMoney)
        .field("lblStatus", &VezIzoZurManager::lblStatus)
        .field("btnDatVe", &VezIzoZurManager::btnDatVe)
        .required()
        .field("btnSetUp", &VezIzoZurManager::btnSetUp)
        .field("btnHistoryDatVe", &VezIzoZurManager::btnHistoryDatVe)
        .field("charManager", &VezIzoZurManager::charManager)
        .required()
        .field("blockTouch", &VezIzoZurManager::blockTouch)
        .required()
        .field("sliderAuto", &VezIzoZurManager::sliderAuto)
        .field("sliderStopWin", &VezIzoZurManager::sliderStopWin)
        .field("inputAutoCount", &VezIzoZurManager::inputAutoCount)
        .field("autoMark", &VezIzoZurManager::autoMark)
        .field("boxTopPhien", &VezIzoZurManager::boxTopPhien)
        .field("boxHistoryPhien", &VezIzoZurManager::boxHistoryPhien)
        .field("boxHistory", &VezIzoZurManager::boxHistory)
        .field("boxTickets", &VezIzoZurManager::boxTickets)
        .field("boxTop", &VezIzoZurManager::boxTop)
        .field("_listScroll", &VezIzoZurManager::_listScroll)
        .field("moneywinLabel", &VezIzoZurManager::moneywinLabel)
        .field("winBanner", &VezIzoZurManager::winBanner)
        .field("soundWin", &VezIzoZurManager::soundWin)
        .field("audioCountSec", &VezIzoZurManager::audioCountSec)
        .field("countSetUpTicket", &VezIzoZurManager::countSetUpTicket)
        .action("chooseBet", &VezIzoZurManager::chooseBet)
        .action("progressBuyTicket", &VezIzoZurManager::progressBuyTicket)
        .action("progressBuyTicketSetUp", &VezIzoZurManager::progressBuyTicketSetUp)
        .action("setUpAuto", &VezIzoZurManager::setUpAuto)
        .action("showBoxTopPhien", &VezIzoZurManager::showBoxTopPhien)
        .action("showBoxHistory", &VezIzoZurManager::showBoxHistory)
        .action("showMyTickets", &VezIzoZurManager::showMyTickets)
        .action("showBoxTop", &VezIzoZurManager::showBoxTop)
        .action("showHistoryDetails", &VezIzoZurManager::showHistoryDetails)
        .action("close", &VezIzoZurManager::close);
}
ORVEX_TYPE(VezIzoZurManager, ListBox);

void VezIzoZurManager::awake() {
    BaseBox::awake();
    isAuto = false;
    isStopWhenWin = false;
    blockTouch->setActive(false);
    if (inputAutoCount) {
        // The field is written only when the text was corrected. A corrected "1" is itself valid,
        // so the correction settles after one pass.
        inputChanged = inputAutoCount->changed.connect([this](const std::string& text) {
            if (const std::string kept = ticketCountOnChange(text); kept != text)
                inputAutoCount->setValueSilently(kept);
        });
        inputSubmitted = inputAutoCount->submitted.connect([this](const std::string& text) {
            if (const std::string kept = ticketCountOnSubmit(text); kept != text)
                inputAutoCount->setValueSilently(kept);
        });
    }
}

void VezIzoZurManager::onEnable() {
    BaseBox::onEnable();
    // While this is set, the next info answer is taken as the opening picture: it sets the state
    // without an animation and starts the polling.
    isFirst = true;
    isJoined = false;
    joinAsked = false;
    buying = false;
    // buying and holding have to be cleared before setBuying below, which keeps the buy buttons
    // off while either is set.
    holding = false;
    pendingPrices.clear();
    // Zero keeps the poll in update switched off until the first info answer starts it.
    timeReload = 0;
    nameWinner.clear();
    drawHold.reset();
    // Stands for no match, so the first result always takes a hold of its own.
    heldMatch = -1;
    if (tabs)
        _currentBet = tabs->CurrentTab();
    setBuying(true);
    hideWin();
    NmEventManager::AddListener<UserInfoEvent>(*this);
    setTextOf(lblMoney, StringUtils::addDotMoney(UserInfo::Instance().Money()));
    // The tab group raises its choice only when it changes: coming back on a tab other than the first would
    // otherwise never join.
    sendJoin();
}

void VezIzoZurManager::onDisable() {
    BaseBox::onDisable();
    // Pairs with the listener added in onEnable, so a hidden screen gets no money events.
    NmEventManager::RemoveListener<UserInfoEvent>(*this);
    // A draw still on screen settles no more: its hold goes back, so the queued balance shows.
    drawHold.reset();
    heldMatch = -1;
    if (charManager)
        RootMotionController::stopAllAction(&charManager->node());
}

void VezIzoZurManager::sendJoin() {
    // Remembers that a join is unanswered, so a tab press in the meantime does not send another.
    // onJoin clears it.
    joinAsked = true;
    ConnectManager::Instance().sendMess(request(MSG_JOIN_REQ));
}

void VezIzoZurManager::sendInfo() {
    // The cover goes up with the request, and an answer with a ticket table takes it down if the
    // player neither holds a ticket nor waits for a purchase. The poll in update sends the same
    // request without the cover, so play is not blocked every second.
    blockTouch->setActive(true);
    ConnectManager::Instance().sendMess(
        request(VezIzoZurMsg::MSG_GET_INFO_REQ, {{mGetInfoWhosLuckyREQ::BET_IDX, _currentBet}}));
}

void VezIzoZurManager::chooseBet(std::int32_t pIndex) {
    // Before a join there is no price list to check against, so only a negative index is refused;
    // onJoin checks the tab once the prices are known.
    if (pIndex < 0 || (isJoined && std::size_t(pIndex) >= _bets.size()))
        return;
    _currentBet = pIndex;
    // Automatic buying was set up for the previous price and does not carry over to the new one.
    setIsAuto(false);
    if (isFirst) {
        // The join asked on activation brings the draw; a second one is asked only once it has answered.
        if (!joinAsked)
            sendJoin();
    } else {
        sendInfo();
    }
}

void VezIzoZurManager::onExecuteMessage(const KxMessage& msg) {
    switch (msg.msgType()) {
    case MSG_JOIN_ACK: onJoin(msg); break;
    case MSG_BUY_TICKET_ACK: onBuy(msg); break;
    case VezIzoZurMsg::MSG_GET_INFO_ACK: onInfo(msg); break;
    case MSG_CHANGE_STATE_NTF: onChangeState(msg); break;
    default: break;
    }
}

void VezIzoZurManager::onJoin(const KxMessage& msg) {
    joinAsked = false;
    matchID = std::int32_t(cells::number(msg.getAt(mJoinWhosLuckyACK::GAME_ID)));
    showMatch();
    // The time is limited to an hour, so a wild count from the server cannot keep the clock
    // running.
    currentTime = cells::seconds(msg.getAt(mJoinWhosLuckyACK::TIME_STATE), drawSecondsMost);
    std::vector<std::int64_t> prices;
    for (const std::int64_t price : cells::numbers(msg.getAt(mJoinWhosLuckyACK::LIST_BET)))
        prices.push_back(std::int64_t(std::int32_t(price)));
    // A list without prices, or with a price below 1, sells nothing: the prices known stay, and buying waits for
    // a join that brings some.
    bool changed = false;
    if (!prices.empty() && std::ranges::none_of(prices, [](std::int64_t p) { return p < 1; })) {
        _bets = std::move(prices);
        showPrices();
    }
    // Prices kept from an earlier join count too, so a reply without usable prices does not close
    // a screen that already knows some.
    isJoined = !_bets.empty();
    if (isFirst && isJoined) {
        std::int32_t index = std::int32_t(cells::number(msg.getAt(mJoinWhosLuckyACK::CURRENT_BET_IDX)));
        // The server's tab wins if it has a price, then the tab already chosen, then the first.
        // With three prices, a reply of 5 and tab 1 chosen, tab 1 stays.
        if (index < 0 || std::size_t(index) >= _bets.size())
            index = std::size_t(_currentBet) < _bets.size() ? _currentBet : 0;
        changed = index != _currentBet;
        _currentBet = index;
        pressTab(index);
    }
    if (!isJoined)
        return;
    // On a changed tab chooseBet still sees isFirst set and joinAsked cleared, so it sends one
    // more join. Once a reply names the tab already chosen, the path goes on to sendInfo.
    if (changed)
        chooseBet(_currentBet);
    else
        sendInfo();
}

void VezIzoZurManager::showPrices() {
    // The scene has a label and a tab for so many prices; a longer list shows its first ones.
    for (const auto* labels : {&lblBets, &lblBetsChosen})
        for (std::size_t i = 0; i < labels->size() && i < _bets.size(); ++i)
            setTextOf((*labels)[i], StringUtils::convertMoneyAndAddText(_bets[i]));
    for (std::size_t i = 0; i < tabButtons.size(); ++i)
        if (Button* tab = tabButtons[i].get())
            tab->node().setActive(i < _bets.size());
    if (boxTopPhien)
        boxTopPhien->setBets(_bets);
    // One box may serve both uses, and then it gets the prices only once.
    if (boxHistoryPhien && boxHistoryPhien != boxTopPhien)
        boxHistoryPhien->setBets(_bets);
    if (boxHistory)
        boxHistory->_bets = _bets;
}

void VezIzoZurManager::pressTab(std::int32_t index) {
    if (!tabs)
        return;
    // Sets both the group's own choice and the pressed look of each tab, so the two agree when the
    // server picks the tab.
    tabs->setCurrentTab(index);
    auto& group = tabs->GroupTab();
    for (std::size_t i = 0; i < group.size(); ++i)
        if (NimoTabWidget* tab = group[i].get())
            tab->setPressed(std::int32_t(i) == index);
}

std::int64_t VezIzoZurManager::price() const {
    // Gives 0 when the tab has no price, a negative tab included, since the cast makes it huge.
    // Callers that divide by the price have to rule out 0 first.
    return std::size_t(_currentBet) < _bets.size() ? _bets[std::size_t(_currentBet)] : 0;
}

void VezIzoZurManager::progressBuyTicket() {
    progressbuyTicket(1);
}

void VezIzoZurManager::progressBuyTicketSetUp() {
    progressbuyTicket(countSetUpTicket);
}

void VezIzoZurManager::progressbuyTicket(std::int32_t count) {
    // Before the join has brought the prices there is nothing to pay with.
    if (!isJoined || price() < 1) {
        TopLayer::toast(uiText("vezizozur/txt_not_joined"), toastSeconds);
        return;
    }
    // One purchase at a time, none while a ticket of this match is held, and none outside play.
    if (buying || holding || currentState != StateGameVezIzoZur::PLAYING)
        return;
    // The price is at least 1 here because of the test above, so the division is defined.
    const std::int64_t affordable = UserInfo::Instance().Money() / price();
    // The smallest of the wish, what the money covers and the upper limit. With 25000 in hand, a
    // price of 10000 and 5 asked for, 2 are bought. The minimum is taken in 64 bits, so the
    // narrowing afterwards loses nothing.
    count = std::int32_t(std::min<std::int64_t>({std::int64_t(count), affordable, mostTickets}));
    if (count < 1) {
        setIsAuto(false);
        TopLayer::toast(uiText("vezizozur/txt_not_enough_money"), toastSeconds);
        return;
    }
    blockTouch->setActive(true);
    buying = true;
    setBuying(false);
    // Replies take prices from the front of this queue, so each request has to add exactly one, in
    // the order of sending.
    pendingPrices.push_back(price());
    ConnectManager::Instance().sendMess(
        request(MSG_BUY_TICKET_REQ, {{mBuyTicketREQ::BET_IDX, _currentBet}, {mBuyTicketREQ::COUNTER, count}}));
    // Asks for the ticket list again after the purchase. An answer that arrives before the
    // purchase's own still finds buying set and leaves the cover up.
    sendInfo();
}

void VezIzoZurManager::onBuy(const KxMessage& msg) {
    // Cleared before setBuying, which would otherwise keep the buttons off.
    buying = false;
    setBuying(currentState == StateGameVezIzoZur::PLAYING);
    // Each purchase pays the price it asked for, even if the player has switched tabs since.
    const std::int64_t paid = pendingPrices.empty() ? price() : pendingPrices.front();
    if (!pendingPrices.empty())
        pendingPrices.pop_front();
    const std::int64_t code = cells::number(msg.getAt(mACKBaseParam::ERRCODE));
    if (code == 0 || code == ERR_BOUGHT_PART) {
        const std::int64_t bought = std::max<std::int64_t>(0, cells::number(msg.getAt(mBuyTicketACK::TICKET_COUNT)));
        UserInfo& user = UserInfo::Instance();
        // The server's balance is taken when the reply has one; only without it is the cost worked
        // out here from the tickets bought.
        if (const auto balance = ConnectSupoort::numberOf(msg.getAt(mBuyTicketACK::CURRENT_MONEY)))
            user.setServerMoney(*balance);
        else if (bought > 0) {
            // Dividing first tells whether the product would overflow; in that case the cost is
            // held at the largest value.
            const std::int64_t cost = paid < 1 ? 0
                                      : bought > std::numeric_limits<std::int64_t>::max() / paid
                                          ? std::numeric_limits<std::int64_t>::max()
                                          : bought * paid;
            // Neither balance goes below zero: with 500 left and a cost of 800, 500 is taken off.
            // The queued balance is charged as well, so the cost does not come back when it is
            // shown.
            user.setMoney(user.Money() - std::min(cost, user.Money()));
            user.setMoneyQueue(user.MoneyQueue() - std::min(cost, user.MoneyQueue()));
        }
        // A part purchase goes on past this point: its tickets are paid for, but the player still
        // gets the message and automatic buying stops.
        if (code == 0)
            return;
    }
    const std::string text = cells::text(msg.getAt(mACKBaseParam::ERRDES));
    TopLayer::toast(text.empty() ? uiText("vezizozur/txt_buy_refused") : text, toastSeconds);
    setIsAuto(false);
}

bool VezIzoZurManager::holdsTicket(const std::vector<VezIzoZurInfo>& rows) const {
    const std::string& self = UserInfo::Instance().Fullname();
    // Rows carry a name and no account number, so the player's own tickets are recognised by full
    // name.
    return std::ranges::any_of(rows, [&self](const VezIzoZurInfo& row) { return row.username == self; });
}

void VezIzoZurManager::onInfo(const KxMessage& msg) {
    if (const auto sold = cells::table(msg.getAt(mGetInfoWhosLuckyACK::LIST_BUY_TICKET))) {
        std::vector<VezIzoZurInfo> rows;
        rows.reserve(sold->table().size());
        for (const auto& [row, ignored] : sold->table())
            rows.push_back({cells::text(*sold, row, 0), std::int32_t(cells::number(*sold, row, 1)), false});
        // Read before the rows are moved into the cache below.
        holding = holdsTicket(rows);
        blockTouch->setActive(holding || buying);
        setBuying(currentState == StateGameVezIzoZur::PLAYING);
        // During a draw the old rows stay, so a late answer cannot replace the list in which
        // settle marks the winner.
        if (currentState != StateGameVezIzoZur::RESULT) {
            // The count is taken before the move empties the rows.
            const std::size_t count = rows.size();
            cacheInfos = std::move(rows);
            haveInfos = true;
            showRows();
            setTextOf(lblCountPlaying, fmt::format("{}", count));
            // One row is one ticket, so the pot is rows times price: 12 tickets at 5000 make
            // 60000.
            setTextOf(lblSeverMoney, StringUtils::addDotMoney(std::int64_t(count) * price()));
        }
    } else {
        // No table (a refused request): buying stays covered until an answer that has one.
        blockTouch->setActive(true);
    }
    cacheResult = std::int32_t(cells::number(msg.getAt(mGetInfoWhosLuckyACK::RESULT)));
    if (isFirst) {
        if (_listScroll)
            _listScroll->resetPosition();
        isFirst = false;
        timeReload = 1;
        const std::int64_t state = cells::number(msg.getAt(mGetInfoWhosLuckyACK::STATE));
        // The reconnect flag shows a draw already under way with its result at once, without
        // rolling digits that the player joined too late to see.
        setState(state == 1 ? StateGameVezIzoZur::RESULT : StateGameVezIzoZur::PLAYING, true);
    }
    showStatus();
}

void VezIzoZurManager::showRows() {
    const std::string self = UserInfo::Instance().Fullname();
    // Sorts a copy, so the cache keeps the server's order; the stable sort keeps that order among
    // equal rows too.
    std::vector<VezIzoZurInfo> shown = cacheInfos;
    std::ranges::stable_sort(shown,
                             [&self](const VezIzoZurInfo& a, const VezIzoZurInfo& b) { return sortInfo(a, b, self); });
    executeInfos(std::move(shown));
}

void VezIzoZurManager::onChangeState(const KxMessage& msg) {
    using N = mChangeStateWhosLuckyNTF;
    const std::int64_t state = cells::number(msg.getAt(N::STATE));
    // Only 0 and 1 are known states; anything else is dropped before it changes a field, and the
    // cast below relies on that.
    if (state != 0 && state != 1)
        return;
    const auto next = StateGameVezIzoZur(state);
    moneyWin = 0;
    currentTime = cells::seconds(msg.getAt(N::TIME_STATE), drawSecondsMost);
    cacheResult = std::int32_t(cells::number(msg.getAt(N::RESULT)));
    nameWinner = cells::text(msg.getAt(N::FULLNAME_WINNER));
    moneyWin = std::max<std::int64_t>(0, cells::number(msg.getAt(N::CHANGE_MONEY)));
    UserInfo& user = UserInfo::Instance();
    // Done when the result arrives, so automatic buying is already off when the next match starts
    // and setState would buy again.
    if (nameWinner == user.Fullname() && isStopWhenWin && isAuto)
        setIsAuto(false);
    const std::int32_t match = std::int32_t(cells::number(msg.getAt(N::GAME_ID)));
    // Worked out before heldMatch changes below; afterwards every result would look like a repeat.
    const bool sameDraw =
        next == StateGameVezIzoZur::RESULT && currentState == StateGameVezIzoZur::RESULT && match == heldMatch;
    matchID = match;
    showMatch();
    if (next == StateGameVezIzoZur::RESULT) {
        // One hold a draw: a notice said again keeps the hold it has.
        if (!drawHold || heldMatch != match) {
            // The hold is taken before the new balance is queued, so the result does not show in
            // the money early. settle gives it back, or onDisable if the screen is left first.
            drawHold = user.holdShownMoney();
            heldMatch = match;
        }
        if (const auto balance = ConnectSupoort::numberOf(msg.getAt(N::CURRENT_MONEY)))
            user.setMoneyQueue(*balance);
    }
    // A repeated notice has refreshed the values by now, but the running roll and settle go on
    // rather than starting over.
    if (sameDraw)
        return;
    if (next == StateGameVezIzoZur::RESULT && currentState == StateGameVezIzoZur::RESULT)
        currentState = StateGameVezIzoZur::PLAYING; // a new draw right after another: shown as one
    setState(next, false);
}

void VezIzoZurManager::setState(StateGameVezIzoZur state, bool reconnect) {
    if (charManager) {
        // Stops the countdown's colour change and returns to white; otherwise the red of the last
        // seconds would stay on the next text.
        RootMotionController::stopAllAction(&charManager->node());
        charManager->setColor({1, 1, 1, 1});
    }
    if (state == StateGameVezIzoZur::RESULT) {
        setBuying(false);
        if (state != currentState && !reconnect) {
            isStopRoll = false;
            // Both routines of an earlier draw are stopped first, so two rolls never write to the
            // digits together and no win is added twice by overlapping settles.
            stopRoutine(rolling);
            stopRoutine(settling);
            rolling = startRoutine(roll());
            blockTouch->setActive(true);
            settling = startRoutine(settle());
        } else if (reconnect) {
            if (moneyWin >= 1)
                showWin(false);
            // Five digits with leading zeros: 42 reads "00042", and a negative result reads
            // "00000".
            charManager->setString(fmt::format("{:05}", std::max(0, cacheResult)));
            markWinner(cacheInfos, nameWinner, cacheResult);
            showRows();
        }
    } else {
        hideWin();
        // Runs only on entering play, so a repeated play state does not wipe the tickets already
        // listed.
        if (currentState != StateGameVezIzoZur::PLAYING) {
            // A new match: nobody holds a ticket of it yet, and a purchase of the last one that was never
            // answered no longer keeps the buy buttons off.
            holding = false;
            buying = false;
            pendingPrices.clear();
            blockTouch->setActive(buying);
            setTextOf(lblCountPlaying, "0");
            setTextOf(lblSeverMoney, "0");
            cacheInfos.clear();
            showRows();
            setBuying(true);
            // Forgets the last second written, so update draws the countdown over the result
            // digits even if the new match starts on that same second.
            oldTime = 1000;
            // Set ahead of the shared assignment below because progressbuyTicket refuses to buy
            // unless the state is already play.
            currentState = state;
            if (isAuto)
                progressbuyTicket(countAutoBuy);
        }
    }
    currentState = state;
    showStatus();
}

void VezIzoZurManager::setBuying(bool enabled) {
    // The buy buttons look off while a purchase waits or a ticket of the match is held, as the cover makes them.
    const bool buyable = enabled && !buying && !holding;
    if (btnDatVe)
        btnDatVe->setIsEnabled(buyable);
    if (btnSetUp)
        btnSetUp->setIsEnabled(buyable);
    if (btnHistoryDatVe)
        btnHistoryDatVe->setIsEnabled(enabled);
}

void VezIzoZurManager::showStatus() {
    if (!lblStatus)
        return;
    // The first case that applies wins: a draw hides the other texts, and a held ticket comes
    // before automatic buying.
    const char* key = currentState == StateGameVezIzoZur::RESULT ? "vezizozur/txt_drawing"
                      : holding                                  ? "vezizozur/txt_holding"
                      : isAuto                                   ? "vezizozur/txt_auto_on"
                                                                 : "vezizozur/txt_choose";
    lblStatus->setText(uiText(key));
}

void VezIzoZurManager::showMatch() {
    setTextOf(lblMatchID, fmt::format("#{:06}", std::max(0, matchID)));
}

void VezIzoZurManager::showWin(bool withSign) {
    if (!moneywinLabel)
        return;
    moneywinLabel->setText((withSign ? "+" : "") + StringUtils::addDotMoney(moneyWin));
    moneywinLabel->node().setActive(true);
    // With a banner the whole banner is shown and moved; without one the label takes its place.
    Node& label = winBanner ? *winBanner : moneywinLabel->node();
    label.setActive(true);
    // The win rises a little as it appears.
    label.setLocalPosition(Vec3(0, -24, 0));
    RootMotionController::runAction(&label, {NimoMove::to(Vec3(0, 0, 0), 0.4f, true)});
}

void VezIzoZurManager::hideWin() {
    if (winBanner)
        winBanner->setActive(false);
    else if (moneywinLabel)
        moneywinLabel->node().setActive(false);
}

Routine VezIzoZurManager::roll() {
    Random& random = services().random;
    // settle sets the flag while this routine sleeps, so the final number appears at the next
    // wake, at most about a tenth of a second later.
    while (!isStopRoll) {
        charManager->setString(fmt::format("{:05}", random.intIn(0, 99999)));
        co_await seconds(rollSeconds);
    }
    // The result is read only now, so a value refreshed by a repeated notice during the roll is
    // the one shown.
    charManager->setString(fmt::format("{:05}", std::max(0, cacheResult)));
}

Routine VezIzoZurManager::settle() {
    co_await seconds(settleSeconds);
    UserInfo& user = UserInfo::Instance();
    // The win is added while the hold is still in place, and only then is the hold released.
    user.setMoney(plus(user.Money(), moneyWin));
    drawHold.reset();
    heldMatch = -1;
    if (moneyWin > 0) {
        showWin(true);
        if (soundWin) {
            // Switching off first makes the switch on a real change, even if the object was left
            // on by an earlier win.
            soundWin->setActive(false);
            soundWin->setActive(true);
        }
    }
    isStopRoll = true;
    // The winner is marked only after the wait, so the list does not give the result away while
    // the digits roll.
    markWinner(cacheInfos, nameWinner, cacheResult);
    showRows();
    if (_listScroll)
        _listScroll->resetPosition();
}

void VezIzoZurManager::update() {
    const float dt = frameClock().deltaTime;
    if (currentTime > 0) {
        currentTime = std::max(0.0f, currentTime - dt);
        if (currentState == StateGameVezIzoZur::PLAYING) {
            // Cuts off the fraction, so 9.9 seconds left counts as 9. The display and the sound
            // then act once for each whole second instead of once a frame.
            const auto left = std::int32_t(currentTime);
            if (left != oldTime) {
                if (left < 10) {
                    // The sound service of the run, made if no screen has asked for it yet.
                    SoundManager::Instance().playOnce(audioCountSec);
                }
                // Two moves of five seconds each, first to yellow and then to red, fill the last
                // ten seconds of the count.
                if (left == 10 && charManager)
                    RootMotionController::runAction(
                        &charManager->node(),
                        {Sequences::create({CharColor::to(255, 255, 0, 5, true), CharColor::to(255, 0, 0, 5, true)})});
                oldTime = left;
                // Two digits at most: 7 reads "00:07", and 150 seconds read "00:99" until the
                // count falls below that.
                charManager->setString(fmt::format("00:{:02}", std::min(left, 99)));
            }
        }
    }
    if (timeReload > 0) {
        timeReload -= dt;
        if (timeReload <= 0) {
            timeReload = 1;
            // The timer goes on during a draw but sends nothing, so polling resumes by itself when
            // play returns.
            if (currentState == StateGameVezIzoZur::PLAYING)
                ConnectManager::Instance().sendMess(
                    request(VezIzoZurMsg::MSG_GET_INFO_REQ, {{mGetInfoWhosLuckyREQ::BET_IDX, _currentBet}}));
        }
    }
}

void VezIzoZurManager::setIsAuto(bool value) {
    // Every change of the automatic mode comes through here, which keeps the slider, the mark and
    // the status text in step with the flag.
    isAuto = value;
    if (sliderAuto)
        sliderAuto->setValue(value);
    setShown(autoMark, value);
    showStatus();
}

void VezIzoZurManager::setUpAuto() {
    isStopWhenWin = sliderStopWin && sliderStopWin->Value();
    // Without a field, or with text that is no valid count, one ticket a match is bought.
    countAutoBuy = inputAutoCount ? ticketCount(ticketCountOnSubmit(inputAutoCount->value())).value_or(1) : 1;
    setIsAuto(sliderAuto && sliderAuto->Value());
    // Buys for the running match at once; later matches are bought for by setState as each one
    // starts.
    if (isAuto && currentState == StateGameVezIzoZur::PLAYING)
        progressbuyTicket(countAutoBuy);
}

void VezIzoZurManager::showBoxTopPhien() {
    if (!boxTopPhien)
        return;
    // During play the present match has no result yet, so the newest one with details is the match
    // before: in match 120 the box opens on 119, and during its draw on 120.
    const std::int32_t base = currentState == StateGameVezIzoZur::PLAYING ? matchID - 1 : matchID;
    boxTopPhien->setBets(_bets);
    boxTopPhien->showMatch(base, _currentBet);
}

namespace {

void openBox(Node& box) {
    // A box with a UIElement is opened through it, so its own way of showing runs; a plain node is
    // only switched on.
    if (auto* element = box.get<UIElement>())
        element->show();
    else
        box.setActive(true);
}

} // namespace

void VezIzoZurManager::showBoxHistory() {
    if (!boxHistory)
        return;
    // The prices are handed over before the box opens, so they are there when it starts to fill
    // its rows.
    boxHistory->_bets = _bets;
    openBox(boxHistory->node());
}

void VezIzoZurManager::showMyTickets() {
    if (boxTickets)
        openBox(*boxTickets);
}

void VezIzoZurManager::showBoxTop() {
    if (boxTop)
        openBox(*boxTop);
}

void VezIzoZurManager::showHistoryDetails(Ref<DataItem> record) {
    // Without a details box of its own, the history uses the one for the latest match; with
    // neither, the press does nothing.
    if (BoxTopPhienAFT* box = boxHistoryPhien ? boxHistoryPhien.get() : boxTopPhien.get()) {
        box->setBets(_bets);
        box->showBox(std::move(record));
    }
}

void VezIzoZurManager::close() {
    SceneManageState::Instance().loadScene("main");
}

void VezIzoZurManager::OnNmEvent(const UserInfoEvent& event) {
    if (event.propertyChanged != UserProperties::Money)
        return;
    // The event's value can hold other types, so the label changes only when a 64-bit amount is in
    // it.
    if (const auto* money = std::get_if<std::int64_t>(&event.value))
        setTextOf(lblMoney, StringUtils::addDotMoney(*money));
}

} // namespace orvex
