/*
 * Drives one spin of a five-reel line slot, from the stake to the display of the won lines.
 * startRoll takes the stake, turns the reels and sends the request; the reply and the reels'
 * readiness to stop may come in either order, and whichever is second fixes the symbols and
 * releases the reels. onLastStop then pays and shows the win, and showLineWin either schedules the
 * next spin or cycles through the won lines. waitingRoll guards against a second spin, and spinTag
 * lets delayed work notice that its spin is over. Derived machines supply messages, lines and
 * extras through the virtual hooks.
 */
#include "games/slots/reels/ReelSlot.h"

#include "engine/base/Log.h"
#include "engine/core/Node.h"
#include "engine/services/Services.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/Label.h"
#include "framework/actions/RootMotionController.h"
#include "framework/actions/Sequences.h"
#include "framework/actions/ValueActions.h"
#include "framework/util/StringUtils.h"
#include "framework/util/Texts.h"
#include "framework/util/reel/NimoParallax.h"
#include "games/slots/ItemRoll3x3.h"
#include "games/slots/reels/ItemChoosedBet3x5.h"
#include "net/connection/ConnectManager.h"
#include "net/ids/MainMessages.h"
#include "net/message/Cells.h"
#include "net/message/Request.h"
#include "shell/overlay/TopLayer.h"
#include "shell/scenes/SceneManageState.h"
#include "shell/widgets/CountLabel.h"
#include "ui/visual/LineController.h"
#include "ui/widgets/NimoFrameCache.h"

