/*
 * Moves money between the player's balance and the safe by server messages, and sets the captions
 * of the box around it. While enabled, `LayerBank` listens to the server and to balance events,
 * and asks for the safe's state each time it opens. A put or a take is checked locally, sent
 * through `moving`, which lets one move run at a time, and finished in `executeMoved`. The
 * balances live in `UserInfo`; the labels only mirror them. `BoxSetupBank` shares no state with it
 * and only fills in texts.
 */
#include "wallet/safe/LayerBank.h"

#include "engine/core/Node.h"
#include "engine/types/Type.h"
#include "engine/widgets/Input.h"
#include "engine/widgets/Label.h"
#include "framework/util/StringUtils.h"
#include "framework/util/Texts.h"
#include "lists/money/SicboBtnNumber.h"
#include "net/connection/ConnectManager.h"
#include "net/ids/MainMessages.h"
#include "net/message/ConnectSupoort.h"
#include "net/message/Request.h"
#include "net/session/SupportScripts.h"
#include "shell/account/OneTimeCodes.h"
#include "shell/overlay/TopLayer.h"
#include "ui/money/AmountInput.h"
#include "wallet/CodeKindSwitch.h"
#include "wallet/transfer/TransferRules.h"

namespace orvex {
namespace {

std::string withName(std::int64_t amount) {
    return StringUtils::addDotMoney(amount) + " " + std::string(moneyName);
}

// A reply without a readable code gives -1 and so counts as refused, never as success.
std::int64_t errorCode(const KxMessage& reply) {
    return ConnectSupoort::numberOf(reply.getAt(mACKBaseParam::ERRCODE)).value_or(-1);
}

void setText(const Ref<Label>& label, std::string text) {
    if (label)
        label->setText(text);
}

} // namespace

// Only `InputMoney` is required, which is why the code uses it without a null test. The other
// widgets may be missing from a layout and are tested at each use.
void LayerBank::describe(Type<LayerBank>& type) {
    type.field("LbUserMoney", &LayerBank::LbUserMoney)
        .field("LbFreezyMoney", &LayerBank::LbFreezyMoney)
        .field("InputMoney", &LayerBank::InputMoney)
        .required()
        .field("InputPIN", &LayerBank::InputPIN)
        .field("BtnOtp", &LayerBank::BtnOtp)
        .field("codes", &LayerBank::codes)
        .field("bets", &LayerBank::bets)
        .field("_lstBtnBankMoney", &LayerBank::_lstBtnBankMoney)
        .action("OnChangeMoney", &LayerBank::OnChangeMoney)
        .action("ProgressPutMoney", &LayerBank::ProgressPutMoney)
        .action("ProgressTakeMoney", &LayerBank::ProgressTakeMoney)
        .action("OnRequestOTP", &LayerBank::OnRequestOTP);
}
ORVEX_TYPE(LayerBank, Component);

// The taps are connected once, not at each activation, which would add an amount several times per
// tap.
void LayerBank::awake() {
    for (const Ref<SicboBtnNumber>& chip : _lstBtnBankMoney)
        if (chip)
            chips.push_back(chip->chosen.connect([this](Pos pos) { OnAddMoney(pos); }));
}

// Every activation starts afresh: no pending move, no amount and no code from the last visit. The
// listener is set before the safe is asked, so the answer finds it in place.
void LayerBank::onEnable() {
    _nMoneyInput = 0;
    moving.forget();
    listening = ConnectManager::onServerMessage(*this, &LayerBank::onMessage);
    NmEventManager::AddListener<UserInfoEvent>(*this);
    showBalances();
    ConnectManager::Instance().sendMess(request(MSG_GET_SAFE_INFO_REQ));
    InputMoney->clear();
    if (InputPIN)
        InputPIN->setValue("");
    // Chips and amounts are paired by index, up to the shorter of the two lists.
    for (std::size_t i = 0; i < _lstBtnBankMoney.size() && i < bets.size(); ++i)
        if (_lstBtnBankMoney[i])
            _lstBtnBankMoney[i]->setInfo(bets[i]);
}

// With the listener gone, the reply to a running move will not be heard here, so the move is
// closed as if it had been answered.
void LayerBank::onDisable() {
    listening.reset();
    NmEventManager::RemoveListener<UserInfoEvent>(*this);
    moving.answered();
}

void LayerBank::OnNmEvent(const UserInfoEvent& event) {
    if (event.propertyChanged == UserProperties::Money || event.propertyChanged == UserProperties::MoneyFreezy)
        showBalances();
}

void LayerBank::showBalances() {
    setText(LbUserMoney, withName(UserInfo::Instance().Money()));
    setText(LbFreezyMoney, withName(UserInfo::Instance().MoneyFreezy()));
}

// Bound to the amount field and also called before each move, so that what is sent is what the
// field holds at that moment.
void LayerBank::OnChangeMoney() {
    _nMoneyInput = InputMoney->amount();
}

// Adds the chip's `y` to what the field already holds: 500 and a chip of 1000 give 1500. A sum
// beyond 64 bits is dropped and the field stays as it was.
void LayerBank::OnAddMoney(Pos pos) {
    std::int64_t sum = 0;
    if (__builtin_add_overflow(InputMoney->amount(), std::int64_t(pos.y), &sum))
        return;
    InputMoney->setAmount(sum);
    _nMoneyInput = sum;
}

// The first test keeps a second tap from sending the same deposit twice before the reply. The
// local check spares a round trip; the new balances still come from the server's reply.
void LayerBank::ProgressPutMoney() {
    if (moving.inFlight())
        return;
    OnChangeMoney();
    if (const std::optional<std::string> refusal = safePutRefusal(_nMoneyInput, UserInfo::Instance().Money())) {
        TopLayer::toast(*refusal, 4);
        return;
    }
    moving.send(request(MSG_SAFE_PUT_MONEY_REQ, {{mPutMoneyREQ::TAG_MONEY, _nMoneyInput}}));
}

// Reads the field itself and not `_nMoneyInput`, so `OnRequestOTP` can call it without an
// `OnChangeMoney` first.
std::optional<std::string> LayerBank::OnCheckTransfer() const {
    return safeTakeRefusal(InputMoney->amount(), UserInfo::Instance().MoneyFreezy());
}

// The amount is checked before a code is asked for, so no code is requested for a withdrawal that
// would be refused here anyway.
void LayerBank::OnRequestOTP() {
    if (const std::optional<std::string> refusal = OnCheckTransfer()) {
        TopLayer::toast(*refusal, 4);
        return;
    }
    if (const Ref<OneTimeCodes> service = OneTimeCodes::InstanceRaw())
        service->OnRequestOTP("SafeWithdraw");
}

// Amount first, then code. A layout without `InputPIN` gives an empty code and stops at the toast,
// so nothing can be taken without that field.
void LayerBank::ProgressTakeMoney() {
    if (moving.inFlight())
        return;
    OnChangeMoney();
    if (const std::optional<std::string> refusal = OnCheckTransfer()) {
        TopLayer::toast(*refusal, 4);
        return;
    }
    const std::string code = InputPIN ? InputPIN->value() : std::string();
    if (code.empty()) {
        TopLayer::toast(uiText("safe/enter_otp", {moneyName}), 4);
        return;
    }
    using T = mTakeMoneyREQ;
    moving.send(request(
        MSG_SAFE_TAKE_MONEY_REQ,
        {{T::TAG_MONEY, _nMoneyInput}, {T::TAG_OTP, code}, {T::TAG_TYPE_GETOTP, codes ? codes->nTypeGetOTP() : 0}}));
}

// Puts and takes share one handler because their replies are read with the same tags; the flag
// says which of the two came.
void LayerBank::onMessage(const KxMessagePtr& message) {
    switch (message->msgType()) {
    case MSG_GET_SAFE_INFO_ACK: executeSafe(*message); break;
    case MSG_SAFE_PUT_MONEY_ACK: executeMoved(*message, true); break;
    case MSG_SAFE_TAKE_MONEY_ACK: executeMoved(*message, false); break;
    default: break;
    }
}

// Handles the answer to the request sent by `onEnable`. It does not touch `moving`, so it can
// arrive while a move is running without ending it.
void LayerBank::executeSafe(const KxMessage& reply) {
    // A refused answer says nothing of the safe: the shown value stays.
    if (errorCode(reply) != 0)
        return;
    // When the figure is missing, the known one is kept rather than set to 0.
    if (const std::optional<std::int64_t> safe = ConnectSupoort::numberOf(reply.getAt(mGetInfoBankACK::TAG_SAFE_MONEY)))
        UserInfo::Instance().setMoneyFreezy(*safe);
    showBalances();
    // The code's field is the one-time code's, unless two-factor codes were chosen.
    const bool oneTime = !codes || codes->nTypeGetOTP() == CodeKindSwitch::ONE_TIME_CODE;
    // The code field and its button are set up only after a granted answer. Without a `codes`
    // switch the one-time code is assumed. For two-factor codes the hint is left as it is and the
    // request button is hidden.
    if (InputPIN) {
        if (oneTime)
            InputPIN->setHint(uiText("safe/hint_code"));
        InputPIN->characterLimit = SupportScripts::CharLimitPass;
        InputPIN->node().setActive(true);
    }
    if (BtnOtp)
        BtnOtp->setActive(oneTime);
}

void LayerBank::executeMoved(const KxMessage& reply, bool put) {
    // Each side hears both replies; only the one that asked answers.
    if (moving.awaited() != (put ? MSG_SAFE_PUT_MONEY_REQ : MSG_SAFE_TAKE_MONEY_REQ))
        return;
    // Closed before the verdict is looked at, so a refusal also frees the buttons for another try.
    // It has to come after the `awaited()` test, which needs the pending request.
    moving.answered();
    const Ref<TopLayer> top = TopLayer::InstanceRaw();
    // On a refusal the amount and the code stay in their fields and no balance is changed.
    if (const std::int64_t code = errorCode(reply); code != 0) {
        if (top)
            top->ShowDialogFromSever(code, ConnectSupoort::textOf(reply.getAt(mACKBaseParam::ERRDES)));
        return;
    }
    using T = mPutMoneyACK;
    // Used only for the dialog's text; the balances are taken from the reply's own totals and are
    // not computed from this amount.
    const std::int64_t moved = ConnectSupoort::numberOf(reply.getAt(T::TAG_CHANGE_MONEY)).value_or(0);
    UserInfo& user = UserInfo::Instance();
    if (const auto safe = ConnectSupoort::numberOf(reply.getAt(T::TAG_SAFE_MONEY)))
        user.setMoneyFreezy(*safe);
    // The balance is the server's figure, shown now and queued for whatever holds the display.
    if (const auto balance = ConnectSupoort::numberOf(reply.getAt(T::TAG_CURRENT_MONEY))) {
        user.setMoney(*balance);
        user.setMoneyQueue(*balance);
    }
    if (top)
        top->ShowDialogFromClient(ERR_LOCAL_SUCCESS, uiText(put ? "safe/put_done" : "safe/take_done",
                                                            {StringUtils::addDotMoney(moved), moneyName}));
    // Cleared only on success, together with the code, so a further move needs a fresh entry of
    // both.
    InputMoney->clear();
    _nMoneyInput = 0;
    if (InputPIN)
        InputPIN->setValue("");
}

// No field is required here: each caption or input that a layout leaves out is skipped in `awake`.
void BoxSetupBank::describe(Type<BoxSetupBank>& type) {
    type.field("hintTabRut", &BoxSetupBank::hintTabRut)
        .field("hintTabGui", &BoxSetupBank::hintTabGui)
        .field("hintTabGetBack", &BoxSetupBank::hintTabGetBack)
        .field("titleMoneyUse", &BoxSetupBank::titleMoneyUse)
        .field("titleMoneyFrezze", &BoxSetupBank::titleMoneyFrezze)
        .field("titleMoneyUse1", &BoxSetupBank::titleMoneyUse1)
        .field("titleMoneyFrezze1", &BoxSetupBank::titleMoneyFrezze1)
        .field("titleGetBackMoney", &BoxSetupBank::titleGetBackMoney)
        .field("InputMoneySend", &BoxSetupBank::InputMoneySend)
        .field("InputMoneyGet", &BoxSetupBank::InputMoneyGet)
        .field("BtnGetBackMoney", &BoxSetupBank::BtnGetBackMoney);
}
ORVEX_TYPE(BoxSetupBank, Component);

// Texts are set once, with the currency's name filled in. The use and frozen titles exist twice,
// and both labels of a pair get the same text.
void BoxSetupBank::awake() {
    setText(hintTabGui, uiText("safe/tab_put", {moneyName}));
    setText(hintTabRut, uiText("safe/tab_take", {moneyName}));
    setText(titleMoneyUse, uiText("safe/title_use", {moneyName}));
    setText(titleMoneyUse1, uiText("safe/title_use", {moneyName}));
    setText(titleMoneyFrezze, uiText("safe/title_frozen", {moneyName}));
    setText(titleMoneyFrezze1, uiText("safe/title_frozen", {moneyName}));
    setText(titleGetBackMoney, uiText("safe/title_get_back", {moneyName}));
    if (InputMoneySend)
        InputMoneySend->setHint(uiText("safe/hint_put", {moneyName}));
    if (InputMoneyGet)
        InputMoneyGet->setHint(uiText("safe/hint_take", {moneyName}));
}

} // namespace orvex
