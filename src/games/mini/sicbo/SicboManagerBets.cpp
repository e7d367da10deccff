// The overlay's bet panel: the chips, the gates' stakes, the amount typed in, the bet sent and its toast. Apart
// from the rest of the manager, so that each part compiles in a few seconds.
#include "games/mini/sicbo/SicboManager.h"

#include "engine/core/Node.h"
#include "engine/core/Time.h"
#include "engine/services/Services.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/Input.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/Sprite.h"
#include "engine/widgets/Widget.h"
#include "framework/util/StringUtils.h"
#include "lists/money/SicboBtnNumber.h"
#include "net/connection/ConnectManager.h"
#include "net/message/Request.h"
#include "net/session/SupportScripts.h"
#include "shell/overlay/BoxDialogScripts.h"
#include "shell/overlay/TopLayer.h"
#include "shell/widgets/CountLabel.h"
#include "ui/money/AmountInput.h"

#include <fmt/core.h>

namespace orvex {
namespace {

// Starts with a space because it is appended to `SupportScripts::MoneyName`, in both `betIndex`
// and `betYes`.
constexpr std::string_view notEnough = " của bạn không đủ để thực hiện giao dịch này";
constexpr std::string_view belowMinimum = "Bạn phải đặt cược ít nhất là 1.000";
constexpr std::string_view typeHint = "Nhập số tiền";
constexpr std::string_view betClosed = "Phiên đã chuyển giai đoạn, mời bạn đặt lại";

} // namespace

// --- The bet panel ---

void SicboManager::loadChips(std::vector<Pos> chips) {
    // The whole list is kept, even the entries that have no button to show them.
    betCaches = std::move(chips);
    // The server's list may be longer than the row of chips: the last chip stays the all-in one.
    const std::size_t shown = std::min(betButtons.size(), betCaches.size());
    // With 5 buttons and 8 chips, buttons 0 to 3 show entries 0 to 3 and button 4 becomes the
    // all-in chip, so entry 4 is not shown. With 3 chips, button 2 is the all-in one and buttons 3
    // and 4 are hidden. An empty list hides the whole row.
    for (std::size_t i = 0; i < betButtons.size(); ++i) {
        if (!betButtons[i])
            continue;
        const bool used = i < shown;
        betButtons[i]->node().setActive(used);
        if (!used)
            continue;
        const bool last = i + 1 == shown;
        betButtons[i]->setInfo(last ? Pos(std::int32_t(i), SicboBtnNumber::ALL_IN) : betCaches[i]);
    }
}

// Opens or closes the panel without touching the chosen gate or its amount; callers that want
// those dropped call `resetGates` as well. The hint is shown exactly when the panel is closed, and
// the chips and buttons are disabled along with it.
void SicboManager::activeBoxBetting(bool open) {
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

// Puts both gates back to the unchosen look: amount cleared, dimmed to 0.6, mark off, cover button
// on. Since this wipes the typed amount, `sendBet` must be given the amount by value before it
// calls here.
void SicboManager::resetGates() {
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
    // -1 stands for no gate; `cacheBetting`, `betIndex`, `OnClickBtnOther` and `betYes` return
    // early on it.
    chosenGate = -1;
}

std::int64_t SicboManager::cacheBetting() const {
    // The sign is tested first: -1 cast to `std::size_t` would index far past the two gates.
    if (chosenGate < 0 || !inputBets()[std::size_t(chosenGate)])
        return 0;
    return inputBets()[std::size_t(chosenGate)]->amount();
}

void SicboManager::inputBet(std::int32_t gate) {
    if (state != BETTING || gate < 0 || gate > 1)
        return;
    // Must come before `chosenGate` is set, because it puts -1 there. It also means that choosing
    // a gate, even the same one again, starts from an empty amount.
    resetGates();
    // Both gates return to full brightness once one is chosen; the mark and the hint tell which
    // one it is.
    for (AmountInput* each : inputBets())
        if (each)
            if (Widget* look = each->node().get<Widget>())
                look->setAlpha(1);
    chosenGate = gate;
    if (AmountInput* chosen = inputBets()[std::size_t(gate)]) {
        if (chosen->input)
            chosen->input->setHint(std::string(typeHint));
        if (Node* mark = chosen->node().childNamed("chosen"))
            mark->setActive(true);
        if (Node* hint = chosen->node().childNamed("btn"))
            hint->setActive(false);
    }
    activeBoxBetting(true);
}

void SicboManager::betIndex(Pos chip) {
    if (chosenGate < 0 || !inputBets()[std::size_t(chosenGate)])
        return;
    AmountInput& input = *inputBets()[std::size_t(chosenGate)];
    const std::int64_t latest = UserInfo::Instance().MoneyQueue();
    // Taps add up on what the input already holds. The limit here is `MoneyQueue()`, while
    // `betYes` checks against `Money()`. A refused chip leaves the amount as it was.
    const auto next = sicbo::addChip(input.amount(), chip.y, latest);
    if (!next) {
        toast(std::string(SupportScripts::MoneyName) + std::string(notEnough));
        return;
    }
    input.setAmount(*next);
}

void SicboManager::OnClickBtnOther() {
    if (chosenGate < 0 || !inputBets()[std::size_t(chosenGate)])
        return;
    AmountInput& input = *inputBets()[std::size_t(chosenGate)];
    // Drops the amount built up from chips, then focuses the input so that the player can type
    // another.
    input.clear();
    if (input.input)
        input.input->focus();
}

void SicboManager::betYes() {
    if (chosenGate < 0 || !inputBets()[std::size_t(chosenGate)])
        return;
    AmountInput& input = *inputBets()[std::size_t(chosenGate)];
    // Runs before the amount is read, so that the check and the request both see what it leaves in
    // the input.
    input.applyMinimum();
    // What is sent is what the input shows, read at this moment.
    const std::int64_t amount = input.amount();
    const std::int64_t balance = UserInfo::Instance().Money();
    // An empty stake closes the panel without a word, while the other two refusals show a toast
    // first. A stake equal to the whole balance goes on to the question below; for example 50,000
    // out of 50,000 asks, and 49,000 is sent at once.
    switch (sicbo::checkBet(amount, balance)) {
    case sicbo::BetCheck::Empty: betCancel(); return;
    case sicbo::BetCheck::NotEnough:
        toast(std::string(SupportScripts::MoneyName) + std::string(notEnough));
        betCancel();
        return;
    case sicbo::BetCheck::BelowMinimum:
        toast(belowMinimum);
        betCancel();
        return;
    case sicbo::BetCheck::Send: sendBet(chosenGate, amount); return;
    case sicbo::BetCheck::AskAllIn: break;
    }
    // The question keeps the gate, the amount and the match it was asked for: a phase or a match that has moved on
    // by the time it is answered gets nothing sent.
    const std::int32_t gate = chosenGate;
    const std::string match = currentGameID;
    // The answer comes after this method has returned, so the callback captures values and a
    // `Ref`, and tests that `Ref` and the enabled state before using the table.
    Ref<SicboManager> self = this;
    TopLayer& top = TopLayer::Instance();
    top.ShowDialogFromClient(
        ERR_LOCAL_SICBO_ALLIN, fmt::format("Bạn có chắc chắn muốn đặt toàn bộ số {}?", SupportScripts::MoneyName),
        [self, gate, amount, match] {
            // The dialog is hidden before the checks, so it closes on the early returns too.
            if (const Ref<TopLayer> overlay = TopLayer::InstanceRaw())
                overlay->BoxDialog().OnHideBoxDialog();
            if (!self || !self->activeAndEnabled())
                return;
            // The phase alone is not enough: a later match may be in its own betting phase when
            // the answer comes, and the id tells the two apart.
            if (self->state != BETTING || self->currentGameID != match) {
                self->toast(betClosed);
                return;
            }
            self->sendBet(gate, amount);
        },
        [] {
            if (const Ref<TopLayer> overlay = TopLayer::InstanceRaw())
                overlay->BoxDialog().OnHideBoxDialog();
        });
}

void SicboManager::sendBet(std::int32_t gate, std::int64_t amount) {
    // The panel closes and the gates clear right after sending, without waiting for a reply.
    ConnectManager::Instance().sendMess(request(
        id(SicboDefine::MSG_BET_REQ), {{SicboDefine::mBetREQ::GATE, gate}, {SicboDefine::mBetREQ::MONEY_BET, amount}}));
    activeBoxBetting(false);
    resetGates();
}

void SicboManager::betCancel() {
    activeBoxBetting(false);
    resetGates();
}

// Unlike `betCancel`, this keeps the chosen gate and its typed amount.
void SicboManager::unActive() {
    activeBoxBetting(false);
}

void SicboManager::resetBegin() {
    // Clears the stakes on display for both gates; an amount still being typed is not touched.
    for (std::size_t gate = 0; gate < 2; ++gate) {
        ownStakes[gate] = 0;
        if (_betSelf()[gate])
            _betSelf()[gate]->count(0, 0, 0);
        if (Label* world = _betWorlds()[gate])
            world->setText("0");
    }
}

void SicboManager::toast(std::string_view text) {
    if (!boxToast)
        return;
    if (toastLabel)
        toastLabel->setText(std::string(text));
    boxToast->setActive(true);
    // Stops the previous countdown, which would otherwise hide the new text early. A toast shown 2
    // s after another stays until 4.5 s, not 2.5 s.
    stopRoutine(toastTimer);
    toastTimer = startRoutine(hideToast());
}

Routine SicboManager::hideToast() {
    co_await seconds(2.5f);
    setShown(boxToast, false);
}

} // namespace orvex
