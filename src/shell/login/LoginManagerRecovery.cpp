// The password recovery of the login form (the account security service's requests and answers): kept apart
// from the rest of the form, so that each part compiles in a few seconds.
#include "shell/login/LoginManager.h"

#include "engine/services/Services.h"
#include "engine/values/Json.h"
#include "framework/settings/ClientSettings.h"
#include "framework/util/Texts.h"
#include "net/connection/ConnectManager.h"
#include "net/ids/GameConfig.h"
#include "net/ids/MainMessages.h"
#include "net/message/ConnectSupoort.h"
#include "net/message/Request.h"
#include "net/session/MD5.h"
#include "net/session/SupportScripts.h"
#include "net/session/UserInfo.h"
#include "shell/account/OneTimeCodes.h"
#include "shell/overlay/BoxDialogScripts.h"
#include "shell/overlay/ShellHooks.h"
#include "shell/overlay/TopLayer.h"
#include "shell/scenes/SceneManageState.h"

#include <fmt/format.h>

#include <functional>
#include <optional>

namespace orvex {

namespace {

// Text key with two uses: an accepted answer that lacks "data", and a request for a one-time code
// that fails in transport.
constexpr std::string_view dataNull = "recovery/data_null";
/// An answer that is no answer of the service (not JSON, no number for "errorCode", "data" of the wrong shape).
constexpr std::string_view unreadable = "recovery/unreadable";

// The base address is read at each call and not kept, so a change of url_live_casino takes effect
// with the next request.
std::string recoveryAddress(std::string_view path) {
    return ConnectManager::Instance().url_live_casino + "/api/v1/AccountSecurity/" + std::string(path);
}

/// The parts of a service answer: none when it is no JSON object with a numeric "errorCode".
struct RecoveryAnswer {
    // Zero grants the step; any other number is a refusal, which `message` may explain.
    std::int64_t code = 0;
    std::string message;
    // Tells an absent "data" from a null one. {"errorCode":0} leaves this false and the player
    // sees dataNull; {"errorCode":0,"data":null} sets it, and grantedData then reports unreadable
    // because null is not an object.
    bool hasData = false;
    Json data;
};

std::optional<RecoveryAnswer> readRecovery(std::string_view text) {
    // Text that does not parse becomes a null Json, so it leaves by the same object test as a bare
    // number or an array.
    const Json json = parseJson(text).value_or(Json());
    if (!json.is_object())
        return std::nullopt;
    const auto code = json.find("errorCode");
    if (code == json.end() || !code->is_number_integer())
        return std::nullopt;
    RecoveryAnswer answer;
    answer.code = code->get<std::int64_t>();
    // The message is optional: when it is missing or not a string it stays empty and the answer
    // still counts.
    if (const auto message = json.find("errorMessage"); message != json.end() && message->is_string())
        answer.message = message->get<std::string>();
    if (const auto data = json.find("data"); data != json.end()) {
        answer.hasData = true;
        answer.data = *data;
    }
    return answer;
}

// A missing key and a value that is not a string both give an empty string, so callers cannot tell
// the two apart. They pass data that grantedData has already found to be an object.
std::string member(const Json& data, const char* key) {
    const auto found = data.find(key);
    return found != data.end() && found->is_string() ? found->get<std::string>() : std::string();
}

BoxDialogScripts& recoveryDialog() {
    return TopLayer::Instance().BoxDialog();
}

void notice(std::string_view text) {
    TopLayer::Instance().ShowDialogFromClient(ERR_LOCAL_DEFAULT, text);
}

/// The data of an answer that grants the step, an object; otherwise null, once the player has been told why (a
/// refusal, with the service's message, by `refused`).
const Json* grantedData(const std::optional<RecoveryAnswer>& answer,
                        const std::function<void(const std::string&)>& refused) {
    // The order of the tests matters: a refusal is reported before "data" is looked at, so a
    // refusal without data shows the service's reason and not dataNull.
    if (!answer) {
        notice(uiText(unreadable));
        return nullptr;
    }
    if (answer->code != 0) {
        refused(answer->message);
        return nullptr;
    }
    if (!answer->hasData) {
        notice(uiText(dataNull));
        return nullptr;
    }
    if (!answer->data.is_object()) {
        notice(uiText(unreadable));
        return nullptr;
    }
    // The pointer leads into the caller's `answer`. Keep that optional in a named local for as
    // long as the data is read; a temporary passed here would leave the pointer dangling.
    return &answer->data;
}

} // namespace

// The waiting time is tested only when a OneTimeCodes instance exists; without one the dialog
// opens at once. ExecuteSentOTP starts that wait.
void LoginManager::forgotPass() {
    if (const Ref<OneTimeCodes> codes = OneTimeCodes::InstanceRaw(); codes && !codes->OnCheckDelayTime())
        return;
    TopLayer::Instance().ShowDialogFromClient(
        ERR_LOCAL_FORGET_PASS, TopLayer::whileAlive(this, [](LoginManager& self) { self.OnSentEmail(); }),
        TopLayer::whileAlive(this, [](LoginManager& self) { self.OnSentPhone(); }));
}

void LoginManager::OnSentEmail() {
    // OnSentOTP reads the same input again, so nothing between this check and that call may
    // replace the dialog or its text.
    if (SupportScripts::OnCheckEmail(recoveryDialog().OnGetText1(false)))
        OnSentOTP(0);
    else
        TopLayer::Instance().showToast(uiText("recovery/by_email"), 5);
}

void LoginManager::OnSentPhone() {
    // OnCheckPhone answers with a string, empty when it does not accept the number. OnSentOTP
    // sends that string in place of the typed text.
    if (!SupportScripts::OnCheckPhone(recoveryDialog().OnGetText1(false)).empty())
        OnSentOTP(1);
    else
        TopLayer::Instance().showToast(uiText("recovery/by_phone"), 5);
}

void LoginManager::postRecovery(std::string_view path, const std::string& body,
                                void (LoginManager::*onAnswer)(std::string_view), std::string_view failure,
                                bool withCause) {
    // The view is copied because the answer arrives after this call has returned, when the text
    // the caller passed, often a temporary of uiText, is gone.
    std::string onFailure(failure);
    SupportScripts::callApi(*this, SupportScripts::baseSendApi(recoveryAddress(path), body),
                            [this, onAnswer, onFailure, withCause](const HttpCall& call) {
                                // On a transport failure `onAnswer` is not run, so the stored
                                // recovery state stays as it was. The cause is appended without a
                                // separator, so `failure` must bring its own.
                                if (!call.error().empty()) {
                                    // Logged by the call; said on screen too, so that the player can try again.
                                    notice(withCause ? onFailure + call.error() : onFailure);
                                    return;
                                }
                                (this->*onAnswer)(call.body());
                            });
}

// Type 0 is the e-mail channel and any other value the phone channel. The body's field and the
// request path are chosen by the same test and must stay in step.
void LoginManager::OnSentOTP(std::int32_t type) {
    const std::string typed = recoveryDialog().OnGetText1(false);
    Json body = {{"language", "vi"}};
    if (type == 0)
        body["email"] = typed;
    else
        body["phoneNumber"] = SupportScripts::OnCheckPhone(typed);
    postRecovery(type == 0 ? "RequestOTPEmailForgetPassword" : "RequestOTPPhoneNumberForgetPassword", toJsonText(body),
                 &LoginManager::ExecuteSentOTP, uiText(dataNull), false);
}

void LoginManager::ExecuteSentOTP(std::string_view text) {
    const std::optional<RecoveryAnswer> answer = readRecovery(text);
    const Json* data =
        grantedData(answer, [](const std::string& message) { notice(uiText("recovery/try_again", {message})); });
    if (!data)
        return;
    // Stored before the dialog opens, because its handler reads the member when the player
    // confirms and not a value captured here.
    accountUuid = member(*data, "accountUuid");
    TopLayer::Instance().ShowDialogFromClient(
        ERR_LOCAL_CONFIRM_OTP_CHANGEPASS, uiText("recovery/otp_sent"),
        TopLayer::whileAlive(this, [](LoginManager& self) { self.OnConfirmOTP(self.accountUuid); }));
    // The wait begins only after a granted answer; a refused or failed request leaves the player
    // free to ask again at once.
    if (const Ref<OneTimeCodes> codes = OneTimeCodes::InstanceRaw())
        codes->SetTimeDelay();
}

// The code goes out as typed, with no check here, so an empty or wrong one is left for the service
// to refuse.
void LoginManager::OnConfirmOTP(std::string uuid) {
    const Json body = {
        {"language", "vi"}, {"accountUuid", std::move(uuid)}, {"code", recoveryDialog().OnGetText1(false)}};
    postRecovery("GetAuthToChangePassword", toJsonText(body), &LoginManager::ExecuteConfirmOTP, uiText(unreadable),
                 true);
}

void LoginManager::ExecuteConfirmOTP(std::string_view text) {
    const std::optional<RecoveryAnswer> answer = readRecovery(text);
    // A refused code opens the same dialog again with the reason. accountUuid is untouched, so the
    // next code is sent for the same account.
    const Json* data = grantedData(answer, [this](const std::string& message) {
        TopLayer::Instance().ShowDialogFromClient(
            ERR_LOCAL_CONFIRM_OTP_CHANGEPASS, uiText("recovery/try_again", {message}),
            TopLayer::whileAlive(this, [](LoginManager& self) { self.OnConfirmOTP(self.accountUuid); }));
    });
    if (!data)
        return;
    // Both values must be stored before showNewPassword, whose handler reads them on confirmation.
    // They remain after a refused password, so each new try can send them again.
    keyAccessToken = member(*data, "keyAccessToken");
    userName = member(*data, "username");
    showNewPassword();
}

void LoginManager::showNewPassword(std::string_view why) {
    TopLayer::Instance().ShowDialogFromClient(ERR_LOCAL_SET_PASSNEW, TopLayer::whileAlive(this, [](LoginManager& self) {
                                                  self.OnResetPass(self.keyAccessToken, self.userName);
                                              }));
    // Set after the dialog is shown, since showing it brings its own text, which would otherwise
    // replace the reason.
    if (!why.empty())
        recoveryDialog().OnSetMessage(why);
}

void LoginManager::OnResetPass(std::string key, std::string user) {
    const std::string password = recoveryDialog().OnGetText1(false);
    // The same rule as a new account's password; an empty one would leave the account without any.
    if (!SupportScripts::OnCheckPass(password)) {
        // Nothing was sent, so the open dialog only changes its message and the player can correct
        // the password there.
        recoveryDialog().OnSetMessage(uiText("tovark/txt_errclient_17"));
        return;
    }
    const Json body = {{"language", "vi"},
                       {"username", std::move(user)},
                       {"keyAccessToken", std::move(key)},
                       {"newPassword", MD5::ComputeHash(clientSettings().recoverySalt + password)}};
    postRecovery("ChangePasswordWithoutSession", toJsonText(body), &LoginManager::ExecuteResetPassDone,
                 uiText("recovery/not_changed_now"), false);
}

// Does not go through grantedData: this step needs no "data", and a refusal leads back to the
// password dialog.
void LoginManager::ExecuteResetPassDone(std::string_view text) {
    const std::optional<RecoveryAnswer> answer = readRecovery(text);
    if (!answer) {
        notice(uiText(unreadable));
        return;
    }
    if (answer->code != 0) {
        showNewPassword(answer->message.empty() ? uiText("recovery/not_changed")
                                                : uiText("recovery/try_again", {answer->message}));
        return;
    }
    notice(uiText("recovery/changed"));
    // The recovery state is dropped only on success; the refusal above returns earlier because
    // another try still needs it.
    accountUuid.clear();
    keyAccessToken.clear();
    userName.clear();
}

} // namespace orvex
