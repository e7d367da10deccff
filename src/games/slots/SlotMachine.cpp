/*
 * Runs the spin cycle that the concrete slot machines build on, driven by a per-frame `update`, by
 * timed routines and by the reels' stop callbacks. A spin goes through `spinReels`, which sets the
 * count of turning reels, then through the delayed `applyResult` and `releaseReels`, until the
 * last `onReelStop` hands over to `onLastStop`. Three values decide whether a new spin may begin:
 * `waitingRoll`, `resultEffect` and `idle`, which banners freeze and `update` counts down. Balance
 * holds are taken and given back in pairs around the presentation. Since hiding the machine stops
 * its routines, `onDisable` and `recover` together finish whatever those routines had left to do.
 */
#include "games/slots/SlotMachine.h"

#include "engine/core/Node.h"
#include "engine/core/Time.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/Toggle.h"
#include "framework/util/StringUtils.h"
#include "framework/util/extensions/Pos.h"
#include "framework/util/reel/NimoParallax.h"
#include "lists/money/SicboBtnNumber.h"
#include "net/session/UserInfo.h"
#include "shell/overlay/TopLayer.h"
#include "shell/widgets/CountLabel.h"
#include "shell/widgets/SceneHelpers.h"
#include "ui/sound/SoundEffects.h"
#include "ui/widgets/NimoFrameCache.h"
#include "ui/widgets/UIElement.h"

