/*
 * Runs the withdrawal screen, from picking a channel to sending the order. Opening it asks for the
 * conditions and the saved account, and for the bank list when the bank group is chosen; the
 * answers may come in any order, so both the list and the account handler select the saved bank. A
 * channel choice ends in loadTypeCharge, which prepares the inputs and gives the form its kind.
 * OnWithdraw checks the form, takes a Pending and shows a summary, and on the player's consent
 * OnProgressWithdraw compares that quote with the form once more before sending.
 */
#include "wallet/LayerWithdraw.h"

#include "engine/base/Log.h"
#include "engine/core/Node.h"
#include "engine/types/Type.h"
#include "engine/widgets/Input.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/ScrollView.h"
#include "framework/util/StringUtils.h"
#include "framework/util/Texts.h"
#include "net/connection/ConnectManager.h"
#include "net/ids/MainMessages.h"
#include "net/message/ConnectSupoort.h"
#include "net/message/Request.h"
#include "net/session/SupportScripts.h"
#include "net/session/UserInfo.h"
#include "shell/account/OneTimeCodes.h"
#include "shell/overlay/BoxDialogScripts.h"
#include "shell/overlay/TopLayer.h"
#include "ui/money/AmountInput.h"
#include "ui/widgets/NimoGroupTabWidget.h"
#include "ui/widgets/NimoTabWidget.h"
#include "ui/widgets/UIElement.h"
#include "wallet/CashForm.h"
#include "wallet/CodeKindSwitch.h"
#include "wallet/PaymentService.h"
#include "wallet/WithdrawRules.h"

