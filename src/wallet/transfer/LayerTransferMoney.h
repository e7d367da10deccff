#pragma once
/// The screen on which the player sends Xu to another account, named by its display name. It asks the server for
/// the receiver's fees (52) and checks the name (144, which marks a player or an agent), shows what the sender pays
/// and what the receiver gets while the amount is typed, shows the 24-hour conditions of the provider gateway, and
/// sends the transfer (44) with a one-time or two-factor code (`CodeKindSwitch`). The balance follows the server's
/// transfer notice, which the overlay hears.
///
/// The replies to 52 and 144 name no receiver: each is matched to the request it answers, in order, and one that
/// answers for a name since changed is dropped. Fees belong to the receiver they came for, and a transfer waits
/// until the current receiver's have come. One transfer is on its way at a time.

#include "engine/core/Component.h"
#include "framework/core/NmEventManager.h"
#include "net/message/KxMessage.h"
#include "net/session/UserInfo.h"
#include "wallet/WithdrawConditions.h"
#include "wallet/transfer/MoneyRequest.h"
#include "wallet/transfer/TransferRules.h"

#include <cstdint>
#include <deque>
#include <optional>
#include <string>

namespace orvex {

class AmountInput;
class CodeKindSwitch;
class HttpCall;
class Input;
class Label;
class NimoFrameCache;
template <class>
class Type;

class LayerTransferMoney : public Component, public NmEventListener<UserInfoEvent> {
public:
    static void describe(Type<LayerTransferMoney>& type);

    /// Asks for the fees of the receiver typed.
    void OnLoadInfoTransfer();
    /// Asks the server to check the receiver typed.
    void OnCheckFullname();
    /// Both questions about the receiver typed: the name's check button and its submit key.
    void OnCheckReceiver();
    /// The receiver's text changed: what was known of the last one no longer holds.
    void OnChangeName();
    void OnChangeMoney();
    void OnRequestOTP();
    void ProgressTransferMoney();
    /// Puts a receiver's name into the form.
    void OnShowBox(std::string name);
    void OnNmEvent(const UserInfoEvent& event) override;

    Ref<Label> TitleMoneyReceive;
    Ref<Label> TitleMoneySend;
    Ref<Label> LbRule;
    Ref<Label> LbRule1;
    Ref<Label> LbPhi;
    Ref<Label> LbTotal;
    Ref<Label> LbUserMoney;
    Ref<Input> LbName;
    Ref<AmountInput> InputMoney;
    Ref<Input> LbPass2;
    Ref<Input> LbIndex;
    /// The player mark (frame 0) or the error mark (frame 1).
    Ref<NimoFrameCache> SprPlayer;
    Ref<Node> SprDaily;
    Ref<CodeKindSwitch> codes;

    std::int64_t _nMoneyAfterTransfer = 0;
    std::int64_t _nMinMoney = 0;
    std::int64_t _taxReceive = 0;
    std::int64_t _taxSend = 0;
    std::int64_t _nMoneyCheck = 0;
    WithdrawConditions conditions;
    /// The gateway's conditions have come in.
    bool conditionsKnown = false;

protected:
    void onEnable() override;
    void onDisable() override;

private:
    void onMessage(const KxMessagePtr& message);
    void executeConfig(const KxMessage& reply);
    void executeName(const KxMessage& reply);
    void executeTransfer(const KxMessage& reply);
    void LoadInfoWithdraw();
    void executeInfoWithdraw(const HttpCall& call);
    void OnReset();
    void showBalance();
    /// The fees of the amount typed for the current receiver; nothing while they are unknown or past 64 bits.
    [[nodiscard]] std::optional<TransferFees> fees() const;
    [[nodiscard]] std::optional<std::string> OnCheckTransfer(std::int64_t total) const;
    /// The receiver as the replies are matched: the name typed, blanks around it and case aside.
    [[nodiscard]] std::string receiverKey() const;

    /// The receivers that the unanswered 52 and 144 were asked for, oldest first.
    std::deque<std::string> configAsked, nameAsked;
    /// The receiver whose fees `_taxSend` and `_taxReceive` hold; empty when none has come.
    std::string feesFor;
    /// The receiver the server said it does not know; empty when none.
    std::string unknownReceiver;
    MoneyRequest transfer;
    Subscription listening;
};

} // namespace orvex
