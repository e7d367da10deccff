#include "wallet/CodeKindSwitch.h"

#include "engine/core/Node.h"
#include "engine/types/Type.h"
#include "engine/widgets/Input.h"
#include "engine/widgets/Toggle.h"
#include "net/session/UserInfo.h"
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
        .field("boxesToShow", &CodeKindSwitch::boxesToShow)
        .field("boxesToClose", &CodeKindSwitch::boxesToClose)
        .action("OnChangeTypeGetOtp", &CodeKindSwitch::OnChangeTypeGetOtp);
}
ORVEX_TYPE(CodeKindSwitch, Component);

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
        codeInput->setHint("Mã OTP");
        return;
    }
    if (UserInfo::Instance().IsActiveGG2FA() == 1) {
        if (btnGetOTP)
            btnGetOTP->setActive(false);
        codeInput->setHint("Mã Google2FA");
        return;
    }
    if (const Ref<TopLayer> top = TopLayer::InstanceRaw())
        top->ShowDialogFromClient(
            ERR_LOCAL_NOT_HAVE_GG2FA,
            "Chưa xác thực GG2FA. Bạn có muốn chuyển sang thông tin cá nhân để bật xác thực GG2FA không?",
            [self = Ref<CodeKindSwitch>(this)] {
                if (self)
                    self->OnShowGG2FA();
            },
            [self = Ref<CodeKindSwitch>(this)] {
                if (self)
                    self->OnDontShowGG2FA();
            });
}

void CodeKindSwitch::OnShowGG2FA() {
    if (const Ref<TopLayer> top = TopLayer::InstanceRaw())
        top->BoxDialog().OnHideBoxDialog();
    for (const Ref<UIElement>& box : boxesToShow)
        if (box)
            box->show();
    for (const Ref<UIElement>& box : boxesToClose)
        if (box)
            box->closeNow();
    // Without a box to set them up the choice cannot stand: back to the one-time code.
    if (boxesToShow.empty())
        OnDontShowGG2FA();
}

void CodeKindSwitch::OnDontShowGG2FA() {
    if (const Ref<TopLayer> top = TopLayer::InstanceRaw())
        top->BoxDialog().OnHideBoxDialog();
    if (tabChangeOtp)
        tabChangeOtp->changeTab(ONE_TIME_CODE);
    else
        OnChangeTypeGetOtp(ONE_TIME_CODE);
}

} // namespace orvex
