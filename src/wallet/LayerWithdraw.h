#pragma once
/// The screen on which the player turns Xu into money paid to a bank account, an e-wallet or a USDT wallet. The
/// player picks crypto or a bank (the list comes from the payment service), fills in the receiving address, the
/// holder's name for a bank, the amount to receive and a confirmation code, confirms a summary, and the screen
/// sends request 292. It shows the withdraw conditions of the last 24 hours, pre-fills the saved bank account,
/// shows the amount's cost in Xu at the current rates and checks that the balance covers it.
///
/// What the summary quotes is what is sent: the request is built from the form as it stood when the summary was
/// shown, and a change of rate in between sends nothing and asks the player to confirm again.

#include "lists/BaseBox.h"
#include "wallet/CashRates.h"
#include "wallet/ItemBank.h"
#include "wallet/WithdrawConditions.h"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace orvex {

class CashForm;
class CodeKindSwitch;
class HttpCall;
class Input;
class Label;
class NimoGroupTabWidget;
template <class>
class Type;
class UIElement;

class LayerWithdraw : public BaseBox<LayerWithdraw, ItemBank, ItemBankInfo> {
public:
    static void describe(Type<LayerWithdraw>& type);

    /// The crypto (0) or bank (1) group.
    void OnChangeList(std::int32_t index);
    /// The channel tabs' choice: the channel at that row is applied (`loadTypeCharge`).
    void chooseIndex(std::int32_t index);
    /// Applies the chosen channel: its kind, the inputs it asks for and their hints, the saved account for its
    /// own bank, and through the form the cost.
    void loadTypeCharge();
    /// The group tabs' choice, ahead of the channel that the group then chooses: 0 crypto, 1 a bank. Other tabs
    /// change nothing.
    void chooseTypeDeposit(std::int32_t tab);
    /// The amount's conversion, which the form does: see `CashForm::OnChangeMoney`.
    void OnChangeMoney(const Input& input);
    /// The amount input's change event.
    void OnChangeMoneyBank();
    /// The currency rate of the chosen channel kind, as the form has it.
    [[nodiscard]] std::optional<CurrencyRate> OnCheckCurrency() const;
    /// Empties one input of the form, by its path from the screen's node: a clear control's action.
    void OnResetOneThing(const std::string& input);
    void OnRequestOTP();
    void OnWithdraw();
    /// Empties the amount, address, holder and code inputs.
    void OnReset();
    /// Shows `BoxInBank` when the account has no saved bank account and a bank is to be chosen.
    void OnShowBoxInMoney();

    Ref<CashForm> form;
    Ref<CodeKindSwitch> codes;
    Ref<Label> LbBankName;
    Ref<Label> LbBankCode;
    Ref<ItemBank> itemBankShow;
    Ref<Label> LbRule0;
    Ref<Label> LbRule1;
    Ref<NimoGroupTabWidget> tabListBank;
    Ref<Input> InputAddress;
    Ref<Input> InputName;
    Ref<Input> InputPIN;
    /// Crypto network information, shown for crypto.
    Ref<Node> boxNet;
    /// Asks an account with no saved bank account to choose its bank before filling in the account; closed at
    /// once when a bank is chosen.
    Ref<UIElement> BoxInBank;

    std::int32_t _nList = 1;
    std::int32_t infoChoosed = 0;
    WithdrawConditions conditions;
    std::string bankCode, bankName, bankNumber;
    /// The saved account's answer has come in this activation (it may have said there is none).
    bool savedKnown = false;

protected:
    void onEnable() override;
    void onExecuteMessage(const KxMessage& msg) override;

private:
    /// A withdrawal as the summary quoted it.
    struct Pending {
        std::string kind, code, channelName, address, name, pin, rateId;
        std::int64_t amount = 0, cost = 0;
        std::int32_t codeKind = 0, list = 1;
    };

    void LoadInfoWithdraw();
    void LoadUserBankAcc();
    void LoadListBank();
    void executeListBank(const HttpCall& call);
    void executeUserBankAcc(const HttpCall& call);
    void executeInfoWithdraw(const HttpCall& call);
    void showChannels();
    [[nodiscard]] std::optional<std::string> OnCheckWithdraw();
    void OnProgressWithdraw(const Pending& pending);
    void ExcuteWithdraw(const KxMessage& msg);
    [[nodiscard]] const ItemBankInfo* chosen() const;
    [[nodiscard]] std::optional<Pending> snapshot() const;

    std::vector<ItemBankInfo> pInfoBank;
    std::optional<Pending> confirming;
};

} // namespace orvex
