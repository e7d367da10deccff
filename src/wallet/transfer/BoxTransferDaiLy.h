#pragma once
/// The panel that sends Xu to an agent chosen in the agent list: it loads the fees for that agent (52), shows what
/// the player sends and what the agent gets, and sends the transfer (44), confirmed by the account's own switches: a
/// one-time code, or the PIN, which leaves only as its MD5 digest.
///
/// Fees belong to the agent they came for: opening the panel for another agent forgets the last one's, and a
/// transfer waits for the current agent's. One transfer is on its way at a time, behind the wait dialog.

#include "engine/core/Component.h"
#include "framework/core/NmEventManager.h"
#include "net/message/KxMessage.h"
#include "net/session/UserInfo.h"
#include "wallet/transfer/MoneyRequest.h"

#include <any>
#include <cstdint>
#include <deque>
#include <string>

namespace orvex {

class AmountInput;
class DataItem;
class Input;
class Label;
template <class>
class Type;

class BoxTransferDaiLy : public Component, public NmEventListener<UserInfoEvent> {
public:
    static void describe(Type<BoxTransferDaiLy>& type);

    /// Opens the panel for the agent of a row.
    void showBox(Ref<DataItem> agent);
    void OnChangeMoney();
    void OnRequestOTP();
    void OnProgressTransferDaily();
    void OnNmEvent(const UserInfoEvent& event) override;

    Ref<Label> TitleUserMoney;
    Ref<Label> TitleMoneyReceive;
    Ref<Label> TitleMoneySend;
    Ref<Label> LbLevelDaiLy;
    Ref<Label> LbNickNameDaiLy;
    Ref<Label> LbUserMoney;
    Ref<Label> LbMoneyReceive;
    Ref<Label> LbMoneySend;
    Ref<AmountInput> InputMoney;
    Ref<Input> InputPass2;
    Ref<Input> InputContent;
    Ref<Node> BtnOtp;

    std::int64_t _nUserMoney = 0;
    std::int64_t _taxSend = 0;
    std::int64_t _taxReceive = 0;
    std::int64_t _nTotalMoney = 0;
    std::int64_t _nMoneyInsert = 0;
    std::string _strUserDaiLy;

protected:
    void onEnable() override;
    void onDisable() override;

private:
    void onMessage(const KxMessagePtr& message);
    void executeConfig(const KxMessage& reply);
    void executeTransfer(const KxMessage& reply);
    void OnReset();
    void showBalance();

    /// The agents that the unanswered 52 were asked for, oldest first.
    std::deque<std::string> configAsked;
    /// The agent whose fees are held; empty until they come.
    std::string feesFor;
    MoneyRequest transfer;
    Subscription listening;
};

} // namespace orvex
