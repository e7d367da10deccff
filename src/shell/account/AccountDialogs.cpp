/*
 * Runs the account dialogs from question to answer. An opener shows a dialog in the shared
 * overlay, a submit method reads the inputs back from its box, checks them where needed and sends
 * a request, and `onReply` later hands the answer to the handler for its message type.
 * `pendingPhone` and `isPassing` carry what was asked from the submit to the reply.
 * `installAccountHooks` connects the rest of the shell to the one kept instance.
 */
#include "shell/account/AccountDialogs.h"

#include "engine/services/Services.h"
#include "engine/services/WebSocket.h"
#include "framework/util/StringUtils.h"
#include "framework/util/Texts.h"
#include "net/connection/ConnectManager.h"
#include "net/ids/MainMessages.h"
#include "net/message/ConnectSupoort.h"
#include "net/message/Request.h"
#include "net/session/MD5.h"
#include "net/session/SupportScripts.h"
#include "net/session/UserInfo.h"
#include "shell/lobby/MainScene.h"
#include "shell/overlay/BoxDialogScripts.h"
#include "shell/overlay/ShellHooks.h"
#include "shell/overlay/TopLayer.h"

#include <fmt/format.h>

#include <optional>

namespace orvex {
namespace {

TopLayer& overlay() {
    return TopLayer::Instance();
}

BoxDialogScripts& dialog() {
    return overlay().BoxDialog();
}

void send(const KxMessagePtr& message) {
    ConnectManager::Instance().sendMess(message, true);
}

std::optional<std::int64_t> numberAt(const KxMessage& reply, FieldTag tag) {
    return ConnectSupoort::numberOf(reply.getAt(tag));
}

std::string textAt(const KxMessage& reply, FieldTag tag) {
    return ConnectSupoort::textOf(reply.getAt(tag));
}

/// The reply's result: 0 is success; a reply without a number there is no success either.
std::int64_t code(const KxMessage& reply) {
    return numberAt(reply, mACKBaseParam::ERRCODE).value_or(-1);
}

std::string text(const KxMessage& reply) {
    return textAt(reply, mACKBaseParam::ERRDES);
}

/// The account that a phone activation names: the default name when the session has one, else the account's.
std::string activationAccount() {
    const UserInfo& user = UserInfo::Instance();
    return user.UsernameDefault().empty() ? user.Username() : user.UsernameDefault();
}

/// The reply's request is answered: its wait ends whatever the outcome.
void answered(const KxMessage& reply) {
    // A reply's type is its request's plus one, and the wait is known by the request: a reply of
    // type 501 would end the wait for 500. A new message pair has to keep this numbering.
    dialog().onHideDialog(std::uint16_t(reply.msgType() - 1));
}

} // namespace

// The strings are names in their own right: renaming a method does not change them, and whoever
// looks an action up by name depends on them. Submits such as `ProgressChangePass` are not listed,
// as they run as dialog callbacks.
void AccountDialogs::describe(Type<AccountDialogs>& type) {
    type.action("OnShowUpdateName", &AccountDialogs::OnShowUpdateName)
        .action("OnCheckFullname", &AccountDialogs::OnCheckFullname)
        .action("OnShowCreatePIN", &AccountDialogs::OnShowCreatePIN)
        .action("OnShowBoxInsertGiftCode", &AccountDialogs::OnShowBoxInsertGiftCode)
        .action("OnShowMoneyBack", &AccountDialogs::OnShowMoneyBack)
        .action("OnOpenChangePass", &AccountDialogs::OnOpenChangePass)
        .action("OnShowActivatePhone", &AccountDialogs::OnShowActivatePhone)
        .action("ProgressReInsertPhoneNumber", &AccountDialogs::ProgressReInsertPhoneNumber);
}
ORVEX_TYPE(AccountDialogs, Component);

void AccountDialogs::awake() {
    // A scene that brings an overlay of its own brings one of these too; the run's first stays the one.
    if (const Ref<AccountDialogs>& kept = _instance(); kept && kept.get() != this)
        return;
    _instance() = this;
}

// --- Openers ---

void AccountDialogs::OnShowUpdateName() {
    // The callback holds a bare `this`, here and in the other openers, so this component has to
    // live as long as the dialog may call back.
    overlay().ShowDialogFromClient(ERR_LOCAL_USERNAMENULL, [this] { ProgressChangeInfo(); });
}

void AccountDialogs::OnCheckFullname() {
    // The current box closes in either case; the nickname dialog follows only when the session has
    // no full name yet.
    dialog().OnHideBoxDialog();
    if (UserInfo::Instance().Fullname().empty())
        OnShowUpdateName();
}

void AccountDialogs::OnShowCreatePIN() {
    overlay().ShowDialogFromClient(ERR_LOCAL_SHOW_CREATE_PIN, [this] { ProgressChangePIN(); });
}

void AccountDialogs::OnShowBoxInsertGiftCode() {
    // No callback is given: `ProgressInsertGiftCode` is reached through the `giftCodeSubmit` hook.
    overlay().ShowDialogFromClient(ERR_LOCAL_INSERT_GIFTCODE);
}

void AccountDialogs::OnShowMoneyBack() {
    // Its submit, `ProgressSendRequestGetBack`, comes through the `moneyBackSubmit` hook.
    overlay().ShowDialogFromClient(ERR_LOCAL_INSERT_777);
}

void AccountDialogs::OnOpenChangePass() {
    overlay().ShowDialogFromClient(ERR_LOCAL_OPEN_CHANGEPASS, [this] { ProgressChangePass(); });
}

void AccountDialogs::OnShowActivatePhone() {
    overlay().ShowDialogFromClient(ERR_LOCAL_VERIFY_PHONE, [this] { OnPushPhoneNumber(); });
}

// One flow serves both the password and the PIN. `isPass` is captured by value, so the submit asks
// for the kind this dialog was opened for.
void AccountDialogs::forgotPass(bool isPass) {
    overlay().ShowDialogFromClient(isPass ? ERR_LOCAL_FORGET_PASS : ERR_LOCAL_FORGET_PIN,
                                   [this, isPass] { ProgressgetPass(isPass); });
}

// --- Submits ---

void AccountDialogs::ProgressChangeInfo() {
    const std::string name = dialog().OnGetText1(false);
    // A refused name leaves the rule in the box's message and sends nothing, so the player can
    // correct it in place.
    if (!SupportScripts::OnCheckFullName(name)) {
        dialog().OnSetMessage(uiText("account/nickname_rule"));
        return;
    }
    send(request(MSG_CHANGE_INFO_REQ, {{mChangeInfoREQ::FULLNAME, name}}));
}

// Checks the address, then the password, then the PIN, and shows only the first fault. The request
// is the same type as a nickname change with other fields, so `OnExecuteChangeInfo` handles its
// reply too.
void AccountDialogs::ProgressUpdateMail() {
    BoxDialogScripts& box = dialog();
    const std::string email = box.OnGetText1(false);
    const std::string password = box.OnGetText2();
    const std::string pin = box.OnGetText3();
    if (!SupportScripts::IsValidEmail(email)) {
        box.OnSetMessage(uiText("account/email_invalid"));
        return;
    }
    if (password.empty()) {
        box.OnSetMessage(uiText("account/enter_password"));
        return;
    }
    if (pin.empty()) {
        box.OnSetMessage(uiText("account/enter_pin"));
        return;
    }
    send(request(MSG_CHANGE_INFO_REQ, {{mChangeInfoREQ::TAG_EMAIL, email},
                                       {mChangeInfoREQ::TAG_VERIFY_PASSWORD, MD5::ComputeHash(password)},
                                       {mChangeInfoREQ::TAG_VERIFY_PIN, MD5::ComputeHash(pin)}}));
}

void AccountDialogs::ProgressInsertInfo(std::string content, std::int32_t nType) {
    // 0 means a phone number; every other value sends the content as an email address.
    if (nType == 0)
        send(request(MSG_CHANGE_INFO_REQ, {{mChangeInfoREQ::TAG_PHONENUMBER, content}}));
    else
        send(request(MSG_CHANGE_INFO_REQ, {{mChangeInfoREQ::TAG_EMAIL, content}}));
}

void AccountDialogs::OnPushPhoneNumber() {
    const std::string phone = dialog().OnGetText1(false);
    if (phone.empty()) {
        dialog().OnSetMessage(uiText("account/phone_invalid"));
        return;
    }
    // Kept because `OnExecuteActivePhone` takes the number from here, not from the reply, and
    // because a resend needs it.
    pendingPhone = phone;
    // The activation names the account and carries no session id.
    auto message = std::make_shared<KxMessage>(MSG_ACTIVE_ACCOUNT_REQ);
    message->setAt(mActiveAccountREQ::USERNAME, KxObject::fromString(activationAccount()));
    message->setAt(mActiveAccountREQ::PHONE_NUMBER, KxObject::fromString(phone));
    send(message);
}

void AccountDialogs::ProgressReInsertPhoneNumber() {
    // Asks for the activation again without reading the box. The number last submitted comes
    // first; after a refusal, which clears it, the one in the profile is used.
    const std::string phone = pendingPhone.empty() ? UserInfo::Instance().PhoneNumber() : pendingPhone;
    auto message = std::make_shared<KxMessage>(MSG_ACTIVE_ACCOUNT_REQ);
    message->setAt(mActiveAccountREQ::USERNAME, KxObject::fromString(activationAccount()));
    message->setAt(mActiveAccountREQ::PHONE_NUMBER, KxObject::fromString(phone));
    send(message);
}

void AccountDialogs::ProgressChangePIN() {
    BoxDialogScripts& box = dialog();
    const std::string pin = box.OnGetText1(false);
    // The empty first argument stands for the old PIN, since this flow creates one; the request
    // likewise sends the old PIN as an empty string rather than as the hash of one.
    switch (SupportScripts::OnCheckAllPass("", pin, box.OnGetText2())) {
    case ERR_LOCAL_SUCCESS:
        send(request(MSG_CHANGE_PIN_REQ,
                     {{mChangePinREQ::TAG_OLDPIN, ""}, {mChangePinREQ::TAG_NEWPIN, MD5::ComputeHash(pin)}}));
        break;
    case ERR_LOCAL_PASS_NEW_WRONG: box.OnSetMessage(uiText("account/pin_invalid")); break;
    case ERR_LOCAL_NOTSAME_PASSNEW: box.OnSetMessage(uiText("account/pin_mismatch")); break;
    default: break; // an empty PIN equals the empty old one: nothing to send
    }
}

// Faults here appear as toasts over the dialog, not as the box's own message. The first empty
// field in the order account, password, PIN stops the request.
void AccountDialogs::ProgressSendRequestGetBack() {
    BoxDialogScripts& box = dialog();
    const std::string account = box.OnGetText1(false);
    const std::string password = box.OnGetText2();
    const std::string pin = box.OnGetText3();
    if (account.empty()) {
        overlay().showToast(uiText("account/no_nickname"), 4);
        return;
    }
    if (password.empty()) {
        overlay().showToast(uiText("account/no_password"), 4);
        return;
    }
    if (pin.empty()) {
        overlay().showToast(uiText("account/no_pin"), 4);
        return;
    }
    send(request(MSG_GET_MONEY_BACK_REQ, {{mGetMoneyBackREQ::USERNAME, account},
                                          {mGetMoneyBackREQ::PASSWORD, MD5::ComputeHash(password)},
                                          {mGetMoneyBackREQ::PIN, MD5::ComputeHash(pin)}}));
}

void AccountDialogs::ProgressgetPass(bool isPass) {
    // Set before anything is sent, since both `sendGetPass` and the reply's handler read it.
    isPassing = isPass;
    if (ConnectManager::Instance().isOpen())
        sendGetPass();
    else
        ConnectManager::Instance().initConnect([this] { sendGetPass(); });
}

void AccountDialogs::sendGetPass() {
    const std::string account = dialog().OnGetText1(false);
    // Only the password needs an account name; for the PIN an empty one is accepted, as the
    // session id goes along.
    if (isPassing && account.empty()) {
        dialog().OnSetMessage(uiText("account/enter_account"));
        return;
    }
    using T = mGetAuthorInfoByEmailREQ;
    auto message = std::make_shared<KxMessage>(MSG_GET_AUTHOR_INFO_BY_EMAIL_REQ);
    // The PIN is asked for an account that is signed in; the password for one that may not be.
    if (!isPassing)
        message->setAt(mREQBaseParam::TOKENID, KxObject::fromString(UserInfo::Instance().SessionID()));
    // Exactly one of the two flags is 1: password gives 1 and 0, PIN gives 0 and 1.
    message->setAt(T::TAG_GET_BACK_PASSWORD, KxObject::fromNumber(isPassing ? 1 : 0));
    message->setAt(T::TAG_GET_BACK_PIN, KxObject::fromNumber(isPassing ? 0 : 1));
    message->setAt(T::TAG_USERNAME_OR_EMAIL, KxObject::fromString(account));
    send(message);
}

void AccountDialogs::ProgressInsertGiftCode() {
    // The code is not checked here; a refusal arrives as the reply's result and leads back to the
    // gift code dialog.
    send(request(MSG_SEND_GIFTCODE_REQ, {{mSendGiftCodeREQ::CODE, dialog().OnGetText1(true)}}));
}

void AccountDialogs::ProgressChangePass() {
    BoxDialogScripts& box = dialog();
    const std::string old = box.OnGetText1(false);
    const std::string next = box.OnGetText2();
    if (const ErrorCodeClient fault = SupportScripts::OnCheckAllPass(old, next, box.OnGetText3());
        fault != ERR_LOCAL_SUCCESS) {
        // The fault's number picks the text: a fault of value 12 would look up
        // "tovark/txt_errclient_12". A missing text gives an empty message, and the request is
        // held back all the same.
        box.OnSetMessage(services()
                             .texts.find("tovark/txt_errclient_" + std::to_string(std::int32_t(fault)))
                             .value_or(std::string()));
        return;
    }
    send(request(MSG_CHANGE_PASSWORD_REQ, {{mChangePasswordREQ::OLDPASS, MD5::ComputeHash(old)},
                                           {mChangePasswordREQ::NEWPASS, MD5::ComputeHash(next)}}));
}

// --- Replies ---

void AccountDialogs::onReply(const KxMessage& reply) {
    // Other message types are ignored, and no wait is ended for them. A new request of these
    // dialogs needs its reply listed here, or its handler never runs.
    switch (reply.msgType()) {
    case MSG_CHANGE_INFO_ACK: OnExecuteChangeInfo(reply); break;
    case MSG_CHANGE_PASSWORD_ACK: OnExecuteChangePass(reply); break;
    case MSG_SEND_GIFTCODE_ACK: OnExecuteGiftCode(reply); break;
    case MSG_CHANGE_PIN_ACK: OnExecuteChangePIN(reply); break;
    case MSG_GET_MONEY_BACK_ACK: OnExecuteMoneyBack(reply); break;
    case MSG_GET_AUTHOR_INFO_BY_EMAIL_ACK: OnExecuteGetPass(reply); break;
    case MSG_ACTIVE_ACCOUNT_ACK: OnExecuteActivePhone(reply); break;
    default: break;
    }
}

void AccountDialogs::OnExecuteChangeInfo(const KxMessage& reply) {
    answered(reply);
    if (const std::int64_t fault = code(reply); fault != 0) {
        // The nickname dialog comes back when it was the one that asked.
        TopLayer::Action retry;
        // The same reply also answers email and phone changes; for those `retry` stays empty and
        // the error dialog gets no action.
        if (overlay().errorCode() == ERR_LOCAL_USERNAMENULL)
            retry = [this] { OnShowUpdateName(); };
        overlay().ShowDialogFromSever(fault, text(reply), retry);
        return;
    }
    UserInfo& user = UserInfo::Instance();
    // All three fields are taken from the reply, whichever one the request changed, so the profile
    // follows the server and not what was typed.
    user.setFullname(textAt(reply, mChangeInfoACK::FULLNAME));
    user.setEmail(textAt(reply, mChangeInfoACK::EMAIL));
    user.setPhoneNumber(textAt(reply, mChangeInfoACK::PHONE_NUMBER));
    if (user.afterLogin) {
        // Cleared before the lobby is told, so `nicknameSet` runs at most once for each time the
        // flag is set. Without a lobby the flag is cleared all the same.
        user.afterLogin = false;
        if (const Ref<MainScene> lobby = MainScene::InstanceRaw())
            lobby->nicknameSet();
    }
}

void AccountDialogs::OnExecuteChangePass(const KxMessage& reply) {
    answered(reply);
    if (const std::int64_t fault = code(reply); fault != 0) {
        // The error dialog's action opens the password dialog anew.
        overlay().ShowDialogFromSever(fault, text(reply), [this] { OnOpenChangePass(); });
        return;
    }
    overlay().ShowDialogFromClient(ERR_LOCAL_CHANGEPASS_SUCCESS, uiText("account/password_changed"));
}

void AccountDialogs::OnExecuteGiftCode(const KxMessage& reply) {
    answered(reply);
    if (const std::int64_t fault = code(reply); fault != 0) {
        overlay().ShowDialogFromSever(fault, text(reply), [this] { OnShowBoxInsertGiftCode(); });
        return;
    }
    // A missing amount reads as 0 in the message, unlike the balance below, which is then left
    // alone.
    const std::int64_t change = numberAt(reply, mSendGiftCodeACK::CHANGE).value_or(0);
    overlay().ShowDialogFromClient(
        ERR_LOCAL_INSERT_GIFTCODE_SUCCESS,
        uiText("account/gift_received",
               {StringUtils::convertMoneyAndAddDot(change), SupportScripts::MoneyName, SupportScripts::GameName}));
    // A balance that is not there keeps the one shown, rather than showing none.
    if (const auto balance = numberAt(reply, mSendGiftCodeACK::CURRENT_BALANCE)) {
        UserInfo& user = UserInfo::Instance();
        user.setMoneyQueue(*balance);
        user.setMoney(*balance);
    }
}

void AccountDialogs::OnExecuteChangePIN(const KxMessage& reply) {
    answered(reply);
    if (code(reply) != 0) {
        // Puts the PIN dialog itself back up with the server's words and the same submit, so the
        // player can try again without an error dialog in between.
        overlay().ShowDialogFromClient(ERR_LOCAL_SHOW_CREATE_PIN, text(reply), [this] { ProgressChangePIN(); });
        return;
    }
    overlay().ShowDialogFromClient(ERR_LOCAL_SUCCESS, uiText("account/pin_updated"));
    // Recorded only once the server has accepted the PIN; a refusal returns above and leaves the
    // session's flag as it was.
    UserInfo::Instance().setIsPINCreated(1);
}

void AccountDialogs::OnExecuteMoneyBack(const KxMessage& reply) {
    answered(reply);
    if (const std::int64_t fault = code(reply); fault != 0) {
        // No action is passed, so a refusal does not lead back to the money back dialog.
        overlay().ShowDialogFromSever(fault, text(reply));
        return;
    }
    // Without a balance in the reply the session's money stays as it is, but the success dialog
    // still appears, with 0 for a missing amount.
    if (const auto balance = numberAt(reply, mGetMoneyBackACK::TAG_CURRENT_MONEY))
        UserInfo::Instance().setMoneyQueue(*balance);
    overlay().ShowDialogFromClient(
        ERR_LOCAL_SUCCESS, uiText("account/money_back",
                                  {StringUtils::addDotMoney(numberAt(reply, mGetMoneyBackACK::MONEY_BACK).value_or(0)),
                                   SupportScripts::MoneyName}));
}

void AccountDialogs::OnExecuteGetPass(const KxMessage& reply) {
    answered(reply);
    if (code(reply) != 0) {
        // A copy, because `isPassing` may have changed by the time the dialog's action runs; the
        // retry must reopen the kind that failed. The refusal is shown under ERR_LOCAL_SUCCESS as
        // well, with the reply's own text.
        const bool kind = isPassing;
        overlay().ShowDialogFromClient(ERR_LOCAL_SUCCESS, text(reply), [this, kind] { forgotPass(kind); });
        return;
    }
    overlay().ShowDialogFromClient(ERR_LOCAL_SUCCESS,
                                   uiText(isPassing ? "account/password_resent" : "account/pin_resent"));
}

void AccountDialogs::OnExecuteActivePhone(const KxMessage& reply) {
    answered(reply);
    if (const std::int64_t fault = code(reply); fault != 0) {
        // Forgets the refused number, so that a later resend falls back to the profile's instead
        // of repeating it.
        pendingPhone.clear();
        overlay().ShowDialogFromSever(fault, text(reply), [this] { OnShowActivatePhone(); });
        return;
    }
    UserInfo::Instance().setPhoneNumber(pendingPhone);
    overlay().ShowDialogFromClient(ERR_LOCAL_SUCCESS, uiText("account/activated"));
}

} // namespace orvex

