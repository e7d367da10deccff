/*
 * Clears and submits the registration form and stores the new account's name for the login form.
 * The submit key and the button both end in progressRegister, which checks the input and either
 * sends the request or opens the socket and calls itself again once connected. The reply comes
 * back through the message subscription, which lasts from onEnable to onDisable. What was sent is
 * kept in sentUser and sentPassword, because executeRegister must save those values and not
 * whatever the inputs hold when the reply arrives.
 */
#include "shell/login/RegisterLayer.h"

#include "engine/base/Log.h"
#include "engine/services/Services.h"
#include "engine/widgets/Input.h"
#include "net/connection/ConnectManager.h"
#include "net/ids/MainMessages.h"
#include "net/message/ConnectSupoort.h"
#include "net/message/Request.h"
#include "net/session/SupportScripts.h"
#include "net/session/UserInfo.h"
#include "shell/login/LoginManager.h"
#include "shell/overlay/BoxDialogScripts.h"
#include "shell/overlay/TopLayer.h"
#include "shell/scenes/SceneManageState.h"

namespace orvex {

void RegisterLayer::describe(Type<RegisterLayer>& type) {
    type.field("userName", &RegisterLayer::userName)
        .field("password", &RegisterLayer::password)
        .field("password1", &RegisterLayer::password1)
        .field("codeInvite", &RegisterLayer::codeInvite)
        .action("onsubmitPass", &RegisterLayer::onsubmitPass)
        .action("onRegisterPressed", &RegisterLayer::onRegisterPressed);
}
ORVEX_TYPE(RegisterLayer, Component);

namespace {

/// The key under which the login form's name input keeps its text.
constexpr std::string_view prefUsername = "username";
constexpr float successToastSeconds = 2;

} // namespace

void RegisterLayer::onEnable() {
    // codeInvite is not in this list, so an invite code typed earlier is still there when the form
    // is enabled again.
    for (const Ref<Input>& input : {userName, password, password1})
        if (input)
            input->setValueSilently("");
    messages = ConnectManager::onServerMessage(*this, &RegisterLayer::onMessage);
}

void RegisterLayer::onDisable() {
    // Dropping the subscription ends the handling of replies while the form is disabled; onEnable
    // makes a new one.
    messages.reset();
}

void RegisterLayer::onMessage(const KxMessagePtr& message) {
    if (message->msgType() == MSG_REGISTER_ACK)
        executeRegister(*message);
}

void RegisterLayer::onsubmitPass() {
    if (!userName || !password || !password1)
        return;
    if (userName->value().empty() || password->value().empty() || password1->value().empty())
        return;
    progressRegister(userName->value(), password->value(), password1->value());
}

void RegisterLayer::onRegisterPressed() {
    if (userName && password && password1)
        progressRegister(userName->value(), password->value(), password1->value());
}

bool RegisterLayer::OnCheckUserAndPass(std::string_view user, std::string_view pass, std::string_view pass1) {
    // The first fault wins, in the order name, password, repetition. A bad name together with two
    // different passwords reports only ERR_LOCAL_USER_WRONG.
    ErrorCodeClient fault = ERR_LOCAL_SUCCESS;
    if (!SupportScripts::OnCheckUser(user))
        fault = ERR_LOCAL_USER_WRONG;
    else if (!SupportScripts::OnCheckPass(pass))
        fault = ERR_LOCAL_PASS_WRONG;
    else if (pass != pass1)
        fault = ERR_LOCAL_PASS_NOT_SAME;
    if (fault == ERR_LOCAL_SUCCESS)
        return true;
    TopLayer::Instance().ShowDialogFromClient(fault);
    return false;
}

void RegisterLayer::progressRegister(const std::string& user, const std::string& pass, const std::string& pass1) {
    if (!OnCheckUserAndPass(user, pass, pass1))
        return;
    ConnectManager& manager = ConnectManager::Instance();
    if (manager.isOpen()) {
        // Recorded just before sending, and only on the path that sends, so a press that fails the
        // check or has to connect first leaves the values of the last request in place.
        sentUser = user;
        sentPassword = pass;
        // The invite code is optional: without that input an empty string is sent.
        manager.sendMess(request(MSG_REGISTER_REQ,
                                 {{mRegisterREQParam::USERNAME, user},
                                  {mRegisterREQParam::PASSWORD, pass},
                                  {mRegisterREQParam::DEVICEID, UserInfo::Instance().DeviceID()},
                                  {mRegisterREQParam::TAG_SPONSER, codeInvite ? codeInvite->value() : std::string()},
                                  {mRegisterREQParam::OS, SupportScripts::getOs()}}),
                         true);
        return;
    }
    BoxDialogScripts& dialog = TopLayer::Instance().BoxDialog();
    dialog.OnShowBoxDialog();
    dialog.OnEnableProcess();
    try {
        // The callback holds copies of the three texts, so edits made while connecting do not
        // change what is sent. It goes through the whole method again, input check included, and
        // now finds the socket open.
        manager.initConnect([self = Ref<RegisterLayer>(this), user, pass, pass1] {
            if (self)
                self->progressRegister(user, pass, pass1);
        });
    } catch (const std::exception& wrong) {
        logError("The game socket cannot be opened: {}", wrong.what());
    }
}

void RegisterLayer::executeRegister(const KxMessage& reply) {
    // The waiting dialog goes first, for good and bad replies alike, so that the error shown below
    // is not the one being hidden.
    if (const Ref<TopLayer> top = TopLayer::InstanceRaw(); top && top->boxDialog)
        top->boxDialog->onHideDialog(MSG_REGISTER_REQ);
    const std::int64_t code = ConnectSupoort::getLong(reply.getAt(mACKBaseParam::ERRCODE));
    if (code != 0) {
        TopLayer::Instance().ShowDialogFromSever(code, ConnectSupoort::getString(reply.getAt(mACKBaseParam::ERRDES)));
        return;
    }
    // Saved whatever the remember-me choice is; only the password below depends on it.
    services().preferences->setString(prefUsername, sentUser);
    // The password is remembered only while the player wants it remembered.
    if (LoginManager::isRemember() && services().credentials && !services().credentials->store(sentUser, sentPassword))
        logInfo("The password is not remembered: the device keeps no passwords");
    SceneManageState::Instance().onBack();
    TopLayer::Instance().showToast(services().texts.text("pell/txt_register_success"), successToastSeconds);
}

} // namespace orvex
