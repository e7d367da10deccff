#include "wallet/account/LayerActive.h"

#include "engine/base/Log.h"
#include "engine/core/Node.h"
#include "engine/core/Time.h"
#include "engine/types/Type.h"
#include "engine/values/Json.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/Input.h"
#include "engine/widgets/Label.h"
#include "framework/util/Texts.h"
#include "net/connection/ConnectManager.h"
#include "net/session/SupportScripts.h"
#include "net/session/UserInfo.h"
#include "shell/overlay/BoxDialogScripts.h"
#include "shell/overlay/TopLayer.h"
#include "wallet/PaymentService.h"

#include <fmt/format.h>

#include <cmath>

namespace orvex {
namespace {

constexpr std::string_view security = "/api/v1/AccountSecurity/";

HttpRequest securityRequest(std::string_view step, const Json& body) {
    return SupportScripts::baseSendApi(
        ConnectManager::Instance().url_live_casino + std::string(security) + std::string(step), toJsonText(body));
}

} // namespace

void LayerActive::describe(Type<LayerActive>& type) {
    type.field("TextBtnActive", &LayerActive::TextBtnActive)
        .required()
        .field("nType", &LayerActive::nType)
        .field("inputActive", &LayerActive::inputActive)
        .required()
        .field("btnActive", &LayerActive::btnActive)
        .required()
        .field("btnMavung", &LayerActive::btnMavung)
        .action("OnChangeType", &LayerActive::OnChangeType)
        .action("OnActiveAccount", &LayerActive::OnActiveAccount)
        .action("OnConfirmOTP", &LayerActive::OnConfirmOTP);
}
ORVEX_TYPE(LayerActive, Component);

void LayerActive::onEnable() {
    asking = false;
    OnChangeType(nType);
    // A pause that ran while the screen was shut goes on from where it is.
    if (timeRun() > 0)
        ticking = startRoutine(countDown());
    showButton();
}

float LayerActive::timeRun() const {
    return float(std::max(0.0, resendAt - frameClock().time));
}

Button* LayerActive::sendButton() const {
    return btnActive->get<Button>();
}

void LayerActive::showButton() {
    const float left = timeRun();
    if (Button* button = sendButton())
        button->setIsEnabled(left <= 0 && !asking);
    // The whole seconds left once the current one has begun: 59 in the first second, 0 in the last.
    const int shown = int(std::ceil(left)) - 1;
    TextBtnActive->setText(shown > 0 ? uiText("active/retry", {fmt::format("{:02}", shown)}) : uiText("active/send"));
}

Routine LayerActive::countDown() {
    while (timeRun() > 0) {
        showButton();
        co_await seconds(std::min(1.0f, timeRun() - std::floor(timeRun()) + 0.001f));
    }
    showButton();
}

void LayerActive::OnChangeType(std::int32_t index) {
    if (index != PHONE && index != EMAIL)
        return;
    inputActive->setValue("");
    nType = index;
    const UserInfo& user = UserInfo::Instance();
    const bool known = index == EMAIL ? !user.Email().empty() : !user.PhoneNumber().empty();
    if (index == EMAIL)
        inputActive->setHint(uiText(known ? "active/email_done" : "active/email_hint"));
    else
        inputActive->setHint(uiText(known ? "active/phone_done" : "active/phone_hint"));
    inputActive->setEnabled(!known);
    if (btnMavung)
        btnMavung->setActive(index == PHONE && !known);
    btnActive->setActive(!known);
}

void LayerActive::OnActiveAccount() {
    if (asking || timeRun() > 0)
        return;
    const std::string typed = inputActive->value();
    std::string contact;
    if (nType == EMAIL) {
        if (!SupportScripts::OnCheckEmail(typed)) {
            TopLayer::toast(uiText("active/email_invalid"), 5);
            return;
        }
        contact = typed;
    } else {
        contact = SupportScripts::OnCheckPhone(typed);
        if (contact.empty()) {
            TopLayer::toast(uiText("active/phone_invalid"), 5);
            return;
        }
    }
    const std::int32_t type = nType;
    Json body = {{"language", "vi"}, {"token", UserInfo::Instance().Token3rd()}};
    body[type == EMAIL ? "email" : "phoneNumber"] = contact;
    HttpRequest asked;
    try {
        asked = securityRequest(type == EMAIL ? "RequestEmailOTPInit" : "RequestPhoneNumberOTPInit", body);
    } catch (const std::invalid_argument&) {
        TopLayer::dialog(uiText(payment::textTryLater));
        return;
    }
    asking = true;
    showButton();
    SupportScripts::callApi(*this, std::move(asked),
                            [this, type, contact](const HttpCall& call) { executeSend(call, type, contact); });
}

void LayerActive::executeSend(const HttpCall& call, std::int32_t type, const std::string& contact) {
    asking = false;
    const payment::Reply reply = payment::readReply(call);
    if (!reply.readable) {
        showButton();
        TopLayer::dialog(uiText(payment::textTryLater));
        return;
    }
    if (reply.errorCode != 0) {
        showButton();
        TopLayer::dialog(reply.errorMessage);
        return;
    }
    contactSent = contact;
    typeSent = type;
    resendAt = frameClock().time + resendSeconds;
    stopRoutine(ticking);
    ticking = startRoutine(countDown());
    askForCode(uiText("active/code_sent", {uiText(type == EMAIL ? "active/by_email" : "active/by_phone")}));
}

void LayerActive::askForCode(const std::string& text) {
    if (const Ref<TopLayer> top = TopLayer::InstanceRaw())
        top->ShowDialogFromClient(ERR_LOCAL_VERIFY_FAIL, text,
                                  TopLayer::whileAlive(this, [](LayerActive& self) { self.OnConfirmOTP(); }));
}

void LayerActive::OnConfirmOTP() {
    const Ref<TopLayer> top = TopLayer::InstanceRaw();
    if (!top || contactSent.empty())
        return;
    const std::string code = top->BoxDialog().OnGetText1(false);
    if (code.empty()) {
        TopLayer::toast(uiText("active/code_empty"), 5);
        return;
    }
    Json body = {{"language", "vi"}, {"token", UserInfo::Instance().Token3rd()}};
    body[typeSent == EMAIL ? "email" : "phoneNumber"] = contactSent;
    body["code"] = code;
    HttpRequest confirm;
    try {
        confirm = securityRequest(typeSent == EMAIL ? "ConfirmEmailInit" : "ConfirmPhoneNumberInit", body);
    } catch (const std::invalid_argument&) {
        TopLayer::dialog(uiText(payment::textTryLater));
        return;
    }
    top->BoxDialog().OnHideBoxDialog();
    SupportScripts::callApi(*this, std::move(confirm), [this](const HttpCall& call) { executeConfirm(call); });
}

void LayerActive::executeConfirm(const HttpCall& call) {
    const payment::Reply reply = payment::readReply(call);
    if (!reply.readable) {
        TopLayer::dialog(uiText(payment::textTryLater));
        return;
    }
    if (reply.errorCode != 0) {
        askForCode(reply.errorMessage.empty() ? uiText(payment::textTryLater) : reply.errorMessage);
        return;
    }
    UserInfo& user = UserInfo::Instance();
    if (typeSent == EMAIL)
        user.setEmail(contactSent);
    else
        user.setPhoneNumber(contactSent);
    TopLayer::dialog(uiText("active/done"));
    OnChangeType(nType);
}

void ItemChooseMavung::describe(Type<ItemChooseMavung>& type) {
    type.field("nation", &ItemChooseMavung::nation).field("num", &ItemChooseMavung::num);
}
ORVEX_TYPE(ItemChooseMavung, RowItem);

void ItemChooseMavung::setInfo(ItemChooseMavungInfo info) {
    BaseItem::setInfo(std::move(info));
    if (nation)
        nation->setText(_info.nation);
    if (num)
        num->setText(_info.num);
}

ORVEX_TYPE(LayerMavung, ListBox);

} // namespace orvex
