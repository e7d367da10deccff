/*
 * Turns a typed receiver and amount into one transfer request and keeps the labels in step with
 * what is known so far. Questions about the receiver go out over the socket, and `onMessage` hands
 * each reply to its own handler. The rates found there feed `fees`, the one source for the labels,
 * the checks and the figure sent. Names are matched through `receiverKey`, so a new comparison
 * should go through it too. The withdrawal conditions come separately over HTTP and only narrow
 * the checks. A successful transfer reloads them and empties the form.
 */
#include "wallet/transfer/LayerTransferMoney.h"

#include "engine/core/Node.h"
#include "engine/types/Type.h"
#include "engine/values/Utf8.h"
#include "engine/widgets/Input.h"
#include "engine/widgets/Label.h"
#include "framework/util/StringUtils.h"
#include "framework/util/Texts.h"
#include "net/connection/ConnectManager.h"
#include "net/ids/MainMessages.h"
#include "net/message/ConnectSupoort.h"
#include "net/message/Request.h"
#include "net/session/SupportScripts.h"
#include "shell/account/OneTimeCodes.h"
#include "shell/overlay/TopLayer.h"
#include "ui/money/AmountInput.h"
#include "ui/widgets/NimoFrameCache.h"
#include "wallet/CodeKindSwitch.h"
#include "wallet/PaymentService.h"

