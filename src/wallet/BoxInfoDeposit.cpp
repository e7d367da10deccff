/*
 * Opens the deposit panel for one order and fills it from the payment service. `showBox` stores
 * the request, blanks the panel and calls `LoadInfoDeposit`, whose reply goes to
 * `executeShowInfoDeposit`. The address, amount and content live in three strings, and
 * `OnNeverChange` is the one place that writes them to the inputs, so change the strings first and
 * call it afterwards. Failures go through `refuse`, which states the reason and closes the panel.
 */
#include "wallet/BoxInfoDeposit.h"

#include "engine/core/Node.h"
#include "engine/services/Services.h"
#include "engine/types/Type.h"
#include "engine/widgets/Input.h"
#include "engine/widgets/Label.h"
#include "framework/util/StringUtils.h"
#include "framework/util/Texts.h"
#include "net/session/SupportScripts.h"
#include "shell/overlay/TopLayer.h"
#include "ui/widgets/UIElement.h"
#include "wallet/ItemBank.h"
#include "wallet/PaymentService.h"

#include <fmt/format.h>

namespace orvex {

// All labels and inputs are required and used unchecked; `boxShowBank` may be null and is tested
// before use.
void BoxInfoDeposit::describe(Type<BoxInfoDeposit>& type) {
    type.field("LbPhonename", &BoxInfoDeposit::LbPhonename)
        .required()
        .field("LbBankName", &BoxInfoDeposit::LbBankName)
        .required()
        .field("LbTimeToExpried", &BoxInfoDeposit::LbTimeToExpried)
        .required()
        .field("LbContent", &BoxInfoDeposit::LbContent)
        .required()
        .field("LbPhoneNum", &BoxInfoDeposit::LbPhoneNum)
        .required()
        .field("LbAmout", &BoxInfoDeposit::LbAmout)
        .required()
        .field("LbTitlePhonename", &BoxInfoDeposit::LbTitlePhonename)
        .required()
        .field("LbTitlePhoneNum", &BoxInfoDeposit::LbTitlePhoneNum)
        .required()
        .field("boxShowBank", &BoxInfoDeposit::boxShowBank)
        .action("showRequest", &BoxInfoDeposit::showRequest)
        .action("OnNeverChange", &BoxInfoDeposit::OnNeverChange)
        .action("OnCoppy", &BoxInfoDeposit::OnCoppy)
        .action("close", &BoxInfoDeposit::close);
}
ORVEX_TYPE(BoxInfoDeposit, Component);

// The seconds are added before the conversion to local time, so passing midnight or a month's end
// rolls the date over. At 14:05, 900 seconds give 14:20; day 7 of month 3 prints as 07/03.
std::string BoxInfoDeposit::expiryText(std::int64_t unixNow, std::int64_t seconds) {
    const LocalDateTime at = services().timeZone->local(unixNow + seconds);
    return fmt::format("{:02}:{:02} {:02}/{:02}/{}", at.hour, at.minute, at.day, at.month, at.year);
}

void BoxInfoDeposit::showRequest(std::int64_t amount, std::string charType, std::string subType) {
    showBox(DepositRequest(amount, std::move(charType), std::move(subType)));
}

// The panel is opened before the request is made: `LoadInfoDeposit` may refuse at once and close
// it, and opening afterwards would bring it back up empty.
void BoxInfoDeposit::showBox(DepositRequest info) {
    if (UIElement* element = node().get<UIElement>())
        element->show();
    else
        node().setActive(true);
    pInfoRequest = std::move(info);
    // Blanked before the request, so that the account of an earlier order is not on screen while
    // the new one loads.
    textAddress.clear();
    textAmount.clear();
    textContent.clear();
    OnNeverChange();
    LbPhonename->setText("");
    LbBankName->setText("");
    LbTimeToExpried->setText("");
    if (boxShowBank)
        boxShowBank->setInfo(ItemBankInfo{pInfoRequest.subType, pInfoRequest.subType, ""});
    LoadInfoDeposit();
}

// The channel kind picks the titles and the bank code sent: "momo" sends an empty code, any other
// kind sends `subType`.
void BoxInfoDeposit::LoadInfoDeposit() {
    const bool momo = pInfoRequest.charType == "momo";
    LbTitlePhoneNum->setText(uiText(momo ? "deposit/info_phone" : "deposit/info_account"));
    LbTitlePhonename->setText(uiText("deposit/info_holder"));
    HttpRequest details;
    try {
        details = payment::inPayment(momo ? std::string_view() : std::string_view(pInfoRequest.subType),
                                     pInfoRequest.amount, payment::inPaymentTimestamp());
    } catch (const std::invalid_argument&) {
        refuse(uiText(payment::textNoBankInfo));
        return;
    }
    SupportScripts::callApi(*this, std::move(details), [this](const HttpCall& call) { executeShowInfoDeposit(call); });
}

// The checks run from the outside in: an unreadable reply, then a refusal by the service with its
// own message if it has one, then the data. A granted reply without data leaves the panel open and
// blank, while data of another shape than an object is refused.
void BoxInfoDeposit::executeShowInfoDeposit(const HttpCall& call) {
    const payment::Reply reply = payment::readReply(call);
    if (!reply.readable)
        return refuse(uiText(payment::textNoBankInfo));
    if (reply.errorCode != 0)
        return refuse(reply.errorMessage.empty() ? uiText(payment::textNoBankInfo) : reply.errorMessage);
    if (!reply.hasData)
        return;
    if (!reply.data.is_object())
        return refuse(uiText(payment::textNoBankInfo));
    const Json& data = reply.data;
    textContent = jsonText(data, "content");
    // The amount shown is the one the player asked for, not a value read from the reply.
    textAmount = StringUtils::addDotMoney(pInfoRequest.amount);
    if (pInfoRequest.charType == "momo") {
        LbPhonename->setText(jsonText(data, "phoneName"));
        textAddress = jsonText(data, "phoneNumber");
        LbTimeToExpried->setText("");
        LbBankName->setText(uiText("deposit/info_momo"));
    } else {
        LbPhonename->setText(jsonText(data, "bankName"));
        textAddress = jsonText(data, "bankNumber");
        LbBankName->setText(pInfoRequest.subType);
        // `timeActive` is a lifetime in seconds counted from now. When it is missing or no integer
        // it counts as 0, and the expiry shown is the current minute.
        const std::int64_t active = jsonInteger(data.value("timeActive", Json())).value_or(0);
        LbTimeToExpried->setText(uiText("deposit/info_expires", {expiryText(services().clock->unixSeconds(), active)}));
    }
    // The strings assigned above reach the inputs only through this call.
    OnNeverChange();
}

void BoxInfoDeposit::refuse(std::string_view text) {
    TopLayer::dialog(text);
    close();
}

// Mirrors `showBox`: a node with a `UIElement` is closed through it, any other is just
// deactivated. Change both together.
void BoxInfoDeposit::close() {
    if (UIElement* element = node().get<UIElement>())
        element->close();
    else
        node().setActive(false);
}

// An edit by the player alters only the input, never the strings, so writing them again undoes it.
void BoxInfoDeposit::OnNeverChange() {
    LbContent->setValueSilently(textContent);
    LbPhoneNum->setValueSilently(textAddress);
    LbAmout->setValueSilently(textAmount);
}

// Any index other than 0 and 1 means the amount. An empty input, as before the reply has come,
// copies nothing and shows no toast.
void BoxInfoDeposit::OnCoppy(std::int32_t which) {
    const Input* input = which == 0 ? LbPhoneNum.get() : which == 1 ? LbContent.get() : LbAmout.get();
    if (!input || input->value().empty())
        return;
    if (services().clipboard)
        services().clipboard->setText(input->value());
    TopLayer::toast(uiText("copied"), 5);
}

} // namespace orvex