namespace orvex {
namespace {

/// The delay between the reply and the result landing on the cells; every reel has started by then.
constexpr float applyDelay = 0.51f;
constexpr float bigWinSeconds = 4.0f;
// A marker rather than a duration: `update` counts `idle` down only while it is below this value,
// so a frozen hold ends only when other code lowers it.
constexpr float idleFrozen = 1000.0f;

} // namespace

ReelTimings reelTimings(bool fast) {
    return fast ? ReelTimings{1.0f, 0.1f, 1.0f, 1} : ReelTimings{1.0f, 3.0f, 2.6f, 1};
}

std::vector<Vec3> SlotMachine::acrossWindow(std::vector<Vec3> points) {
    if (points.size() < 2)
        return points;
    // Both end points are worked out before the insert, which shifts the elements. For x values 0,
    // 10, 20 the first becomes 0 - 10 * 0.4 = -4 and the last 20 + 10 * 0.4 = 24.
    const Vec3 before = points.front() - (points[1] - points.front()) * 0.4f;
    const Vec3 after = points.back() + (points.back() - points[points.size() - 2]) * 0.4f;
    points.insert(points.begin(), before);
    points.push_back(after);
    return points;
}

void SlotMachine::describe(Type<SlotMachine>& type) {
    type.field("blockTouch", &SlotMachine::blockTouch)
        .field("btnRoll", &SlotMachine::btnRoll)
        .field("btnClose", &SlotMachine::btnClose)
        .field("checkAuto", &SlotMachine::checkAuto)
        .field("checkFast", &SlotMachine::checkFast)
        .field("buttonAuto", &SlotMachine::buttonAuto)
        .field("btnFast", &SlotMachine::btnFast)
        .field("anchorPosEffect", &SlotMachine::anchorPosEffect)
        .field("soundRollShort", &SlotMachine::soundRollShort)
        .field("soundRollLength", &SlotMachine::soundRollLength)
        .field("pollSeconds", &SlotMachine::pollSeconds)
        .field("boxes", &SlotMachine::boxes)
        .field("labelBets", &SlotMachine::labelBets)
        .field("lblBingo", &SlotMachine::lblBingo)
        .action("openBox", &SlotMachine::openBox)
        .action("setCurrentBet", &SlotMachine::setCurrentBet)
        .action("betIndexInt", &SlotMachine::betIndexInt)
        .action("startRoll", &SlotMachine::startRoll)
        .action("turnAutoToogle", &SlotMachine::turnAutoToogle)
        .action("turnFastToogle", &SlotMachine::turnFastToogle)
        .action("turnAuto", &SlotMachine::turnAuto)
        .action("turnAutoScript", &SlotMachine::turnAutoScript)
        .action("turnFast", &SlotMachine::turnFast)
        .action("closeGame", &SlotMachine::closeGame);
}
ORVEX_TYPE(SlotMachine, Component);

void SlotMachine::awake() {
    for (const Ref<SicboBtnNumber>& chip : labelBets)
        if (chip)
            chipTaps.push_back(chip->chosen.connect([this](Pos record) { betIndex(record); }));
}

void SlotMachine::onEnable() {
    holds.clear();
    setBlock(false);
    // The callbacks are set before `recover`, because the reels it releases report their stops
    // through them.
    for (NimoParallax* reel : reels())
        reel->callBackStop = [this] { onReelStop(); };
    recover();
}

void SlotMachine::onDisable() {
    // Routines stop with the machine; what they would have done is settled here or by `recover`.
    stopAllRoutines();
    holds.clear();
    // A frozen `idle` means a banner is holding spins. The routine that would have hidden a
    // big-win banner has just been stopped, so it is put away here.
    if (idle >= idleFrozen)
        if (const Ref<TopLayer> top = TopLayer::InstanceRaw())
            top->hideBigWin(gameId());
    idle = 0;
    waitingBanner = false;
    setBlock(false);
}

void SlotMachine::recover() {
    // Reels still counted take precedence over `waitingRoll`: that spin already has its reply and
    // must run to `onLastStop`. Only with no reel pending is the request itself given up.
    if (resultEffect > 0) {
        // Hidden while the reels turned: the result lands now and the reels stop by themselves.
        if (!resultApplied) {
            // The result must be on the cells before `releaseReels` lets the reels come to rest on
            // them.
            resultApplied = true;
            applyResult();
        }
        releaseReels();
        setBlock(true);
        return;
    }
    if (waitingRoll) {
        // Hidden while the request was out: the reply went to the overlay, which queued its balance.
        waitingRoll = false;
        setCloseEnabled(true);
    }
}

void SlotMachine::update() {
    const bool enable = isEnableRoll();
    // The button and the hook are touched only on a change, not every frame.
    if (btnRoll && enable != rollEnabled) {
        rollEnabled = enable;
        btnRoll->setIsEnabled(enable);
        onRollEnabled(enable);
    }
    // A banner that is gone counts as closed, just like one that is inactive. The 0.1 s set here
    // already loses this frame's time below: at 0.016 s a frame it runs out on the seventh
    // subtraction.
    if (waitingBanner && !(holdingBanner && holdingBanner->activeInScene())) {
        waitingBanner = false;
        holdingBanner = {};
        if (idle >= idleFrozen)
            idle = 0.1f;
    }
    const float dt = frameClock().deltaTime;
    if (idle > 0 && idle < idleFrozen) {
        idle -= dt;
        if (idle <= 0)
            onIdleEnd();
    }
    // The counter starts at 0, so the first update asks for the funds at once and later ones wait
    // `pollSeconds`.
    currentDelayGetInfo -= dt;
    if (currentDelayGetInfo <= 0) {
        currentDelayGetInfo = pollSeconds;
        sendGetInfo();
    }
}

// --- Modes ---

void SlotMachine::turnAutoToogle(bool on) {
    // The comparison also ends the round trip when a toggle's change event reports a mode that is
    // already set.
    if (on != isAuto)
        setAuto(on);
}

void SlotMachine::turnAutoScript(bool on) {
    if (checkAuto)
        checkAuto->setValue(on);
    else
        turnAutoToogle(on);
}

void SlotMachine::turnFastToogle(bool on) {
    if (on != isFast)
        setFast(on);
}

void SlotMachine::setAuto(bool on) {
    isAuto = on;
    if (buttonAuto)
        buttonAuto->setFrameIndex(on ? 1 : 0, false);
    if (checkAuto && checkAuto->value() != on)
        checkAuto->setValueSilently(on);
}

void SlotMachine::setFast(bool on) {
    // A refused switch leaves `isFast` alone and puts the toggle back silently, so no second
    // change event comes out of it. Switching off is never refused.
    if (on && !mayGoFast()) {
        if (checkFast && checkFast->value())
            checkFast->setValueSilently(false);
        return;
    }
    isFast = on;
    if (btnFast)
        btnFast->setFrameIndex(on ? 1 : 0, false);
    if (checkFast && checkFast->value() != on)
        checkFast->setValueSilently(on);
    // In mid-spin only the flag and the pictures change; the turning reels keep the timings they
    // started with.
    if (resultEffect < 1)
        applyTimings();
}

void SlotMachine::applyTimings() {
    const ReelTimings timings = reelTimings(isFast);
    for (NimoParallax* reel : reels()) {
        reel->durationToMaxSpeed = timings.durationToMaxSpeed;
        reel->durationAtMaxSpeed = timings.durationAtMaxSpeed;
        reel->timeStop = timings.timeStop;
        reel->countRoll = timings.countRoll;
    }
}

void SlotMachine::closeGame() {
    if (btnClose && !btnClose->isEnabled())
        return;
    if (UIElement* element = node().get<UIElement>())
        element->close();
    else
        node().setActive(false);
}

void SlotMachine::backPressed() {
    // Searched from the back, so with several boxes open the last one listed closes first, one for
    // each press.
    for (auto box = boxes.rbegin(); box != boxes.rend(); ++box)
        if (*box && (*box)->isShown()) {
            (*box)->close();
            return;
        }
    closeGame();
}

void SlotMachine::openBox(std::int32_t index) {
    if (index >= 0 && index < std::int32_t(boxes.size()) && boxes[std::size_t(index)])
        boxes[std::size_t(index)]->show();
}

// --- Stakes and the jackpot fund ---

void SlotMachine::loadBets(std::vector<std::int32_t> bets) {
    cacheBets = std::move(bets);
    for (std::size_t i = 0; i < cacheBets.size() && i < labelBets.size(); ++i)
        if (labelBets[i])
            labelBets[i]->setInfo(Pos(std::int32_t(i), cacheBets[i]));
    // A choice beyond a shorter list falls back to the first stake: index 2 with two stakes
    // becomes 0.
    if (currentBet >= std::int32_t(cacheBets.size()))
        currentBet = 0;
    showChosenChip();
    onBetsLoaded();
}

void SlotMachine::setCurrentBet(std::int32_t index) {
    // Before the stakes arrive any index from 0 up is accepted; `loadBets` checks it against the
    // list later.
    if (index < 0 || (!cacheBets.empty() && index >= std::int32_t(cacheBets.size())))
        return;
    currentBet = index;
    showChosenChip();
    if (!funds)
        return;
    // Recording the stake with its fund lets the next reply count up from this amount instead of
    // being written at once.
    shownFundBet = index;
    shownFund = std::size_t(index) < funds->size() ? (*funds)[std::size_t(index)] : 0;
    if (lblBingo)
        lblBingo->count(shownFund, shownFund, 0);
}

void SlotMachine::betIndexInt(std::int32_t index) {
    if (funds)
        setCurrentBet(index);
}

std::int32_t SlotMachine::stake() const {
    if (currentBet < 0 || currentBet >= std::int32_t(cacheBets.size()))
        return -1;
    return cacheBets[std::size_t(currentBet)];
}

void SlotMachine::showFunds(std::vector<std::int64_t> latest) {
    const bool known = funds.has_value();
    funds = std::move(latest);
    const std::int64_t now =
        currentBet >= 0 && currentBet < std::int32_t(funds->size()) ? (*funds)[std::size_t(currentBet)] : 0;
    // A changed fund of the stake in sight runs from the old amount to the new one; anything else is written.
    if (lblBingo) {
        // With 5000 shown for stake 1, a reply of 5200 runs from 5000 to 5200 if stake 1 is still
        // chosen. The first reply, or one after the stake changed without the label, is written
        // directly.
        if (known && currentBet == shownFundBet && now != shownFund)
            lblBingo->count(shownFund, now, 4.0f);
        else
            lblBingo->count(now, now, 0);
    }
    shownFund = now;
    shownFundBet = currentBet;
}

void SlotMachine::showChosenChip() {
    for (std::size_t i = 0; i < labelBets.size(); ++i)
        if (labelBets[i])
            if (Node* mark = labelBets[i]->node().find("on"))
                mark->setActive(std::int32_t(i) == currentBet);
}

// --- Balance ---

void SlotMachine::takeStake() {
    UserInfo& user = UserInfo::Instance();
    // `stake()` is -1 without a valid stake, and the clamp keeps that from adding 1 to the
    // balance. A stake of 100 turns 10000 into 9900.
    user.setMoney(user.Money() - std::max(stake(), 0));
    takeHold();
}

void SlotMachine::payWin(std::int64_t amount) {
    UserInfo& user = UserInfo::Instance();
    // A machine hidden in mid-spin gave its hold back, and the queued balance already holds the win.
    if (cacheDelayUpdate() > 0)
        user.setMoney(user.Money() + amount);
    releaseHold();
}

void SlotMachine::takeHold() {
    holds.push_back(UserInfo::Instance().holdShownMoney());
}

bool SlotMachine::releaseHold() {
    if (holds.empty())
        return false;
    holds.pop_back();
    return true;
}

// --- Reels ---

void SlotMachine::spinReels(std::vector<float> delays) {
    const std::vector<NimoParallax*> all = reels();
    // The count is set before any reel starts, since `onReelStop` ignores stops while it is 0.
    resultEffect = static_cast<std::int32_t>(all.size());
    resultApplied = false;
    isFirstRoll = true;
    for (std::size_t i = 0; i < all.size(); ++i) {
        // A list shorter than the reels is allowed: the remaining reels start without delay.
        all[i]->isForever = true;
        (void)startRoutine(startReel(all[i], i < delays.size() ? delays[i] : 0.0f));
    }
    (void)startRoutine(applyLater(applyDelay));
}

Routine SlotMachine::startReel(NimoParallax* reel, float delay) {
    // The reference is kept across the wait and tested after it, as the reel may be gone by then.
    const Ref<NimoParallax> kept = reel;
    if (delay > 0)
        co_await seconds(delay);
    if (!kept)
        co_return;
    // The first reel to get here clears the flag, so the roll sound plays once a spin whatever the
    // order of the delays.
    if (isFirstRoll) {
        isFirstRoll = false;
        if (SoundEffects* sounds = soundEffects())
            sounds->playOnce(isFast ? soundRollShort : soundRollLength);
    }
    kept->startRoll();
}

Routine SlotMachine::applyLater(float delay) {
    co_await seconds(delay);
    if (resultApplied)
        co_return;
    resultApplied = true;
    applyResult();
}

void SlotMachine::releaseReels() {
    for (NimoParallax* reel : reels()) {
        reel->isForever = false;
        // A reel whose start a hidden machine never reached starts now and stops at once by its timings.
        if (!reel->Rolling())
            reel->startRoll();
    }
}

void SlotMachine::onReelStop() {
    if (resultEffect <= 0)
        return;
    // With five reels the fifth stop brings the count to 0. It is already 0 when `onLastStop`
    // runs, so `isEnableRoll` no longer counts this spin's reels.
    if (--resultEffect == 0)
        onLastStop();
}

// --- Presentation ---

Node* SlotMachine::showBanner(bool bingo, std::int64_t amount) {
    const Ref<TopLayer> top = TopLayer::InstanceRaw();
    if (!top)
        return nullptr;
    Node* banner = bingo ? top->showBingo(gameId()) : top->showBigwin(gameId());
    if (!banner)
        return nullptr;
    if (Follower* follower = banner->getInChildren<Follower>(true); follower && anchorPosEffect)
        follower->target = anchorPosEffect;
    if (Label* label = banner->getInChildren<Label>(true))
        label->setText(StringUtils::addDotMoney(amount));
    return banner;
}

void SlotMachine::showWinBanner(std::int64_t amount) {
    // A game without a banner holds nothing: there would be nothing to wait for, and nothing to put away.
    if (isBingo) {
        // Auto mode is switched off before the controls are freed, so no automatic spin follows
        // the jackpot. The controls are freed even when no banner could be shown.
        if (isAuto)
            turnAutoScript(false);
        Node* banner = showBanner(true, amount);
        waitingRoll = false;
        setBlock(false);
        if (banner && holdsForJackpot())
            holdUntilClosed(*banner);
    } else if (isBigWin) {
        if (showBanner(false, amount))
            holdForBigWin();
    }
}

void SlotMachine::holdUntilClosed(Node& banner) {
    idle = idleFrozen;
    holdingBanner = banner;
    waitingBanner = true;
}

void SlotMachine::autoContinue() {
    // Cleared before `startRoll`, because `isEnableRoll` is false while it is set.
    waitingRoll = false;
    if (isAuto)
        startRoll();
    else
        setBlock(false);
}

void SlotMachine::holdForBigWin() {
    idle = idleFrozen;
    // After 4 s `idle` drops to 0.1, `update` counts that out and `onIdleEnd` follows, about 4.1 s
    // after the banner appeared. `waitingRoll` is cleared in the same step, so it no longer blocks
    // the spin that `onIdleEnd` may start.
    after(bigWinSeconds, [this] {
        idle = 0.1f;
        if (const Ref<TopLayer> top = TopLayer::InstanceRaw())
            top->hideBigWin(gameId());
        waitingRoll = false;
    });
}

void SlotMachine::setBlock(bool shown) {
    if (blockTouch)
        blockTouch->setActive(shown);
}

void SlotMachine::hideBlockAfter(float seconds) {
    after(seconds, [this] { setBlock(false); });
}

void SlotMachine::after(float seconds, std::function<void()> action) {
    (void)startRoutine(runLater(seconds, std::move(action)));
}

// `action` is taken by value so that the routine owns it through the wait, long after `after` has
// returned. The parameter is called `delay` because one named `seconds` would hide the function
// awaited here.
Routine SlotMachine::runLater(float delay, std::function<void()> action) {
    co_await seconds(delay);
    action();
}

void SlotMachine::setCloseEnabled(bool enabled) {
    if (btnClose)
        btnClose->setIsEnabled(enabled);
}

} // namespace orvex
