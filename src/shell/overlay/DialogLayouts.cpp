#include "shell/overlay/DialogLayouts.h"

#include "net/session/SupportScripts.h"
#include "shell/overlay/BoxDialogScripts.h"
#include "shell/overlay/ShellHooks.h"

namespace orvex {

ORVEX_TYPE(DialogButton, DialogButton);
ORVEX_TYPE(DialogInput, DialogInput);
ORVEX_TYPE(DialogLayout, DialogLayout);

void DialogLayouts::describe(Type<DialogLayouts>& type) {
    type.field("plain", &DialogLayouts::plain).field("layouts", &DialogLayouts::layouts);
}
ORVEX_TYPE(DialogLayouts, DataAsset);

const DialogLayout& DialogLayouts::of(std::int32_t code) const {
    for (const DialogLayout& layout : layouts)
        if (layout.code == code)
            return layout;
    return plain;
}

void DialogLayout::apply(BoxDialogScripts& dialog, std::string_view text, const Action& first,
                         const Action& second) const {
    std::string shown = message.empty() ? std::string(text) : message;
    if (const auto at = shown.find("{game}"); at != std::string::npos)
        shown.replace(at, 6, SupportScripts::GameName);
    if (title.empty())
        dialog.OnEnableDialog(shown);
    else
        dialog.OnEnableDialog(title, shown);

    void (BoxDialogScripts::*const enableInput[])(std::string_view, bool) = {&BoxDialogScripts::OnEnableBoxInput1,
                                                                             &BoxDialogScripts::OnEnableBoxInput2,
                                                                             &BoxDialogScripts::OnEnableBoxInput3};
    for (std::size_t index = 0; index < inputs.size() && index < std::size(enableInput); ++index)
        (dialog.*enableInput[index])(inputs[index].hint, inputs[index].password);
    dialog.OnSetCharacterLimit(limit);

    for (const DialogButton& button : buttons) {
        const bool holds = button.when == DialogWhen::Always || (button.when == DialogWhen::WithFirst && first) ||
                           (button.when == DialogWhen::WithoutFirst && !first) ||
                           (button.when == DialogWhen::WithSecond && second);
        if (!holds)
            continue;
        Action action;
        switch (button.action) {
        case DialogAction::Close: break;
        case DialogAction::First: action = first; break;
        case DialogAction::Second: action = second; break;
        case DialogAction::GiftCode: action = shellHooks().giftCodeSubmit; break;
        case DialogAction::MoneyBack: action = shellHooks().moneyBackSubmit; break;
        }
        switch (button.slot) {
        case DialogSlot::One: dialog.OnSetBtnOne(button.caption, std::move(action)); break;
        case DialogSlot::Two: dialog.OnSetBtnTwo(button.caption, std::move(action)); break;
        case DialogSlot::Three: dialog.OnSetBtnThree(button.caption, std::move(action)); break;
        }
    }
}

} // namespace orvex
