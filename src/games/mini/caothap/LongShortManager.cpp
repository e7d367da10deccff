/*
 * Runs a high-low match on the overlay as a small state machine: IDLE offers the play button,
 * PLAYING takes a guess or a stop, and RESULT locks both while an answer or a reveal is pending.
 * Starting and guessing are HTTP requests whose answers fill `infoNow`; `reveal` then animates the
 * card and `settle` reads the record, picks the next state and swaps the two cards.
 * `guessInFlight`, `stopPromised` and `stopping` carry a stop across a guess still under way.
 * Levels and the jackpot load beside the match, and `update` watches its deadline.
 */
#include "games/mini/caothap/LongShortManager.h"

#include "engine/base/Log.h"
#include "engine/core/Node.h"
#include "engine/services/Services.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/ScrollView.h"
#include "framework/util/StringUtils.h"
#include "framework/util/Texts.h"
#include "games/mini/caothap/BoxHistoryLongShort.h"
#include "games/mini/caothap/LongShortCardItem.h"
#include "net/connection/ConnectManager.h"
#include "net/session/BaseResponseMessage.h"
#include "net/session/SupportScripts.h"
#include "net/session/UserInfo.h"
#include "shell/overlay/TopLayer.h"
#include "shell/scenes/SceneManageState.h"
#include "shell/widgets/CountLabel.h"
#include "ui/widgets/UIElement.h"

#include <fmt/format.h>

