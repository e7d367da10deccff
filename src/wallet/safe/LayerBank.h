#pragma once
/// The safe ("két"): Xu kept apart from the playing balance, held in the session as `UserInfo::MoneyFreezy`. One
/// `LayerBank` puts Xu in (no code needed), another takes them out with a one-time or two-factor code
/// (`CodeKindSwitch`); `BoxSetupBank` writes the captions of the safe's box once.
///
/// The balances are the server's: a granted reply sets both, and a refused safe reply leaves the shown safe as it
/// was. One put or take is on its way at a time.

#include "engine/core/Component.h"
#include "framework/core/NmEventManager.h"
#include "framework/util/extensions/Pos.h"
#include "net/message/KxMessage.h"
#include "net/session/UserInfo.h"
#include "wallet/transfer/MoneyRequest.h"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace orvex {

class AmountInput;
class CodeKindSwitch;
class Input;
class Label;
class SicboBtnNumber;
template <class>
class Type;

class LayerBank : public Component, public NmEventListener<UserInfoEvent> {
public:
    static void describe(Type<LayerBank>& type);

    void OnChangeMoney();
    void OnAddMoney(Pos pos);
    void ProgressPutMoney();
    void ProgressTakeMoney();
    void OnRequestOTP();
    void OnNmEvent(const UserInfoEvent& event) override;

    Ref<Label> LbUserMoney;
    Ref<Label> LbFreezyMoney;
    Ref<AmountInput> InputMoney;
    /// The confirmation code; only the take-out side has one.
    Ref<Input> InputPIN;
    Ref<Node> BtnOtp;
    /// The code-kind choice of the take-out side.
    Ref<CodeKindSwitch> codes;
    std::int64_t _nMoneyInput = 0;
    std::vector<Pos> bets;
    std::vector<Ref<SicboBtnNumber>> _lstBtnBankMoney;

protected:
    void awake() override;
    void onEnable() override;
    void onDisable() override;

private:
    void onMessage(const KxMessagePtr& message);
    void executeSafe(const KxMessage& reply);
    void executeMoved(const KxMessage& reply, bool put);
    [[nodiscard]] std::optional<std::string> OnCheckTransfer() const;
    void showBalances();

    MoneyRequest moving;
    Subscription listening;
    std::vector<Subscription> chips;
};

/// The captions of the safe's box, each built on the currency's name, written once when the box first shows. The
/// two amount inputs get the placeholder of what they do: the one that puts Xu in says "gửi", the one that takes
/// them out says "rút".
class BoxSetupBank : public Component {
public:
    static void describe(Type<BoxSetupBank>& type);

    Ref<Label> hintTabRut;
    Ref<Label> hintTabGui;
    Ref<Label> hintTabGetBack;
    Ref<Label> titleMoneyUse;
    Ref<Label> titleMoneyFrezze;
    Ref<Label> titleMoneyUse1;
    Ref<Label> titleMoneyFrezze1;
    Ref<Label> titleGetBackMoney;
    /// The amount that goes into the safe.
    Ref<Input> InputMoneySend;
    /// The amount that comes out of it.
    Ref<Input> InputMoneyGet;
    Ref<Node> BtnGetBackMoney;

protected:
    void awake() override;
};

} // namespace orvex
