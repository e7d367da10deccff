/*
 * Turns taps and typed amounts into bet requests, and the server's replies into the stakes and
 * totals shown on two gates. Choosing a gate opens the box; chips, all-in and typing then write
 * into that gate's input, and `betYes` reads the amount back from it, so the input itself stores
 * the bet being composed. `chosenGate` ties these steps together and falls back to -1 whenever the
 * gates reset. Sending a bet changes no stake: `executeBet` does that from the reply, counting up
 * from the values kept in `ownStakes`.
 */
#include "games/mini/sicbo/SicboBetPanel.h"

#include "engine/core/Node.h"
#include "engine/types/Type.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/Input.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/Widget.h"
#include "framework/util/StringUtils.h"
#include "framework/util/Texts.h"
#include "games/mini/sicbo/SicboManager.h"
#include "games/mini/sicbo/SicboRules.h"
#include "lists/money/SicboBtnNumber.h"
#include "net/connection/ConnectManager.h"
#include "net/message/Cells.h"
#include "net/message/Request.h"
#include "net/session/SupportScripts.h"
#include "net/session/UserInfo.h"
#include "shell/overlay/BoxDialogScripts.h"
#include "shell/overlay/TopLayer.h"
#include "shell/widgets/CountLabel.h"
#include "ui/money/AmountInput.h"

#include <fmt/core.h>

