/*
 * Runs the slot's spin on top of `SlotMachine`, from request to pay-out. `startRoll` sends the
 * stake's index and sets `waitingRoll`; `onPlay` accepts a reply only under that flag, starts the
 * reels and stores what the reply holds. `applyResult` then writes the stored symbols into the
 * cells, and `onLastStop` leads to the win text and the pay-lines. Each accepted spin raises
 * `matchID`, by which a line cycle left over from an earlier spin knows that it must end.
 */
#include "games/slots/roll3x3/Roll3x3Manager.h"

#include "engine/base/RunLocal.h"
#include "engine/core/Node.h"
#include "engine/services/Services.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/Widget.h"
#include "framework/actions/RootMotionController.h"
#include "framework/actions/Sequences.h"
#include "framework/util/StringUtils.h"
#include "framework/util/Texts.h"
#include "framework/util/reel/NimoParallax.h"
#include "games/slots/ItemRoll3x3.h"
#include "games/slots/SlotHistory.h"
#include "net/connection/ConnectManager.h"
#include "net/ids/MainMessages.h"
#include "net/message/Cells.h"
#include "net/message/Request.h"
#include "net/session/UserInfo.h"
#include "shell/overlay/TopLayer.h"
#include "ui/visual/LineController.h"

#include <fmt/core.h>

