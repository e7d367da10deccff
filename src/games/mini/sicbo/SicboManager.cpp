/*
 * Drives one dice overlay from the server's messages. onEnable() subscribes and asks to join; from
 * then on onMessage() hands each answer to its handler, and the join and state handlers store the
 * seconds, match id and dice before setState() redraws the table, because the bowl and clock read
 * them there. A result is only stored on arrival: the money, sounds and total wait in the cache
 * fields, with a hold on the shown balance, until showDice() presents them. A newer result or a
 * new match settles a reveal still pending through settleHolds(). update() polls the totals in
 * between.
 */
#include "games/mini/sicbo/SicboManager.h"

#include "engine/base/Log.h"
#include "engine/base/Math.h"
#include "engine/base/RunLocal.h"
#include "engine/core/Node.h"
#include "engine/core/Time.h"
#include "engine/input/Collider.h"
#include "engine/services/Clipboard.h"
#include "engine/services/Services.h"
#include "engine/types/Type.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/Input.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/Sprite.h"
#include "engine/widgets/Widget.h"
#include "framework/settings/ClientSettings.h"
#include "framework/util/StringUtils.h"
#include "framework/util/Texts.h"
#include "games/mini/sicbo/BoxChiTietScripts.h"
#include "games/mini/sicbo/BoxSicboHistory.h"
#include "games/mini/sicbo/BoxSoiCauScirpts.h"
#include "games/mini/sicbo/SicboBetPanel.h"
#include "games/mini/sicbo/SicboBowl.h"
#include "games/mini/sicbo/SicboClock.h"
#include "games/mini/sicbo/SicboStrip.h"
#include "lists/money/SicboBtnNumber.h"
#include "net/connection/ConnectManager.h"
#include "net/message/Cells.h"
#include "net/message/Request.h"
#include "shell/overlay/TopLayer.h"
#include "shell/widgets/CountLabel.h"
#include "ui/sound/SoundEffects.h"
#include "ui/visual/RisingText.h"
#include "ui/widgets/UIElement.h"

#include <fmt/core.h>

#include <algorithm>
#include <charconv>

