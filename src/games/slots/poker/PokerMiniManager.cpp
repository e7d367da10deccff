/*
 * Runs one spin at a time between the player, the server and the base slot machine. startRoll
 * checks the money, locks the controls and sends the request; onPlay stores the hand, level and
 * win and sets the reels turning; applyResult fixes the cards and releases the reels; onLastStop
 * pays and shows the win. The flag waitingRoll ties these steps together: a reply that finds it
 * false starts no spin. The message subscription lasts from onEnable to onDisable.
 */
#include "games/slots/poker/PokerMiniManager.h"

#include "engine/base/Log.h"
#include "engine/base/RunLocal.h"
#include "engine/core/Node.h"
#include "engine/services/Services.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/Widget.h"
#include "framework/actions/RootMotionController.h"
#include "framework/actions/WidgetActions.h"
#include "framework/util/StringUtils.h"
#include "framework/util/reel/NimoParallax.h"
#include "games/slots/ItemCard.h"
#include "games/slots/SlotHistory.h"
#include "net/connection/ConnectManager.h"
#include "net/ids/MainMessages.h"
#include "net/ids/PokerMiniMessages.h"
#include "net/message/Cells.h"
#include "net/message/Request.h"
#include "net/session/UserInfo.h"
#include "shell/overlay/TopLayer.h"
#include "ui/widgets/NimoFrameCache.h"