namespace orvex {
namespace {

std::string withName(std::int64_t amount) {
    return StringUtils::addDotMoney(amount) + " " + std::string(moneyName);
}

// Cuts blanks only, not tabs: "  bob " has its first letter at 2 and its last at 4, so three
// characters are kept. All-blank text returns early, because `substr` throws when it starts at
// `npos`.
std::string trimmed(std::string_view text) {
    const std::size_t first = text.find_first_not_of(' ');
    if (first == std::string_view::npos)
        return {};
    return std::string(text.substr(first, text.find_last_not_of(' ') - first + 1));
}

// A missing or unreadable code becomes -1, so callers that test for 0 treat such a reply as a
// failure.
std::int64_t errorCode(const KxMessage& reply) {
    return ConnectSupoort::numberOf(reply.getAt(mACKBaseParam::ERRCODE)).value_or(-1);
}

/// Pops the receiver an answer is for; empty when nothing was asked.
std::string answered(std::deque<std::string>& asked) {
    if (asked.empty())
        return {};
    std::string receiver = std::move(asked.front());
    asked.pop_front();
    return receiver;
}

} // namespace

// `required` applies to the field named just before it. The fields marked so are the ones this
// class uses without a null test; the others are tested before each use, and a newly added
// optional field needs the same.
void LayerTransferMoney::describe(Type<LayerTransferMoney>& type) {
    type.field("TitleMoneyReceive", &LayerTransferMoney::TitleMoneyReceive)
        .field("TitleMoneySend", &LayerTransferMoney::TitleMoneySend)
        .field("LbRule", &LayerTransferMoney::LbRule)
        .field("LbRule1", &LayerTransferMoney::LbRule1)
        .field("LbPhi", &LayerTransferMoney::LbPhi)
        .required()
        .field("LbTotal", &LayerTransferMoney::LbTotal)
        .required()
        .field("LbUserMoney", &LayerTransferMoney::LbUserMoney)
        .field("LbName", &LayerTransferMoney::LbName)
        .required()
        .field("InputMoney", &LayerTransferMoney::InputMoney)
        .required()
        .field("LbPass2", &LayerTransferMoney::LbPass2)
        .required()
        .field("LbIndex", &LayerTransferMoney::LbIndex)
        .field("SprPlayer", &LayerTransferMoney::SprPlayer)
        .field("SprDaily", &LayerTransferMoney::SprDaily)
        .field("codes", &LayerTransferMoney::codes)
        .required()
        .action("OnLoadInfoTransfer", &LayerTransferMoney::OnLoadInfoTransfer)
        .action("OnCheckFullname", &LayerTransferMoney::OnCheckFullname)
        .action("OnCheckReceiver", &LayerTransferMoney::OnCheckReceiver)
        .action("OnChangeName", &LayerTransferMoney::OnChangeName)
        .action("OnChangeMoney", &LayerTransferMoney::OnChangeMoney)
        .action("OnRequestOTP", &LayerTransferMoney::OnRequestOTP)
        .action("ProgressTransferMoney", &LayerTransferMoney::ProgressTransferMoney)
        .action("OnShowBox", &LayerTransferMoney::OnShowBox);
}
ORVEX_TYPE(LayerTransferMoney, Component);

void LayerTransferMoney::onEnable() {
    if (TitleMoneyReceive)
        TitleMoneyReceive->setText(uiText("transfer/title_receive", {moneyName}));
    if (TitleMoneySend)
        TitleMoneySend->setText(uiText("transfer/title_send", {moneyName}));
    // Rates, names and queues of an earlier visit are dropped before listening starts, so old
    // entries cannot be paired with new replies. `conditions` and `conditionsKnown` are kept, and
    // the last known limit applies until `LoadInfoWithdraw` brings a newer one.
    _nMoneyAfterTransfer = _nMinMoney = _taxReceive = _taxSend = 0;
    feesFor.clear();
    unknownReceiver.clear();
    configAsked.clear();
    nameAsked.clear();
    transfer.forget();
    listening = ConnectManager::onServerMessage(*this, &LayerTransferMoney::onMessage);
    NmEventManager::AddListener<UserInfoEvent>(*this);
    showBalance();
    if (SprPlayer)
        SprPlayer->node().setActive(false);
    if (SprDaily)
        SprDaily->setActive(false);
    LoadInfoWithdraw();
    OnReset();
}

// `answered` is called rather than `forget` because it also takes down the wait dialog; once
// listening has ended, `executeTransfer` can no longer do that.
void LayerTransferMoney::onDisable() {
    listening.reset();
    NmEventManager::RemoveListener<UserInfoEvent>(*this);
    // A reply that comes while the screen is shut is the overlay's; the next visit starts afresh.
    transfer.answered();
}

void LayerTransferMoney::OnNmEvent(const UserInfoEvent& event) {
    if (event.propertyChanged == UserProperties::Money)
        showBalance();
}

void LayerTransferMoney::showBalance() {
    if (LbUserMoney)
        LbUserMoney->setText(withName(UserInfo::Instance().Money()));
}

// "  Bob " and "bob" give the same key. Requests carry the trimmed name with its case kept; the
// key serves only for comparing.
std::string LayerTransferMoney::receiverKey() const {
    return toLower(trimmed(LbName->value()));
}

// --- The receiver ---

void LayerTransferMoney::OnLoadInfoTransfer() {
    // One entry is queued for each request, because `executeConfig` removes one for each reply. A
    // request sent without its entry would shift every later reply onto the wrong name.
    configAsked.push_back(receiverKey());
    ConnectManager::Instance().sendMess(
        request(MSG_LOAD_TRANSFER_CONFIG_REQ, {{mLoadTransferConfigREQ::TAG_USER_RECEIVE, trimmed(LbName->value())}}));
}

void LayerTransferMoney::OnCheckFullname() {
    if (trimmed(LbName->value()).empty())
        return;
    nameAsked.push_back(receiverKey());
    ConnectManager::Instance().sendMess(
        request(MSG_VALIDATE_FULLNAME_REQ, {{mValidateFullnameREQ::TAG_FULLNAME, trimmed(LbName->value())}}));
}

void LayerTransferMoney::OnCheckReceiver() {
    if (trimmed(LbName->value()).empty())
        return;
    OnCheckFullname();
    OnLoadInfoTransfer();
}

void LayerTransferMoney::OnChangeName() {
    // A change of case or outer blanks leaves the key equal, so the rates stay. Once cleared they
    // do not return when the old name is typed again; they must be asked for anew.
    // `unknownReceiver` needs no clearing here, as it is compared with the current key when used.
    if (!feesFor.empty() && feesFor != receiverKey()) {
        feesFor.clear();
        _taxSend = _taxReceive = 0;
    }
    if (SprPlayer)
        SprPlayer->node().setActive(false);
    if (SprDaily)
        SprDaily->setActive(false);
    OnChangeMoney();
}

void LayerTransferMoney::OnShowBox(std::string name) {
    LbName->setValue(std::move(name));
    OnCheckReceiver();
}

void LayerTransferMoney::onMessage(const KxMessagePtr& message) {
    switch (message->msgType()) {
    case MSG_LOAD_TRANSFER_CONFIG_ACK: executeConfig(*message); break;
    case MSG_VALIDATE_FULLNAME_ACK: executeName(*message); break;
    case MSG_TRANSFER_MONEY_ACK: executeTransfer(*message); break;
    default: break;
    }
}

void LayerTransferMoney::executeConfig(const KxMessage& reply) {
    // Fees that came for a receiver since changed are no one's: dropped.
    if (answered(configAsked) != receiverKey() || errorCode(reply) != 0)
        return;
    using T = mLoadTransferConfigACK;
    // A figure that is missing or unreadable counts as 0, so an absent rate means no fee on that
    // side.
    _nMoneyAfterTransfer = ConnectSupoort::numberOf(reply.getAt(T::TAG_LEFT_AFTER_TRANSFER)).value_or(0);
    _nMinMoney = ConnectSupoort::numberOf(reply.getAt(T::TAG_MIN_TRANSFER)).value_or(0);
    _taxReceive = ConnectSupoort::numberOf(reply.getAt(T::TAG_TAX_RECEIVE)).value_or(0);
    _taxSend = ConnectSupoort::numberOf(reply.getAt(T::TAG_TAX_SEND)).value_or(0);
    // The key equals the one just taken from the queue, so the rates are tied to the name they
    // were asked for. Until this is set, `ProgressTransferMoney` sends nothing for that name.
    feesFor = receiverKey();
    OnChangeMoney();
}

void LayerTransferMoney::executeName(const KxMessage& reply) {
    // The entry is taken off the queue even when the reply is then ignored, which keeps the
    // remaining entries in line with the replies still to come.
    if (answered(nameAsked) != receiverKey())
        return;
    if (errorCode(reply) != 0) {
        // The name is remembered so that `ProgressTransferMoney` refuses it without asking again.
        // Only a later successful check of the same name, or reopening the screen, lifts this.
        unknownReceiver = receiverKey();
        if (SprPlayer) {
            SprPlayer->claimSize = {42, 42};
            SprPlayer->setFrameIndex(1, false);
            SprPlayer->node().setActive(true);
        }
        if (SprDaily)
            SprDaily->setActive(false);
        return;
    }
    if (unknownReceiver == receiverKey())
        unknownReceiver.clear();
    using T = mValidateFullnameACK;
    // Only a difference in case is accepted: "bob" may become "Bob", but "Bobby" would be another
    // receiver and leaves the field as typed.
    const std::string exact = ConnectSupoort::textOf(reply.getAt(T::TAG_EXACTLY_FULLNAME));
    // The server's spelling of the same receiver: the fees asked for it still hold.
    if (!exact.empty() && toLower(exact) == receiverKey())
        LbName->setValueSilently(exact);
    // Exactly one of the two marks is shown for a known receiver; a missing dealer flag counts as
    // a player.
    const bool dealer = ConnectSupoort::numberOf(reply.getAt(T::TAG_IS_DEALER)).value_or(0) == 1;
    if (SprDaily)
        SprDaily->setActive(dealer);
    if (SprPlayer) {
        SprPlayer->claimSize = {56, 56};
        SprPlayer->setFrameIndex(0, false);
        SprPlayer->node().setActive(!dealer);
    }
    OnChangeMoney();
}

// --- The amount ---

std::optional<TransferFees> LayerTransferMoney::fees() const {
    // Without rates for the current name the quote uses 0 percent, so the labels show the bare
    // amount on both sides. That figure cannot be sent, since `ProgressTransferMoney` requires
    // `feesFor` to match first.
    const std::int64_t taxSend = feesFor == receiverKey() ? _taxSend : 0;
    const std::int64_t taxReceive = feesFor == receiverKey() ? _taxReceive : 0;
    return transferFees(InputMoney->amount(), taxSend, taxReceive);
}

void LayerTransferMoney::OnChangeMoney() {
    _nMoneyCheck = InputMoney->amount();
    const std::optional<TransferFees> shown = fees();
    if (!shown || _nMoneyCheck <= 0) {
        const Input* field = InputMoney->node().get<Input>();
        // An untouched field shows a zero amount rather than an error. A typed 0, a negative
        // amount or one whose fees overflow shows the invalid text in both labels.
        const std::string invalid = _nMoneyCheck == 0 && (!field || field->value().empty())
                                        ? withName(0)
                                        : uiText("transfer/amount_invalid", {moneyName});
        LbPhi->setText(invalid);
        LbTotal->setText(invalid);
        return;
    }
    // `LbPhi` takes the whole sum the sender pays, not the fee alone, and `LbTotal` takes what
    // reaches the receiver.
    LbPhi->setText(withName(shown->total));
    LbTotal->setText(withName(shown->received));
}

// --- Sending ---

std::optional<std::string> LayerTransferMoney::OnCheckTransfer(std::int64_t total) const {
    // Until the gateway has said what may still be moved today, the server alone holds the limit.
    return playerTransferRefusal({trimmed(LbName->value()), UserInfo::Instance().Fullname(), total,
                                  conditionsKnown ? conditions.totalWithdrawValidAmount : Decimal(-1),
                                  UserInfo::Instance().Money()});
}

void LayerTransferMoney::OnRequestOTP() {
    const std::optional<TransferFees> quoted = fees();
    // The transfer is checked before a code is requested, so a form that would be refused anyway
    // does not use one up. A missing quote is passed as 0, which the rules refuse.
    if (const std::optional<std::string> refusal = OnCheckTransfer(quoted ? quoted->total : 0)) {
        TopLayer::toast(*refusal, 4);
        return;
    }
    if (const Ref<OneTimeCodes> service = OneTimeCodes::InstanceRaw())
        service->OnRequestOTP("TransferInternal");
}

void LayerTransferMoney::ProgressTransferMoney() {
    if (transfer.inFlight())
        return;
    const std::optional<TransferFees> quoted = fees();
    // A missing quote counts as 0 and is refused here, so `quoted` holds a value wherever it is
    // read further down. Removing the refusal of totals of 0 or less would break that.
    if (const std::optional<std::string> refusal = OnCheckTransfer(quoted ? quoted->total : 0)) {
        TopLayer::toast(*refusal, 4);
        return;
    }
    if (!unknownReceiver.empty() && unknownReceiver == receiverKey()) {
        TopLayer::toast(uiText("transfer/unknown_receiver"), 4);
        return;
    }
    // Fees not yet known for this receiver would send the wrong total: ask, and let the player tap again.
    if (feesFor != receiverKey()) {
        // Repeated taps while the newest question is already about this name add no further
        // requests. After a failed reply the queue no longer holds the name, so the next tap asks
        // again.
        if (configAsked.empty() || configAsked.back() != receiverKey())
            OnCheckReceiver();
        TopLayer::toast(uiText("transfer/wait_fees"), 4);
        return;
    }
    const std::string code = LbPass2->value();
    // The code is checked last, so the player is asked for it only when nothing else stands in the
    // way. The hint depends on the kind of code chosen.
    if (code.empty()) {
        TopLayer::toast(codes->nTypeGetOTP() == CodeKindSwitch::GOOGLE_2FA ? uiText("withdraw/enter_2fa")
                                                                           : uiText("transfer/enter_otp", {moneyName}),
                        4);
        return;
    }
    using T = mTransferMoneyREQ;
    // What the fee label shows is what goes: both come from the same figures, read now.
    transfer.send(
        request(MSG_TRANSFER_MONEY_REQ, {{T::USER_RECEIVE, trimmed(LbName->value())},
                                         {T::MONEY, quoted->total},
                                         {T::MESSAGE, SupportScripts::ConvertChat(LbIndex ? LbIndex->value() : "")},
                                         {T::TAG_OTP, code},
                                         {T::TAG_TYPE_OTP, codes->nTypeGetOTP()}}));
}

void LayerTransferMoney::executeTransfer(const KxMessage& reply) {
    // A transfer reply that this screen is not waiting for is ignored, so it can neither show a
    // result nor empty the form.
    if (!transfer.inFlight())
        return;
    transfer.answered();
    const Ref<TopLayer> top = TopLayer::InstanceRaw();
    // On failure the form keeps what was typed, so the player can correct it and try again.
    if (const std::int64_t code = errorCode(reply); code != 0) {
        if (top)
            top->ShowDialogFromSever(code, ConnectSupoort::textOf(reply.getAt(mACKBaseParam::ERRDES)));
        return;
    }
    if (top)
        top->ShowDialogFromClient(ERR_LOCAL_SUCCESS, uiText("transfer/done"));
    // The conditions are read again because the transfer may have changed what can still be moved.
    LoadInfoWithdraw();
    OnReset();
}

void LayerTransferMoney::OnReset() {
    LbName->setValueSilently("");
    InputMoney->clear();
    LbPass2->setValue("");
    if (LbIndex)
        LbIndex->setValue("");
    _nMoneyCheck = 0;
    // The labels are recomputed explicitly, since the name was emptied silently and the amount is
    // now 0.
    OnChangeMoney();
}

// --- Conditions ---

void LayerTransferMoney::LoadInfoWithdraw() {
    HttpRequest asked;
    // Building the request may throw `std::invalid_argument`; the player then gets a dialog and
    // nothing is sent.
    try {
        asked = payment::withdrawConditions();
    } catch (const std::invalid_argument&) {
        TopLayer::dialog(uiText(payment::textTryLater));
        return;
    }
    asked.timeout = std::chrono::seconds(5);
    SupportScripts::callApi(*this, std::move(asked), [this](const HttpCall& call) { executeInfoWithdraw(call); });
}

void LayerTransferMoney::executeInfoWithdraw(const HttpCall& call) {
    const payment::Reply reply = payment::readReply(call);
    // An unusable reply changes nothing: earlier conditions stay in force, and if there were none
    // the limit remains unchecked on this side.
    if (!payment::usable(reply))
        return;
    conditions = WithdrawConditions::read(reply.data);
    conditionsKnown = true;
    if (LbRule)
        LbRule->setText(conditions.transferRule());
    if (LbRule1)
        LbRule1->setText(conditions.withdrawRule1());
}

} // namespace orvex
