/*
 * Runs the table as a state machine fed by server messages. onMessage routes each message to a
 * handler, which stores the timer, coins and money changes and then calls setState; that resets
 * every view before it sets up the new state. A result goes through onResultState into the reveal
 * routine, or straight to its end, where the balance, strip, sounds and win text are brought up to
 * date together. Player taps only send requests, and the gates change when a reply or poll
 * arrives. The handlers must fill their fields before setState, because a result reads them at
 * once.
 */
#include "games/mini/xocdia/XocDiaGameManager.h"

#include "engine/audio/AudioSource.h"
#include "engine/base/Math.h"
#include "engine/core/Node.h"
#include "engine/core/Time.h"
#include "engine/input/Collider.h"
#include "engine/tween/Tweens.h"
#include "engine/types/Type.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/Sprite.h"
#include "engine/widgets/Widget.h"
#include "framework/util/StringUtils.h"
#include "framework/util/Texts.h"
#include "games/mini/xocdia/BoxSoiCauFantan.h"
#include "games/mini/xocdia/ButtonBetFantan.h"
#include "net/connection/ConnectManager.h"
#include "net/message/Cells.h"
#include "net/message/Request.h"
#include "net/session/SupportScripts.h"
#include "shell/overlay/TopLayer.h"
#include "shell/scenes/SceneManageState.h"
#include "ui/visual/RisingText.h"
#include "ui/visual/ShakeItem.h"
#include "ui/widgets/SpringBowl.h"
#include "ui/widgets/UIElement.h"

#include <fmt/core.h>

#include <algorithm>
#include <charconv>

