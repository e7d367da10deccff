#include "shell/account/OneTimeCodes.h"

#include "engine/core/Time.h"
#include "engine/values/Json.h"
#include "framework/util/Texts.h"
#include "net/connection/ConnectManager.h"
#include "net/session/SupportScripts.h"
#include "net/session/UserInfo.h"
#include "shell/overlay/BoxDialogScripts.h"
#include "shell/overlay/TopLayer.h"

#include <fmt/format.h>

#include <algorithm>

namespace orvex {
namespace {

constexpr std::int32_t byMail = 0, byPhone = 1;
constexpr std::string_view notSent = "otp/not_sent";

} // namespace

void OneTimeCodes::describe(Type<OneTimeCodes>& type) {
    type.action("OnRequestOTP", &OneTimeCodes::OnRequestOTP);
}
ORVEX_TYPE(OneTimeCodes, Component);

void OneTimeCodes::awake() {
    // A scene that brings an overlay of its own brings one of these too; the run's first stays the one.
    if (const Ref<OneTimeCodes>& kept = _instance(); kept && kept.get() != this)
        return;
    _instance() = this;
}

void OneTimeCodes::SetTimeDelay() {
    delayEnds = frameClock().time + cooldownSeconds;
}

float OneTimeCodes::timeDelayOTP() const {
    return float(std::max(0.0, delayEnds - frameClock().time));
}

bool OneTimeCodes::OnCheckDelayTime() {
    const float left = timeDelayOTP();
    if (left <= 0)
        return true;
    TopLayer::Instance().showToast(uiText("otp/wait", {std::to_string(std::int32_t(left))}), 5);
    return false;
}

void OneTimeCodes::OnRequestOTP(std::string purpose) {
    if (!OnCheckDelayTime())
        return;
    const UserInfo& user = UserInfo::Instance();
    const bool phone = !user.PhoneNumber().empty(), mail = !user.Email().empty();
    if (!phone && !mail) {
        TopLayer::Instance().showToast(uiText("otp/not_activated"), 5);
        return;
    }
    if (phone && mail) {
        TopLayer::Instance().ShowDialogFromClient(
            ERR_LOCAL_REQUEST_OTP, uiText("otp/choose_way"), [this, purpose] { OnChoosePhone(purpose); },
            [this, purpose] { OnChooseMail(purpose); });
        return;
    }
    requestCode(purpose, phone ? byPhone : byMail);
}

void OneTimeCodes::OnChoosePhone(std::string purpose) {
    requestCode(purpose, byPhone);
}

void OneTimeCodes::OnChooseMail(std::string purpose) {
    requestCode(purpose, byMail);
}

void OneTimeCodes::requestCode(const std::string& purpose, std::int32_t service) {
    BoxDialogScripts& dialog = TopLayer::Instance().BoxDialog();
    dialog.OnHideBoxDialog();
    dialog.OnShowProcess(waitId);
    const Json body = {
        {"language", "vi"}, {"token", UserInfo::Instance().Token3rd()}, {"otpService", service}, {"purpose", purpose}};
    SupportScripts::callApi(
        *this,
        SupportScripts::baseSendApi(ConnectManager::Instance().url_live_casino + "/api/v1/AccountSecurity/RequestOTP",
                                    toJsonText(body)),
        [this, service](const HttpCall& call) {
            TopLayer& top = TopLayer::Instance();
            top.BoxDialog().onHideDialog(waitId);
            // A failure is logged by the call and said here; no cooldown started, so the player may ask again.
            const Json answer = parseJson(call.body()).value_or(Json());
            if (!call.error().empty() || !answer.is_object()) {
                top.ShowDialogFromClient(ERR_LOCAL_DEFAULT, uiText(notSent));
                return;
            }
            const auto code = answer.find("errorCode");
            if (code != answer.end() && code->is_number_integer() && code->get<std::int64_t>() == 0) {
                SetTimeDelay();
                top.showToast(uiText(service == byPhone ? "otp/sent_phone" : "otp/sent_email"), 5);
            } else {
                const auto message = answer.find("errorMessage");
                top.ShowDialogFromClient(ERR_LOCAL_DEFAULT, message != answer.end() && message->is_string()
                                                                ? message->get<std::string>()
                                                                : uiText(notSent));
            }
        });
}

} // namespace orvex