namespace orvex {
// The nodes not marked as required, itemBankShow, boxNet and BoxInBank, may be absent from a
// layout, so each use of them tests for null. The required ones are used directly.
void LayerWithdraw::describe(Type<LayerWithdraw>& type) {
    type.field("form", &LayerWithdraw::form)
        .required()
        .field("codes", &LayerWithdraw::codes)
        .required()
        .field("LbBankName", &LayerWithdraw::LbBankName)
        .required()
        .field("LbBankCode", &LayerWithdraw::LbBankCode)
        .required()
        .field("itemBankShow", &LayerWithdraw::itemBankShow)
        .field("LbRule0", &LayerWithdraw::LbRule0)
        .required()
        .field("LbRule1", &LayerWithdraw::LbRule1)
        .required()
        .field("tabListBank", &LayerWithdraw::tabListBank)
        .required()
        .field("InputAddress", &LayerWithdraw::InputAddress)
        .required()
        .field("InputName", &LayerWithdraw::InputName)
        .required()
        .field("InputPIN", &LayerWithdraw::InputPIN)
        .required()
        .field("boxNet", &LayerWithdraw::boxNet)
        .field("BoxInBank", &LayerWithdraw::BoxInBank)
        .field("_nList", &LayerWithdraw::_nList)
        .action("OnChangeList", &LayerWithdraw::OnChangeList)
        .action("chooseIndex", &LayerWithdraw::chooseIndex)
        .action("chooseTypeDeposit", &LayerWithdraw::chooseTypeDeposit)
        .action("OnChangeMoneyBank", &LayerWithdraw::OnChangeMoneyBank)
        .action("OnResetOneThing", &LayerWithdraw::OnResetOneThing)
        .action("OnRequestOTP", &LayerWithdraw::OnRequestOTP)
        .action("OnWithdraw", &LayerWithdraw::OnWithdraw)
        .action("OnReset", &LayerWithdraw::OnReset)
        .action("OnShowBoxInMoney", &LayerWithdraw::OnShowBoxInMoney);
}
ORVEX_TYPE(LayerWithdraw, ListBox);

// The flag is lowered before the requests go out, so an empty bankCode is not taken for "no saved
// account" until this opening's answer has come. An old quote is dropped as well.
void LayerWithdraw::onEnable() {
    BaseBox::onEnable();
    confirming.reset();
    savedKnown = false;
    LoadInfoWithdraw();
    LoadUserBankAcc();
    OnChangeList(_nList);
}

// Both reply types share one handler, although OnProgressWithdraw sends crypto and bank
// withdrawals under one request id.
void LayerWithdraw::onExecuteMessage(const KxMessage& msg) {
    if (msg.msgType() == MSG_REQUEST_WITHDRAW_WITH_KALDE_ACK || msg.msgType() == MSG_REQUEST_WITHDRAW_WITH_USDT_ACK)
        ExcuteWithdraw(msg);
}

// --- Channels ---

void LayerWithdraw::OnChangeList(std::int32_t index) {
    // Another index is turned away before anything is cleared, so it cannot cost the player what
    // is typed.
    if (index != 0 && index != 1)
        return;
    OnReset();
    _nList = index;
    pInfoBank.clear();
    // A bank list still on its way is dropped when it comes: the crypto group does not wait for it.
    if (loading)
        loading->setActive(false);
    if (BoxInBank)
        BoxInBank->closeNow();
    if (index == 0) {
        pInfoBank = {{"crypto", "USDT (TRC20)", ""}};
        infoChoosed = 0;
        showChannels();
    } else {
        // The empty list is shown first: it removes the other group's rows and clears the form's
        // kind while the banks are on their way.
        showChannels();
        LoadListBank();
    }
}

// The rows must be filled before the tabs are collected, since the tabs are taken from the items.
// The loop stops at the number of channels, so surplus rows give no tabs.
void LayerWithdraw::showChannels() {
    executeInfos(pInfoBank);
    tabListBank->groupTab.clear();
    for (std::size_t i = 0; i < pInfoBank.size() && i < items.size(); ++i)
        if (auto* row = dynamic_cast<ItemBank*>(items[i].get()); row && row->tab())
            tabListBank->groupTab.emplace_back(row->tab());
    tabListBank->reloadTabs();
    if (!pInfoBank.empty()) {
        // An index left over from a longer list falls back to the first channel: 5 in a list of
        // three becomes 0.
        if (infoChoosed < 0 || std::size_t(infoChoosed) >= pInfoBank.size())
            infoChoosed = 0;
        tabListBank->changeTab(infoChoosed);
    } else {
        form->setKind({});
    }
    if (_scrollView)
        _scrollView->resetPosition();
}

void LayerWithdraw::LoadListBank() {
    HttpRequest banks;
    try {
        banks = payment::bankList();
    } catch (const std::invalid_argument&) {
        TopLayer::dialog(uiText(payment::textBankDown), ERR_LOCAL_SUCCESS);
        return;
    }
    // The sign goes on only once the request has been built, so the failure path above has nothing
    // to hide.
    if (loading)
        loading->setActive(true);
    SupportScripts::callApi(*this, std::move(banks), [this](const HttpCall& call) { executeListBank(call); });
}

void LayerWithdraw::executeListBank(const HttpCall& call) {
    if (loading)
        loading->setActive(false);
    // The player may have gone to crypto while the list was loading; a late answer must not
    // replace the crypto channel with banks.
    if (_nList != 1)
        return;
    const payment::Reply reply = payment::readReply(call);
    // An unreadable answer gets a general text and a refusal gets the service's own message. An
    // accepted answer without a list ends quietly and leaves the tabs as they are.
    if (!reply.readable) {
        TopLayer::dialog(uiText(payment::textBankDown), ERR_LOCAL_SUCCESS);
        return;
    }
    if (reply.errorCode != 0) {
        TopLayer::dialog(reply.errorMessage);
        return;
    }
    if (!reply.hasPayload() || !reply.data.contains("result") || !reply.data["result"].is_array())
        return;
    pInfoBank.clear();
    for (const Json& bank : reply.data["result"]) {
        pInfoBank.push_back({jsonText(bank, "code"), jsonText(bank, "name"), jsonText(bank, "url")});
        // Selects the saved bank when the account's answer came first: with banks A, B, C and
        // saved code B, infoChoosed becomes 1. If the account is still unknown, executeUserBankAcc
        // makes the choice later.
        if (!bankCode.empty() && pInfoBank.back().code == bankCode)
            infoChoosed = std::int32_t(pInfoBank.size() - 1);
    }
    showChannels();
    OnShowBoxInMoney();
}

// Gives null for an index outside the list, which includes the time when the bank list is still
// empty. The pointer refers into pInfoBank, so it must not be kept across a clear or refill of
// that vector.
const ItemBankInfo* LayerWithdraw::chosen() const {
    if (infoChoosed < 0 || std::size_t(infoChoosed) >= pInfoBank.size())
        return nullptr;
    return &pInfoBank[std::size_t(infoChoosed)];
}

// The index is stored unchecked; loadTypeCharge goes through chosen(), so a bad one leaves the
// inputs and the form untouched.
void LayerWithdraw::chooseIndex(std::int32_t index) {
    infoChoosed = index;
    loadTypeCharge();
}

void LayerWithdraw::chooseTypeDeposit(std::int32_t tab) {
    if (tab == 0 || tab == 1)
        form->setKind(tab == 0 ? "crypto" : "bank");
}

void LayerWithdraw::OnChangeMoney(const Input& input) {
    form->OnChangeMoney(input);
}

void LayerWithdraw::OnChangeMoneyBank() {
    form->OnChangeMoneyBank();
}

std::optional<CurrencyRate> LayerWithdraw::OnCheckCurrency() const {
    return form->OnCheckCurrency();
}

// Everything the screen shows for a channel is set here from the rules for its code: which inputs
// appear, the hints, the names and the form's kind. Without a valid channel it changes nothing.
void LayerWithdraw::loadTypeCharge() {
    const ItemBankInfo* channel = chosen();
    if (!channel)
        return;
    const WithdrawChannel rules = withdrawChannel(channel->code);
    InputName->node().setActive(rules.asksName);
    if (boxNet)
        boxNet->setActive(rules.kind == "crypto");
    InputAddress->setHint(rules.addressHint);
    if (Input* amount = form->InputMoney->node().get<Input>())
        amount->setHint(rules.amountHint);
    LbBankName->setText(rules.kind == "crypto" ? "CRYPTO" : channel->name);
    LbBankCode->setText(channel->code);
    if (itemBankShow)
        itemBankShow->setInfo(*channel);
    if (BoxInBank)
        BoxInBank->closeNow();
    // With a saved account at bank B, choosing B fills in its number and name. Choosing A next
    // finds both inputs still equal to the saved values and empties them, while an account typed
    // by hand differs from them and stays.
    if (rules.kind == "bank" && !bankCode.empty() && channel->code == bankCode) {
        InputAddress->setValue(bankNumber);
        InputName->setValue(bankName);
    } else if (InputAddress->value() == bankNumber && InputName->value() == bankName) {
        // The saved account belongs to its own bank only: another bank starts empty.
        InputAddress->setValue("");
        InputName->setValue("");
    }
    form->setKind(rules.kind);
}

// --- Saved account and conditions ---

void LayerWithdraw::LoadUserBankAcc() {
    try {
        SupportScripts::callApi(*this, payment::savedBankAccount(),
                                [this](const HttpCall& call) { executeUserBankAcc(call); });
    } catch (const std::invalid_argument&) {
        TopLayer::dialog(uiText(payment::textTryLater));
    }
}

// An unusable reply returns before savedKnown is set, which leaves "unknown" distinct from "no
// saved account".
void LayerWithdraw::executeUserBankAcc(const HttpCall& call) {
    const payment::Reply reply = payment::readReply(call);
    if (!payment::usable(reply))
        return;
    bankCode = jsonText(reply.data, "bankCode");
    bankName = jsonText(reply.data, "bankName");
    bankNumber = jsonText(reply.data, "bankNumber");
    // The list may have come first: choose the saved bank now.
    if (_nList == 1)
        for (std::size_t i = 0; i < pInfoBank.size(); ++i)
            if (pInfoBank[i].code == bankCode && std::int32_t(i) != infoChoosed)
                tabListBank->changeTab(std::int32_t(i));
    // When the saved bank was already the chosen one, the loop above changed no tab, so the
    // channel is applied again to fill in the account. An address already typed is kept.
    if (const ItemBankInfo* channel = chosen(); channel && channel->code == bankCode && InputAddress->value().empty())
        chooseIndex(infoChoosed);
    // This must precede the call below, which does nothing while the flag is false.
    savedKnown = true;
    OnShowBoxInMoney();
}

// Called after the bank list and after the saved account, because either may be the last to
// arrive. The box opens only in the bank group, with banks loaded and no account saved.
void LayerWithdraw::OnShowBoxInMoney() {
    // Until the saved account's answer has come, an empty code means nothing yet.
    if (BoxInBank && savedKnown && bankCode.empty() && _nList == 1 && !pInfoBank.empty() && form->kind() != "crypto")
        BoxInBank->show();
}

// Runs at each opening and again after a granted withdrawal, so the rules on screen follow the
// service's latest answer.
void LayerWithdraw::LoadInfoWithdraw() {
    try {
        SupportScripts::callApi(*this, payment::withdrawConditions(),
                                [this](const HttpCall& call) { executeInfoWithdraw(call); });
    } catch (const std::invalid_argument&) {
        TopLayer::dialog(uiText(payment::textTryLater));
    }
}

void LayerWithdraw::executeInfoWithdraw(const HttpCall& call) {
    const payment::Reply reply = payment::readReply(call);
    if (!payment::usable(reply))
        return;
    // The conditions are replaced only by a usable reply; otherwise the earlier rules stay on
    // screen.
    conditions = WithdrawConditions::read(reply.data);
    LbRule0->setText(conditions.withdrawRule());
    LbRule1->setText(conditions.withdrawRule1());
}

// --- The withdrawal ---

void LayerWithdraw::OnReset() {
    form->OnReset();
    InputAddress->setValue("");
    InputName->setValue("");
    InputPIN->setValue("");
}

// The argument is looked up as a node below this one. AmountInput is tried first, so a node that
// carries both components is emptied through its clear().
void LayerWithdraw::OnResetOneThing(const std::string& input) {
    Node* found = node().find(input);
    if (AmountInput* amount = found ? found->get<AmountInput>() : nullptr)
        amount->clear();
    else if (Input* field = found ? found->get<Input>() : nullptr)
        field->setValue("");
    else
        logError("{}: no input at {}", node().path(), input);
}

// Returns the reason for a refusal, or nothing when the withdrawal may go on.
std::optional<std::string> LayerWithdraw::OnCheckWithdraw() {
    const ItemBankInfo* channel = chosen();
    if (!channel)
        return uiText("withdraw/choose_bank");
    // The cleaned address is written back to the input, so the text that is checked is also the
    // text the player sees and snapshot reads: "12 34" becomes "1234".
    InputAddress->setValue(withoutBlanks(InputAddress->value()));
    const WithdrawForm filled{channel->code, InputAddress->value(), InputName->value(),          form->amount(),
                              form->total(), form->tooLarge(),      UserInfo::Instance().Money()};
    return withdrawRefusal(filled);
}

// The form must pass the same check as for the withdrawal itself, so no code is requested for an
// order that would be turned down at once.
void LayerWithdraw::OnRequestOTP() {
    if (const std::optional<std::string> refusal = OnCheckWithdraw()) {
        TopLayer::toast(*refusal, 5);
        return;
    }
    if (const Ref<OneTimeCodes> codesService = OneTimeCodes::InstanceRaw())
        codesService->OnRequestOTP("RequestWithdraw");
}

// Reads everything that makes up an order in one go. It serves twice: for the quote that the
// player sees and for the comparison after the player agrees. Without a channel, a total or a rate
// there is no order to quote.
std::optional<LayerWithdraw::Pending> LayerWithdraw::snapshot() const {
    const ItemBankInfo* channel = chosen();
    const std::optional<std::int64_t> cost = form->total();
    const std::optional<CurrencyRate> rate = OnCheckCurrency();
    if (!channel || !cost || !rate)
        return std::nullopt;
    return Pending{form->kind(),
                   channel->code,
                   channel->name,
                   InputAddress->value(),
                   InputName->value(),
                   InputPIN->value(),
                   rate->id,
                   form->amount(),
                   *cost,
                   codes->nTypeGetOTP(),
                   _nList};
}

void LayerWithdraw::OnWithdraw() {
    if (const std::optional<std::string> refusal = OnCheckWithdraw()) {
        TopLayer::toast(*refusal, 5);
        return;
    }
    // The code is checked here and not in OnCheckWithdraw, because OnRequestOTP runs that check
    // before the player has a code.
    if (InputPIN->value().empty()) {
        TopLayer::toast(codes->nTypeGetOTP() == CodeKindSwitch::GOOGLE_2FA
                            ? uiText("withdraw/enter_2fa")
                            : uiText("withdraw/enter_otp", {SupportScripts::CurrentMoney}),
                        4);
        return;
    }
    confirming = snapshot();
    if (!confirming)
        return;
    // The summary text and the callback both use this local quote, and the callback captures it by
    // value. The member may be reset by a new opening while the dialog is still up.
    const Pending quoted = *confirming;
    const std::string text = uiText("withdraw/confirm", {StringUtils::addDotMoney(quoted.cost), moneyName,
                                                         StringUtils::addDotMoney(quoted.amount),
                                                         quoted.kind == "crypto" ? "USDT" : "VND", quoted.channelName});
    if (const Ref<TopLayer> top = TopLayer::InstanceRaw())
        top->ShowDialogFromSever(
            0, text, TopLayer::whileAlive(this, [quoted](LayerWithdraw& self) { self.OnProgressWithdraw(quoted); }));
}

// The rate or the form can change while the summary is open. If the quote said 1000000 and the
// form now gives 1020000, the dialog is closed, a toast explains it and nothing is sent.
void LayerWithdraw::OnProgressWithdraw(const Pending& pending) {
    const std::optional<Pending> now = snapshot();
    if (!now || now->cost != pending.cost || now->rateId != pending.rateId || now->amount != pending.amount) {
        if (const Ref<TopLayer> top = TopLayer::InstanceRaw())
            top->BoxDialog().OnHideBoxDialog();
        TopLayer::toast(uiText("withdraw/rate_changed"), 5);
        return;
    }
    using T = mRequestWithdrawWithKALDEREQ;
    // From here on everything comes from the quote and not from the second reading, so the order
    // carries the address, name and code that were in the form when the summary was made.
    const std::string data = withdrawData(pending.kind, pending.code, pending.address, pending.name);
    const bool crypto = pending.kind == "crypto";
    // One message serves both kinds, and TAG_METHOD tells them apart. The partner follows the
    // group: "starpay" for list 0, "sky" for the other.
    KxMessagePtr withdrawal =
        request(MSG_REQUEST_WITHDRAW_WITH_KALDE_REQ, {{T::TAG_AMOUNT, pending.amount},
                                                      {T::TAG_METHOD, pending.kind},
                                                      {T::TAG_DATA, data},
                                                      {T::TAG_PIN, pending.pin},
                                                      {T::TAG_PARTNER, pending.list != 0 ? "sky" : "starpay"},
                                                      {T::TAG_TYPE_GETOTP, pending.codeKind}});
    // The currency and its rate go with crypto only: the rate quoted in the summary.
    if (crypto) {
        withdrawal->setAt(T::TAG_CURRENCY, KxObject::fromString("usdt"));
        withdrawal->setAt(T::TAG_CURRENCY_RATE_ID, KxObject::fromString(pending.rateId));
    }
    ConnectManager::Instance().sendMess(withdrawal, true);
}

// The dialog is hidden under the id of the request, which both reply types share, and this comes
// first so that it does not touch the result dialog shown next.
void LayerWithdraw::ExcuteWithdraw(const KxMessage& msg) {
    const Ref<TopLayer> top = TopLayer::InstanceRaw();
    if (top)
        top->BoxDialog().onHideDialog(MSG_REQUEST_WITHDRAW_WITH_KALDE_REQ);
    const std::int64_t code = ConnectSupoort::getLong(msg.getAt(mACKBaseParam::ERRCODE));
    // A refusal leaves the balance and the inputs alone, so the player can correct the form and
    // try again.
    if (code != 0) {
        if (top)
            top->ShowDialogFromSever(code, ConnectSupoort::getString(msg.getAt(mACKBaseParam::ERRDES)));
        return;
    }
    if (top)
        top->ShowDialogFromClient(ERR_LOCAL_SUCCESS, uiText("withdraw/sent"));
    // The reply carries the balance itself and not a difference, so it replaces both money values.
    const std::int64_t balance = ConnectSupoort::getLong(msg.getAt(mRequestWithdrawACK::BALANCE));
    UserInfo::Instance().setMoney(balance);
    UserInfo::Instance().setMoneyQueue(balance);
    // The conditions are asked for again after a granted withdrawal, and the reset also empties
    // the code field, so the next withdrawal needs a code typed anew.
    LoadInfoWithdraw();
    OnReset();
}

} // namespace orvex
