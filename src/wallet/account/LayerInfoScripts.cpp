/*
 * Fills the profile's labels from the session and changes the account password over the game
 * socket. When enabled, the profile paints its labels once from `UserInfo`, then rewrites single
 * labels from the session's change events. The password panel runs one change at a time:
 * `ProgressChangePass` checks the inputs, sends the request and keeps the new password aside, and
 * `onMessage` takes the answer and either drops that password or hands it to the session. Both
 * components listen only between `onEnable` and `onDisable`.
 */
#include "wallet/account/LayerInfoScripts.h"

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
#include "net/session/SupportScripts.h"
#include "shell/account/AccountDialogs.h"
#include "shell/overlay/TopLayer.h"
#include "ui/widgets/NimoFrameCache.h"
#include "ui/widgets/UIElement.h"

namespace orvex {
namespace {

// Turns an empty phone or e-mail into the "not active" text instead of a blank label. The first
// fill and the events both go through it, so the two read alike.
std::string orNotActive(const std::string& value) {
    return value.empty() ? uiText("profile/not_active") : value;
}

} // namespace

// The labels marked required are written without a null check in `showAll` and `OnNmEvent`. The
// other fields used below are tested first, so a new use of one of those needs its own test.
void LayerInfoScripts::describe(Type<LayerInfoScripts>& type) {
    type.field("LbName", &LayerInfoScripts::LbName)
        .required()
        .field("LbUserId", &LayerInfoScripts::LbUserId)
        .field("LbCoin", &LayerInfoScripts::LbCoin)
        .required()
        .field("LbPhoneNum", &LayerInfoScripts::LbPhoneNum)
        .required()
        .field("LbMail", &LayerInfoScripts::LbMail)
        .required()
        .field("LbMoneyFrezzy", &LayerInfoScripts::LbMoneyFrezzy)
        .field("BtnChangePass", &LayerInfoScripts::BtnChangePass)
        .field("btnGG2FA", &LayerInfoScripts::btnGG2FA)
        .field("boxChangePass", &LayerInfoScripts::boxChangePass)
        .field("boxActive", &LayerInfoScripts::boxActive)
        .action("OnOpenActive", &LayerInfoScripts::OnOpenActive)
        .action("showBoxChangeEmail", &LayerInfoScripts::showBoxChangeEmail)
        .action("forgotPin", &LayerInfoScripts::forgotPin)
        .action("OnOpenChangePass", &LayerInfoScripts::OnOpenChangePass);
}
ORVEX_TYPE(LayerInfoScripts, Component);

// The full fill is needed at each enabling, because changes raised while the screen was disabled
// did not reach it.
void LayerInfoScripts::onEnable() {
    NmEventManager::AddListener<UserInfoEvent>(*this);
    showAll();
}

void LayerInfoScripts::onDisable() {
    NmEventManager::RemoveListener<UserInfoEvent>(*this);
}

void LayerInfoScripts::showAll() {
    const UserInfo& user = UserInfo::Instance();
    LbName->setText(user.Fullname());
    LbPhoneNum->setText(orNotActive(user.PhoneNumber()));
    LbMail->setText(orNotActive(user.Email()));
    LbCoin->setText(StringUtils::addDotMoney(user.Money()));
    if (LbMoneyFrezzy)
        LbMoneyFrezzy->setText(StringUtils::addDotMoney(user.MoneyFreezy()));
    if (LbUserId)
        LbUserId->setText(user.StrUserId());
    // Only the value 1 selects frame 1; any other value of the flag shows frame 0.
    if (btnGG2FA)
        btnGG2FA->setFrameIndex(user.IsActiveGG2FA() == 1 ? 1 : 0, false);
}

// The event carries either a text or an amount, and `get_if` gives null for the kind it does not
// hold, so an event of the wrong kind leaves its label as it was. The tests are on the pointers,
// not the values: a balance of 0 is still written, and an empty e-mail still becomes the "not
// active" text.
void LayerInfoScripts::OnNmEvent(const UserInfoEvent& event) {
    const auto* text = std::get_if<std::string>(&event.value);
    const auto* amount = std::get_if<std::int64_t>(&event.value);
    switch (event.propertyChanged) {
    case UserProperties::FullName:
        if (text)
            LbName->setText(*text);
        break;
    case UserProperties::PhoneNumber:
        if (text)
            LbPhoneNum->setText(orNotActive(*text));
        break;
    case UserProperties::Email:
        if (text)
            LbMail->setText(orNotActive(*text));
        break;
    // The balance shown is the playing balance: it follows that, never the secondary one.
    case UserProperties::Money:
        if (amount)
            LbCoin->setText(StringUtils::addDotMoney(*amount));
        break;
    case UserProperties::MoneyFreezy:
        if (amount && LbMoneyFrezzy)
            LbMoneyFrezzy->setText(StringUtils::addDotMoney(*amount));
        break;
    default: break;
    }
}

void LayerInfoScripts::showBoxChangeEmail() {
    const Ref<TopLayer> top = TopLayer::InstanceRaw();
    if (!top)
        return;
    // The callback captures nothing and looks the account dialogs up when it runs, so it does not
    // depend on this screen still existing by then.
    top->ShowDialogFromClient(ERR_LOCAL_UPDATE_PHONENUMBER, [] {
        if (const Ref<AccountDialogs> flows = AccountDialogs::InstanceRaw())
            flows->ProgressUpdateMail();
    });
}

void LayerInfoScripts::forgotPin() {
    TopLayer::dialog(uiText("profile/forgot_pin"));
}

void LayerInfoScripts::OnOpenChangePass() {
    if (boxChangePass)
        boxChangePass->show();
}

void LayerInfoScripts::OnOpenActive() {
    if (boxActive)
        boxActive->show();
}

void BoxChangePass::describe(Type<BoxChangePass>& type) {
    type.field("passold", &BoxChangePass::passold)
        .required()
        .field("passnew", &BoxChangePass::passnew)
        .required()
        .field("passnewconf", &BoxChangePass::passnewconf)
        .required()
        .field("BtnOtp", &BoxChangePass::BtnOtp)
        .action("ProgressChangePass", &BoxChangePass::ProgressChangePass);
}
ORVEX_TYPE(BoxChangePass, Component);

// Each opening starts over, with no change pending and three empty inputs, so passwords typed
// earlier do not reappear.
void BoxChangePass::onEnable() {
    change.forget();
    listening = ConnectManager::onServerMessage(*this, &BoxChangePass::onMessage);
    passold->setValue("");
    passnew->setValue("");
    passnewconf->setValue("");
}

void BoxChangePass::onDisable() {
    listening.reset();
    change.answered();
}

// A press while a change is under way is ignored, since `pendingPassword` has room for one new
// password only. It is set only if `send` reports success, so a request that did not leave puts
// nothing aside.
void BoxChangePass::ProgressChangePass() {
    if (change.inFlight())
        return;
    const std::string old = passold->value(), fresh = passnew->value();
    if (const ErrorCodeClient code = SupportScripts::OnCheckAllPass(old, fresh, passnewconf->value());
        code != ERR_LOCAL_SUCCESS) {
        // The text is picked by the number of the check's result: a code of 12, say, reads
        // `tovark/txt_errclient_12`. Nothing has been sent at this point.
        TopLayer::toast(uiText("tovark/txt_errclient_" + std::to_string(std::int32_t(code))), 4);
        return;
    }
    using T = mChangePasswordREQ;
    // As at login, the passwords go as typed: the socket is a secure one.
    if (change.send(request(MSG_CHANGE_PASSWORD_REQ, {{T::OLDPASS, old}, {T::NEWPASS, fresh}, {T::TAG_OTP, ""}})))
        pendingPassword = fresh;
}

// Every server message of the subscription comes through here, so the type is tested first, and an
// answer counts only while a change is awaited.
void BoxChangePass::onMessage(const KxMessagePtr& message) {
    if (message->msgType() != MSG_CHANGE_PASSWORD_ACK || !change.inFlight())
        return;
    change.answered();
    const Ref<TopLayer> top = TopLayer::InstanceRaw();
    // An answer whose code is absent or not a number counts as -1, and so as a refusal, never as
    // success.
    const std::int64_t code = ConnectSupoort::numberOf(message->getAt(mACKBaseParam::ERRCODE)).value_or(-1);
    if (code != 0) {
        // After a refusal the session keeps its present password, and the panel stays open with
        // its inputs for another try.
        pendingPassword.clear();
        if (top)
            top->ShowDialogFromSever(code, ConnectSupoort::textOf(message->getAt(mACKBaseParam::ERRDES)));
        return;
    }
    UserInfo::Instance().setPasswordNew(std::move(pendingPassword));
    // A moved-from string has no guaranteed content, so it is emptied explicitly.
    pendingPassword.clear();
    if (top)
        top->ShowDialogFromClient(ERR_LOCAL_CHANGEPASS_SUCCESS, uiText("account/password_changed"));
    if (UIElement* panel = node().get<UIElement>())
        panel->close();
}

} // namespace orvex
