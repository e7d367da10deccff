/*
 * Runs the two-factor box from the account's on/off flag. Activation calls `layout`, which shows
 * the parts for that flag and, while codes are off, requests a setup. `executeSetup` fills the
 * account and key fields from the reply and, given a picture address, starts a second download
 * that `showQrCode` awaits. The confirm button goes its own way, through `OnActiveGG2FA` to
 * `executeChange`, which alone writes the flag back. `changing` joins those two, holding back a
 * second request until the first is answered or the box is activated anew.
 */
#include "wallet/BoxGoogle2FA.h"

#include "engine/base/Log.h"
#include "engine/core/Node.h"
#include "engine/draw/Texture.h"
#include "engine/services/Services.h"
#include "engine/types/Type.h"
#include "engine/widgets/Input.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/Pictures.h"
#include "engine/widgets/Sprite.h"
#include "framework/util/Texts.h"
#include "net/session/SupportScripts.h"
#include "net/session/UserInfo.h"
#include "shell/overlay/TopLayer.h"
#include "shell/widgets/CopyInfoScripts.h"
#include "ui/widgets/NimoFrameCache.h"
#include "wallet/PaymentService.h"

#include <span>

namespace orvex {
namespace {

// Exactly 1 counts as on; any other value of the flag is treated as off.
bool codesOn() {
    return UserInfo::Instance().IsActiveGG2FA() == 1;
}

/// Shows a text in a field that the player may copy but not change.
void showFixed(Input& input, std::string text) {
    // The copy script takes its text first, because the next statement moves `text` away.
    if (CopyInfoScripts* copy = input.node().get<CopyInfoScripts>())
        copy->strBaseNoChange = text;
    input.setValueSilently(std::move(text));
}

} // namespace

// Fields marked `required` are dereferenced without a check. `setupPart`, `onPart` and
// `btnChangeGG2FA` are not, so each use of them tests for null first; keep that when adding uses.
void BoxGoogle2FA::describe(Type<BoxGoogle2FA>& type) {
    type.field("lbText", &BoxGoogle2FA::lbText)
        .required()
        .field("lbTitle", &BoxGoogle2FA::lbTitle)
        .required()
        .field("lbGuide", &BoxGoogle2FA::lbGuide)
        .field("imageQrCode", &BoxGoogle2FA::imageQrCode)
        .required()
        .field("inputCode", &BoxGoogle2FA::inputCode)
        .required()
        .field("inputUsername", &BoxGoogle2FA::inputUsername)
        .required()
        .field("inputSecretCode", &BoxGoogle2FA::inputSecretCode)
        .required()
        .field("setupPart", &BoxGoogle2FA::setupPart)
        .field("onPart", &BoxGoogle2FA::onPart)
        .field("btnChangeGG2FA", &BoxGoogle2FA::btnChangeGG2FA)
        .action("OnActiveGG2FA", &BoxGoogle2FA::OnActiveGG2FA)
        .action("OnCopyKey", &BoxGoogle2FA::OnCopyKey);
}
ORVEX_TYPE(BoxGoogle2FA, Component);

// Clearing `changing` here means a change left unanswered on an earlier visit cannot keep the
// confirm button blocked.
void BoxGoogle2FA::onEnable() {
    changing = false;
    layout();
}

// Kept apart from `layout` because `executeChange` needs the switch to follow a granted change
// without rebuilding the box or asking for a new setup.
void BoxGoogle2FA::showState() {
    if (btnChangeGG2FA)
        btnChangeGG2FA->setFrameIndex(codesOn() ? 1 : 0);
}

void BoxGoogle2FA::layout() {
    // Read once, so that the titles, the parts and the decision to fetch a setup agree on one
    // state.
    const bool on = codesOn();
    showState();
    inputCode->setValue("");
    lbTitle->setText(uiText(on ? "gg2fa_title_off" : "gg2fa_title_on"));
    lbText->setText(services().texts.text(on ? "gg2fa_off" : "gg2fa_on"));
    if (setupPart)
        setupPart->setActive(!on);
    if (onPart)
        onPart->setActive(on);
    inputUsername->node().setActive(!on);
    inputSecretCode->node().setActive(!on);
    // Hidden in both states: the node may still hold an earlier picture, and `showQrCode` turns it
    // on only once a new one is decoded.
    imageQrCode->node().setActive(false);
    if (on)
        return;
    // A setup of an earlier visit is not shown again: the gateway's new one replaces it.
    showFixed(*inputUsername, "");
    showFixed(*inputSecretCode, "");
    HttpRequest setupRequest;
    try {
        // Building the request can throw `invalid_argument`; nothing is sent then, and the fields
        // stay blank behind the dialog.
        setupRequest = payment::twoFactorSetup();
    } catch (const std::invalid_argument&) {
        TopLayer::dialog(uiText(payment::textTryLater));
        return;
    }
    SupportScripts::callApi(*this, std::move(setupRequest), [this](const HttpCall& call) { executeSetup(call); });
}

// A reply that is not usable ends here with both fields still blank. Usable data that is no JSON
// object sends the player to support instead.
void BoxGoogle2FA::executeSetup(const HttpCall& call) {
    const payment::Reply reply = payment::readReply(call);
    if (!payment::usable(reply))
        return;
    if (!reply.data.is_object()) {
        TopLayer::dialog(uiText(payment::textCallSupport));
        return;
    }
    showFixed(*inputUsername, jsonText(reply.data, "account"));
    showFixed(*inputSecretCode, jsonText(reply.data, "manualEntryKey"));
    if (const std::string picture = jsonText(reply.data, "qrCodeSetupImageUrl"); !picture.empty())
        loadQrCode(picture);
}

void BoxGoogle2FA::loadQrCode(std::string address) {
    HttpRequest picture;
    try {
        picture = payment::twoFactorPicture(std::move(address));
    } catch (const std::invalid_argument&) {
        return;
    }
    // A failed download leaves the picture empty; the key can still be typed by hand. The address carries the
    // account's key, so neither it nor a transport's words about it reach the log, and nothing keeps the picture.
    (void)startRoutine(showQrCode(SupportScripts::callApi(std::move(picture))));
}

// The shared pointer is taken by value, so the coroutine's frame keeps the download, and the body
// read from it, alive across the wait.
Routine BoxGoogle2FA::showQrCode(std::shared_ptr<HttpCall> download) {
    co_await download;
    {
        const HttpCall& call = *download;
        if (!call.ok()) {
            logInfo("The two-factor setup picture did not come");
            co_return;
        }
        // The state is asked again after the wait: codes may have been turned on while the picture
        // was loading, and its key is then of no more use on screen.
        if (!pictureCodec() || codesOn())
            co_return;
        const std::string& body = call.body();
        std::optional<Image> image =
            pictureCodec()->decode(std::span(reinterpret_cast<const std::byte*>(body.data()), body.size()));
        if (!image)
            co_return;
        // The texture goes in before the node is shown, so a failed download or decode never
        // uncovers an empty or old picture.
        imageQrCode->setTexture(std::make_shared<Texture>(std::move(*image)));
        imageQrCode->node().setActive(true);
    }
}

// Does nothing until a setup has filled the key, or when the field carries no copy script.
void BoxGoogle2FA::OnCopyKey() {
    if (CopyInfoScripts* copy = inputSecretCode->node().get<CopyInfoScripts>();
        copy && !inputSecretCode->value().empty())
        copy->OnCopy();
}

void BoxGoogle2FA::OnActiveGG2FA() {
    if (changing)
        return;
    const std::string code = inputCode->value();
    if (code.empty()) {
        TopLayer::dialog(uiText("gg2fa_enter"));
        return;
    }
    // The direction is fixed when the request is sent and travels with the callback, so the reply
    // is applied to what was asked, not to whatever the flag says on arrival.
    const bool turningOn = !codesOn();
    HttpRequest change;
    try {
        change = payment::twoFactorChange(turningOn, code);
    } catch (const std::invalid_argument&) {
        TopLayer::dialog(uiText(payment::textTryLater));
        return;
    }
    // Set only after the request was built: the early returns above leave the button usable.
    changing = true;
    SupportScripts::callApi(*this, std::move(change),
                            [this, turningOn](const HttpCall& call) { executeChange(call, turningOn); });
}

// The lock is released before the reply is examined, so every outcome allows another try. With
// codes off, a granted reply carries `turningOn` true: the flag becomes 1, the switch goes to
// frame 1 and the "turned on" text appears.
void BoxGoogle2FA::executeChange(const HttpCall& call, bool turningOn) {
    changing = false;
    const payment::Reply reply = payment::readReply(call);
    // An unreadable reply tells nothing about the outcome, so the flag and the typed code both
    // stay as they are.
    if (!reply.readable) {
        TopLayer::dialog(uiText(payment::textTryLater));
        return;
    }
    if (reply.errorCode != 0) {
        // A refused code is no use again: the field is ready for the next one.
        inputCode->setValue("");
        TopLayer::dialog(reply.errorMessage.empty() ? uiText(payment::textTryLater) : reply.errorMessage);
        return;
    }
    UserInfo::Instance().setIsActiveGG2FA(turningOn ? 1 : 0);
    showState();
    inputCode->setValue("");
    TopLayer::dialog(uiText(turningOn ? "gg2fa_turned_on" : "gg2fa_turned_off", {SupportScripts::GameName}));
}

} // namespace orvex
