/*
 * Chooses a client dialog's layout by its code and plays it onto the dialog box. The layouts are
 * plain data, registered field by field so that the data file can fill them; `of` picks one and
 * `apply` turns it into calls on the box. Text goes first because it resets the box, then inputs,
 * limit and buttons build on that clean state.
 */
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
    // The first match wins, so a second layout with the same code is never reached. The reference
    // points into this asset and lasts only as long as its list is unchanged.
    for (const DialogLayout& layout : layouts)
        if (layout.code == code)
            return layout;
    return plain;
}

void DialogLayout::apply(BoxDialogScripts& dialog, std::string_view text, const Action& first,
                         const Action& second) const {
    std::string shown = message.empty() ? std::string(text) : message;
    // The caller's text is searched as well as the layout's message. One occurrence is replaced,
    // and 6 is the length of "{game}".
    if (const auto at = shown.find("{game}"); at != std::string::npos)
        shown.replace(at, 6, SupportScripts::GameName);
    if (title.empty())
        dialog.OnEnableDialog(shown);
    else
        dialog.OnEnableDialog(title, shown);

    // The dialog has three input fields; a layout's further inputs have none to fill.
    for (std::size_t index = 0; index < inputs.size(); ++index) {
        const DialogInput& input = inputs[index];
        switch (index) {
        case 0: dialog.OnEnableBoxInput1(input.hint, input.password); break;
        case 1: dialog.OnEnableBoxInput2(input.hint, input.password); break;
        case 2: dialog.OnEnableBoxInput3(input.hint, input.password); break;
        default: break;
        }
    }
    dialog.OnSetCharacterLimit(limit);

    // Buttons are set in list order. With the sample layout 22 in the header, a given `first` sets
    // slots one and two and skips three; an empty `first` sets slot three alone.
    for (const DialogButton& button : buttons) {
        const bool holds = button.when == DialogWhen::Always || (button.when == DialogWhen::WithFirst && first) ||
                           (button.when == DialogWhen::WithoutFirst && !first) ||
                           (button.when == DialogWhen::WithSecond && second);
        if (!holds)
            continue;
        // Stays empty for Close, which the dialog takes as closing. The other cases copy, so the
        // move below never empties the caller's action or the hook.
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
