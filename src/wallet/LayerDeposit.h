#pragma once
/// The screen on which the player buys Xu: crypto (USDT paid to the player's own deposit address, shown as text
/// and as a QR picture) or one of three payment partners. The player picks a channel, types an amount or adds
/// quick amounts, sees the Xu it buys and the allowed range, and orders; the payment service answers with the
/// address of a payment page, which opens in the device's browser. It also reports the answer to a card deposit
/// (305). A refusal of the service is shown and opens nothing.

#include "lists/BaseBox.h"
#include "wallet/CashRates.h"
#include "wallet/ItemBank.h"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace orvex {

class BoxInfoDeposit;
class Button;
class HttpCall;
class CashForm;
class Input;
class CopyInfoScripts;
class Label;
class NimoGroupTabWidget;
class Sprite;
template <class>
class Type;

class LayerDeposit : public BaseBox<LayerDeposit, ItemBank, ItemBankInfo> {
public:
    static void describe(Type<LayerDeposit>& type);

    /// The crypto (0) or banks and e-wallets (1) group.
    void OnChangeList(std::int32_t index);
    /// The channel tabs' choice: the channel at that row is applied (`loadTypeCharge`).
    void chooseIndex(std::int32_t index);
    /// Applies the chosen channel: its kind, the amount's hint, and through the form the total and the rules.
    void loadTypeCharge();
    /// The group tabs' choice, ahead of the channel that the group then chooses: either group counts as a bank
    /// until a channel is applied. Other tabs change nothing.
    void chooseTypeDeposit(std::int32_t tab);
    /// The amount's conversion, which the form does: see `CashForm::OnChangeMoney`.
    void OnChangeMoney(const Input& input);
    /// The amount input's change event.
    void OnChangeMoneyBank();
    /// The currency rate of the chosen channel kind, as the form has it.
    [[nodiscard]] std::optional<CurrencyRate> OnCheckCurrency() const;

    void OnShowInfoDeposit();
    void OnReset();
    /// Copies the deposit address to the clipboard.
    void OnCoppy();
    /// Asks for a one-time code for a withdrawal, with the cooldown that every screen shares.
    void OnRequestOTP();

    /// The channels of each group, in order.
    [[nodiscard]] static std::vector<ItemBankInfo> channels(std::int32_t group);
    /// What the address field and the QR picture may show: nothing for an empty address or the placeholder "1".
    [[nodiscard]] static bool isWalletAddress(std::string_view address);

    Ref<CashForm> form;
    Ref<Label> LbPhi;
    Ref<Label> LbRule1;
    Ref<Label> LbRule2;
    Ref<Label> titMin;
    Ref<Label> titMax;
    Ref<Node> LayerBank;
    Ref<Node> LayerUSDT;
    /// The quick amounts, which count in VND: hidden for crypto.
    Ref<Node> chips;
    Ref<NimoGroupTabWidget> tabListBank;
    Ref<Button> btnGetInfo;
    Ref<Sprite> imageQrCode;
    Ref<Node> btnCopy;
    Ref<CopyInfoScripts> LbWallet;
    /// Shown in place of the address when the account has none.
    Ref<Node> noWallet;
    /// The transfer details panel, kept for whoever opens it; this screen opens a payment page instead.
    Ref<BoxInfoDeposit> boxDPS;

    std::int32_t _nList = 1;
    std::int32_t infoChoosed = 0;

protected:
    void onEnable() override;
    void onExecuteMessage(const KxMessage& msg) override;

private:
    void OnReloadRule();
    void ExcuteDepositCard(const KxMessage& msg);
    void LoadQRCode();
    void executeShowInfoDeposit(const HttpCall& call);
    [[nodiscard]] const ItemBankInfo* chosen() const;
    [[nodiscard]] std::string unit() const;

    std::vector<ItemBankInfo> pInfoBank;
    Subscription formChanged;
    bool ordering = false;
};

} // namespace orvex
