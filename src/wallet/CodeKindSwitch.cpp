/*
 * Keeps the chosen kind of confirmation code in step with the tabs, the code field's hint and the
 * "get code" button. Choices come in through `OnChangeTypeGetOtp`, which either settles them or
 * opens a dialog whose two answers lead to `OnShowGG2FA` and `OnDontShowGG2FA`. Ways out of an
 * unavailable two-factor choice meet in `backToOneTimeCode`. The account's state is read afresh
 * from `UserInfo` at each check, not stored here.
 */
#include "wallet/CodeKindSwitch.h"

#include "engine/base/Log.h"
#include "engine/core/Node.h"
#include "engine/types/Type.h"
#include "engine/widgets/Input.h"
#include "engine/widgets/Toggle.h"
#include "framework/util/Texts.h"
#include "net/session/UserInfo.h"
#include "shell/lobby/LateContent.h"
#include "shell/overlay/BoxDialogScripts.h"
#include "shell/overlay/TopLayer.h"
#include "ui/widgets/NimoGroupTabWidget.h"
#include "ui/widgets/NimoTabWidget.h"
#include "ui/widgets/UIElement.h"

namespace orvex {

void CodeKindSwitch::describe(Type<CodeKindSwitch>& type) {
    type.field("tabChangeOtp", &CodeKindSwitch::tabChangeOtp)
        .field("codeInput", &CodeKindSwitch::codeInput)
        .required()
        .field("btnGetOTP", &CodeKindSwitch::btnGetOTP)
        .field("BoxInfo", &CodeKindSwitch::BoxInfo)
        .field("BoxGG2FA", &CodeKindSwitch::BoxGG2FA)
        .field("BoxTotal", &CodeKindSwitch::BoxTotal)
        .action("OnChangeTypeGetOtp", &CodeKindSwitch::OnChangeTypeGetOtp);
}
ORVEX_TYPE(CodeKindSwitch, Component);

void CodeKindSwitch::onEnable() {
    // Kind 0 needs no second look. Kind 1 is applied again in full, because the account's
    // two-factor state may have changed while the screen was away.
    if (kind != GOOGLE_2FA)
        return;
    if (UserInfo::Instance().IsActiveGG2FA() == 1)
        OnChangeTypeGetOtp(GOOGLE_2FA);
    else
        backToOneTimeCode();
}

void CodeKindSwitch::OnChangeTypeGetOtp(std::int32_t index) {
    kind = index;
    // Tabs that show their state with a toggle follow a choice made in code too.
    if (tabChangeOtp)
        for (std::size_t i = 0; i < tabChangeOtp->groupTab.size(); ++i)
            if (const Ref<NimoTabWidget>& tab = tabChangeOtp->groupTab[i])
                if (Toggle* toggle = tab->node().get<Toggle>())
                    toggle->setValueSilently(std::int32_t(i) == index);
    if (index == ONE_TIME_CODE) {
        if (btnGetOTP)
            btnGetOTP->setActive(true);
        codeInput->setHint(uiText("code/hint_otp"));
        return;
    }
    // Only the value 1 counts as enabled. The button goes because a Google code comes from the
    // player's own app and there is nothing to send.
    if (UserInfo::Instance().IsActiveGG2FA() == 1) {
        if (btnGetOTP)
            btnGetOTP->setActive(false);
        codeInput->setHint(uiText("code/hint_2fa"));
        return;
    }
    // The dialog may outlast this screen, so both answers are bound through `whileAlive` and not
    // to a bare `this`.
    if (const Ref<TopLayer> top = TopLayer::InstanceRaw())
        top->ShowDialogFromClient(ERR_LOCAL_NOT_HAVE_GG2FA, uiText("code/no_2fa"),
                                  TopLayer::whileAlive(this, [](CodeKindSwitch& self) { self.OnShowGG2FA(); }),
                                  TopLayer::whileAlive(this, [](CodeKindSwitch& self) { self.OnDontShowGG2FA(); }));
}

void CodeKindSwitch::OnShowGG2FA() {
    if (const Ref<TopLayer> top = TopLayer::InstanceRaw())
        top->BoxDialog().OnHideBoxDialog();
    std::vector<UIElement*> shown;
    // `BoxInfo` is looked up first: looking it up fills late content, and `BoxGG2FA` may lie
    // inside that content.
    for (const std::string* path : {&BoxInfo, &BoxGG2FA})
        if (UIElement* element = path->empty() ? nullptr : box(*path))
            shown.push_back(element);
    // Without a box to set them up the choice cannot stand: back to the one-time code.
    if (shown.empty()) {
        backToOneTimeCode();
        return;
    }
    for (UIElement* element : shown)
        element->show();
    // The screen's own box closes only once another box has been shown; with none found, the
    // method has already returned.
    if (!BoxTotal.empty())
        if (UIElement* element = box(BoxTotal))
            element->closeNow();
}

UIElement* CodeKindSwitch::box(const std::string& path) {
    Node* found = node().root().find(path);
    // A box whose content is made the first time it opens is made now, so that the paths inside it exist.
    if (LateContent* late = found ? found->get<LateContent>() : nullptr; late && !late->fill())
        found = nullptr;
    // A path that leads nowhere and a box that could not be filled both end here. A node without a
    // `UIElement` gives null too, but without this log line.
    if (!found)
        logError("{}: no box at {}", node().path(), path);
    return found ? found->get<UIElement>() : nullptr;
}

void CodeKindSwitch::OnDontShowGG2FA() {
    if (const Ref<TopLayer> top = TopLayer::InstanceRaw())
        top->BoxDialog().OnHideBoxDialog();
    backToOneTimeCode();
}

void CodeKindSwitch::backToOneTimeCode() {
    // With tabs the group makes the change, so that the tab shown and the kind agree; without them
    // the kind is set directly.
    if (tabChangeOtp)
        tabChangeOtp->changeTab(ONE_TIME_CODE);
    else
        OnChangeTypeGetOtp(ONE_TIME_CODE);
}

} // namespace orvex