namespace orvex {
namespace {

constexpr std::string_view notEnough = "sicbo/not_enough";
constexpr std::string_view belowMinimum = "sicbo/below_minimum";
constexpr std::string_view typeHint = "sicbo/type_hint";
constexpr std::string_view betClosed = "sicbo/bet_closed";

} // namespace

// Only `boxBetting` is required, and `activeBoxBetting` uses it without a test; the other views
// may be absent, so the code checks them before use.
void SicboBetPanel::describe(Type<SicboBetPanel>& type) {
    type.field("betButtons", &SicboBetPanel::betButtons)
        .field("inputTai", &SicboBetPanel::inputTai)
        .field("inputXiu", &SicboBetPanel::inputXiu)
        .field("buttonTai", &SicboBetPanel::buttonTai)
        .field("buttonXiu", &SicboBetPanel::buttonXiu)
        .field("boxBetting", &SicboBetPanel::boxBetting)
        .required()
        .field("btnYes", &SicboBetPanel::btnYes)
        .field("btnCancel", &SicboBetPanel::btnCancel)
        .field("btnOther", &SicboBetPanel::btnOther)
        .field("selfTai", &SicboBetPanel::selfTai)
        .field("selfXiu", &SicboBetPanel::selfXiu)
        .field("worldTai", &SicboBetPanel::worldTai)
        .field("worldXiu", &SicboBetPanel::worldXiu)
        .field("joinTai", &SicboBetPanel::joinTai)
        .field("joinXiu", &SicboBetPanel::joinXiu)
        .field("betHint", &SicboBetPanel::betHint)
        .action("inputBet", &SicboBetPanel::inputBet)
        .action("AllIn", &SicboBetPanel::AllIn)
        .action("OnClickBtnOther", &SicboBetPanel::OnClickBtnOther)
        .action("setBetInput", &SicboBetPanel::setBetInput)
        .action("onValidateInput", &SicboBetPanel::onValidateInput)
        .action("betYes", &SicboBetPanel::betYes)
        .action("betCancel", &SicboBetPanel::betCancel)
        .action("unActive", &SicboBetPanel::unActive)
        .action("resetBegin", &SicboBetPanel::resetBegin);
}
ORVEX_TYPE(SicboBetPanel, Component);

void SicboBetPanel::awake() {
    for (const Ref<SicboBtnNumber>& chip : betButtons)
        if (chip)
            chipTaps.push_back(chip->chosen.connect([this](Pos record) { betIndex(record); }));
}

SicboManager* SicboBetPanel::table() const {
    return node().get<SicboManager>();
}

void SicboBetPanel::toast(std::string_view text) const {
    if (SicboManager* owner = table())
        owner->toast(text);
}

AmountInput* SicboBetPanel::chosenInput() const {
    // The -1 has to be caught before the cast, which would turn it into a huge index.
    return chosenGate < 0 ? nullptr : inputBets()[std::size_t(chosenGate)];
}

// --- What the table tells the panel ---

void SicboBetPanel::executeLoadBets(std::vector<Pos> chips) {
    betCaches = std::move(chips);
    // The server's list may be longer than the row of chips: the last chip stays the all-in one.
    const std::size_t shown = std::min(betButtons.size(), betCaches.size());
    // With 5 buttons and 7 amounts, buttons 0 to 3 get their amounts and button 4 becomes all-in.
    // With 3 amounts, button 2 becomes all-in in place of the third amount, and buttons 3 and 4
    // are hidden.
    for (std::size_t i = 0; i < betButtons.size(); ++i) {
        if (!betButtons[i])
            continue;
        const bool used = i < shown;
        betButtons[i]->node().setActive(used);
        if (!used)
            continue;
        const bool last = i + 1 == shown;
        // `y` carries a chip's amount; the all-in chip carries the `ALL_IN` marker there, which
        // `betIndex` looks for when the chip is tapped.
        betButtons[i]->setInfo(last ? Pos(std::int32_t(i), SicboBtnNumber::ALL_IN) : betCaches[i]);
    }
}

void SicboBetPanel::activeBoxBetting(bool open) {
    // `submit` reads this alpha to tell whether the box is open, so it has to change together with
    // the active flag.
    boxBetting->setAlpha(open ? 1.0f : 0.0f);
    boxBetting->node().setActive(open);
    setShown(betHint, !open);
    for (const Ref<SicboBtnNumber>& chip : betButtons)
        if (chip)
            chip->setEnable(open);
    for (const Ref<Button>& button : {btnCancel, btnYes, btnOther})
        if (button)
            button->setIsEnabled(open);
}

void SicboBetPanel::closeGates() {
    resetGates();
    // With the gate buttons disabled no tap can choose a gate until `openGates`; `inputBet` also
    // checks the table's state for itself.
    for (Button* gate : buttonBetTXs())
        if (gate)
            gate->setIsEnabled(false);
    activeBoxBetting(false);
}

void SicboBetPanel::openGates() {
    for (std::size_t gate = 0; gate < 2; ++gate) {
        if (buttonBetTXs()[gate])
            buttonBetTXs()[gate]->setIsEnabled(true);
        // Undoes the dimming to 0.6 that `resetGates` leaves on both inputs.
        if (inputBets()[gate])
            if (Widget* look = inputBets()[gate]->node().get<Widget>())
                look->setAlpha(1);
    }
    resetBegin();
}

bool SicboBetPanel::showJoined(const std::array<std::int64_t, 2>& world, const std::array<std::int64_t, 2>& own,
                               const std::array<std::int64_t, 2>& players) {
    bool staked = false;
    for (std::size_t gate = 0; gate < 2; ++gate) {
        setTextOf(_betWorlds()[gate], StringUtils::addDotMoney(world[gate]));
        // Remembered here so that the next bet reply counts from the joined stake and not from
        // zero. The label gets the same start and end value with no duration, so it doesn't count
        // now.
        ownStakes[gate] = own[gate];
        if (_betSelf()[gate])
            _betSelf()[gate]->count(own[gate], own[gate], 0);
        staked = staked || own[gate] != 0;
        setTextOf(_quantityJoin()[gate], fmt::format("{}", players[gate]));
    }
    return staked;
}

// Leaves the own stakes alone, since this reply brings only the totals and player counts of the
// whole table.
void SicboBetPanel::showTotals(const std::array<std::int64_t, 2>& world, const std::array<std::int64_t, 2>& players) {
    for (std::size_t gate = 0; gate < 2; ++gate) {
        setTextOf(_betWorlds()[gate], StringUtils::addDotMoney(world[gate]));
        setTextOf(_quantityJoin()[gate], fmt::format("{}", players[gate]));
    }
}

bool SicboBetPanel::executeBet(const KxMessage& msg) {
    using T = SicboDefine::mBetACK;
    // Checked before anything is written, so a refused bet leaves balance and stakes as they were.
    // A refusal without a description falls back to a text that includes the code.
    if (const std::int64_t code = cells::number(msg.getAt(mACKBaseParam::ERRCODE)); code != 0) {
        std::string text = cells::text(msg.getAt(mACKBaseParam::ERRDES));
        TopLayer::Instance().showToast(text.empty() ? uiText("error/unknown", {std::to_string(code)}) : text, 3);
        return false;
    }
    UserInfo& user = UserInfo::Instance();
    const std::int64_t balance = cells::number(msg.getAt(T::CURRENT_MONEY));
    // Both balances are set because both are read here: `betYes` checks against `Money`, while the
    // chips and all-in work from `MoneyQueue`.
    user.setMoney(balance);
    user.setMoneyQueue(balance);
    const std::int64_t own[2] = {cells::number(msg.getAt(T::YOURSELF_BET_TAI)),
                                 cells::number(msg.getAt(T::YOURSELF_BET_XIU))};
    // A reply brings both gates, though often only one has changed. Going from 5,000 to 15,000 on
    // gate 0 counts between the two in half a second, and an equal gate 1 is skipped. The old
    // stake is the start of the count, so it is overwritten only afterwards.
    for (std::size_t gate = 0; gate < 2; ++gate) {
        if (ownStakes[gate] == own[gate])
            continue;
        if (_betSelf()[gate])
            _betSelf()[gate]->count(ownStakes[gate], own[gate], 0.5f);
        ownStakes[gate] = own[gate];
    }
    setTextOf(_betWorlds()[0], StringUtils::addDotMoney(cells::number(msg.getAt(T::TOTAL_BET_TAI))));
    setTextOf(_betWorlds()[1], StringUtils::addDotMoney(cells::number(msg.getAt(T::TOTAL_BET_XIU))));
    setTextOf(_quantityJoin()[0], StringUtils::addDotMoney(cells::number(msg.getAt(T::TOTAL_USER_BET_TAI))));
    setTextOf(_quantityJoin()[1], StringUtils::addDotMoney(cells::number(msg.getAt(T::TOTAL_USER_BET_XIU))));
    return true;
}

// True means the key was used, not that a bet went out: `betYes` may still refuse the amount or
// ask about it.
bool SicboBetPanel::submit() {
    if (!btnYes || !btnYes->isEnabled() || !boxBetting || boxBetting->alpha() < 0.5f)
        return false;
    betYes();
    return true;
}

// --- The gates ---

void SicboBetPanel::resetGates() {
    // Both inputs are cleared, not only the chosen one, so an amount typed under one gate never
    // stays behind when the other is chosen.
    for (AmountInput* gate : inputBets()) {
        if (!gate)
            continue;
        gate->clear();
        // The gate's button covers an input that is not chosen; its hint would show through.
        if (gate->input)
            gate->input->setHint({});
        if (gate->input && gate->input->hasFocus())
            gate->input->node().setActive(gate->input->node().activeSelf());
        if (Widget* look = gate->node().get<Widget>())
            look->setAlpha(0.6f);
        if (Node* mark = gate->node().childNamed("chosen"))
            mark->setActive(false);
        if (Node* hint = gate->node().childNamed("btn"))
            hint->setActive(true);
    }
    // From here the chips, all-in and `betYes` find no input and do nothing until a gate is chosen
    // again.
    chosenGate = -1;
}

std::int64_t SicboBetPanel::cacheBetting() const {
    const AmountInput* input = chosenInput();
    return input ? input->amount() : 0;
}

void SicboBetPanel::inputBet(std::int32_t gate) {
    // A tap that arrives outside the betting state, or with a gate other than 0 or 1, is ignored
    // without a message.
    const SicboManager* owner = table();
    if (!owner || owner->currentState() != BETTING || gate < 0 || gate > 1)
        return;
    // Must come before `chosenGate` is set, because it puts -1 there. It also means that tapping
    // the gate already chosen empties its amount.
    resetGates();
    // The reset has just dimmed both inputs; while a bet is composed both show in full, and the
    // hint and the mark set the chosen one apart.
    for (AmountInput* each : inputBets())
        if (each)
            if (Widget* look = each->node().get<Widget>())
                look->setAlpha(1);
    chosenGate = gate;
    if (AmountInput* chosen = inputBets()[std::size_t(gate)]) {
        if (chosen->input)
            chosen->input->setHint(uiText(typeHint));
        if (Node* mark = chosen->node().childNamed("chosen"))
            mark->setActive(true);
        if (Node* hint = chosen->node().childNamed("btn"))
            hint->setActive(false);
    }
    activeBoxBetting(true);
}

void SicboBetPanel::betIndex(Pos chip) {
    // Tested first because `y` is a marker on this chip and must not reach `addChip` as an amount.
    if (chip.y == SicboBtnNumber::ALL_IN) {
        AllIn();
        return;
    }
    AmountInput* input = chosenInput();
    if (!input)
        return;
    const std::int64_t latest = UserInfo::Instance().MoneyQueue();
    const auto next = sicbo::addChip(input->amount(), chip.y, latest);
    // A chip that can't be added leaves the composed amount as it was and only shows a message.
    if (!next) {
        toast(uiText(notEnough, {SupportScripts::MoneyName}));
        return;
    }
    input->setAmount(*next);
}

void SicboBetPanel::AllIn() {
    // Replaces whatever was composed instead of adding to it.
    if (AmountInput* input = chosenInput())
        input->setAmount(UserInfo::Instance().MoneyQueue());
}

void SicboBetPanel::setBetInput(std::int32_t gate) {
    if (gate == 0 || gate == 1)
        if (AmountInput* input = inputBets()[std::size_t(gate)])
            input->reread();
}

void SicboBetPanel::onValidateInput(std::int32_t gate) {
    // The amount stays the one typed: below the minimum it is `betYes` that refuses it, with a word.
    setBetInput(gate);
}

void SicboBetPanel::OnClickBtnOther() {
    AmountInput* input = chosenInput();
    if (!input)
        return;
    input->clear();
    if (input->input)
        input->input->focus();
}

void SicboBetPanel::betYes() {
    AmountInput* input = chosenInput();
    SicboManager* owner = table();
    if (!input || !owner)
        return;
    // What is sent is what the input shows, read at this moment; an amount under the minimum is refused below.
    const std::int64_t amount = input->amount();
    const std::int64_t balance = UserInfo::Instance().Money();
    // The first three refusals all end in `betCancel`, so the box closes and the amount is lost;
    // only the all-in case leaves the gate and its amount standing while the question is open.
    switch (sicbo::checkBet(amount, balance)) {
    case sicbo::BetCheck::Empty: betCancel(); return;
    case sicbo::BetCheck::NotEnough:
        toast(uiText(notEnough, {SupportScripts::MoneyName}));
        betCancel();
        return;
    case sicbo::BetCheck::BelowMinimum:
        toast(uiText(belowMinimum));
        betCancel();
        return;
    case sicbo::BetCheck::Send: sendBet(chosenGate, amount); return;
    case sicbo::BetCheck::AskAllIn: break;
    }
    // The question keeps the gate, the amount and the match it was asked for: a phase or a match that has moved on
    // by the time it is answered gets nothing sent.
    const std::int32_t gate = chosenGate;
    const std::string match = owner->gameIdText();
    Ref<SicboBetPanel> self = this;
    TopLayer& top = TopLayer::Instance();
    top.ShowDialogFromClient(
        ERR_LOCAL_SICBO_ALLIN, uiText("sicbo/all_in_question", {SupportScripts::MoneyName}),
        [self, gate, amount, match] {
            // The dialog is hidden before the checks, so it goes away whether or not the bet is
            // still possible.
            if (const Ref<TopLayer> overlay = TopLayer::InstanceRaw())
                overlay->BoxDialog().OnHideBoxDialog();
            // A missing panel gives a null `owner`, so the return below also covers every later
            // use of `self`.
            const SicboManager* owner = self ? self->table() : nullptr;
            if (!owner || !owner->activeAndEnabled())
                return;
            // The state alone isn't enough: if the question is answered during the next match's
            // betting, the state is `BETTING` again and only the match id differs.
            if (owner->currentState() != BETTING || owner->gameIdText() != match) {
                self->toast(uiText(betClosed));
                return;
            }
            // Uses the captured gate and amount, since the inputs may have been cleared or changed
            // while the question was open.
            self->sendBet(gate, amount);
        },
        [] {
            if (const Ref<TopLayer> overlay = TopLayer::InstanceRaw())
                overlay->BoxDialog().OnHideBoxDialog();
        });
}

// `betYes` passes `chosenGate` by value, so the request and the reset below don't disturb each
// other. The box closes without waiting for the reply.
void SicboBetPanel::sendBet(std::int32_t gate, std::int64_t amount) {
    if (const SicboManager* owner = table())
        ConnectManager::Instance().sendMess(
            request(owner->messageId(SicboDefine::MSG_BET_REQ),
                    {{SicboDefine::mBetREQ::GATE, gate}, {SicboDefine::mBetREQ::MONEY_BET, amount}}));
    activeBoxBetting(false);
    resetGates();
}

void SicboBetPanel::betCancel() {
    activeBoxBetting(false);
    resetGates();
}

void SicboBetPanel::unActive() {
    // Unlike `betCancel`, this keeps the chosen gate and its amount; only the box is closed.
    activeBoxBetting(false);
}

// Clearing `ownStakes` along with the labels makes the first bet of a match count from 0. The
// player counts are not touched here.
void SicboBetPanel::resetBegin() {
    for (std::size_t gate = 0; gate < 2; ++gate) {
        ownStakes[gate] = 0;
        if (_betSelf()[gate])
            _betSelf()[gate]->count(0, 0, 0);
        if (Label* world = _betWorlds()[gate])
            world->setText("0");
    }
}

} // namespace orvex