namespace orvex {
namespace {

constexpr std::string_view balancing = "sicbo/balancing";
constexpr std::string_view copied = "copied";

struct Overlays {
    std::array<Ref<SicboManager>, 3> byVariant;
};
Ref<SicboManager>& slotOf(std::int32_t variant) {
    // The clamp keeps the index inside the array: a `typeSicbo` of 7 would use slot 2. of() checks
    // the range itself first, so a lookup with 7 gives null and not the overlay in slot 2.
    return runLocal<Overlays>().byVariant[std::size_t(std::clamp(variant, 0, 2))];
}

} // namespace

// --- The overlay ---

Ref<SicboManager> SicboManager::of(std::int32_t variant) {
    if (variant < NORMAL || variant > SUPERFAST)
        return {};
    return slotOf(variant);
}

void SicboManager::awake() {
    // Each message id is built from `base`, and onMessage() subtracts it again, so it has to match
    // the variant before the first request goes out.
    base = SicboDefine::baseOf(typeSicbo);
    slotOf(typeSicbo) = this;
    setShown(md5Bar, typeSicbo == MD5);
    setShown(jackpotBar, typeSicbo != MD5);
    setShown(jackpotButton, typeSicbo != MD5);
    if (boxToast && !toastLabel)
        toastLabel = boxToast->getInChildren<Label>(true);
}

std::int64_t SicboManager::CurrentGameID() const {
    std::int64_t value = 0;
    // The result of the parse is not checked: an empty, non-numeric or overflowing id leaves 0,
    // and "12ab" gives 12.
    std::from_chars(currentGameID.data(), currentGameID.data() + currentGameID.size(), value);
    return value;
}

void SicboManager::setGameId(std::string id) {
    currentGameID = std::move(id);
    setTextOf(matchLabel, currentGameID.empty() ? std::string() : "#" + currentGameID);
}

void SicboManager::onEnable() {
    // The counter and the amount it counts from both go back to zero, so the first jackpot figure
    // after opening counts up from 0.
    currentBingo = 0;
    isBingo = false;
    if (typeSicbo == NORMAL && bingoLabel)
        bingoLabel->count(0, 0, 0);
    UserInfo& user = UserInfo::Instance();
    setTextOf(LbUserMoney, StringUtils::addDotMoney(user.Money()));
    TopLayer::Instance().addListenerSubmit(*this);
    holds.clear();
    strip->restart();
    isBetted = false;
    // Listening starts before the join request is sent, so that the answer finds its handler.
    messages = ConnectManager::onServerMessage(*this, &SicboManager::onMessage);
    ConnectManager::Instance().sendMess(request(id(SicboDefine::MSG_JOIN_REQ)));
    NmEventManager::AddListener<UserInfoEvent>(*this);
    if (const Ref<TopLayer> top = TopLayer::InstanceRaw()) {
        if (typeSicbo == NORMAL && top->boxTimeSicbo)
            top->boxTimeSicbo->setActive(false);
        if (typeSicbo == MD5 && user.IsHaveMD5() == 1 && top->boxTimeMD5)
            top->boxTimeMD5->setActive(false);
    }
    if (LbMd5Result)
        if (Collider* box = LbMd5Result->node().get<Collider>())
            box->setEnabled(false);
    // The join answer brings the totals itself, so the first poll waits a full 2 s.
    currentUpdateInfoTime = 0;
}

void SicboManager::onDisable() {
    if (const Ref<TopLayer> top = TopLayer::InstanceRaw())
        top->removeLisnterSubmit(*this);
    // This also ends a toast's timer before it can hide the box; setState() hides the box when the
    // next join is answered.
    stopAllRoutines();
    // The holds this overlay took are given back, so that the shown balance catches up.
    holds.clear();
    messages = {};
    NmEventManager::RemoveListener<UserInfoEvent>(*this);
    // A root that is going (a logout, a lost connection) takes the overlay with it: no badge then.
    if (node().root().condemned())
        return;
    if (const Ref<TopLayer> top = TopLayer::InstanceRaw()) {
        if (typeSicbo == NORMAL && top->boxTimeSicbo)
            top->boxTimeSicbo->setActive(true);
        if (typeSicbo == MD5 && UserInfo::Instance().IsHaveMD5() == 1 && top->boxTimeMD5)
            top->boxTimeMD5->setActive(true);
    }
}

void SicboManager::openBox(const Ref<Node>& box) {
    if (!box)
        return;
    // A box with a UIElement is opened through it; a plain node is just switched on.
    if (UIElement* element = box->get<UIElement>())
        element->show();
    else
        box->setActive(true);
}

void SicboManager::openTrends() {
    if (trendBox)
        openBox(Ref<Node>(&trendBox->node()));
}

void SicboManager::closeGame() {
    if (UIElement* element = node().get<UIElement>())
        element->close();
    else
        node().setActive(false);
}

void SicboManager::OnNmEvent(const UserInfoEvent& event) {
    if (event.propertyChanged != UserProperties::Money)
        return;
    // A value of another type than a 64-bit integer leaves the label as it is.
    if (const auto* money = std::get_if<std::int64_t>(&event.value))
        setTextOf(LbUserMoney, StringUtils::addDotMoney(*money));
}

bool SicboManager::onSubmit() {
    return betPanel->submit();
}

// --- The bet panel's controls ---

void SicboManager::inputBet(std::int32_t gate) {
    betPanel->inputBet(gate);
}

void SicboManager::betIndex(Pos chip) {
    betPanel->betIndex(chip);
}

void SicboManager::AllIn() {
    betPanel->AllIn();
}

void SicboManager::OnClickBtnOther() {
    betPanel->OnClickBtnOther();
}

void SicboManager::setBetInput(std::int32_t gate) {
    betPanel->setBetInput(gate);
}

void SicboManager::onValidateInput(std::int32_t gate) {
    betPanel->onValidateInput(gate);
}

void SicboManager::betYes() {
    betPanel->betYes();
}

void SicboManager::betCancel() {
    betPanel->betCancel();
}

void SicboManager::unActive() {
    betPanel->unActive();
}

void SicboManager::resetBegin() {
    betPanel->resetBegin();
}

const std::vector<ShortResultSicbo>& SicboManager::cacheResults() const {
    return strip->cacheResults();
}

std::int64_t SicboManager::cacheBetting() const {
    return betPanel->cacheBetting();
}

std::int64_t SicboManager::ownStake(std::int32_t gate) const {
    return betPanel->ownStake(gate);
}

void SicboManager::toast(std::string_view text) {
    if (!boxToast)
        return;
    if (toastLabel)
        toastLabel->setText(std::string(text));
    boxToast->setActive(true);
    // The earlier timer is stopped so that each toast gets its full time: a second one shown 2 s
    // after the first stays until 4.5 s, where the first timer would have hidden it at 2.5 s.
    stopRoutine(toastTimer);
    toastTimer = startRoutine(hideToast());
}

Routine SicboManager::hideToast() {
    co_await seconds(2.5f);
    setShown(boxToast, false);
}

// --- Messages ---

void SicboManager::onMessage(const KxMessagePtr& message) {
    const int offset = int(message->msgType()) - base;
    switch (offset) {
    case SicboDefine::MSG_JOIN_ACK: onJoin(*message); break;
    case SicboDefine::MSG_CHANGE_STATE_NTF: onChangeState(*message); break;
    case SicboDefine::MSG_BET_ACK:
        // An accepted stake is remembered until the dice are shown, where it decides whether a
        // round without winnings plays the losing sound.
        if (betPanel->executeBet(*message))
            isBetted = true;
        break;
    case SicboDefine::MSG_GET_INFO_ACK: onInfo(*message); break;
    case SicboDefine::MSG_ADMIN_SET_RESULT_ACK: onSetResult(*message); break;
    default: break;
    }
}

void SicboManager::onJoin(const KxMessage& msg) {
    using T = SicboDefine::mJoinACK;
    std::vector<ShortResultSicbo> list;
    if (const auto rows = cells::table(msg.getAt(T::LIST_HISTORY_RESULT)))
        for (const auto& [row, cellsOfRow] : rows->table()) {
            // Column 0 is the match id and column 1 the outcome, where whatever is not 1 counts as
            // 0.
            ShortResultSicbo entry(static_cast<std::int32_t>(cells::number(*rows, row, 1)) == 1 ? 1 : 0,
                                   cells::text(*rows, row, 0));
            // The third column, when the server sends it, marks the matches that paid the jackpot.
            entry.isbingo = cells::number(*rows, row, 2) == 1 ? 1 : 0;
            list.push_back(std::move(entry));
        }
    strip->executeLoadResult(std::move(list));

    std::vector<Pos> chips;
    // Each chip carries its position and its amount: 1000 and 5000 become (0, 1000) and (1, 5000).
    // Amounts are clamped before narrowing, so 3,000,000,000 becomes 2,147,483,647 and a negative
    // one 0 instead of wrapping.
    for (const std::int64_t amount : cells::numbers(msg.getAt(T::LIST_QUICK_BET)))
        chips.push_back(Pos(std::int32_t(chips.size()), static_cast<std::int32_t>(std::clamp<std::int64_t>(
                                                            amount, 0, std::numeric_limits<std::int32_t>::max()))));
    // The all-in chip always closes the row, with a constant in place of an amount; if the server
    // sends no amounts it is the only chip, at position 0.
    chips.push_back(Pos(std::int32_t(chips.size()), SicboBtnNumber::ALL_IN));
    betPanel->executeLoadBets(std::move(chips));

    // A joining table needs some state, so a number out of range is pulled to the nearest one, 7
    // to 2; onChangeState() ignores such a message and stays where it is.
    const auto next = static_cast<STATE_SICBO>(std::clamp<std::int64_t>(cells::number(msg.getAt(T::STATE)), 0, 2));
    clock->setSeconds(float(cells::number(msg.getAt(T::TIME_STATE))));
    setGameId(fmt::format("{}", cells::number(msg.getAt(T::GAME_ID))));
    bowl->setFaces(next == RESULT ? sicbo::diceOf(cells::numbers(msg.getAt(T::LIST_RESULT))) : std::nullopt, false);
    setState(next);
    if (typeSicbo == MD5) {
        // `state` is already the joined one here, as setState() ran just above; read earlier, it
        // would pick the text by the previous state.
        valueMD5 = cells::text(msg.getAt(state == RESULT ? T::TAG_RESULT_TEXT : T::TAG_RESULT_MD5));
        if (LbMd5Result)
            LbMd5Result->setValueSilently(valueMD5);
    }
    if (betPanel->showJoined(
            {cells::number(msg.getAt(T::TOTAL_BET_TAI)), cells::number(msg.getAt(T::TOTAL_BET_XIU))},
            {cells::number(msg.getAt(T::YOURSELF_BET_TAI)), cells::number(msg.getAt(T::YOURSELF_BET_XIU))},
            {cells::number(msg.getAt(T::TOTAL_USER_BET_TAI)), cells::number(msg.getAt(T::TOTAL_USER_BET_XIU))}))
        isBetted = true;
}

void SicboManager::onChangeState(const KxMessage& msg) {
    using T = SicboDefine::mChangeStateNTF;
    const std::int64_t raw = cells::number(msg.getAt(T::STATE));
    if (raw < BETTING || raw > RESULT)
        return;
    const auto next = static_cast<STATE_SICBO>(raw);
    if (next == RESULT) {
        // A result that comes before the last one was shown settles the last one first.
        settleHolds();
        // These are set after settleHolds(), which still needs the previous result's change. They
        // outlast the setState() below, since it clears the winnings only for betting and
        // balancing.
        cacheWinMoney = cells::number(msg.getAt(T::CHANGE_MONEY));
        cacheChangeMoney = cells::number(msg.getAt(T::CHANGE_MONEY_ALL));
        UserInfo& user = UserInfo::Instance();
        // The hold is taken before the new balance is queued, so that the shown amount does not
        // move ahead of the dice. With the settling above, at most one hold stands at a time.
        holds.push_back(user.holdShownMoney());
        user.setMoneyQueue(cells::number(msg.getAt(T::CURRENT_MONEY)));
        bowl->setFaces(sicbo::diceOf(cells::numbers(msg.getAt(T::LIST_RESULT))), true);
        isBingo = cells::number(msg.getAt(T::TAG_MONEY_BINGO)) > 0;
        // Without readable dice the strip gets no entry. The entry takes the match id stored when
        // betting began, and showDice() refreshes the strip once the dice are seen.
        if (const auto dice = bowl->faces()) {
            ShortResultSicbo entry(sicbo::resultOf(sicbo::totalOf(*dice)), currentGameID);
            entry.isbingo = isBingo ? 1 : 0;
            strip->push(std::move(entry));
        }
    } else if (next == BETTING) {
        // A new match ends whatever reveal was still under way: its balance is settled, never left held.
        settleHolds();
        setGameId(fmt::format("{}", cells::number(msg.getAt(T::GAME_ID))));
        isBingo = false;
    }
    // The seconds go in before setState(), which passes them on to the bowl for a result.
    clock->setSeconds(float(cells::number(msg.getAt(T::TIME_STATE))));
    setState(next);
}

void SicboManager::onInfo(const KxMessage& msg) {
    using T = SicboDefine::mGetInfoACK;
    betPanel->showTotals(
        {cells::number(msg.getAt(T::TOTAL_BET_TAI)), cells::number(msg.getAt(T::TOTAL_BET_XIU))},
        {cells::number(msg.getAt(T::TOTAL_USER_BET_TAI)), cells::number(msg.getAt(T::TOTAL_USER_BET_XIU))});
    if (typeSicbo == MD5) {
        if (state == RESULT) {
            // The result text is only kept here, not written to the field; showDice() puts it
            // there, so a poll during the reveal does not show it early.
            valueMD5 = cells::text(msg.getAt(T::TAG_RESULT_TEXT));
        } else {
            valueMD5 = cells::text(msg.getAt(T::TAG_RESULT_MD5));
            if (LbMd5Result)
                LbMd5Result->setValueSilently(valueMD5);
        }
        return;
    }
    // The count starts from the amount on show, before the new one is kept, and ends on the new one exactly.
    const std::int64_t fund = cells::number(msg.getAt(T::TAG_BINGO_FUND));
    if (bingoLabel)
        bingoLabel->count(currentBingo, fund, 1);
    currentBingo = fund;
}

void SicboManager::onSetResult(const KxMessage& msg) {
    TopLayer::Instance().ShowDialogFromClient(
        ERR_LOCAL_DEFAULT,
        uiText("error/unknown", {fmt::format("#{}", cells::number(msg.getAt(mACKBaseParam::ERRCODE)))}));
}

// --- States ---

void SicboManager::setState(STATE_SICBO next) {
    // Everything an earlier state may have left on show is closed first, and the switch below then
    // opens what the new state needs. The order matters: clock->change() hides the ring that
    // showRing() brings back, and the toast box is hidden before balancing shows its own message.
    bowl->closeAll();
    if (labelTotalResult)
        labelTotalResult->node().setActive(false);
    if (next == BALANCE)
        cacheWinMoney = 0;
    clock->change(next);
    setShown(soundWin, false);
    setShown(soundLose, false);
    state = next;
    if (textResultWin)
        textResultWin->node().setActive(false);
    if (textResultLose)
        textResultLose->node().setActive(false);
    betPanel->closeGates();
    setShown(boxToast, false);
    setShown(effectTai, false);
    setShown(effectXiu, false);

    switch (next) {
    case BETTING:
        cacheWinMoney = 0;
        clock->showRing();
        bowl->betting();
        betPanel->openGates();
        break;
    case BALANCE:
        bowl->balancing();
        clock->showRing();
        toast(uiText(balancing));
        break;
    case RESULT: bowl->result(typeSicbo == MD5, timeOpenSlow, clock->secondsLeft()); break;
    }
}

void SicboManager::settleHolds() {
    if (holds.empty())
        return;
    UserInfo& user = UserInfo::Instance();
    // The change is added while the hold still stands, and only then is the hold released, so the
    // balance comes back on show with the sum in it: 1,000,000 and a change of 250,000 give
    // 1,250,000. Zeroing the change keeps it from being added twice, and the saturating sum stops
    // at the limit instead of overflowing.
    user.setMoney(saturatingAdd(user.Money(), cacheChangeMoney));
    cacheChangeMoney = 0;
    holds.clear();
}

// Presents the stored result and uses it up. The winnings, the change and the stake flag are read
// first and cleared towards the end, so a second call finds no money left to add and no winnings
// to announce.
void SicboManager::showDice() {
    const std::optional<std::int32_t> faces = bowl->showFaces();
    const bool haveDice = faces.has_value();
    const std::int32_t total = faces.value_or(0);
    if (trendBox && trendBox->node().activeInScene())
        trendBox->progressLoadInfo();
    // No hold means that this overlay received no result message to settle, as when it joined
    // during the result; the balance is then left alone.
    if (!holds.empty()) {
        UserInfo& user = UserInfo::Instance();
        user.setMoney(saturatingAdd(user.Money(), cacheChangeMoney));
        holds.pop_back();
    }
    if (typeSicbo == MD5 && LbMd5Result)
        LbMd5Result->setValueSilently(valueMD5);
    showWinLabel();
    strip->refresh();
    if (labelTotalResult && haveDice) {
        labelTotalResult->setText(fmt::format("{}", total));
        labelTotalResult->node().setActive(true);
    }
    setShown(soundWin, false);
    setShown(soundLose, false);
    // Winnings alone decide the winning sound. Without them, only a player who staked hears the
    // losing one, and a mere onlooker hears neither.
    if (cacheWinMoney > 0)
        setShown(soundWin, true);
    else if (isBetted)
        setShown(soundLose, true);
    isBetted = false;
    // A missing total reads as 0, which would light `effectXiu`, hence the check. With dice
    // exactly one effect lights: 10 gives `effectXiu`, 11 gives `effectTai`.
    if (haveDice) {
        setShown(effectTai, total > 10);
        setShown(effectXiu, total < 11);
    }
    cacheWinMoney = 0;
    cacheChangeMoney = 0;
    bowl->restDice();
}

void SicboManager::showWinLabel() {
    if (cacheWinMoney == 0)
        return;
    // The sign picks the label, and only a gain gets a prefix, the "+". Zero has returned above
    // and shows neither label.
    if (Label* label = (cacheWinMoney > 0 ? textResultWin : textResultLose).get())
        riseText(*label, (cacheWinMoney > 0 ? "+" : "") + StringUtils::addDotMoney(cacheWinMoney), Vec3(0, -125, 0),
                 Vec3(0, 50, 0), timeOpenSlow);
}

// --- Other controls ---

void SicboManager::showGuide() {
    const std::string address =
        typeSicbo == MD5 ? clientSettings().md5CheckPageUrl : ConnectManager::Instance().uri_guide + "256.html";
    // Only the MD5 address can be empty, and then nothing opens; the other one always ends in the
    // page name.
    if (!address.empty())
        TopLayer::Instance().openUrlNewTab(address);
}

void SicboManager::turnOpenSlow() {
    bowl->turnOpenSlow();
}

void SicboManager::OnEnableBow() {
    bowl->OnEnableBow();
}

void SicboManager::onResultState() {
    bowl->reveal(false);
}

void SicboManager::OnNeverChange() {
    // Writes the kept value back over whatever the field holds, so that an edit does not last.
    if (LbMd5Result)
        LbMd5Result->setValueSilently(valueMD5);
}

void SicboManager::OnCopyMd5() {
    if (!LbMd5Result)
        return;
    if (services().clipboard)
        services().clipboard->setText(LbMd5Result->value());
    TopLayer::Instance().showToast(uiText(copied), 5);
}

void SicboManager::showBoxHistoryMatch(Ref<DataItem> record) {
    if (!record || !boxChiTiet)
        return;
    // A record of another type gives null here and opens nothing; the two methods below treat
    // theirs the same way.
    if (const auto* entry = record->as<ShortResultSicbo>())
        boxChiTiet->showReal(*entry);
}

void SicboManager::showBoxHistoryBet(Ref<DataItem> record) {
    if (!record || !boxChiTiet)
        return;
    if (const auto* entry = record->as<HistorySicboInfo>())
        boxChiTiet->showBox(*entry);
}

void SicboManager::showBoxDetailBingo(Ref<DataItem> record) {
    if (!record || !boxDetailBingo)
        return;
    if (const auto* entry = record->as<SicboHistoryBingo>()) {
        std::int64_t match = 0;
        // An id that is not a number leaves `match` at 0, and the box is opened with that.
        std::from_chars(entry->matchid.data(), entry->matchid.data() + entry->matchid.size(), match);
        boxDetailBingo->show(match);
    }
}

void SicboManager::showBoxDetailBingoFromDetailBox() {
    if (boxDetailBingo && boxChiTiet)
        boxDetailBingo->show(boxChiTiet->BaseMatch());
}

void SicboManager::progressSetResult(std::int32_t gate) {
    ConnectManager::Instance().sendMess(
        request(id(SicboDefine::MSG_ADMIN_SET_RESULT_REQ), {{SicboDefine::mAdminSetResultREQ::TAG_GATE, gate}}));
}

// --- Every frame ---

void SicboManager::update() {
    const float dt = frameClock().deltaTime;
    currentUpdateInfoTime += dt;
    if (currentUpdateInfoTime >= 2) {
        // The timer restarts from zero and does not carry the excess over, so a frame that took 5
        // s sends one request, not two.
        currentUpdateInfoTime = 0;
        ConnectManager::Instance().sendMess(request(id(SicboDefine::MSG_GET_INFO_REQ)));
    }
}

} // namespace orvex