namespace orvex {
namespace {

using namespace Roll3x3;

// The slot that `awake` fills and `InstanceRaw` reads, kept through `runLocal` rather than in a
// plain static.
struct Registered {
    Ref<Roll3x3Manager> machine;
};

/// The first row of a symbol reel's visible cells: element 2 (index 0 is the lowest).
constexpr std::size_t firstVisible = 2;

// The symbol component on one element of a reel. A missing reel, a reel with too few elements and
// an empty element all give null, so callers test the result instead of the reel.
ItemRoll3x3* cellOf(const Ref<NimoParallax>& reel, std::size_t element) {
    if (!reel || element >= reel->elements.size() || !reel->elements[element])
        return nullptr;
    return reel->elements[element]->node().get<ItemRoll3x3>();
}

} // namespace

// Only `_line` and `attachmentLine` are required: `obtainLine` uses them without a check, while
// the other references are tested for null where they are used.
void Roll3x3Manager::describe(Type<Roll3x3Manager>& type) {
    type.field("mainRolls", &Roll3x3Manager::mainRolls)
        .field("factorRolls", &Roll3x3Manager::factorRolls)
        .field("moneyWin", &Roll3x3Manager::moneyWin)
        .field("boxToast", &Roll3x3Manager::boxToast)
        .field("boxTop3x3", &Roll3x3Manager::boxTop3x3)
        .field("_line", &Roll3x3Manager::_line)
        .required()
        .field("attachmentLine", &Roll3x3Manager::attachmentLine)
        .required();
}
ORVEX_TYPE(Roll3x3Manager, SlotMachine);

Ref<Roll3x3Manager> Roll3x3Manager::InstanceRaw() {
    return runLocal<Registered>().machine;
}

void Roll3x3Manager::awake() {
    SlotMachine::awake();
    runLocal<Registered>().machine = this;
    // This line is only a template. It stays inactive, and `obtainLine` clones it for each line
    // that is really drawn.
    if (_line)
        _line->node().setActive(false);
    if (moneyWin)
        moneyWin->setActive(false);
    pollSeconds = 4.1f;
}

void Roll3x3Manager::start() {
    // The place the win text returns to, both when the machine is hidden and before each new win
    // is shown.
    if (moneyWin)
        cachePosTextWin = moneyWin->localPosition();
}

void Roll3x3Manager::onEnable() {
    SlotMachine::onEnable();
    setAuto(false);
    setFast(false);
    // The handler is in place before the join request goes out, so the reply with the stakes finds
    // a listener.
    messages = ConnectManager::onServerMessage(*this, &Roll3x3Manager::onMessage);
    ConnectManager::Instance().sendMess(request(Roll3x3::MSG_JOIN_REQ));
}

// Brings the machine to rest while hidden. With `waitingRoll` cleared, a play reply that comes
// after the machine is shown again counts as one nobody asked for, and `onPlay` spins nothing for
// it.
void Roll3x3Manager::onDisable() {
    SlotMachine::onDisable();
    waitingRoll = false;
    setCloseEnabled(true);
    if (isAuto)
        setAuto(false);
    if (moneyWin) {
        moneyWin->setActive(false);
        moneyWin->setLocalPosition(cachePosTextWin);
    }
    if (isFast)
        setFast(false);
    messages = {};
}

// The symbol reels first, then the factor reels. Null entries are left out, so a position in this
// list can differ from the position in the two fields.
std::vector<NimoParallax*> Roll3x3Manager::reels() const {
    std::vector<NimoParallax*> all;
    for (const auto* list : {&mainRolls, &factorRolls})
        for (const Ref<NimoParallax>& reel : *list)
            if (reel)
                all.push_back(reel.get());
    return all;
}

ItemRoll3x3* Roll3x3Manager::cellAt(std::int32_t reel, std::int32_t row) const {
    // The range is tested while the numbers are still signed; -1 turned into `std::size_t` would
    // be a huge index.
    if (reel < 0 || reel >= std::int32_t(mainRolls.size()) || row < 0 || row >= ROWS)
        return nullptr;
    return cellOf(mainRolls[std::size_t(reel)], firstVisible + std::size_t(row));
}

ItemRoll3x3* Roll3x3Manager::factorCell(std::int32_t reel) const {
    if (reel < 0 || reel >= std::int32_t(factorRolls.size()))
        return nullptr;
    return cellOf(factorRolls[std::size_t(reel)], firstVisible);
}

bool Roll3x3Manager::mayGoFast() const {
    const std::int32_t bet = stake();
    // The first test matters: a stake of -1, when none is loaded, would pass the money test even
    // with a balance of 0.
    return bet >= 0 && UserInfo::Instance().Money() >= bet;
}

// --- Messages ---

void Roll3x3Manager::onMessage(const KxMessagePtr& message) {
    switch (message->msgType()) {
    case Roll3x3::MSG_JOIN_ACK: onJoin(*message); break;
    case Roll3x3::MSG_PLAY_ACK: onPlay(*message); break;
    case Roll3x3::MSG_GET_INFO_ACK: onInfo(*message); break;
    default: break;
    }
}

void Roll3x3Manager::onJoin(const KxMessage& msg) {
    const auto list = cells::vector(msg.getAt(Roll3x3::mJoinACK::LIST_QUICK_BET));
    // A reply without a list leaves the stakes as they are.
    if (!list)
        return;
    std::vector<std::int32_t> bets;
    for (const std::int64_t amount : cells::numbers(list))
        bets.push_back(static_cast<std::int32_t>(amount));
    loadBets(std::move(bets));
}

void Roll3x3Manager::onBetsLoaded() {
    if (!boxTop3x3)
        return;
    boxTop3x3->setBets(CacheBets());
    // The leaderboard opens on the stake being played, its tab chosen, rather than on no stake at all.
    boxTop3x3->setIndexLoad(CurrentBet());
}

void Roll3x3Manager::sendGetInfo() {
    ConnectManager::Instance().sendMess(request(Roll3x3::MSG_GET_INFO_REQ));
}

void Roll3x3Manager::onInfo(const KxMessage& msg) {
    // Without a vector of funds the amounts already on show stay.
    if (cells::vector(msg.getAt(Roll3x3::mGetInfoACK::BINGO_FUND)))
        showFunds(cells::numbers(msg.getAt(Roll3x3::mGetInfoACK::BINGO_FUND)));
}

// --- The spin ---

void Roll3x3Manager::startRoll() {
    // One spin at a time: a request still waiting for its reply, or a positive `idle`, turns this
    // call into nothing.
    if (waitingRoll || idle > 0)
        return;
    const std::int32_t bet = stake();
    if (bet < 0)
        return; // the stakes have not come yet: there is nothing to spin for
    // Cleared before the balance is looked at, so that a spin refused for lack of money does not
    // leave the last win and its lines standing.
    moneyWinInt = 0;
    hideLines();
    if (UserInfo::Instance().Money() < bet) {
        if (boxToast) {
            boxToast->setActive(true);
            after(2.5f, [this] {
                // Tested again because the node may be gone 2.5 seconds later.
                if (boxToast)
                    boxToast->setActive(false);
            });
        }
        if (isAuto)
            setAuto(false);
        // An auto spin that ran out of money leaves the controls free.
        waitingRoll = false;
        setBlock(false);
        return;
    }
    resetCells();
    setBlock(true);
    setCloseEnabled(false);
    applyTimings();
    // Set before sending, since `onPlay` treats a reply that finds this flag false as unrequested.
    waitingRoll = true;
    ConnectManager::Instance().sendMess(request(Roll3x3::MSG_PLAY_REQ, {{Roll3x3::mPlayREQ::BET_IDX, CurrentBet()}}));
}

// Sorts a play reply into three cases: a refusal, which frees the controls; a reply no spin waits
// for; and the awaited one, which starts the reels and fills the fields that the later steps read.
void Roll3x3Manager::onPlay(const KxMessage& msg) {
    if (const std::int64_t code = cells::number(msg.getAt(mACKBaseParam::ERRCODE)); code != 0) {
        // A refusal without a text still says so, never an empty notice that could pass for nothing.
        const std::string told = cells::text(msg.getAt(mACKBaseParam::ERRDES));
        TopLayer::toast(told.empty() ? uiText("error/unknown", {std::to_string(code)}) : told, 3);
        setCloseEnabled(true);
        waitingRoll = false;
        hideBlockAfter(0.5f);
        return;
    }
    if (!waitingRoll || resultEffect > 0) {
        // A reply that no request of this machine waits for (a second one, or one after it was hidden): it takes no
        // stake and spins nothing; while no spin is showing, its balance is the server's word.
        if (resultEffect < 1)
            UserInfo::Instance().setMoneyQueue(cells::number(msg.getAt(Roll3x3::mPlayACK::CURRENT_MONEY)));
        return;
    }
    // Ends the line cycle of the spin before: `showLineQueue` compares this number with its own
    // after each wait.
    ++matchID;
    takeStake();
    hideLines();
    resetCells();
    // Goes through every element of the symbol reels, not just the three visible rows that
    // `resetCells` covers.
    for (const Ref<NimoParallax>& reel : mainRolls)
        if (reel)
            for (const Ref<NimoParallaxElement>& element : reel->elements)
                if (ItemRoll3x3* cell = element ? element->node().get<ItemRoll3x3>() : nullptr)
                    cell->resetToBegin();
    // One random delay of up to half a second per reel. Null entries are counted too, so there are
    // never fewer delays than reels in `reels()`.
    std::vector<float> delays;
    for (std::size_t i = 0; i < mainRolls.size() + factorRolls.size(); ++i)
        delays.push_back(services().random.floatIn(0.0f, 0.5f));
    // `pendingResult` is filled only below, so `applyResult` must not run before this method is
    // through, or it would show the draw of an earlier spin.
    spinReels(std::move(delays));

    // A reply the machine cannot read still stops the reels; the server's balance settles the money.
    resultLineWins = roll3x3Lines(msg.getAt(Roll3x3::mPlayACK::LIST_LINES)).value_or(std::vector<Roll3x3Line>{});
    pendingResult = roll3x3Result(cells::numbers(msg.getAt(Roll3x3::mPlayACK::LIST_RESULT)));
    // Without a readable grid no win is shown, as there would be no symbols to explain it.
    moneyWinInt = pendingResult ? cells::number(msg.getAt(Roll3x3::mPlayACK::MONEY_REWARD)) : 0;
    UserInfo::Instance().setMoneyQueue(cells::number(msg.getAt(Roll3x3::mPlayACK::CURRENT_MONEY)));
    isBigWin = cells::number(msg.getAt(Roll3x3::mPlayACK::IS_BIG_WIN)) == 1;
    isBingo = cells::number(msg.getAt(Roll3x3::mPlayACK::IS_BIG_BINGO)) == 1;
}

// Writes the drawn symbols into the cells and then lets the reels go. Without a readable result
// the cells keep their symbols, but the reels are released all the same.
void Roll3x3Manager::applyResult() {
    if (pendingResult) {
        for (std::int32_t reel = 0; reel < REELS; ++reel)
            for (std::int32_t row = 0; row < ROWS; ++row)
                if (ItemRoll3x3* cell = cellAt(reel, row))
                    cell->fixSkin(pendingResult->grid[std::size_t(reel)][std::size_t(row)]);
        for (std::int32_t k = 0; k < FACTORS; ++k)
            if (ItemRoll3x3* cell = factorCell(k))
                cell->fixSkin(pendingResult->factors[std::size_t(k)]);
    }
    releaseReels();
}

void Roll3x3Manager::onLastStop() {
    setCloseEnabled(true);
    // In auto play the block is not lifted between spins.
    if (!isAuto)
        hideBlockAfter(0.5f);
    showLineEffect();
}

// Pays the win, shows its amount for two seconds and draws one line for each entry of
// `resultLineWins`. Two or more lines are then cycled, unless auto play is on, which goes to
// `autoContinue` after two seconds instead.
void Roll3x3Manager::showLineEffect() {
    payWin(moneyWinInt);
    if (moneyWinInt > 0) {
        if (moneyWin) {
            moneyWin->setLocalPosition(cachePosTextWin);
            moneyWin->setActive(true);
            if (Widget* widget = moneyWin->get<Widget>())
                widget->setAlpha(1);
            if (Label* label = moneyWin->getInChildren<Label>(true))
                label->setText("+" + StringUtils::convertMoneyAndAddDot(moneyWinInt));
            (void)startRoutine(hideWinAfter(2.0f));
        }
    }

    currentLines.clear();
    resetCells();
    for (const Roll3x3Line& rows : resultLineWins) {
        LineController& line = obtainLine();
        std::vector<Vec3> points;
        // A line of {0, 1, 2} takes row 0 on reel 0, row 1 on reel 1 and row 2 on reel 2. A cell
        // that is missing adds no point.
        for (std::int32_t reel = 0; reel < REELS; ++reel)
            if (ItemRoll3x3* cell = cellAt(reel, rows[std::size_t(reel)])) {
                points.push_back(cell->node().position());
                cell->onHightLight(true);
            }
        line.setPoints(acrossWindow(std::move(points)), true);
        // Must happen before the next turn of the loop: `obtainLine` hands out the first inactive
        // line, so one left inactive would be given out twice.
        line.node().setActive(true);
        line.startDraw();
        line.setAlpha(1);
        currentLines.emplace_back(&line);
    }
    if (currentLines.size() < 2) {
        waitingRoll = false;
    } else if (!isAuto) {
        (void)startRoutine(showLineQueue(0, 3.0f, 2.0f, matchID));
        waitingRoll = false;
    }

    showWinBanner(moneyWinInt);
    if (isAuto)
        after(2.0f, [this] { autoContinue(); });
}

Routine Roll3x3Manager::showLineQueue(std::size_t index, float delay, float firstDelay, std::int32_t tag) {
    while (true) {
        if (matchID != tag)
            co_return;
        if (firstDelay > 0)
            co_await seconds(firstDelay);
        // Asked again because a spin may have begun during the wait. The test for no lines also
        // keeps the remainder below from dividing by zero.
        if (matchID != tag || resultEffect > 0 || currentLines.empty())
            co_return;
        index %= currentLines.size();
        for (std::size_t i = 0; i < currentLines.size(); ++i)
            if (currentLines[i])
                currentLines[i]->node().setActive(i == index);
        // Line and rows share an index, as `showLineEffect` adds one line per entry in the same
        // order.
        if (index < resultLineWins.size())
            for (std::int32_t reel = 0; reel < REELS; ++reel)
                for (std::int32_t row = 0; row < ROWS; ++row)
                    if (ItemRoll3x3* cell = cellAt(reel, row)) {
                        const bool crossed = resultLineWins[index][std::size_t(reel)] == row;
                        cell->onHightLight(crossed);
                        if (!crossed)
                            cell->setSkinAlpha(1);
                    }
        if (const Ref<LineController>& line = currentLines[index]) {
            line->setAlpha(0);
            // An action still running on the line would go on changing its alpha against the new
            // fade.
            RootMotionController::stopAllAction(&line->node());
            // The fade takes 0.75 + 1.4 + 0.75 = 2.9 s, which fits into the 3 s before the next
            // line's turn.
            RootMotionController::runAction(
                &line->node(), {Sequences::create({LineFade::to(1, 0.75f, true)->from(0), DelayTime::create(1.4f),
                                                   LineFade::to(0, 0.75f, true)->from(1)})});
        }
        co_await seconds(delay);
        ++index;
        firstDelay = 0;
    }
}

Routine Roll3x3Manager::hideWinAfter(float delay) {
    co_await seconds(delay);
    if (moneyWin)
        moneyWin->setActive(false);
}

// Reuses the first inactive line and clones the template only when all are in use. The result is
// still inactive; the caller sets its points and activates it.
LineController& Roll3x3Manager::obtainLine() {
    for (const Ref<LineController>& line : cacheLine)
        if (line && !line->node().activeSelf())
            return *line;
    Node& copy = _line->node().cloneUnder(attachmentLine.get());
    copy.setActive(false);
    LineController* made = copy.get<LineController>();
    cacheLine.emplace_back(made);
    return *made;
}

// Makes every line free for `obtainLine` again. Alpha goes back to 1 because the cycle may be cut
// off halfway through a fade.
void Roll3x3Manager::hideLines() {
    for (const Ref<LineController>& line : cacheLine)
        if (line) {
            RootMotionController::stopAllAction(&line->node());
            line->setAlpha(1);
            line->node().setActive(false);
        }
}

// Takes the highlight off the nine visible symbol cells; factor cells are not touched.
void Roll3x3Manager::resetCells() {
    for (std::int32_t reel = 0; reel < REELS; ++reel)
        for (std::int32_t row = 0; row < ROWS; ++row)
            if (ItemRoll3x3* cell = cellAt(reel, row)) {
                cell->setSkinAlpha(1);
                cell->onHightLight(false);
            }
}

} // namespace orvex