namespace orvex {
namespace {

constexpr std::string_view levelsPath = "/api/v1/Main/get-money-value";
constexpr std::string_view playPath = "/api/v1/Main/play";
constexpr std::string_view guessPath = "/api/v1/Main/place-bet";
constexpr std::string_view stopPath = "/api/v1/Main/end-match";
constexpr std::string_view jackpotPath = "/api/v1/Main/get-bingo?amount=";

/// The clock shown while no match runs, and the match's length when the service's deadline cannot be read.
constexpr std::string_view idleClock = "01:40";
constexpr std::int64_t matchSeconds = 100;
constexpr float pollSeconds = 2;

std::string url(std::string_view path) {
    return ConnectManager::Instance().url_longshort + std::string(path);
}

/// The reply of a call that arrived, or nothing for a failed transfer or a body that is not a reply.
template <class Resp>
std::optional<Resp> replyOf(const HttpCall& call) {
    // Only the transfer is judged here; a refusal still comes back as a reply, so that callers can
    // show its message.
    if (!call.error().empty() || call.status() == 0)
        return std::nullopt;
    return Resp::parse(call.body());
}

HttpRequest stopRequest(const std::string& uuid) {
    const Json body = {{"uuid", uuid}, {"userId", UserInfo::Instance().Username()}};
    return SupportScripts::baseSendApi(url(stopPath), toJsonText(body));
}

/// Carries a guess past the overlay's closing: the player confirmed stopping while the guess was in flight, so once
/// it is answered and the match still runs, the stop goes out. Runs on the overlay root, which outlives the closing.
Routine stopAfterGuess(std::shared_ptr<HttpCall> guess, std::string uuid) {
    // Both arguments are held by value, so the call and the match id last after the overlay has
    // dropped its own.
    co_await guess;
    const auto reply = replyOf<LongShortModel::ChoooseGateInfoResp>(*guess);
    // No stop goes out once the guess was refused or has ended the match, nor when its answer
    // cannot be read.
    if (!reply || !reply->isSuccess() || !keepsPlaying(reply->data.state))
        co_return;
    auto stop = SupportScripts::callApi(stopRequest(uuid));
    co_await stop;
    if (!stop->ok())
        logError("Cao thap: the promised stop of {} was not answered: {}", uuid, stop->error());
}

void move(Node& node, Vec3 from, Vec3 to, float fraction) {
    node.setLocalPosition(from + (to - from) * fraction);
}

} // namespace

void LongShortManager::describe(Type<LongShortManager>& type) {
    type.field("lstCard", &LongShortManager::lstCard)
        .field("lstA", &LongShortManager::lstA)
        .field("lableBets", &LongShortManager::lableBets)
        .field("betMarks", &LongShortManager::betMarks)
        .field("labelSever", &LongShortManager::labelSever)
        .field("labelMatchID", &LongShortManager::labelMatchID)
        .field("lbTime", &LongShortManager::lbTime)
        .field("lbHistory", &LongShortManager::lbHistory)
        .field("ScrollHistory", &LongShortManager::ScrollHistory)
        .field("lbMoneyNow", &LongShortManager::lbMoneyNow)
        .field("lbMoneyLong", &LongShortManager::lbMoneyLong)
        .field("lbMoneyShort", &LongShortManager::lbMoneyShort)
        .field("lbMoneyRefund", &LongShortManager::lbMoneyRefund)
        .field("lbToast", &LongShortManager::lbToast)
        .field("btnPlay", &LongShortManager::btnPlay)
        .field("btnStop", &LongShortManager::btnStop)
        .field("btnLong", &LongShortManager::btnLong)
        .field("btnShort", &LongShortManager::btnShort)
        .field("blockTouch", &LongShortManager::blockTouch)
        .field("iconEffect", &LongShortManager::iconEffect)
        .field("iconBingo", &LongShortManager::iconBingo)
        .field("lbBingo", &LongShortManager::lbBingo)
        .field("layerBingo", &LongShortManager::layerBingo)
        .field("soundPlay", &LongShortManager::soundPlay)
        .field("soundWin", &LongShortManager::soundWin)
        .field("soundLose", &LongShortManager::soundLose)
        .field("boxTop", &LongShortManager::boxTop)
        .field("boxes", &LongShortManager::boxes)
        .action("openBox", &LongShortManager::openBox)
        .action("setCurrentBet", &LongShortManager::setCurrentBet)
        .action("startGame", &LongShortManager::startGame)
        .action("OnLong", &LongShortManager::OnLong)
        .action("OnShort", &LongShortManager::OnShort)
        .action("endGame", &LongShortManager::endGame)
        .action("OnClose", &LongShortManager::OnClose)
        .action("OnShowGuild", &LongShortManager::OnShowGuild)
        .action("OnHideBingo", &LongShortManager::OnHideBingo);
}
ORVEX_TYPE(LongShortManager, Component);

void LongShortManager::awake() {
    Singleton::awake();
    setShown(blockTouch, false);
}

void LongShortManager::onEnable() {
    setShown(soundPlay, false);
    setShown(soundWin, false);
    setShown(soundLose, false);
    stopPromised = false;
    setState(STATE_LONGSHORT::IDLE);
    setShown(iconEffect, false);
    setTextOf(lbHistory, "");
    setTextOf(labelMatchID, "");
    lstHistory.clear();
    // Undoes a reveal cut short by a closing, which can leave a card shifted and shrunk; index 0
    // is the card on top, at 10 over 3.
    for (std::size_t i = 0; i < lstCard.size(); ++i)
        if (lstCard[i]) {
            lstCard[i]->downCard();
            lstCard[i]->setDepth(i == 0 ? 10 : 3);
            lstCard[i]->node().setLocalPosition(Vec3(0));
            lstCard[i]->node().setLocalScale(1);
        }
    nCountA = 0;
    if (iconBingo)
        iconBingo->closeNow();
    // The choice below waits for levels, so it need not wait for this answer; levels kept from an
    // earlier opening let it go on at once.
    loadLevels();
    setCurrentBet(currentBet);
}

void LongShortManager::onDisable() {
    // The routines end with the overlay; a guess whose stop the player asked for is carried on by the overlay root.
    if (stopPromised && guessInFlight && !guessInFlight->done())
        if (const Ref<TopLayer> top = TopLayer::InstanceRaw())
            top->startRoutine(stopAfterGuess(guessInFlight, uuID));
    // Reset after the hand-over above, which copies the call; clearing the flags stops an old
    // promise from acting on the next match.
    guessInFlight.reset();
    stopPromised = false;
    stopping = false;
}

// Gives 0 while the levels are not loaded or the index is outside them.
std::int64_t LongShortManager::levelValue() const {
    return currentBet >= 0 && std::size_t(currentBet) < lstBet.size() ? lstBet[std::size_t(currentBet)].value : 0;
}

void LongShortManager::notice(std::string_view key) {
    TopLayer::Instance().showToast(uiText(key), 4);
}

// --- State ---

void LongShortManager::setState(STATE_LONGSHORT state) {
    // The buttons and the touch block follow from the state here. Play shows in IDLE alone; stop
    // takes its place and is enabled in PLAYING alone, so RESULT shows it greyed.
    nStateNow = state;
    const bool idle = state == STATE_LONGSHORT::IDLE;
    if (btnPlay) {
        btnPlay->node().setActive(idle);
        btnPlay->setIsEnabled(idle);
    }
    if (btnStop) {
        btnStop->node().setActive(!idle);
        btnStop->setIsEnabled(state == STATE_LONGSHORT::PLAYING);
    }
    setShown(lbToast, idle);
    setShown(blockTouch, !idle);
    // Both guesses are shut first and reopened in PLAYING alone, where the card decides which of
    // them is possible.
    if (btnLong)
        btnLong->setIsEnabled(false);
    if (btnShort)
        btnShort->setIsEnabled(false);
    if (state == STATE_LONGSHORT::PLAYING)
        refreshGuessButtons();
    if (idle) {
        if (lbMoneyRefund)
            lbMoneyRefund->node().setActive(false);
        setTextOf(lbMoneyLong, "");
        setTextOf(lbMoneyShort, "");
    }
}

void LongShortManager::refreshGuessButtons() {
    if (nStateNow != STATE_LONGSHORT::PLAYING)
        return;
    // A guess needs room beyond the card: with bounds 0 and 12, a card of 12 leaves Short alone, a
    // card of 0 Long alone, and one in between both.
    if (btnLong)
        btnLong->setIsEnabled(infoNow.faceCard < faceCardHighest);
    if (btnShort)
        btnShort->setIsEnabled(faceCardLowest < infoNow.faceCard);
}

void LongShortManager::update() {
    // The deadline counts in PLAYING alone; one that passes during a reveal takes effect after
    // `settle` returns to PLAYING.
    if (nStateNow != STATE_LONGSHORT::PLAYING) {
        setTextOf(lbTime, std::string(idleClock));
        return;
    }
    const std::int64_t left = timeEnd - services().clock->unixSeconds();
    if (left <= 0) {
        // The match is over by the clock; the service closes it on its side.
        setState(STATE_LONGSHORT::IDLE);
        setTextOf(lbTime, std::string(idleClock));
        return;
    }
    // With 75 seconds left this shows 01:15.
    setTextOf(lbTime, fmt::format("{:02}:{:02}", (left / 60) % 60, left % 60));
}

// --- Levels and the jackpot ---

void LongShortManager::loadLevels() {
    SupportScripts::callApi(*this, SupportScripts::baseGetApi(url(levelsPath)),
                            [this](const HttpCall& call) { onLevels(call); });
}

void LongShortManager::onLevels(const HttpCall& call) {
    // Emptied before the check, so after a failed answer `startGame` finds no levels and starts no
    // match.
    lstBet.clear();
    const auto reply = replyOf<LongShortModel::ConfigInfoResp>(call);
    if (!reply || !reply->isSuccess()) {
        const std::string text = reply ? reply->error.message : uiText("longshort/maintenance");
        if (UIElement* element = node().get<UIElement>())
            element->closeNow();
        else
            node().setActive(false);
        TopLayer::Instance().ShowDialogFromClient(ERR_LOCAL_DEFAULT, text);
        return;
    }
    // Levels past the overlay's labels have nowhere to be chosen.
    for (const LongShortModel::Item& item : reply->data.items)
        if (lableBets.empty() || lstBet.size() < lableBets.size())
            lstBet.push_back({item.id, item.value});
    for (std::size_t i = 0; i < lableBets.size(); ++i)
        if (lableBets[i])
            lableBets[i]->setText(i < lstBet.size() ? StringUtils::convertMoneyAndAddText2(lstBet[i].value) : "");
    if (boxTop)
        boxTop->setBets(lstBet);
}

void LongShortManager::setCurrentBet(std::int32_t index) {
    currentBet = index;
    // Replaces a choice still waiting for the levels, so the last one chosen wins.
    choosing.stop();
    choosing = startRoutine(chooseWhenLoaded(index));
}

Routine LongShortManager::chooseWhenLoaded(std::int32_t index) {
    co_await until([this] { return !lstBet.empty(); });
    if (index < 0 || std::size_t(index) >= lstBet.size())
        co_return;
    moneyBetNow = lstBet[std::size_t(index)].value;
    setTextOf(lbMoneyNow, StringUtils::convertMoneyAndAddDot(moneyBetNow));
    for (std::size_t i = 0; i < betMarks.size(); ++i)
        setShown(betMarks[i], std::int32_t(i) == index);
    // One chain, which always asks for the level chosen now.
    polling.stop();
    polling = startRoutine(pollJackpot());
}

Routine LongShortManager::pollJackpot() {
    // A failed transfer or a refusal ends the chain; `chooseWhenLoaded` starts a new one at the
    // next choice or opening.
    while (true) {
        auto call =
            SupportScripts::callApi(SupportScripts::baseGetApi(url(jackpotPath) + std::to_string(levelValue())));
        co_await call;
        const auto reply = replyOf<LongShortModel::BingoInfoResp>(*call);
        if (!reply)
            co_return;
        if (!reply->isSuccess()) {
            TopLayer::Instance().ShowDialogFromClient(ERR_LOCAL_DEFAULT, reply->error.message);
            co_return;
        }
        // The count runs from the amount shown before this reply, which is kept before it is replaced.
        const std::int64_t from = oldBingoMoney;
        oldBingoMoney = reply->data.value;
        if (labelSever) {
            // With a `CountLabel` the figure runs from old to new, say from 500000 to 520000;
            // without one it jumps to the new amount.
            if (CountLabel* count = labelSever->node().get<CountLabel>())
                count->count(from, oldBingoMoney, 1);
            else
                labelSever->setText(StringUtils::addDotMoney(oldBingoMoney));
        }
        co_await seconds(pollSeconds);
    }
}

// --- A match ---

void LongShortManager::startGame() {
    setShown(soundLose, false);
    setShown(soundWin, false);
    if (nStateNow != STATE_LONGSHORT::IDLE || lstBet.empty())
        return;
    const std::string& scene = SceneManageState::Instance().CurrentScene();
    const std::int64_t tableBet = services().preferences->getInt("isPlayingCard", 0);
    // Holding exactly the requirement is enough; the scene and the saved table bet go into it
    // along with the stake.
    if (UserInfo::Instance().Money() < longShortRequirement(levelValue(), scene, tableBet)) {
        TopLayer::Instance().showToast(uiText(isCardTableScene(scene) ? "longshort/table_money" : "longshort/no_money"),
                                       5);
        return;
    }
    setShown(iconEffect, false);
    setTextOf(lbHistory, "");
    lstHistory.clear();
    // The state stays IDLE until the answer, so the button itself holds off a second press; both
    // failure paths of `onPlay` enable it again through `setState`.
    if (btnPlay)
        btnPlay->setIsEnabled(false);
    for (const Ref<LongShortCardItem>& card : lstCard)
        if (card)
            card->downCard();
    moneyBetNow = levelValue();
    const Json body = {{"bet", moneyBetNow}, {"tokeId", UserInfo::Instance().SessionID()}};
    SupportScripts::callApi(*this, SupportScripts::baseSendApi(url(playPath), toJsonText(body)),
                            [this](const HttpCall& call) { onPlay(call); });
}

void LongShortManager::onPlay(const HttpCall& call) {
    // The count of aces belongs to one match, so it starts over before the answer is judged.
    nCountA = 0;
    for (const Ref<Node>& marker : lstA)
        setShown(marker, false);
    const auto reply = replyOf<LongShortModel::PlayeInfoResp>(call);
    if (!reply) {
        setState(STATE_LONGSHORT::IDLE);
        notice("longshort/no_answer");
        return;
    }
    if (!reply->isSuccess()) {
        setState(STATE_LONGSHORT::IDLE);
        TopLayer::Instance().ShowDialogFromClient(ERR_LOCAL_DEFAULT, reply->error.message);
        return;
    }
    const LongShortModel::PlayInfoModel& play = reply->data;
    // An unreadable deadline falls back to the client's clock plus 100 s: an answer at 5000 gives
    // an end at 5100.
    timeEnd = parseTimeEnd(play.timeEnd, *services().timeZone).value_or(services().clock->unixSeconds() + matchSeconds);
    uuID = play.uuidMatch;
    faceCardHighest = play.faceCardHighest;
    faceCardLowest = play.faceCardLowest;
    // Filled by position, so the values must keep the record's field order. No guess has been made
    // yet: state and bet type are 0 and the current amount is the stake.
    infoNow = {0, play.card.faceCard, play.card.suitCard, 0, moneyBetNow, play.winHight, play.winLow, 0};
    // The guesses open once the first card is shown (the settling of the reveal).
    setState(STATE_LONGSHORT::RESULT);
    setTextOf(labelMatchID, "#" + play.code);
    reveal();
}

void LongShortManager::OnLong() {
    guess(TYPE_CHOOSEGATE::LONG);
}

void LongShortManager::OnShort() {
    guess(TYPE_CHOOSEGATE::SHORT);
}

void LongShortManager::guess(TYPE_CHOOSEGATE action) {
    if (nStateNow != STATE_LONGSHORT::PLAYING)
        return;
    // Leaving PLAYING before sending makes a second press return at the check above.
    setState(STATE_LONGSHORT::RESULT);
    // `betAmount` is the amount `settle` last stored: the stake for the first guess, the service's
    // latest `winAmount` after that.
    const Json body = {{"uuid", uuID}, {"action", std::int32_t(action)}, {"betAmount", moneyBetNow}};
    // The handle is kept because `onDisable` may have to pass this very call to the overlay root.
    guessInFlight = SupportScripts::callApi(SupportScripts::baseSendApi(url(guessPath), toJsonText(body)));
    startRoutine(awaitGuess(guessInFlight));
}

Routine LongShortManager::awaitGuess(std::shared_ptr<HttpCall> call) {
    co_await call;
    if (!call->error().empty())
        logError("WWW Error: {}", call->error());
    // `call` holds its own share, so the member can be cleared first; from then on `OnClose` no
    // longer takes the guess as pending.
    guessInFlight.reset();
    onGuess(*call);
}

void LongShortManager::onGuess(const HttpCall& call) {
    const auto reply = replyOf<LongShortModel::ChoooseGateInfoResp>(call);
    if (!reply) {
        // The match still runs at the service as far as anyone knows: the player may guess again or stop.
        setState(STATE_LONGSHORT::PLAYING);
        notice("longshort/no_answer_match");
        return;
    }
    if (!reply->isSuccess()) {
        setState(STATE_LONGSHORT::IDLE);
        TopLayer::Instance().ShowDialogFromClient(ERR_LOCAL_DEFAULT, reply->error.message);
        return;
    }
    const LongShortModel::ChoooseGateInfoModel& gate = reply->data;
    // A deadline that cannot be read leaves the one in force.
    if (const auto end = parseTimeEnd(gate.timeEnd, *services().timeZone))
        timeEnd = *end;
    faceCardHighest = gate.faceHighest;
    faceCardLowest = gate.faceLowest;
    infoNow = {gate.state,     gate.card.faceCard, gate.card.suitCard, gate.betType,
               gate.winAmount, gate.winHight,      gate.winLow,        gate.bingoAmount};
    setState(STATE_LONGSHORT::RESULT);
    // The player confirmed closing while this guess was pending and the overlay is still enabled,
    // so the stop goes out here. `sendStop` comes before `reveal` so that `stopping` is set when
    // `settle` decides about reopening the buttons.
    if (stopPromised && keepsPlaying(gate.state)) {
        stopPromised = false;
        sendStop();
    }
    reveal();
}

void LongShortManager::endGame() {
    // A stop counts in PLAYING alone; `sendStop` moves to RESULT, which makes a second press do
    // nothing.
    if (nStateNow != STATE_LONGSHORT::PLAYING)
        return;
    setShown(soundWin, true);
    sendStop();
}

void LongShortManager::sendStop() {
    stopping = true;
    setState(STATE_LONGSHORT::RESULT);
    moneyBetNow = levelValue();
    startRoutine(awaitStop(SupportScripts::callApi(stopRequest(uuID))));
}

Routine LongShortManager::awaitStop(std::shared_ptr<HttpCall> call) {
    co_await call;
    // Cleared whatever the answer, so that later settlings may return to PLAYING.
    stopping = false;
    if (!call->error().empty())
        logError("WWW Error: {}", call->error());
    const auto reply = replyOf<BaseModel::BaseResponseMessage<BaseModel::BaseModel>>(*call);
    if (!reply) {
        // Not stopped as far as anyone knows: the prize is still the player's to take.
        setState(STATE_LONGSHORT::PLAYING);
        notice("longshort/no_answer_match");
        co_return;
    }
    // Accepted or refused, an answer returns the overlay to IDLE; the win look is kept for an
    // accepted stop.
    setState(STATE_LONGSHORT::IDLE);
    if (!reply->isSuccess()) {
        if (btnStop)
            btnStop->setIsEnabled(true);
        TopLayer::Instance().ShowDialogFromClient(ERR_LOCAL_DEFAULT, reply->error.message);
        co_return;
    }
    showEffect(true);
    TopLayer::Instance().ShowDialogFromClient(ERR_LOCAL_DEFAULT, uiText("longshort/stopped"));
}

void LongShortManager::OnClose() {
    UIElement* element = node().get<UIElement>();
    const auto close = [element, this] {
        if (element)
            element->close();
        else
            node().setActive(false);
    };
    if (nStateNow == STATE_LONGSHORT::IDLE) {
        close();
        return;
    }
    TopLayer::Instance().ShowDialogFromClient(ERR_LOCAL_DEFAULT2, uiText("longshort/close_question"),
                                              TopLayer::whileAlive(this, [](LongShortManager& self) {
                                                  // Acts on the state at the moment of the
                                                  // confirmation, not of the question: PLAYING sends
                                                  // the stop now, while a guess in flight turns it
                                                  // into a promise. That flag must be set before the
                                                  // closing, because `onDisable` reads it to hand the
                                                  // guess on.
                                                  if (self.nStateNow == STATE_LONGSHORT::PLAYING)
                                                      self.endGame();
                                                  else if (self.guessInFlight)
                                                      self.stopPromised = true;
                                                  if (UIElement* overlay = self.node().get<UIElement>())
                                                      overlay->close();
                                                  else
                                                      self.node().setActive(false);
                                              }));
}

void LongShortManager::OnShowGuild() {
    TopLayer::Instance().openUrlNewTab(ConnectManager::Instance().uri_guide + "513.html");
}

void LongShortManager::openBox(std::int32_t index) {
    // An index outside the list or an empty slot opens nothing.
    if (index >= 0 && std::size_t(index) < boxes.size() && boxes[std::size_t(index)])
        boxes[std::size_t(index)]->show();
}

void LongShortManager::OnHideBingo() {
    setShown(layerBingo, false);
}

// --- The reveal ---

void LongShortManager::reveal() {
    // Without two cards there is nothing to animate, but the result must still be settled or the
    // match would stay in RESULT.
    if (lstCard.size() < 2 || !lstCard[0] || !lstCard[1]) {
        settle();
        return;
    }
    // Slot 1 is the next card: it is dressed and turned up beneath, at depth 3, while the passed
    // card covers it at 10 and then moves away.
    lstCard[1]->setInfo(CardInfo(infoNow.faceCard, infoNow.suitCard));
    lstCard[1]->upCard();
    lstCard[1]->setDepth(3);
    lstCard[0]->setDepth(10);
    setShown(soundPlay, true);
    // Two motions at once would both move the card and settle twice.
    revealing.stop();
    revealing = startRoutine(revealMotion());
}

Routine LongShortManager::revealMotion() {
    // The reference stays good for the whole motion because the order of `lstCard` changes in
    // `settle`, which runs last.
    Node& passed = lstCard[0]->node();
    const Vec3 away(141, -298, 0);
    // Halfway, at 0.15 s, the card is at (70.5, -149) with scale 0.5. The loop ends short of a
    // fraction of 1, so the end values are set after it.
    for (float t = 0; t < 0.3f; t += frameClock().deltaTime) {
        move(passed, Vec3(0), away, t / 0.3f);
        passed.setLocalScale(1 - t / 0.3f);
        co_await nextFrame();
    }
    passed.setLocalPosition(away);
    passed.setLocalScale(0);
    setShown(soundPlay, false);
    if (infoNow.state == std::int32_t(TYPE_RESULT::WIN) && lbMoneyRefund) {
        Node& refund = lbMoneyRefund->node();
        lbMoneyRefund->setText(StringUtils::convertMoneyAndAddDot(infoNow.moneyNow));
        refund.setLocalScale(1);
        refund.setActive(true);
        // The prize slides to the centre from the side guessed: from y 115 for Long, from y -115
        // for Short; another bet type keeps it at 0.
        const float rise = infoNow.betType == std::int32_t(TYPE_CHOOSEGATE::SHORT)  ? -115.0f
                           : infoNow.betType == std::int32_t(TYPE_CHOOSEGATE::LONG) ? 115.0f
                                                                                    : 0.0f;
        for (float t = 0; t < 0.6f; t += frameClock().deltaTime) {
            move(refund, Vec3(0, rise, 0), Vec3(0), t / 0.6f);
            co_await nextFrame();
        }
        refund.setLocalPosition(Vec3(0));
        // Shrinks towards 0.8, being 0.9 at 0.15 s; `settle` hides it right after and the next win
        // sets the scale back to 1.
        for (float t = 0; t < 0.3f; t += frameClock().deltaTime) {
            refund.setLocalScale(1 - 0.2f * t / 0.3f);
            co_await nextFrame();
        }
    }
    settle();
}

void LongShortManager::settle() {
    if (lbMoneyRefund)
        lbMoneyRefund->node().setActive(false);
    moneyBetNow = infoNow.moneyNow;
    setTextOf(lbMoneyNow, longShortPrizeText(infoNow.moneyNow));
    setTextOf(lbMoneyLong, longShortPrizeText(infoNow.moneyLong));
    setTextOf(lbMoneyShort, longShortPrizeText(infoNow.moneyShort));
    if (infoNow.faceCard == longShortAce) {
        // After the second ace the first two markers show; a count above 3 shows none.
        ++nCountA;
        for (std::size_t i = 0; i < lstA.size(); ++i)
            setShown(lstA[i], nCountA >= 1 && nCountA <= 3 && std::int32_t(i) < nCountA);
    }
    // Read before the swap at the end, while slot 0 still holds the card just passed.
    const CardInfo passed = lstCard.empty() || !lstCard[0] ? CardInfo() : lstCard[0]->info();
    const std::int32_t state = infoNow.state;
    // NORMAL reopens the match without a history entry; the other outcomes list the card just
    // passed.
    if (state == std::int32_t(TYPE_RESULT::NORMAL)) {
        if (!stopping)
            setState(STATE_LONGSHORT::PLAYING);
    } else if (state == std::int32_t(TYPE_RESULT::WIN) || state == std::int32_t(TYPE_RESULT::TIE)) {
        appendHistory(passed);
        // A stop already sent for the player's closing keeps the match waiting for its answer.
        if (!stopping)
            setState(STATE_LONGSHORT::PLAYING);
    } else {
        appendHistory(passed);
        // Whatever is neither of the above ends the match: a jackpot gets the win sound and its
        // amount, anything else the losing look.
        setState(STATE_LONGSHORT::IDLE);
        if (isBingo(state)) {
            setShown(soundWin, true);
            showEffect(true);
            setTextOf(lbBingo, StringUtils::convertMoneyAndAddDot(infoNow.moneyNow));
            // Both jackpot outcomes open the same panel; its "lose" node shows for BINGOLOSE
            // alone.
            if (iconBingo)
                iconBingo->show();
            if (iconBingo)
                if (Node* look = iconBingo->node().find("lose"))
                    look->setActive(state == std::int32_t(TYPE_RESULT::BINGOLOSE));
        } else {
            showEffect(false);
            setShown(soundLose, true);
        }
    }
    refreshGuessButtons();
    // The cards change roles: the passed one returns to the centre at full size under the other
    // and goes to the end of the list, so the card in sight is slot 0 for the next reveal.
    if (lstCard.size() >= 2 && lstCard[0]) {
        Ref<LongShortCardItem> first = lstCard[0];
        first->setDepth(3);
        first->node().setLocalPosition(Vec3(0));
        first->node().setLocalScale(1);
        lstCard.erase(lstCard.begin());
        lstCard.push_back(first);
        if (lstCard[0])
            lstCard[0]->setDepth(10);
    }
}

void LongShortManager::appendHistory(const CardInfo& card) {
    // The text grows by one card per call and is emptied by `startGame` and `onEnable`.
    lstHistory += SupportScripts::OnConvertCardLongShort(card.numberCard, card.typeCard);
    setTextOf(lbHistory, lstHistory);
    if (ScrollHistory)
        ScrollHistory->resetPosition();
}

void LongShortManager::showEffect(bool win) {
    if (!iconEffect)
        return;
    // The look is set through two child nodes; one that is missing is skipped.
    iconEffect->setActive(true);
    if (Node* look = iconEffect->find("win"))
        look->setActive(win);
    if (Node* look = iconEffect->find("lose"))
        look->setActive(!win);
}

} // namespace orvex
