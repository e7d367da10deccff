#pragma once
/// The amount part that the deposit and withdraw screens share: the rates, asked of the server when the screen
/// opens and again 30 s after each answer, the amount input with its quick-amount chips, and the total in Xu that
/// the amount comes to on the chosen channel. While the rates are unknown there is no total: the label says so and
/// `total()` is empty, so nothing converted can be shown or sent.

#include "engine/base/Signal.h"
#include "engine/core/Component.h"
#include "engine/core/Routine.h"
#include "framework/util/extensions/Pos.h"
#include "net/message/KxMessage.h"
#include "wallet/CashRates.h"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace orvex {

class AmountInput;
class Input;
class Label;
class SicboBtnNumber;
template <class>
class Type;

class CashForm : public Component {
public:
    static void describe(Type<CashForm>& type);

    static constexpr float repollSeconds = 30;
    /// Said of an amount whose worth cannot be quoted.
    static constexpr std::string_view tooLargeText = "withdraw/amount_invalid";

    /// The rates, the channel kind and the amount typed.
    [[nodiscard]] const CashRates& rates() const { return _rates; }
    [[nodiscard]] const std::string& kind() const { return _typeCharge; }
    void setKind(std::string kind);
    [[nodiscard]] std::int64_t amount() const;
    /// The amount's worth in whole Xu; nothing while the rates or the channel are unknown, or when it is too large.
    [[nodiscard]] std::optional<std::int64_t> total() const;
    /// The amount's worth is known but past any balance: nothing can be quoted or sent for it.
    [[nodiscard]] bool tooLarge() const;
    /// The amount input's text changed: a text that reads as no amount (no digit, or more than any balance can
    /// hold) is said to be invalid for 5 s, and the total follows the amount. It runs as the input's change
    /// handler, before the input writes the amount back with its dots, so it sees the text as typed.
    void OnChangeMoney(const Input& input);
    /// `OnChangeMoney` on this form's own amount input: what the screens bind to its change event.
    void OnChangeMoneyBank();
    /// The currency rate of the chosen channel kind: 1 and no id but for crypto, which takes the last "usdt"
    /// currency of the answer; nothing while the rates are unknown or a crypto answer names no "usdt".
    [[nodiscard]] std::optional<CurrencyRate> OnCheckCurrency() const { return _rates.currency(_typeCharge); }
    /// Adds a chip's amount to the typed one.
    void OnAddMoney(Pos pos);
    void OnReset();
    /// Sends the rating request now.
    void ProgressGetPercent();

    Ref<AmountInput> InputMoney;
    Ref<Label> LbTotal;
    std::vector<Ref<SicboBtnNumber>> _lstBtnBankMoney;
    /// The chips' (index, amount) pairs, in chip order.
    std::vector<Pos> bets;
    /// Deposit rates (308/309) rather than withdraw rates (312/313).
    bool cashIn = true;
    /// Raised after every rating answer and every change of the total.
    Signal<> changed;

protected:
    void awake() override;
    void onEnable() override;
    void onDisable() override;

private:
    void ExecutePercent(const KxMessagePtr& message);
    void showTotal();
    void showChips();
    Routine OnGetPercent();

    CashRates _rates;
    std::string _typeCharge;
    RoutineHandle repoll;
    Subscription listening, typing;
    std::vector<Subscription> chips;
};

} // namespace orvex
