/*
 * Keeps the converted total in step with three things: the amount typed, the channel kind and the
 * server's rates. A change in any of them leads to `showTotal`, which updates the chips and the
 * label and then raises `changed`. The rates come in a cycle: `ProgressGetPercent` asks,
 * `ExecutePercent` stores the answer and starts a wait, and `OnGetPercent` asks again. The message
 * subscription is taken at each activation and dropped at deactivation, while those to the input
 * and the chips are made once in `awake`.
 */
#include "wallet/CashForm.h"

#include "engine/core/Node.h"
#include "engine/types/Type.h"
#include "engine/widgets/Input.h"
#include "engine/widgets/Label.h"
#include "framework/util/StringUtils.h"
#include "framework/util/Texts.h"
#include "lists/money/SicboBtnNumber.h"
#include "net/connection/ConnectManager.h"
#include "net/ids/MainMessages.h"
#include "net/message/Request.h"
#include "shell/overlay/TopLayer.h"
#include "ui/money/AmountInput.h"

#include <limits>

namespace orvex {

void CashForm::describe(Type<CashForm>& type) {
    type.field("InputMoney", &CashForm::InputMoney)
        .required()
        .field("LbTotal", &CashForm::LbTotal)
        .required()
        .field("_lstBtnBankMoney", &CashForm::_lstBtnBankMoney)
        .field("bets", &CashForm::bets)
        .field("cashIn", &CashForm::cashIn)
        .action("OnReset", &CashForm::OnReset)
        .action("OnChangeMoneyBank", &CashForm::OnChangeMoneyBank);
}
ORVEX_TYPE(CashForm, Component);

void CashForm::awake() {
    typing = InputMoney->amountChanged.connect([this](std::int64_t) { showTotal(); });
    for (const Ref<SicboBtnNumber>& chip : _lstBtnBankMoney)
        if (chip)
            chips.push_back(chip->chosen.connect([this](Pos pos) { OnAddMoney(pos); }));
}

void CashForm::onEnable() {
    // Chips and `bets` are paired by index; the shorter list ends the loop, and empty chip slots
    // are skipped.
    for (std::size_t i = 0; i < _lstBtnBankMoney.size() && i < bets.size(); ++i)
        if (_lstBtnBankMoney[i])
            _lstBtnBankMoney[i]->setInfo(bets[i]);
    // Listening starts before the request goes out, so the answer cannot arrive unheard.
    listening = ConnectManager::onServerMessage(*this, &CashForm::ExecutePercent);
    ProgressGetPercent();
    showTotal();
}

void CashForm::onDisable() {
    listening.reset();
}

void CashForm::ProgressGetPercent() {
    ConnectManager::Instance().sendMess(request(cashIn ? MSG_LOAD_CASH_IN_RATING_REQ : MSG_LOAD_CASH_OUT_RATING_REQ));
}

void CashForm::ExecutePercent(const KxMessagePtr& message) {
    // The handler also receives other messages, and `cashIn` decides which of the two rating
    // answers belongs to this form.
    if (message->msgType() != (cashIn ? MSG_LOAD_CASH_IN_RATING_ACK : MSG_LOAD_CASH_OUT_RATING_ACK))
        return;
    _rates.apply(readRating(*message, cashIn));
    showTotal();
    // The pending wait is replaced, so an extra answer restarts the delay instead of adding a
    // second polling cycle. A failed answer gets a new wait too.
    stopRoutine(repoll);
    repoll = startRoutine(OnGetPercent());
}

// Asks once and ends; it is the next answer that starts it again.
Routine CashForm::OnGetPercent() {
    co_await seconds(repollSeconds);
    ProgressGetPercent();
}

void CashForm::setKind(std::string kind) {
    _typeCharge = std::move(kind);
    showTotal();
}

std::int64_t CashForm::amount() const {
    return InputMoney->amount();
}

std::optional<std::int64_t> CashForm::total() const {
    if (_typeCharge.empty())
        return std::nullopt;
    const std::optional<Decimal> converted = _rates.convert(amount(), _typeCharge);
    if (!converted)
        return std::nullopt;
    return wholeXu(*converted);
}

// Tells overflow from missing rates, since `total` is empty for both: here the conversion succeeds
// and only the step to whole Xu fails.
bool CashForm::tooLarge() const {
    return !_typeCharge.empty() && _rates.convert(amount(), _typeCharge) && !total();
}

void CashForm::OnChangeMoney(const Input& input) {
    // An empty text is not reported, so clearing the field raises no toast.
    if (!input.value().empty() && !AmountInput::parse(input.value()))
        TopLayer::toast(uiText(tooLargeText), 5);
    showTotal();
}

void CashForm::OnChangeMoneyBank() {
    // The field may not have woken yet when the screen opens: reach its input through the node.
    if (const Input* input = InputMoney->node().get<Input>())
        OnChangeMoney(*input);
}

// The limit is tested by subtraction because adding first could overflow a signed integer. With
// 50000 typed, a chip of (2, 100000) sets 150000; a chip of zero or less is ignored.
void CashForm::OnAddMoney(Pos pos) {
    // A chip that would carry the amount past the largest there is leaves it as it is.
    if (pos.y > 0 && amount() <= std::numeric_limits<std::int64_t>::max() - pos.y)
        InputMoney->setAmount(amount() + pos.y);
}

void CashForm::OnReset() {
    InputMoney->clear();
}

// `changed` is raised last, so listeners find the chips and the label up to date. A listener that
// calls `setKind` raises it again.
void CashForm::showTotal() {
    showChips();
    const std::optional<std::int64_t> xu = total();
    LbTotal->setText(xu           ? StringUtils::convertMoneyAndAddDot(*xu) + " " + std::string(moneyName)
                     : tooLarge() ? uiText(tooLargeText)
                                  : uiText("cash/rates_updating"));
    changed();
}

void CashForm::showChips() {
    // A chip past the channel's largest deposit could only be refused: it is not offered while that limit holds.
    const std::optional<MinMaxInfo> range = _typeCharge.empty() ? std::nullopt : _rates.range(_typeCharge);
    // Zero stands for no limit, whether the range is unknown or its maximum fits no 64-bit amount.
    // With a maximum of 1000000, a chip of 500000 stays and one of 2000000 is hidden.
    const std::int64_t high = range ? wholeXu(range->_nMax).value_or(0) : 0;
    for (std::size_t i = 0; i < _lstBtnBankMoney.size() && i < bets.size(); ++i)
        if (_lstBtnBankMoney[i])
            _lstBtnBankMoney[i]->node().setActive(high <= 0 || bets[i].y <= high);
}

} // namespace orvex