namespace orvex {

// Fills the shell's hooks, through which code that does not know `AccountDialogs` can open its
// dialogs, submit them and pass replies on.
void installAccountHooks() {
    ShellHooks& hooks = shellHooks();
    // The instance is looked up at each call and not at installation, so the hooks may be set
    // before any `AccountDialogs` has awoken. While there is none, a hook does nothing.
    const auto dialogs = [] { return AccountDialogs::InstanceRaw(); };
    hooks.accountReply = [dialogs](const KxMessagePtr& reply) {
        // `flows` holds its reference for the whole call, and a null reply is dropped before it is
        // dereferenced.
        if (const Ref<AccountDialogs> flows = dialogs(); flows && reply)
            flows->onReply(*reply);
    };
    hooks.showUpdateName = [dialogs] {
        if (const Ref<AccountDialogs> flows = dialogs())
            flows->OnShowUpdateName();
    };
    hooks.giftCodeSubmit = [dialogs] {
        if (const Ref<AccountDialogs> flows = dialogs())
            flows->ProgressInsertGiftCode();
    };
    // Takes the place of the callback that `OnShowMoneyBack` does not pass; without this hook that
    // dialog's submit would not reach the request.
    hooks.moneyBackSubmit = [dialogs] {
        if (const Ref<AccountDialogs> flows = dialogs())
            flows->ProgressSendRequestGetBack();
    };
}

} // namespace orvex