namespace orvex {

using namespace FantanDefine;

namespace {

// Keys handed to uiText. The three about missing money are also given the money's name as an
// argument.
constexpr std::string_view startBetting = "xocdia/start_betting";
constexpr std::string_view notEnough = "xocdia/not_enough";
constexpr std::string_view noLastMatch = "xocdia/no_last_match";
constexpr std::string_view notEnoughRebet = "xocdia/not_enough_rebet";
constexpr std::string_view notEnoughDouble = "xocdia/not_enough_double";
constexpr std::string_view dragBowlText = "xocdia/drag_bowl";

/// The most strip dots the table makes, whatever length of list the server sends.
constexpr std::size_t stripLimit = 20;
// Checks the range before the cast, so a number outside BETTING to IDLE never becomes a state.
// onJoin falls back to IDLE on an empty answer, while onChangeState drops the whole notice.
std::optional<STATE_FANTAN> stateOf(const KxValue& value) {
    const std::int64_t raw = cells::number(value);
    if (raw < BETTING || raw > IDLE)
        return std::nullopt;
    return static_cast<STATE_FANTAN>(raw);
}

/// Entry `gate` of a vector of six, 0 when the vector is shorter.
std::int64_t entryOf(const std::vector<std::int64_t>& values, std::size_t gate) {
    return gate < values.size() ? values[gate] : 0;
}

} // namespace

void XocDiaGameManager::describe(Type<XocDiaGameManager>& type) {
    // The bowl, the strip's parent and the dot template are marked required because the code uses
    // them without a null test. onResultState has two overloads, so its registration needs the
    // cast to pick the one taking a bool.
    type.field("timeOpenSlow", &XocDiaGameManager::timeOpenSlow)
        .field("levelSubmit", &XocDiaGameManager::levelSubmit)
        .field("lstBtnBet", &XocDiaGameManager::lstBtnBet)
        .field("_lstBtnChooseBet", &XocDiaGameManager::_lstBtnChooseBet)
        .field("_dices", &XocDiaGameManager::_dices)
        .field("_bowl", &XocDiaGameManager::_bowl)
        .required()
        .field("dragBowl", &XocDiaGameManager::dragBowl)
        .field("_itemDisk", &XocDiaGameManager::_itemDisk)
        .field("boxTime", &XocDiaGameManager::boxTime)
        .field("boxTimeResult", &XocDiaGameManager::boxTimeResult)
        .field("_timerLabel", &XocDiaGameManager::_timerLabel)
        .field("_timerLabelResult", &XocDiaGameManager::_timerLabelResult)
        .field("ring", &XocDiaGameManager::ring)
        .field("textResultWin", &XocDiaGameManager::textResultWin)
        .field("textResultLose", &XocDiaGameManager::textResultLose)
        .field("soundWin", &XocDiaGameManager::soundWin)
        .field("soundLose", &XocDiaGameManager::soundLose)
        .field("sourceShake", &XocDiaGameManager::sourceShake)
        .field("btnRebet", &XocDiaGameManager::btnRebet)
        .field("btnRebetX2", &XocDiaGameManager::btnRebetX2)
        .field("openSlowMark", &XocDiaGameManager::openSlowMark)
        .field("matchIDLabel", &XocDiaGameManager::matchIDLabel)
        .field("LbUserMoney", &XocDiaGameManager::LbUserMoney)
        .field("attachmentResult", &XocDiaGameManager::attachmentResult)
        .required()
        .field("templateNodeResult", &XocDiaGameManager::templateNodeResult)
        .required()
        .field("boxToast", &XocDiaGameManager::boxToast)
        .field("toastLabel", &XocDiaGameManager::toastLabel)
        .field("trendBox", &XocDiaGameManager::trendBox)
        .action("OnChangeBet", &XocDiaGameManager::OnChangeBet)
        .action("onBet", &XocDiaGameManager::onBet)
        .action("onRebetAction", &XocDiaGameManager::onRebetAction)
        .action("onRebetX2Action", &XocDiaGameManager::onRebetX2Action)
        .action("TurnOpenSlow", &XocDiaGameManager::TurnOpenSlow)
        .action("onResultState", static_cast<void (XocDiaGameManager::*)(bool)>(&XocDiaGameManager::onResultState))
        .action("openTrends", &XocDiaGameManager::openTrends)
        .action("closeGame", &XocDiaGameManager::closeGame);
}
ORVEX_TYPE(XocDiaGameManager, Component);

// --- The table ---

void XocDiaGameManager::awake() {
    Singleton::awake();
    // Read before any reveal has moved the bowl; setState puts the bowl back here on every change
    // of state.
    bowlHome = _bowl->node().localPosition();
    if (boxToast && !toastLabel)
        toastLabel = boxToast->getInChildren<Label>(true);
}

void XocDiaGameManager::onEnable() {
    const auto& amounts = xocdia::chipAmounts();
    bets.clear();
    // Each chip is kept as (index, amount), and OnChangeBet later reads the amount back from y.
    for (std::size_t i = 0; i < amounts.size(); ++i)
        bets.push_back(Pos(std::int32_t(i), std::int32_t(amounts[i])));
    for (std::size_t i = 0; i < _lstBtnChooseBet.size() && i < bets.size(); ++i)
        if (_lstBtnChooseBet[i])
            _lstBtnChooseBet[i]->setInfo(bets[i]);
    isBetted = false;
    isFirst = true;
    holds.clear();
    setTextOf(LbUserMoney, StringUtils::addDotMoney(UserInfo::Instance().Money()));
    // Listening starts before the join request goes out, so the reply finds its handler in place.
    messages = ConnectManager::onServerMessage(*this, &XocDiaGameManager::onMessage);
    ConnectManager::Instance().sendMess(request(MSG_JOIN_REQ));
    NmEventManager::AddListener<UserInfoEvent>(*this);
    currentUpdateInfoTime = 0;
}

void XocDiaGameManager::onDisable() {
    if (const Ref<TopLayer> top = TopLayer::InstanceRaw())
        top->removeLisnterSubmit(*this);
    if (sourceShake && sourceShake->node().activeInScene())
        sourceShake->stop();
    // Ends a running reveal as well as the toast timer, so neither acts on the table while it is
    // inactive.
    stopAllRoutines();
    setShown(boxToast, false); // its timer has just stopped
    // The holds this table took are given back, so that the shown balance catches up.
    holds.clear();
    messages = {};
    // Removed after the holds are given back, so a balance event raised by that can still reach
    // the label.
    NmEventManager::RemoveListener<UserInfoEvent>(*this);
}

std::int64_t XocDiaGameManager::CurrentGameID() const {
    std::int64_t value = 0;
    // On an empty id, or one that does not start with a number or does not fit, from_chars leaves
    // value alone and the answer is 0.
    std::from_chars(currentGameID.data(), currentGameID.data() + currentGameID.size(), value);
    return value;
}

void XocDiaGameManager::setCurrentGameID(std::int64_t id) {
    // Kept as text because the strip's records carry the match id in that form.
    currentGameID = fmt::format("{}", id);
    setTextOf(matchIDLabel, "#" + currentGameID);
}

void XocDiaGameManager::OnNmEvent(const UserInfoEvent& event) {
    if (event.propertyChanged != UserProperties::Money)
        return;
    if (const auto* money = std::get_if<std::int64_t>(&event.value))
        setTextOf(LbUserMoney, StringUtils::addDotMoney(*money));
}

// --- Controls ---

void XocDiaGameManager::OnChangeBet(std::int32_t index) {
    // The negative test comes first, since a negative index cast to size_t would turn into a huge
    // one.
    if (index < 0 || std::size_t(index) >= bets.size())
        return;
    nMoneyNow = bets[std::size_t(index)].y;
    for (std::size_t i = 0; i < _lstBtnChooseBet.size(); ++i)
        if (_lstBtnChooseBet[i])
            _lstBtnChooseBet[i]->setEnable(i == std::size_t(index));
}

void XocDiaGameManager::onBet(std::int32_t gateId) {
    if (gateId < 0 || gateId >= gateCount)
        return;
    // nMoneyNow is 0 until a chip has been chosen. An empty answer sends nothing and only tells
    // the player.
    const std::optional<std::int64_t> amount = xocdia::betAmount(nMoneyNow, UserInfo::Instance().Money());
    if (!amount) {
        toast(uiText(notEnough, {SupportScripts::MoneyName}), 3);
        return;
    }
    // onBetReply reads no gate from the reply, so the tapped gate is remembered here for its chip
    // effect.
    _gateChoose = gateId;
    sendBet(gateId, *amount);
}

void XocDiaGameManager::sendBet(std::int32_t gate, std::int64_t amount) {
    ConnectManager::Instance().sendMess(
        request(MSG_BET_REQ, {{mBetREQ::TAG_GATE, gate}, {mBetREQ::TAG_MONEY_BET, amount}}));
    // Any bet sent, by a tap or by a rebet, closes both rebet buttons until setState opens them
    // for the next betting state.
    setRebetOpen(false);
}

void XocDiaGameManager::onRebet(std::int32_t type) {
    // The type is 1 to repeat the stakes and 2 to double them. A refusal sends nothing and leaves
    // the stored stakes alone, so the player can try again.
    const auto [plan, refusal] = xocdia::rebetPlan(_lstBetIngate, type, UserInfo::Instance().Money());
    if (refusal == xocdia::RebetRefusal::NoLastMatch) {
        toast(uiText(noLastMatch), 3);
        return;
    }
    if (refusal == xocdia::RebetRefusal::NotEnoughMoney) {
        toast(uiText(type == 1 ? notEnoughRebet : notEnoughDouble, {SupportScripts::MoneyName}), 3);
        return;
    }
    // Each planned stake goes out as its own bet request, the same kind a tap on a gate sends.
    for (const auto& [gate, amount] : plan)
        sendBet(gate, amount);
    // Once repeated, the match's stakes are spent: a second rebet in the same match sends nothing.
    _lstBetIngate = xocdia::Gates{};
}

void XocDiaGameManager::setRebetOpen(bool open) {
    for (const Ref<Node>& control : {btnRebet, btnRebetX2})
        if (control)
            if (Button* button = control->get<Button>())
                button->setIsEnabled(open);
}

void XocDiaGameManager::TurnOpenSlow() {
    // The switch is locked outside betting, so the two places in reveal that read it, for the hint
    // and for the wait, see the same value.
    if (state != BETTING)
        return;
    isOpenSlow = !isOpenSlow;
    setShown(openSlowMark, isOpenSlow);
}

void XocDiaGameManager::openTrends() {
    if (!trendBox)
        return;
    Node& box = trendBox->node();
    if (UIElement* element = box.get<UIElement>())
        element->show();
    else
        box.setActive(true);
    trendBox->progressLoadInfo();
}

void XocDiaGameManager::closeGame() {
    SceneManageState::Instance().loadScene("main");
}

void XocDiaGameManager::toast(std::string text, float seconds) {
    if (!boxToast)
        return;
    if (toastLabel)
        toastLabel->setText(std::move(text));
    boxToast->setActive(true);
    // Without this the older timer would cut the new text short: a 3 s toast shown 2 s after
    // another would vanish after 1 s.
    stopRoutine(toastTimer);
    toastTimer = startRoutine(hideToast(seconds));
}

Routine XocDiaGameManager::hideToast(float seconds) {
    // The namespace is needed because the parameter hides the function of the same name.
    co_await orvex::seconds(seconds);
    setShown(boxToast, false);
}

// --- Messages ---

void XocDiaGameManager::onMessage(const KxMessagePtr& message) {
    switch (message->msgType()) {
    case MSG_JOIN_ACK: onJoin(*message); break;
    case MSG_BET_ACK: onBetReply(*message); break;
    case FantanDefine::MSG_GET_INFO_ACK: onInfo(*message); break;
    case MSG_CHANGE_STATE_NTF: onChangeState(*message); break;
    default: break;
    }
}

void XocDiaGameManager::onJoin(const KxMessage& msg) {
    using T = mJoinACK;
    // A strip that is no table leaves the one on show.
    const auto rows = cells::table(msg.getAt(T::TAG_LIST_HISTORY_RESULT));
    std::vector<ShortResultFantan> list;
    if (rows)
        for (const auto& [row, cellsOfRow] : rows->table()) {
            // Rows past the limit are dropped from the end of the server's list, so the strip
            // keeps the first 20.
            if (list.size() >= stripLimit)
                break;
            // Cell 0 of a row is the match id and cell 1 its result; a result other than 1 is
            // stored as 0.
            list.push_back(
                {.result = cells::number(*rows, row, 1) == 1 ? 1 : 0, .point = -1, .id = cells::text(*rows, row, 0)});
        }
    _timerCounter = cells::seconds(msg.getAt(T::TAG_TIME_STATE));
    _timeCheck = xocdia::ringSeconds(cells::text(msg.getAt(T::TAG_TIME_CHECK)));
    // A missing or unknown state joins as idle, which opens no gates and starts no reveal.
    const STATE_FANTAN next = stateOf(msg.getAt(T::TAG_STATE)).value_or(IDLE);
    if (const std::int64_t id = cells::number(msg.getAt(T::TAG_GAME_ID)); id != 0)
        setCurrentGameID(id);
    // Coins are read only when joining during a result. In other states they are emptied, so
    // showCoins has nothing to place.
    coins = next == RESULT ? xocdia::coinsOf(cells::numbers(msg.getAt(T::TAG_LIST_RESULT))) : std::nullopt;
    // The bets and the strip are in place before the state: joined during a result, the reveal that the state
    // starts settles on them (the stakes a rebet repeats, the strip it refreshes).
    applyBets(msg.getAt(T::TAG_TOTAL_BETS), msg.getAt(T::TAG_PERSONAL_BETS), msg.getAt(T::TAG_USER_COUNT), true);
    for (const Ref<ButtonBetFantan>& gate : lstBtnBet)
        if (gate && gate->GetInfo().nPlayerMoney != 0)
            isBetted = true;
    if (rows)
        loadResults(std::move(list));
    setState(next);
}

void XocDiaGameManager::onBetReply(const KxMessage& msg) {
    // A refused bet shows the server's own text and leaves the balance, the gates and isBetted as
    // they were.
    if (const std::int64_t code = cells::number(msg.getAt(mACKBaseParam::ERRCODE)); code != 0) {
        toast(cells::text(msg.getAt(mACKBaseParam::ERRDES)), 3);
        return;
    }
    UserInfo& user = UserInfo::Instance();
    const std::int64_t balance = cells::number(msg.getAt(mBetACK::TAG_CURRENT_MONEY));
    user.setMoney(balance);
    user.setMoneyQueue(balance);
    isBetted = true;
    // Passing false keeps the grown totals from starting their own chip effect; the tapped gate
    // gets a different one just below.
    applyBets(msg.getAt(mBetACK::TAG_TOTAL_BETS), msg.getAt(mBetACK::TAG_PERSONAL_BETS),
              msg.getAt(mBetACK::TAG_USER_COUNT), false);
    if (std::size_t(_gateChoose) < lstBtnBet.size() && lstBtnBet[std::size_t(_gateChoose)])
        lstBtnBet[std::size_t(_gateChoose)]->OnBetMoneyEff(2);
}

void XocDiaGameManager::onInfo(const KxMessage& msg) {
    using T = FantanDefine::mGetInfoACK;
    // Every poll reply sets the countdown again, which corrects what update has subtracted frame
    // by frame since the last one.
    _timerCounter = cells::seconds(msg.getAt(T::TAG_TIME_STATE));
    applyBets(msg.getAt(T::TAG_TOTAL_BETS), msg.getAt(T::TAG_PERSONAL_BETS), msg.getAt(T::TAG_USER_COUNT), true);
}

void XocDiaGameManager::applyBets(const KxValue& totals, const KxValue& own, const KxValue& counts, bool fly) {
    if (!cells::vector(own))
        return;
    const std::vector<std::int64_t> total = cells::numbers(totals), mine = cells::numbers(own),
                                    bettors = cells::numbers(counts);
    for (std::size_t gate = 0; gate < lstBtnBet.size() && gate < std::size_t(gateCount); ++gate) {
        ButtonBetFantan* button = lstBtnBet[gate].get();
        if (!button)
            continue;
        // Compared before SetInfo replaces the old total: a gate going from 500 to 700 gets a
        // chip, one staying at 500 does not.
        if (fly && entryOf(total, gate) > button->GetInfo().nTotalMoney)
            button->OnBetMoneyEff(1);
        // A vector shorter than the gate list reads as 0 for the rest. The bettor count is clamped
        // to 0 to INT32_MAX first, so the narrowing cast keeps its value.
        button->SetInfo(entryOf(total, gate), entryOf(mine, gate),
                        std::int32_t(std::clamp<std::int64_t>(entryOf(bettors, gate), 0, INT32_MAX)));
    }
}

void XocDiaGameManager::onChangeState(const KxMessage& msg) {
    using T = mChangeStateNTF;
    const std::optional<STATE_FANTAN> next = stateOf(msg.getAt(T::TAG_STATE));
    if (!next)
        return;
    if (*next == RESULT) {
        // A result that comes before the last one was shown settles the last one first.
        settleHold();
        // Both start equal but end apart: settleHold uses up the change to the balance, while the
        // win amount lasts until the sounds and the text have read it.
        cacheWinMoney = cacheChangeMoney = cells::number(msg.getAt(T::TAG_CHANGE_MONEY));
        UserInfo& user = UserInfo::Instance();
        // The hold is taken before the new balance is queued, so the shown balance does not give
        // the result away ahead of the coins.
        holds.push_back(user.holdShownMoney());
        user.setMoneyQueue(cells::number(msg.getAt(T::TAG_CURRENT_MONEY)));
        coins = xocdia::coinsOf(cells::numbers(msg.getAt(T::TAG_LIST_RESULT)));
        if (coins && !cacheResults.empty()) {
            // The newest match goes to the front and the oldest drops off the end, so a strip of
            // 20 stays at 20. Only the cached list changes here; onResultState draws it once the
            // coins are seen. An empty list stays empty.
            cacheResults.insert(
                cacheResults.begin(),
                {.result = xocdia::resultOf(xocdia::countOf(*coins)), .point = -1, .id = currentGameID});
            cacheResults.pop_back();
        }
    } else {
        if (*next == BETTING) {
            settleHold(); // a new match ends whatever reveal was still under way
            // and starts with no stakes: the last match's totals do not wait for the next poll to go.
            for (const Ref<ButtonBetFantan>& gate : lstBtnBet)
                if (gate)
                    gate->SetInfo(0, 0, 0);
        }
        // A notice without the match's id keeps the one on show.
        if (const std::int64_t id = cells::number(msg.getAt(T::TAG_GAME_ID)); id != 0)
            setCurrentGameID(id);
    }
    // Set before setState, because a result goes on to onResultState, which chooses between the
    // full reveal and the immediate one by the seconds left.
    _timerCounter = cells::seconds(msg.getAt(T::TAG_TIME_STATE));
    _timeCheck = 60;
    setState(*next);
}

// --- States ---

void XocDiaGameManager::setState(STATE_FANTAN next) {
    if (next == BALANCE)
        cacheWinMoney = 0;
    // Assigned before the switch below, since onResultState(bool) does nothing unless the state is
    // already RESULT.
    state = next;
    setShown(soundWin, false);
    setShown(soundLose, false);
    // The routine is stopped before the tweens are killed and the bowl is put back; left running,
    // it could start a new tween and move the bowl again.
    stopRoutine(revealing);
    Node& bowl = _bowl->node();
    tweens().kill(bowl);
    bowl.setLocalPosition(bowlHome);
    bowl.setActive(true);
    // The reveal fades the bowl to 0, so it has to be made opaque again for the next match.
    if (Widget* look = bowl.get<Widget>())
        look->setAlpha(1);
    _bowl->mPressed = false;
    _bowl->setEnabled(false);
    if (dragBowl)
        dragBowl->setEnabled(false);
    stopShake();
    for (const Ref<Label>& text : {textResultWin, textResultLose})
        if (text)
            text->node().setActive(false);
    for (const Ref<ButtonBetFantan>& gate : lstBtnBet)
        if (gate) {
            gate->setOpen(false);
            gate->ShowEffectWin(false);
        }
    for (const Ref<DiceFantan>& coin : _dices)
        if (coin)
            coin->node().setActive(false);

    switch (next) {
    case RESULT: {
        // The gates still hold this match's own stakes at this point; the next betting notice sets
        // them to zero. A stake of 100 on gate 2 gives {0, 0, 100, 0, 0, 0}. A match without bets
        // stores six zeros over the earlier stakes.
        xocdia::Gates stakes{};
        for (std::size_t gate = 0; gate < lstBtnBet.size() && gate < stakes.size(); ++gate)
            if (lstBtnBet[gate])
                stakes[gate] = lstBtnBet[gate]->GetInfo().nPlayerMoney;
        _lstBetIngate = stakes;
        // The coins are laid out while the bowl, already back at its home, still covers them.
        showCoins();
        _bowl->setEnabled(true);
        if (dragBowl)
            dragBowl->setEnabled(true);
        onResultState();
        break;
    }
    case BETTING:
        // The last match's stake is settled: only a bet of this match makes its result a loss to sound.
        isBetted = false;
        toast(uiText(startBetting), 3);
        setRebetOpen(true);
        cacheWinMoney = 0;
        for (const Ref<ButtonBetFantan>& gate : lstBtnBet)
            if (gate) {
                gate->ResetBet();
                gate->setOpen(true);
            }
        break;
    case BALANCE:
    case IDLE: break;
    }
}

void XocDiaGameManager::showCoins() {
    // Without coins none are shown, as setState has already hidden them all.
    if (!coins)
        return;
    for (std::size_t i = 0; i < _dices.size() && i < coins->size(); ++i)
        if (_dices[i]) {
            _dices[i]->node().setActive(true);
            _dices[i]->Setinfo((*coins)[i]);
        }
}

void XocDiaGameManager::stopShake() {
    if (sourceShake)
        sourceShake->stop();
    if (_itemDisk)
        _itemDisk->StopShake();
}

void XocDiaGameManager::onResultState() {
    // Too little time is left for the shaking and lifting, so the result is shown at once.
    if (_timerCounter < 8) {
        onResultState(true);
        return;
    }
    if (_itemDisk)
        _itemDisk->Shake();
    if (sourceShake) {
        sourceShake->setLoop(true);
        sourceShake->play();
    }
    _bowl->mPressed = false;
    // Ends an earlier reveal, so that only one routine moves the bowl.
    stopRoutine(revealing);
    revealing = startRoutine(reveal());
}

Routine XocDiaGameManager::reveal() {
    // By itself the sequence lasts 3 + 0.1 + 0.3 + 0.25 = 3.65 s. With open-slowly on, the second
    // wait is 5 s and the whole takes 8.55 s, unless onResultState(bool) or a change of state
    // stops it sooner.
    co_await seconds(3);
    stopShake();
    if (isOpenSlow)
        toast(uiText(dragBowlText), 3);
    co_await seconds(isOpenSlow ? 5 : 0.1f);
    Node& bowl = _bowl->node();
    // The move is relative, 300 units along x from wherever the bowl stands, even if it was partly
    // dragged. Naming the bowl as target lets tweens().kill(bowl) end the move.
    tweenTo([&bowl] { return bowl.localPosition(); }, [&bowl](Vec3 at) { bowl.setLocalPosition(at); }, Vec3(300, 0, 0),
            0.3f)
        ->setRelative()
        .setTarget(bowl);
    // The waits match the tween lengths, so the fade starts after the slide and the result step
    // comes after the fade.
    co_await seconds(0.3f);
    if (Widget* look = bowl.get<Widget>())
        tweenTo([look] { return look->alpha(); }, [look](float a) { look->setAlpha(a); }, 0.0f, 0.25f)
            ->from(1)
            .setTarget(bowl);
    co_await seconds(0.25f);
    // Kept as the last statement, since the call stops this very routine.
    onResultState(false);
}

void XocDiaGameManager::onResultState(bool immediately) {
    (void)immediately;
    // A call that comes after the state has moved on, or before a result, changes nothing.
    if (state != RESULT)
        return;
    stopRoutine(revealing);
    Node& bowl = _bowl->node();
    // The slide or fade may still be running when the bowl is dragged off, so it is ended before
    // the bowl is hidden.
    tweens().kill(bowl);
    _bowl->mPressed = false;
    stopShake();
    // The coins are seen: the bowl is off the plate, whichever way it went, and its hint has done its work.
    bowl.setActive(false);
    setShown(boxToast, false);
    if (coins) {
        const std::array<bool, gateCount> lit = xocdia::winningGates(xocdia::countOf(*coins));
        for (std::size_t gate = 0; gate < lstBtnBet.size() && gate < lit.size(); ++gate)
            if (lstBtnBet[gate])
                lstBtnBet[gate]->ShowEffectWin(lit[gate]);
    }
    // Settled only now that the coins are visible. The win amount is kept apart from the change
    // used up here, so the sounds and the text below can still read it.
    settleHold();
    loadResults(cacheResults);
    if (cacheWinMoney > 0)
        setShown(soundWin, true);
    else if (isBetted)
        setShown(soundLose, true);
    showWinText();
    cacheWinMoney = 0;
    cacheChangeMoney = 0;
}

void XocDiaGameManager::settleHold() {
    // The hold marks a change not yet added to the balance. Without this test a second call, say
    // from the next betting notice after a finished reveal, would go on to pop an empty list.
    if (holds.empty())
        return;
    UserInfo& user = UserInfo::Instance();
    // A balance of 1000 with a change of -200 becomes 800. The hold is dropped only afterwards, so
    // the shown balance resumes with the change already counted.
    user.setMoney(saturatingAdd(user.Money(), cacheChangeMoney));
    cacheChangeMoney = 0;
    holds.pop_back();
}

void XocDiaGameManager::showWinText() {
    // A change of 0 shows neither text, whether or not the player had bet.
    if (cacheWinMoney == 0)
        return;
    if (Label* label = (cacheWinMoney > 0 ? textResultWin : textResultLose).get())
        riseText(*label, (cacheWinMoney > 0 ? "+" : "") + StringUtils::addDotMoney(cacheWinMoney), Vec3(0, -125, 0),
                 Vec3(0, 50, 0), timeOpenSlow);
}

void XocDiaGameManager::loadResults(std::vector<ShortResultFantan> list) {
    // The list comes by value, so onResultState can pass cacheResults itself without moving it
    // onto itself.
    cacheResults = std::move(list);
    // Counts the visible dots before any of them changes, to tell below whether the row needs
    // laying out again.
    const std::size_t before = std::count_if(results_.begin(), results_.end(), [](const Ref<ResultFantanItem>& dot) {
        return dot && dot->node().activeSelf();
    });
    for (std::size_t i = 0; i < cacheResults.size(); ++i) {
        // Existing dots are reused and a clone is made only for a missing place, so the strip's
        // later refreshes mostly just change what the dots show.
        if (i >= results_.size() || !results_[i]) {
            Node& made = templateNodeResult->node().cloneUnder(attachmentResult.get());
            made.setName(fmt::format("r{}", i));
            if (i >= results_.size())
                results_.emplace_back();
            results_[i] = made.get<ResultFantanItem>();
        }
        ResultFantanItem& dot = *results_[i];
        dot.node().setActive(true);
        dot.setInfo(cacheResults[i]);
        dot._onData.clear();
    }
    // Spare dots are hidden and kept, ready for a longer list.
    for (std::size_t i = cacheResults.size(); i < results_.size(); ++i)
        if (results_[i])
            results_[i]->node().setActive(false);
    // Going from 20 dots to 20 keeps the layout; a different count, or the first list after
    // activation, lays the row out again.
    if (isFirst || before != cacheResults.size())
        attachmentResult->sendMessage("Reposition");
    if (isFirst) {
        // The mark is set only with the first list after activation. Later results move through
        // the dots while the newest stays at index 0, so the mark need not move.
        for (std::size_t i = 0; i < cacheResults.size(); ++i)
            results_[i]->ShowNew(i == 0);
        isFirst = false;
    }
}

// --- Every frame ---

void XocDiaGameManager::update() {
    const float dt = frameClock().deltaTime;
    if (_timerCounter > 0)
        _timerCounter = std::max(0.0f, _timerCounter - dt);
    // Fractions are cut off, so 7.9 s left shows as 7. The result label also stops at 99 to keep
    // its two digits.
    const int whole = int(_timerCounter);
    const bool result = state == RESULT;
    setShown(boxTimeResult, result);
    setShown(boxTime, !result);
    if (result)
        setTextOf(_timerLabelResult, fmt::format("00 : {:02}", std::min(whole, 99)));
    else
        setTextOf(_timerLabel, fmt::format("{}", whole));
    // With 15 s left of 60 the ring is a quarter full. A length of 0 or less gives a full ring and
    // avoids the division.
    if (!result && ring)
        ring->setFillAmount(_timeCheck > 0 ? std::clamp(_timerCounter / _timeCheck, 0.0f, 1.0f) : 1.0f);
    currentUpdateInfoTime += dt;
    if (currentUpdateInfoTime >= 2) {
        // Reset to 0 and not lowered by 2, so one long frame leads to a single poll and not to a
        // burst of them.
        currentUpdateInfoTime = 0;
        ConnectManager::Instance().sendMess(request(FantanDefine::MSG_GET_INFO_REQ));
        ConnectManager::Instance().sendMess(request(MSG_GET_PLAYER_BETTING_REQ));
    }
}

} // namespace orvex