namespace orvex {
namespace {

// Offset from a line row to the strip's element: rows 0 to 2 are elements 2 to 4.
constexpr std::size_t firstVisible = 2;

} // namespace

// lineTemplate and attachmentLine are required because awake clones the template under the
// attachment without testing either. turnAuto and turnFast are overloaded, so the casts pick the
// versions that take a bool.
void ReelSlot::describe(Type<ReelSlot>& type) {
    type.field("_mainRolls", &ReelSlot::_mainRolls)
        .field("_items", &ReelSlot::_items)
        .field("lineTemplate", &ReelSlot::lineTemplate)
        .required()
        .field("attachmentLine", &ReelSlot::attachmentLine)
        .required()
        .field("templateTrail", &ReelSlot::templateTrail)
        .field("trailSpeed", &ReelSlot::trailSpeed)
        .field("_lblCountLine", &ReelSlot::_lblCountLine)
        .field("_labelBet", &ReelSlot::_labelBet)
        .field("_labelBetted", &ReelSlot::_labelBetted)
        .field("_labelWin", &ReelSlot::_labelWin)
        .field("_labelMyMoney", &ReelSlot::_labelMyMoney)
        .field("_labelBingoSeverFreeMode", &ReelSlot::_labelBingoSeverFreeMode)
        .field("_previousBet", &ReelSlot::_previousBet)
        .field("_nextBet", &ReelSlot::_nextBet)
        .field("btnChooseLine", &ReelSlot::btnChooseLine)
        .field("btnTurnFree", &ReelSlot::btnTurnFree)
        .field("effectWin", &ReelSlot::effectWin)
        .field("trialMark", &ReelSlot::trialMark)
        .field("freeMode", &ReelSlot::freeMode)
        .action("chooseAll", &ReelSlot::chooseAll)
        .action("chooseChan", &ReelSlot::chooseChan)
        .action("chooseLe", &ReelSlot::chooseLe)
        .action("unChoosed", &ReelSlot::unChoosed)
        .action("nextBet", &ReelSlot::nextBet)
        .action("previousBet", &ReelSlot::previousBet)
        .action("showLine", &ReelSlot::showLine)
        .action("turnFreeMode", &ReelSlot::turnFreeMode)
        .action("turnAuto", static_cast<void (ReelSlot::*)(bool)>(&ReelSlot::turnAuto))
        .action("turnFast", static_cast<void (ReelSlot::*)(bool)>(&ReelSlot::turnFast))
        .action("btnBack", &ReelSlot::btnBack);
}
ORVEX_TYPE(ReelSlot, SlotMachine);

// The line copies are made in id order, so that a line's id is its index in _lines; lineAt relies
// on this. The chooser items get their indices here too, and chosenLines later sends those.
void ReelSlot::awake() {
    SlotMachine::awake();
    setBlock(false);
    for (std::size_t i = 0; i < _items.size(); ++i)
        if (_items[i]) {
            _items[i]->setIndex(std::int32_t(i));
            _items[i]->setOnChanging([this](std::int32_t line, bool chosen) { onChooseLine(line, chosen); });
        }
    if (lineTemplate)
        lineTemplate->node().setActive(false);
    if (templateTrail)
        templateTrail->setActive(false);
    for (std::int32_t id = 0; id < lineCount(); ++id) {
        Node& copy = lineTemplate->node().cloneUnder(attachmentLine.get());
        copy.setName("line" + std::to_string(id));
        copy.setActive(false);
        _lines.emplace_back(copy.get<LineController>());
    }
    if (_lblCountLine)
        _lblCountLine->setText(std::to_string(CountLineChoosed()));
    if (effectWin)
        effectWin->setActive(false);
    if (trialMark)
        trialMark->setActive(false);
    showFreeDesign();
}

// Listeners are in place before the join and info requests go out, so their replies find a
// receiver. Prices arrive with the join reply; until then startRoll refuses to spin.
void ReelSlot::onEnable() {
    SlotMachine::onEnable();
    setAuto(false);
    setFast(false);
    if (const Ref<TopLayer> top = TopLayer::InstanceRaw()) {
        top->addListenerBack(*this);
        TopLayer::closeDialog();
    }
    NmEventManager::AddListener<UserInfoEvent>(*this);
    serverMessages = ConnectManager::onServerMessage(*this, &ReelSlot::onMessage);
    showMoney(UserInfo::Instance().MoneyQueue());
    const Reels::MessageSet& set = messages();
    ConnectManager::Instance().sendMess(request(set.joinReq));
    ConnectManager::Instance().sendMess(request(set.infoReq));
    // The funds were just asked for, so the next poll waits a full interval.
    currentDelayGetInfo = pollSeconds;
}

void ReelSlot::onDisable() {
    SlotMachine::onDisable();
    // Cleared so that a count cut short can't keep later balance changes waiting in cacheMoney.
    isEffecting = false;
    if (const Ref<TopLayer> top = TopLayer::InstanceRaw())
        top->removeLisnterBack(*this);
    NmEventManager::RemoveListener<UserInfoEvent>(*this);
    serverMessages = {};
}

// Both timers fire once: the test for a positive value comes before the subtraction, so a timer
// that has run out stays quiet until set again. timeRequest repeats a request that didn't leave,
// and timingReRoll retries a spin that found the connection closed.
void ReelSlot::update() {
    SlotMachine::update();
    const float dt = frameClock().deltaTime;
    if (timeRequest > 0 && (timeRequest -= dt) <= 0)
        sendPlay();
    if (timingReRoll > 0 && (timingReRoll -= dt) <= 0)
        startRoll();
}

// Empty slots are left out, so a position in this list need not be the reel's number in
// _mainRolls.
std::vector<NimoParallax*> ReelSlot::reels() const {
    std::vector<NimoParallax*> all;
    for (const Ref<NimoParallax>& reel : _mainRolls)
        if (reel)
            all.push_back(reel.get());
    return all;
}

// Takes a line row, counted from the bottom, not a grid row. Gives null for anything outside the
// window or missing from the scene, so callers test the result.
ItemRoll3x3* ReelSlot::cellAt(std::int32_t reel, std::int32_t row) const {
    if (reel < 0 || reel >= std::int32_t(_mainRolls.size()) || row < 0 || row >= Reels::ROWS)
        return nullptr;
    const Ref<NimoParallax>& strip = _mainRolls[std::size_t(reel)];
    const std::size_t element = firstVisible + std::size_t(row);
    if (!strip || element >= strip->elements.size() || !strip->elements[element])
        return nullptr;
    return strip->elements[element]->node().get<ItemRoll3x3>();
}

LineController* ReelSlot::lineAt(std::int32_t id) const {
    return id >= 0 && std::size_t(id) < _lines.size() ? _lines[std::size_t(id)].get() : nullptr;
}

// --- Lines and bets ---

std::int32_t ReelSlot::CountLineChoosed() const {
    std::int32_t count = 0;
    for (const Ref<ItemChoosedBet3x5>& item : _items)
        if (item && item->IsChoosed())
            ++count;
    return count;
}

// Gives the chosen indices in item order, such as "0,2,4", or an empty string when no line is
// chosen.
std::string ReelSlot::chosenLines() const {
    std::string text;
    for (const Ref<ItemChoosedBet3x5>& item : _items)
        if (item && item->IsChoosed())
            text += (text.empty() ? "" : ",") + std::to_string(item->Index());
    return text;
}

// Stake per line times chosen lines: 10,000 on 25 lines is 250,000. It is widened to 64 bits
// before multiplying, since a large bet would overflow 32 bits. A negative stake counts as 0.
std::int64_t ReelSlot::spinStake() const {
    return std::int64_t(std::max(stake(), 0)) * CountLineChoosed();
}

void ReelSlot::chooseAll() {
    for (const Ref<ItemChoosedBet3x5>& item : _items)
        if (item)
            item->choosed(true);
}

// Picks by zero-based index: of indices 0 to 24 this takes 1, 3 up to 23, twelve lines.
void ReelSlot::chooseChan() {
    for (const Ref<ItemChoosedBet3x5>& item : _items)
        if (item)
            item->choosed(item->Index() % 2 == 1);
}

// The counterpart with even indices: 0, 2 up to 24, thirteen lines out of 25.
void ReelSlot::chooseLe() {
    for (const Ref<ItemChoosedBet3x5>& item : _items)
        if (item)
            item->choosed(item->Index() % 2 == 0);
}

void ReelSlot::unChoosed() {
    for (const Ref<ItemChoosedBet3x5>& item : _items)
        if (item)
            item->choosed(false);
}

// Recounts all items instead of adjusting a running total, so the arguments aren't needed and the
// count can't drift.
void ReelSlot::onChooseLine(std::int32_t line, bool chosen) {
    (void)line;
    (void)chosen;
    if (_lblCountLine)
        _lblCountLine->setText(std::to_string(CountLineChoosed()));
    updateBet();
}

// Bets don't wrap around, so each arrow is disabled at its end of the list. With no bets loaded,
// the next arrow is disabled as well.
void ReelSlot::updateBet() {
    const std::int32_t levels = std::int32_t(CacheBets().size());
    if (_previousBet)
        _previousBet->setIsEnabled(CurrentBet() > 0);
    if (_nextBet)
        _nextBet->setIsEnabled(CurrentBet() < levels - 1);
    if (_labelBet)
        _labelBet->setText(StringUtils::addDotMoney(std::max(stake(), 0)));
    if (_labelBetted)
        _labelBetted->setText(StringUtils::addDotMoney(spinStake()));
}

void ReelSlot::nextBet() {
    if (CurrentBet() + 1 < std::int32_t(CacheBets().size()))
        setCurrentBet(CurrentBet() + 1);
    updateBet();
}

void ReelSlot::previousBet() {
    if (CurrentBet() > 0)
        setCurrentBet(CurrentBet() - 1);
    updateBet();
}

// Previews one line from the chooser. It is ignored while a result effect runs, so that it doesn't
// hide what the effect shows.
void ReelSlot::showLine(std::int32_t id) {
    if (resultEffect > 0)
        return;
    hideLines();
    if (LineController* line = lineAt(id)) {
        drawLine(*line, id);
        line->setAlpha(1);
    }
}

// A derived machine can forbid the switch; the free-spin family does so while free spins are left.
void ReelSlot::turnFreeMode() {
    if (!mayTurnFreeMode())
        return;
    freeMode = !freeMode;
    showFreeDesign();
}

// Trial play locks the line chooser and swaps the jackpot label for its trial counterpart. awake
// calls this too, so that the scene starts out matching the flag.
void ReelSlot::showFreeDesign() {
    if (btnChooseLine)
        btnChooseLine->setIsEnabled(!freeMode);
    if (_labelBingoSeverFreeMode)
        _labelBingoSeverFreeMode->setActive(freeMode);
    if (lblBingo)
        lblBingo->node().setActive(!freeMode);
    if (btnTurnFree)
        btnTurnFree->setFrameIndex(freeMode ? 1 : 0, false);
}

void ReelSlot::btnBack() {
    // From here on onMessage drops everything, so a late reply can't act on a machine that is
    // being left.
    isOut = true;
    UserInfo::Instance().setGameId(0);
    SceneManageState::Instance().loadScene("main");
}

// While a win is being counted up, a new balance is only stored in cacheMoney; writing it at once
// would break into the count. The end of the count shows it.
void ReelSlot::OnNmEvent(const UserInfoEvent& event) {
    if (event.propertyChanged != UserProperties::Money)
        return;
    const std::int64_t money = UserInfo::Instance().Money();
    if (isEffecting)
        cacheMoney = money;
    else
        showMoney(money);
}

void ReelSlot::showMoney(std::int64_t amount) {
    // Equal ends and no duration: the amount is set, not counted up.
    if (_labelMyMoney)
        _labelMyMoney->count(amount, amount, 0);
}

// --- Messages ---

void ReelSlot::onMessage(const KxMessagePtr& message) {
    if (isOut)
        return;
    const std::uint16_t type = message->msgType();
    // A machine may listen to several message sets; the first match handles the message.
    // messages() is still the one set it sends with.
    for (const Reels::MessageSet& set : heard()) {
        if (type == set.joinAck)
            return onJoin(*message);
        if (type == set.playAck)
            return onPlay(*message);
        if (type == set.infoAck)
            return onInfo(*message);
    }
}

// Amounts that aren't positive or don't fit 32 bits are left out. A reply without a list changes
// nothing. The bets must be loaded before updateBet, which reads them for the arrows and the stake
// labels.
void ReelSlot::onJoin(const KxMessage& msg) {
    const auto list = cells::vector(msg.getAt(Reels::Define2WingBar::mJoinACK::LIST_BET));
    if (!list)
        return;
    std::vector<std::int32_t> bets;
    for (const std::int64_t amount : cells::numbers(list))
        if (amount > 0 && amount <= INT32_MAX)
            bets.push_back(std::int32_t(amount));
    loadBets(std::move(bets));
    chooseAll();
    updateBet();
}

void ReelSlot::sendGetInfo() {
    ConnectManager::Instance().sendMess(request(messages().infoReq));
}

void ReelSlot::onInfo(const KxMessage& msg) {
    // A reply without a fund list leaves the shown funds as they are.
    if (cells::vector(msg.getAt(Reels::Define2WingBar::mGetInfoACK::BINGO_FUND)))
        showFunds(cells::numbers(msg.getAt(Reels::Define2WingBar::mGetInfoACK::BINGO_FUND)));
}

// --- The spin ---

void ReelSlot::startRoll() {
    if (waitingRoll)
        return;
    if (!Joined())
        return; // no prices yet: nothing to spin for
    if (!ConnectManager::Instance().isOpen()) {
        // Tries again in a second through update, until the connection is open.
        timingReRoll = 1;
        return;
    }
    // Lets a derived machine step in before the spin; true means that this call goes no further.
    if (beforeSpin())
        return;
    // timingAuto marks a spin scheduled by showLineWin. If auto play was turned off or the free
    // spins ran out while it waited, the spin is dropped and the controls are given back.
    if (timingAuto && !keepsGoing()) {
        timingAuto = false;
        setBlock(false);
        return;
    }
    if (CountLineChoosed() == 0) {
        TopLayer::toast(uiText("pell/notice_choose_count_line"), 3);
        return;
    }
    if (idle > 0)
        return;
    resetCells();
    hideLines();
    hideTrails();
    if (_labelWin)
        _labelWin->count(0, 0, 0);
    cacheWinMoney = 0;
    const std::int64_t price = spinStake();
    const bool free = spinIsFree();
    UserInfo& user = UserInfo::Instance();
    // A free spin costs nothing, so it asks for no balance.
    if (user.Money() < price && !freeMode && !free) {
        // In a chain of automatic spins the controls are still blocked from the last one, so they
        // are freed here and auto play is ended.
        setBlock(false);
        if (isAuto)
            turnAutoScript(false);
        TopLayer::toast(uiText("error/txt_not_enough_money"), 3);
        return;
    }
    setBlock(true);
    // Remembers what was really taken, 0 for a trial or free spin, so that refuse can return
    // exactly that amount.
    takenStake = freeMode || free ? 0 : price;
    user.setMoney(user.Money() - takenStake);
    takeHold();
    // Goes over the whole strip, not just the visible rows, since the other elements also pass
    // through the window as it turns.
    for (const Ref<NimoParallax>& reel : _mainRolls)
        if (reel)
            for (const Ref<NimoParallaxElement>& element : reel->elements)
                if (ItemRoll3x3* cell = element ? element->node().get<ItemRoll3x3>() : nullptr)
                    cell->resetToBegin();
    std::vector<float> delays;
    // Each reel gets a random start delay in steps of 0.1 seconds, or 0.05 in fast mode: a draw of
    // 3 waits 0.3 or 0.15 seconds.
    for (std::size_t i = 0; i < _mainRolls.size(); ++i)
        delays.push_back(float(services().random.intIn(0, 5)) * (isFast ? 0.05f : 0.1f));
    // The reply flags are cleared before the reels start, so nothing left from the last spin can
    // stop them.
    replyIn = awaitingReply = refused = false;
    // A new tag ends the old line cycle and makes the delayed release of waitingRoll from the last
    // spin do nothing.
    ++spinTag;
    spinReels(std::move(delays));
    if (effectWin)
        effectWin->setActive(false);
    if (trialMark)
        trialMark->setActive(false);
    timingAuto = false;
    // Must be set before the request leaves, because onPlay takes a result only while a spin is
    // waiting for one.
    waitingRoll = true;
    timingNextLine = false;
    currentLine = 0;
    // The hook runs before sendPlay, so a derived machine can settle its state for this spin
    // before playRequest builds the message.
    onSpinStarted();
    sendPlay();
}

void ReelSlot::sendPlay() {
    // Sent again only when it certainly did not leave (the socket closed, or it took none of the bytes), so that a
    // retry cannot buy a second spin. A failure while sending may have sent it: the reply, or none, decides.
    const KxMessagePtr play = playRequest();
    const auto& socket = ConnectManager::Instance().Connect();
    bool sent = false;
    try {
        sent = socket && socket->Send(*play);
    } catch (const std::exception& error) {
        logError("A spin may not have been sent: {}", error.what());
        return;
    }
    // A missing socket counts as not sent as well. update calls this again after a second, while
    // the reels go on turning.
    if (!sent)
        timeRequest = 1;
}

void ReelSlot::onPlay(const KxMessage& msg) {
    // An error counts as a refusal only while a spin still lacks its answer; at any other time it
    // is ignored, so no stake is returned twice.
    if (const std::int64_t code = cells::number(msg.getAt(mACKBaseParam::ERRCODE)); code != 0) {
        if (waitingRoll && !replyIn)
            refuse(msg);
        return;
    }
    if (!waitingRoll || replyIn) {
        // No spin of this machine waits for it; while none shows, its balance is the server's word.
        if (resultEffect < 1)
            UserInfo::Instance().setMoneyQueue(
                cells::number(msg.getAt(Reels::Define2WingBar::mPlayACK::CURRENT_MONEY)));
        return;
    }
    using Ack = Reels::Define2WingBar::mPlayACK;
    // Set before the values are read, and from here on a second reply to the same spin goes down
    // the branch above.
    replyIn = true;
    const std::vector<std::int64_t> values = cells::numbers(msg.getAt(Ack::LIST_RESULT));
    grid = reelGrid(values);
    UserInfo::Instance().setMoneyQueue(cells::number(msg.getAt(Ack::CURRENT_MONEY)));
    cacheResultLine = resultLines(msg.getAt(Ack::LIST_LINES), lineCount());
    // A negative reward is treated as no win.
    cacheWinMoney = std::max<std::int64_t>(cells::number(msg.getAt(Ack::MONEY_REWARD)), 0);
    isBigWin = cells::number(msg.getAt(Ack::IS_BIG_WIN)) == 1;
    isBingo = cells::number(msg.getAt(Ack::IS_BIG_BINGO)) == 1;
    readExtras(msg);
    // The reels were ready to stop before the reply came, so they are stopped from here. Otherwise
    // applyResult does it when they get there.
    if (awaitingReply) {
        awaitingReply = false;
        fixGrid();
        releaseReels();
    }
}

// Undoes the spin: the stake comes back, a pending resend is cancelled and auto play ends. The
// refused flag stays set until the reels have stopped, so that onLastStop skips the win display.
void ReelSlot::refuse(const KxMessage& msg) {
    const std::string told = cells::text(msg.getAt(mACKBaseParam::ERRDES));
    const std::int64_t code = cells::number(msg.getAt(mACKBaseParam::ERRCODE));
    TopLayer::toast(told.empty() ? uiText("error/unknown", {std::to_string(code)}) : told, 3);
    refused = true;
    timeRequest = 0;
    UserInfo& user = UserInfo::Instance();
    user.setMoney(user.Money() + takenStake);
    // Zeroed once returned, so that the same stake can't be paid back again.
    takenStake = 0;
    releaseHold();
    onRefused();
    if (isAuto)
        turnAutoScript(false);
    // Reels already waiting for an answer are let go at once, with whatever symbols they carry,
    // since a refusal brings no grid.
    if (awaitingReply) {
        awaitingReply = false;
        releaseReels();
    }
}

// The other half of the meeting with onPlay and refuse: if neither has happened yet, it leaves a
// note in awaitingReply and the later one releases the reels.
void ReelSlot::applyResult() {
    if (!replyIn && !refused) {
        awaitingReply = true; // the reels turn on until the reply is in
        return;
    }
    if (replyIn)
        fixGrid();
    releaseReels();
}

// Has to run before the reels are released, so that they come to rest on the server's symbols.
// cellSymbol turns the line row into the grid row, which counts from the top.
void ReelSlot::fixGrid() {
    for (std::int32_t reel = 0; reel < Reels::REELS; ++reel)
        for (std::int32_t row = 0; row < Reels::ROWS; ++row)
            if (ItemRoll3x3* cell = cellAt(reel, row))
                cell->fixSkin(cellSymbol(grid, reel, row));
}

void ReelSlot::onLastStop() {
    applyTimings();
    // A refused spin has nothing to show, so it frees the machine at once instead of going through
    // showLineWin.
    if (refused) {
        refused = false;
        waitingRoll = false;
        setBlock(false);
        return;
    }
    beforePresentation();
    // A trial win is counted on the win label but pays 0 into the balance.
    const std::int64_t paid = freeMode ? 0 : cacheWinMoney;
    if (cacheWinMoney <= 0) {
        payWin(0);
    } else {
        if (effectWin)
            effectWin->setActive(true);
        if (_labelWin)
            _labelWin->count(0, cacheWinMoney, 0.49f);
        // Read before payWin, as the starting point of the count. isEffecting is also set first,
        // so that a balance event raised by the payment is stored and doesn't jump ahead of the
        // count.
        const std::int64_t from = UserInfo::Instance().Money();
        isEffecting = true;
        payWin(paid);
        cacheMoney = UserInfo::Instance().Money();
        if (_labelMyMoney)
            _labelMyMoney->count(from, cacheMoney, 0.5f);
        // The count's end writes the balance it ended on, or the one that came while it ran.
        after(0.5f, [this] {
            isEffecting = false;
            showMoney(cacheMoney);
        });
    }
    if (freeMode) {
        // A trial spin says so in place of the banners, which would pass for a real win.
        if (trialMark)
            trialMark->setActive(true);
    } else {
        showWinBanner(cacheWinMoney);
    }
    showLineWin();
}

// Without won lines the next automatic spin follows after 2 seconds, with them after 4, which
// leaves time to see all the lines together. In manual play the controls come back and the lines
// are then shown one at a time.
void ReelSlot::showLineWin() {
    const std::int32_t tag = spinTag;
    // The tag check keeps this from unlocking a newer spin. While a result effect runs, or idle is
    // 1000 or more, the lock stays on.
    after(2, [this, tag] {
        if (tag == spinTag && resultEffect < 1 && idle < 1000)
            waitingRoll = false;
    });
    if (cacheResultLine.empty()) {
        if (keepsGoing()) {
            timingAuto = true;
            // startRoll returns while waitingRoll is set, so the release scheduled above for the
            // same moment has to run before this.
            after(2, [this] { startRoll(); });
        } else {
            noLinesManual();
        }
        return;
    }
    hideLines();
    resetCells();
    for (const ResultLine& won : cacheResultLine) {
        // The cells light as the line's light reaches them.
        runTrail(won.id, litCells(won));
        if (LineController* line = lineAt(won.id)) {
            // A fade left over from the line cycle would go on changing the alpha, so it is
            // stopped before the line is shown in full.
            RootMotionController::stopAllAction(&line->node());
            drawLine(*line, won.id);
            line->setAlpha(1);
        }
    }
    if (keepsGoing()) {
        timingNextLine = true;
        timingAuto = true;
        after(4, [this] {
            // Read before startRoll, which can itself end auto play or use up a free spin. If the
            // chain had already ended, startRoll only gives the controls back, and the cycle
            // starts without a further delay.
            const bool going = keepsGoing();
            startRoll();
            if (!going)
                startLineCycle(0);
        });
        return;
    }
    setBlock(false);
    // A derived machine can take over here, for instance with a bonus, in which case no line cycle
    // starts.
    if (afterLinesManual())
        return;
    startLineCycle(4);
}

void ReelSlot::startLineCycle(float delay) {
    timingNextLine = true;
    currentLine = 0;
    (void)startRoutine(lineCycle(spinTag, delay));
}

// Shows one won line every 1.5 seconds, over and over. Each round checks again whether a new spin,
// a pause, a result effect or an emptied list should end it, since any of these can happen during
// the wait.
Routine ReelSlot::lineCycle(std::int32_t tag, float delay) {
    if (delay > 0)
        co_await seconds(delay);
    while (tag == spinTag && timingNextLine && !cyclePaused() && resultEffect < 1 && !cacheResultLine.empty()) {
        if (currentLine < 0 || std::size_t(currentLine) >= cacheResultLine.size())
            currentLine = 0;
        const ResultLine won = cacheResultLine[std::size_t(currentLine)];
        for (std::int32_t reel = 0; reel < Reels::REELS; ++reel)
            for (std::int32_t row = 0; row < Reels::ROWS; ++row)
                if (ItemRoll3x3* cell = cellAt(reel, row)) {
                    // All cells are dimmed first, then those of the current line are brought back
                    // to full alpha, which also clears the highlight of the line before.
                    cell->setSkinAlpha(0.5f);
                    cell->onHightLight(false);
                    cell->clearTrail();
                }
        const std::vector<LineCell> litNow = litCells(won);
        runTrail(won.id, litNow);
        for (const LineCell& lit : litNow)
            if (ItemRoll3x3* cell = cellAt(lit.reel, lit.row)) {
                cell->setSkinAlpha(1);
                cell->onHightLight(true);
            }
        hideLines();
        if (LineController* line = lineAt(won.id)) {
            drawLine(*line, won.id);
            // Fades in for 0.25 seconds, holds for 1 and fades out for 0.25, which fills the
            // 1.5-second wait below exactly. Changing one of them means changing the other.
            line->setAlpha(0);
            RootMotionController::runAction(
                &line->node(), {Sequences::create({LineFade::to(1, 0.25f, true)->from(0), DelayTime::create(1.0f),
                                                   LineFade::to(0, 0.25f, true)->from(1)})});
        }
        // Three won lines give 0, 1, 2, 0 and so on; the loop condition rules out a division by an
        // empty list.
        currentLine = (currentLine + 1) % std::int32_t(cacheResultLine.size());
        co_await seconds(1.5f);
    }
}

// Takes the positions from the cells themselves, left to right, so the line follows the scene's
// layout. Cells that are missing are skipped, and an unknown id gives no points.
std::vector<Vec3> ReelSlot::linePoints(std::int32_t id) const {
    const LineInfo* info = lineInfo(id);
    if (!info)
        return {};
    std::vector<Vec3> points;
    for (std::int32_t reel = 0; reel < Reels::REELS; ++reel)
        if (ItemRoll3x3* cell = cellAt(reel, info->posLine[std::size_t(reel)]))
            points.push_back(cell->node().position());
    return acrossWindow(std::move(points));
}

// Without points the node isn't activated, so a line hidden before stays hidden.
void ReelSlot::drawLine(LineController& line, std::int32_t id) {
    std::vector<Vec3> points = linePoints(id);
    if (points.empty())
        return;
    line.setPoints(std::move(points), true);
    line.node().setActive(true);
    line.startDraw();
}

// A small pool: an inactive trail is free to use, and a new copy is made only when all the others
// are running. Gives null if the scene has no template.
Node* ReelSlot::takeTrail() {
    for (const Ref<Node>& trail : cacheTrail)
        if (trail && !trail->activeSelf()) {
            trail->setActive(true);
            return trail.get();
        }
    if (!templateTrail)
        return nullptr;
    Node& copy = templateTrail->cloneUnder(templateTrail->parent());
    copy.setName("trail" + std::to_string(cacheTrail.size()));
    cacheTrail.emplace_back(&copy);
    copy.setActive(true);
    return &copy;
}

void ReelSlot::runTrail(std::int32_t id, const std::vector<LineCell>& lit) {
    const std::vector<Vec3> points = linePoints(id);
    if (points.size() < 2)
        return;
    Node* trail = takeTrail();
    if (!trail)
        return;
    // The cells learn of the trail before it starts to move, so that they can react from its first
    // point on.
    for (const LineCell& cell : lit)
        if (ItemRoll3x3* item = cellAt(cell.reel, cell.row))
            item->addTrail(Ref<Node>(trail));
    // A reused trail is stopped and put at the start of the line first, or it would set out from
    // where its last run ended.
    RootMotionController::stopAllAction(trail);
    trail->setPosition(points.front());
    // At a speed, not in a time: a line that bends is longer and takes longer.
    std::vector<std::shared_ptr<NimoAction>> steps;
    for (std::size_t i = 1; i < points.size(); ++i) {
        auto move = NimoMove::to(points[i], trailSpeed, false);
        move->setLocal(false);
        steps.push_back(std::move(move));
    }
    // Deactivating the trail at the end is what returns it to the pool.
    steps.push_back(CallFunc::create([kept = Ref<Node>(trail)] {
        if (kept)
            kept->setActive(false);
    }));
    RootMotionController::runAction(trail, {Sequences::create(std::move(steps))});
}

// A stopped trail never reaches the closing step of its sequence, so it has to be deactivated
// here; otherwise takeTrail would go on treating it as busy.
void ReelSlot::hideTrails() {
    for (const Ref<Node>& trail : cacheTrail)
        if (trail) {
            RootMotionController::stopAllAction(trail.get());
            trail->setActive(false);
        }
}

// The fade is stopped before the alpha is set, so that it can't overwrite it. Restoring the alpha
// matters because the cycle leaves a line at 0.
void ReelSlot::hideLines() {
    for (const Ref<LineController>& line : _lines)
        if (line) {
            RootMotionController::stopAllAction(&line->node());
            line->setAlpha(1);
            line->node().setActive(false);
        }
}

// Undoes the dimming and highlights of the line cycle. Clearing the trail also keeps a cell from
// reacting when that pooled trail later runs along another line.
void ReelSlot::resetCells() {
    for (std::int32_t reel = 0; reel < Reels::REELS; ++reel)
        for (std::int32_t row = 0; row < Reels::ROWS; ++row)
            if (ItemRoll3x3* cell = cellAt(reel, row)) {
                cell->setSkinAlpha(1);
                cell->onHightLight(false);
                cell->clearTrail();
            }
}

} // namespace orvex
