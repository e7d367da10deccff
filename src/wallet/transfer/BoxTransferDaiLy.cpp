#include "wallet/transfer/BoxTransferDaiLy.h"

#include "engine/core/Node.h"
#include "engine/types/Type.h"
#include "engine/widgets/Input.h"
#include "engine/widgets/Label.h"
#include "framework/util/StringUtils.h"
#include "framework/util/Texts.h"
#include "net/connection/ConnectManager.h"
#include "net/ids/MainMessages.h"
#include "net/message/ConnectSupoort.h"
#include "net/message/Request.h"
#include "net/session/MD5.h"
#include "net/session/SupportScripts.h"
#include "shell/account/OneTimeCodes.h"
#include "shell/overlay/TopLayer.h"
#include "ui/money/AmountInput.h"
#include "ui/widgets/EventOnDataItem.h"
#include "ui/widgets/UIElement.h"
#include "wallet/transfer/BoxDailyScripts.h"
#include "wallet/transfer/TransferRules.h"

namespace orvex {
namespace {

std::string withName(std::int64_t amount) {
    return StringUtils::addDotMoney(amount) + " " + std::string(moneyName);
}

std::int64_t errorCode(const KxMessage& reply) {
    return ConnectSupoort::numberOf(reply.getAt(mACKBaseParam::ERRCODE)).value_or(-1);
}

/// The agent's verification reply: the code is asked for again.
constexpr std::int64_t verifyAgain = 4507;

} // namespace

void BoxTransferDaiLy::describe(Type<BoxTransferDaiLy>& type) {
    type.field("TitleUserMoney", &BoxTransferDaiLy::TitleUserMoney)
        .field("TitleMoneyReceive", &BoxTransferDaiLy::TitleMoneyReceive)
        .field("TitleMoneySend", &BoxTransferDaiLy::TitleMoneySend)
        .field("LbLevelDaiLy", &BoxTransferDaiLy::LbLevelDaiLy)
        .field("LbNickNameDaiLy", &BoxTransferDaiLy::LbNickNameDaiLy)
        .required()
        .field("LbUserMoney", &BoxTransferDaiLy::LbUserMoney)
        .field("LbMoneyReceive", &BoxTransferDaiLy::LbMoneyReceive)
        .required()
        .field("LbMoneySend", &BoxTransferDaiLy::LbMoneySend)
        .required()
        .field("InputMoney", &BoxTransferDaiLy::InputMoney)
        .required()
        .field("InputPass2", &BoxTransferDaiLy::InputPass2)
        .required()
        .field("InputContent", &BoxTransferDaiLy::InputContent)
        .field("BtnOtp", &BoxTransferDaiLy::BtnOtp)
        .action("showBox", &BoxTransferDaiLy::showBox)
        .action("OnChangeMoney", &BoxTransferDaiLy::OnChangeMoney)
        .action("OnRequestOTP", &BoxTransferDaiLy::OnRequestOTP)
        .action("OnProgressTransferDaily", &BoxTransferDaiLy::OnProgressTransferDaily);
}
ORVEX_TYPE(BoxTransferDaiLy, Component);

void BoxTransferDaiLy::onEnable() {
    listening = ConnectManager::onServerMessage(*this, &BoxTransferDaiLy::onMessage);
    NmEventManager::AddListener<UserInfoEvent>(*this);
    if (TitleUserMoney)
        TitleUserMoney->setText(uiText("agent/title_balance", {moneyName}));
    if (TitleMoneyReceive)
        TitleMoneyReceive->setText(uiText("agent/title_receive", {moneyName}));
    if (TitleMoneySend)
        TitleMoneySend->setText(uiText("agent/title_send", {moneyName}));
    showBalance();
}

void BoxTransferDaiLy::onDisable() {
    listening.reset();
    NmEventManager::RemoveListener<UserInfoEvent>(*this);
    transfer.answered();
    configAsked.clear();
}

void BoxTransferDaiLy::OnNmEvent(const UserInfoEvent& event) {
    if (event.propertyChanged == UserProperties::Money)
        showBalance();
}

void BoxTransferDaiLy::showBalance() {
    if (LbUserMoney)
        LbUserMoney->setText(withName(UserInfo::Instance().Money()));
}

void BoxTransferDaiLy::showBox(Ref<DataItem> item) {
    const DaiLyInfo* agent = item ? item->as<DaiLyInfo>() : nullptr;
    if (!agent)
        return;
    if (UIElement* panel = node().get<UIElement>())
        panel->show();
    else
        node().setActive(true);
    OnReset();
    _strUserDaiLy = agent->strNickName;
    if (LbLevelDaiLy)
        LbLevelDaiLy->setText(uiText("agent/level_caps", {std::to_string(agentLevelShown(agent->nLevel))}));
    LbNickNameDaiLy->setText(agent->strNickName);
    showBalance();
    // Another agent's fees are not this one's: none until this one's come.
    feesFor.clear();
    _taxSend = _taxReceive = 0;
    _nTotalMoney = _nMoneyInsert = 0;
    LbMoneySend->setText(withName(0));
    LbMoneyReceive->setText(withName(0));
    configAsked.push_back(_strUserDaiLy);
    ConnectManager::Instance().sendMess(
        request(MSG_LOAD_TRANSFER_CONFIG_REQ, {{mLoadTransferConfigREQ::TAG_USER_RECEIVE, _strUserDaiLy}}));
}

void BoxTransferDaiLy::onMessage(const KxMessagePtr& message) {
    if (message->msgType() == MSG_LOAD_TRANSFER_CONFIG_ACK)
        executeConfig(*message);
    else if (message->msgType() == MSG_TRANSFER_MONEY_ACK)
        executeTransfer(*message);
}

void BoxTransferDaiLy::executeConfig(const KxMessage& reply) {
    showBalance();
    if (configAsked.empty())
        return;
    const std::string agent = std::move(configAsked.front());
    configAsked.pop_front();
    if (agent != _strUserDaiLy)
        return;
    if (const std::int64_t code = errorCode(reply); code != 0) {
        if (const Ref<TopLayer> top = TopLayer::InstanceRaw())
            top->ShowDialogFromSever(code, ConnectSupoort::textOf(reply.getAt(mACKBaseParam::ERRDES)));
        return;
    }
    _taxReceive = ConnectSupoort::numberOf(reply.getAt(mLoadTransferConfigACK::TAG_TAX_RECEIVE)).value_or(0);
    _taxSend = ConnectSupoort::numberOf(reply.getAt(mLoadTransferConfigACK::TAG_TAX_SEND)).value_or(0);
    feesFor = agent;
    OnChangeMoney();
    InputPass2->setHint(uiText("agent/hint_code"));
    InputPass2->node().setActive(true);
    if (BtnOtp)
        BtnOtp->setActive(true);
}

void BoxTransferDaiLy::OnChangeMoney() {
    const std::optional<TransferFees> fees = transferFees(InputMoney->amount(), _taxSend, _taxReceive);
    if (!fees || InputMoney->amount() <= 0) {
        _nMoneyInsert = 0;
        _nTotalMoney = 0;
        LbMoneySend->setText(withName(0));
        LbMoneyReceive->setText(withName(0));
        return;
    }
    _nMoneyInsert = fees->amount;
    _nTotalMoney = fees->total;
    LbMoneySend->setText(withName(fees->total));
    LbMoneyReceive->setText(withName(fees->received));
}

void BoxTransferDaiLy::OnRequestOTP() {
    if (const Ref<OneTimeCodes> service = OneTimeCodes::InstanceRaw())
        service->OnRequestOTP("TransferInternal");
}

void BoxTransferDaiLy::OnProgressTransferDaily() {
    if (transfer.inFlight())
        return;
    OnChangeMoney();
    if (const std::optional<std::string> refusal =
            agentTransferRefusal(_nMoneyInsert, _nTotalMoney, UserInfo::Instance().Money())) {
        TopLayer::toast(*refusal, 4);
        return;
    }
    if (feesFor.empty() || feesFor != _strUserDaiLy) {
        TopLayer::toast(uiText("transfer/wait_fees"), 4);
        return;
    }
    const UserInfo& user = UserInfo::Instance();
    const std::string typed = InputPass2->value();
    if ((user.IsEnableOTP() == 1 || user.IsEnablePIN() == 1) && typed.empty()) {
        TopLayer::toast(user.IsEnableOTP() == 1 ? uiText("agent/enter_otp", {moneyName}) : uiText("agent/enter_pin"),
                        4);
        return;
    }
    const std::string code = user.IsEnablePIN() == 1 ? MD5::ComputeHash(typed) : typed;
    using T = mTransferMoneyREQ;
    transfer.send(request(MSG_TRANSFER_MONEY_REQ,
                          {{T::USER_RECEIVE, _strUserDaiLy},
                           {T::MONEY, _nTotalMoney},
                           {T::MESSAGE, SupportScripts::ConvertChat(InputContent ? InputContent->value() : "")},
                           {T::TAG_OTP, code}}));
}

void BoxTransferDaiLy::executeTransfer(const KxMessage& reply) {
    if (!transfer.inFlight())
        return;
    transfer.answered();
    const Ref<TopLayer> top = TopLayer::InstanceRaw();
    if (!top)
        return;
    const std::int64_t code = errorCode(reply);
    if (code == 0) {
        top->ShowDialogFromClient(ERR_LOCAL_SUCCESS, uiText("transfer/done"));
        OnReset();
    } else if (code == verifyAgain) {
        top->ShowDialogFromClient(ERR_LOCAL_VERIFY_FAIL, uiText("vr/text_dialog_verify2"));
    } else {
        top->ShowDialogFromSever(code, ConnectSupoort::textOf(reply.getAt(mACKBaseParam::ERRDES)));
    }
}

void BoxTransferDaiLy::OnReset() {
    InputMoney->clear();
    InputPass2->setValue("");
    if (InputContent)
        InputContent->setValue("");
    OnChangeMoney();
}

} // namespace orvex