namespace orvex {
namespace {

namespace P = PokerMiniMsg;

// The run's record of the machine: awake writes it and InstanceRaw reads it.
struct Registered {
    Ref<PokerMiniManager> machine;
};

/// The element of a stopped reel that is in sight.
constexpr std::size_t inSight = 2;
constexpr float captionFade = 0.25f;

std::string notEnoughMoney() {
    return services().texts.text("error/txt_not_enough_money");
}

} // namespace

void PokerMiniManager::describe(Type<PokerMiniManager>& type) {
    type.field("_mainRolls", &PokerMiniManager::_mainRolls)
        .field("_frameText", &PokerMiniManager::_frameText)
        .field("boxTop", &PokerMiniManager::boxTop)
        .field("soundWin", &PokerMiniManager::soundWin)
        .field("soundLose", &PokerMiniManager::soundLose)
        .field("layerBingo", &PokerMiniManager::layerBingo)
        .field("spinBigWin", &PokerMiniManager::spinBigWin)
        .field("spinBingo", &PokerMiniManager::spinBingo)
        .field("lableBingo", &PokerMiniManager::lableBingo)
        .action("OnShowBingo", &PokerMiniManager::OnShowBingo)
        .action("OnHideBingo", &PokerMiniManager::OnHideBingo);
}
ORVEX_TYPE(PokerMiniManager, SlotMachine);

Ref<PokerMiniManager> PokerMiniManager::InstanceRaw() {
    return runLocal<Registered>().machine;
}

// A kind other than 1 or 2 switches both looks off, yet the layer still opens with the amount. The
// looks and the text are set before the layer is switched on, so it opens with its new content.
void PokerMiniManager::OnShowBingo(std::int32_t kind, std::int64_t amount) {
    if (spinBigWin)
        spinBigWin->setActive(kind == 2);
    if (spinBingo)
        spinBingo->setActive(kind == 1);
    setTextOf(lableBingo, StringUtils::addDotMoney(amount));
    if (layerBingo)
        layerBingo->setActive(true);
}

void PokerMiniManager::OnHideBingo() {
    if (layerBingo)
        layerBingo->setActive(false);
}

std::int64_t PokerMiniManager::gameId() const {
    return P::GAME_ID;
}

void PokerMiniManager::awake() {
    SlotMachine::awake();
    runLocal<Registered>().machine = this;
    pollSeconds = 5;
}

void PokerMiniManager::onEnable() {
    SlotMachine::onEnable();
    // A spin cut short by hiding may have left its caption up, and auto mode does not carry over
    // to a new showing.
    hideCaption();
    setAuto(false);
    // Subscribed before the join request goes out, so that its reply finds a listener.
    messages = ConnectManager::onServerMessage(*this, &PokerMiniManager::onMessage);
    // The first frame asks the funds (`sendGetInfo`), after the join.
    ConnectManager::Instance().sendMess(request(P::MSG_JOIN_REQ));
}

void PokerMiniManager::onDisable() {
    SlotMachine::onDisable();
    // Outside auto mode a request still out stays so; showing the machine again frees it (`recover`).
    if (isAuto) {
        waitingRoll = false;
        setAuto(false);
    }
    // Replaces the subscription taken in onEnable with an empty one; the next onEnable makes a new
    // one.
    messages = {};
}

// Empty slots are skipped, so a position in this list can differ from the index in _mainRolls,
// which cardAt uses.
std::vector<NimoParallax*> PokerMiniManager::reels() const {
    std::vector<NimoParallax*> all;
    for (const Ref<NimoParallax>& reel : _mainRolls)
        if (reel)
            all.push_back(reel.get());
    return all;
}

ItemCard* PokerMiniManager::cardAt(std::int32_t reel) const {
    // The sign is tested before the cast to an unsigned index; with five reels, -1 and 5 both give
    // null.
    if (reel < 0 || reel >= std::int32_t(_mainRolls.size()))
        return nullptr;
    const Ref<NimoParallax>& strip = _mainRolls[std::size_t(reel)];
    if (!strip || inSight >= strip->elements.size() || !strip->elements[inSight])
        return nullptr;
    return strip->elements[inSight]->node().get<ItemCard>();
}

// --- Messages ---

void PokerMiniManager::onMessage(const KxMessagePtr& message) {
    switch (message->msgType()) {
    case P::MSG_JOIN_ACK: onJoin(*message); break;
    case P::MSG_PLAY_ACK: onPlay(*message); break;
    case P::MSG_GET_INFO_ACK: onInfo(*message); break;
    default: break;
    }
}

void PokerMiniManager::onJoin(const KxMessage& msg) {
    // A reply without a list keeps the stakes already loaded, instead of replacing them with none.
    if (!cells::vector(msg.getAt(P::mJoinACK::LIST_BET)))
        return;
    std::vector<std::int32_t> bets;
    for (const std::int64_t amount : cells::numbers(msg.getAt(P::mJoinACK::LIST_BET)))
        bets.push_back(static_cast<std::int32_t>(amount));
    loadBets(std::move(bets));
}

void PokerMiniManager::onBetsLoaded() {
    if (boxTop)
        boxTop->setBets(CacheBets());
}

void PokerMiniManager::sendGetInfo() {
    ConnectManager::Instance().sendMess(request(P::MSG_GET_INFO_REQ));
}

void PokerMiniManager::onInfo(const KxMessage& msg) {
    // A reply without a fund list leaves the funds on show as they are.
    if (cells::vector(msg.getAt(P::mGetInfoACK::BINGO_FUND)))
        showFunds(cells::numbers(msg.getAt(P::mGetInfoACK::BINGO_FUND)));
}

// --- The spin ---

void PokerMiniManager::startRoll() {
    // Neither a pause still running nor a request still out may be overtaken, so a second tap
    // sends no second stake.
    if (idle > 0 || waitingRoll)
        return;
    const std::int32_t bet = stake();
    if (bet < 0)
        return; // the stakes have not come yet: there is nothing to spin for
    applyTimings();
    // A balance equal to the stake is enough: 1000 against a stake of 1000 spins, 999 does not.
    if (UserInfo::Instance().Money() < bet) {
        // An auto spin that ran out of money leaves the controls free.
        setBlock(false);
        waitingRoll = false;
        idle = 0;
        if (isAuto)
            setAuto(false);
        TopLayer::toast(notEnoughMoney(), 3);
        return;
    }
    hideCaption();
    // Cleared with the caption, so that MoneyWin does not report the last win while the new reply
    // is awaited.
    cacheMoneyWin = 0;
    setBlock(true);
    setCloseEnabled(false);
    isBigWin = isBingo = false;
    // Set before the request is sent, because onPlay spins only for a reply that finds it true.
    waitingRoll = true;
    ConnectManager::Instance().sendMess(request(P::MSG_PLAY_REQ, {{P::mPlayREQ::BET_IDX, CurrentBet()}}));
}

// Undoes the locks that startRoll set before its request; no reel has started by then, and the
// stake has not been taken.
void PokerMiniManager::refuse(std::string_view text) {
    setBlock(false);
    setCloseEnabled(true);
    waitingRoll = false;
    TopLayer::toast(text, 3);
}

void PokerMiniManager::onPlay(const KxMessage& msg) {
    const std::int64_t code = cells::number(msg.getAt(mACKBaseParam::ERRCODE));
    logInfo("Poker mini play: status {}", code);
    if (code != 0) {
        // Only the lack of money is the client's own text; the server explains every other refusal.
        const std::string told = cells::text(msg.getAt(mACKBaseParam::ERRDES));
        refuse(code == P::NOT_ENOUGH_MONEY || told.empty() ? notEnoughMoney() : told);
        return;
    }
    UserInfo& user = UserInfo::Instance();
    // A reply that comes while resultEffect is 1 or more is dropped whole, its balance too.
    if (!waitingRoll || resultEffect > 0) {
        // A reply no request of this machine waits for any more (it was hidden meanwhile): only its balance counts.
        if (resultEffect < 1)
            user.setMoneyQueue(cells::number(msg.getAt(P::mPlayACK::CURRENT_MONEY)));
        return;
    }
    // The stake is taken only here, once the server has accepted the spin, so a refusal has
    // nothing to give back.
    takeStake();
    // Each reel starts after a whole number of tenths up to 0.4 s (of twentieths in fast mode), before the hand
    // lands at 0.51 s.
    const float step = isFast ? 0.05f : 0.1f;
    std::vector<float> delays;
    // The draw excludes its upper bound and gives 0 to 4: a 3 means a delay of 0.3 s, or 0.15 s in
    // fast mode.
    for (std::size_t i = 0; i < _mainRolls.size(); ++i)
        delays.push_back(step * float(services().random.intIn(0, 5)));
    spinReels(std::move(delays));

    // A hand the machine cannot read still stops the reels; the server's balance settles the money.
    infosCards = pokerHand(cells::numbers(msg.getAt(P::mPlayACK::LIST_RESULT)), std::size_t(P::REELS));
    // Without a readable hand both level and win become 0, so onLastStop shows no caption and no
    // banner for cards that were never fixed.
    levelResult = infosCards ? static_cast<std::int32_t>(cells::number(msg.getAt(P::mPlayACK::LEVEL_RESULT))) : 0;
    cacheMoneyWin = infosCards ? cells::number(msg.getAt(P::mPlayACK::MONEY_REWARD)) : 0;
    user.setMoneyQueue(cells::number(msg.getAt(P::mPlayACK::CURRENT_MONEY)));
    isBigWin = cells::number(msg.getAt(P::mPlayACK::IS_BIG_WIN)) == 1;
    isBingo = cells::number(msg.getAt(P::mPlayACK::IS_BIG_BINGO)) == 1;
}

// Puts the server's hand on the cells in sight and then lets the reels stop. Card k goes to reel
// k; a reel without a cell in sight is passed over.
void PokerMiniManager::applyResult() {
    // A reel a hidden machine never started starts first, so that its start does not clear the card fixed on it.
    for (NimoParallax* reel : reels())
        if (!reel->Rolling())
            reel->startRoll();
    if (infosCards)
        for (std::size_t k = 0; k < infosCards->size(); ++k)
            if (ItemCard* cell = cardAt(std::int32_t(k)))
                cell->fixSkin((*infosCards)[k]);
    // Comes last, so that each card is in place before its reel is let go to stop.
    releaseReels();
}

// Closes the spin once no reel turns: sounds, payment, caption and banner, then either the next
// auto spin or free controls.
void PokerMiniManager::onLastStop() {
    // These objects play as they are switched on, so one still on from the last win must go off
    // first, or a second win in a row would be silent.
    if (soundWin)
        soundWin->setActive(false);
    if (soundLose)
        soundLose->setActive(false);
    if (cacheMoneyWin >= 1 && soundWin)
        soundWin->setActive(true);
    setCloseEnabled(true);
    payWin(cacheMoneyWin);

    // The level decides here, not the amount: a level of 1 or more shows the caption even when the
    // win is 0.
    if (levelResult >= 1) {
        showCaption();
        showWinBanner(cacheMoneyWin);
    }
    // In auto mode the method ends here with the controls still blocked and waitingRoll still
    // true; the steps below serve a manual spin only.
    if (isAuto) {
        after(2.0f, [this] { autoContinue(); });
        return;
    }
    applyTimings();
    setBlock(false);
    waitingRoll = false;
}

// The end of the pause either spins again in auto mode or hands the controls back.
void PokerMiniManager::onIdleEnd() {
    if (isAuto)
        startRoll();
    else
        setBlock(false);
}

// Needs a levelResult of 1 or more, which onLastStop checks: level 1 shows frame 0 and level 3
// frame 2, while level 0 would ask for frame -1.
void PokerMiniManager::showCaption() {
    if (!_frameText)
        return;
    Node& caption = _frameText->node();
    caption.setActive(true);
    _frameText->setFrameIndex(levelResult - 1, false);
    if (Label* label = caption.getInChildren<Label>(true))
        label->setText("+" + StringUtils::addDotMoney(cacheMoneyWin));
    if (Widget* widget = caption.get<Widget>()) {
        widget->setAlpha(0);
        // An earlier fade is stopped first, so that two fades do not drive the same alpha.
        RootMotionController::stopAllAction(&caption);
        RootMotionController::runAction(&caption, {WidgetFadeAction::to(1, captionFade, true)->from(0)});
    }
}

void PokerMiniManager::hideCaption() {
    if (!_frameText)
        return;
    Node& caption = _frameText->node();
    // The fade is stopped before the alpha is zeroed, or its next step could raise the alpha
    // again.
    RootMotionController::stopAllAction(&caption);
    if (Widget* widget = caption.get<Widget>())
        widget->setAlpha(0);
    caption.setActive(false);
}

} // namespace orvex
