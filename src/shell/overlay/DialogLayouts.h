#pragma once
/// The layouts of the client dialogs, as data: for each client code that needs more than the plain notice, its
/// title, message, inputs, input limit and buttons. They live in the common bundle's "data/dialogLayouts.xml":
///
///     <DialogLayouts name="dialogLayouts">
///       <plain> <buttons> <item slot="one" action="first" when="withFirst"/> ... </buttons> </plain>
///       <layouts>
///         <item code="22" limit="20">
///           <inputs><item hint="Nhập mã xác nhận"/></inputs>
///           <buttons>
///             <item slot="one" caption="Xác nhận" action="first" when="withFirst"/>
///             <item slot="two" caption="Hủy bỏ" when="withFirst"/>
///             <item slot="three" when="withoutFirst"/>
///           </buttons>
///         </item>
///       </layouts>
///     </DialogLayouts>
///
/// A code without a layout of its own takes `plain`. The pack step builds the file through the type registry, so
/// an unknown field, slot, action or condition fails the build with file and line.

#include "engine/types/DataAsset.h"
#include "engine/types/Type.h"

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace orvex {

class BoxDialogScripts;

/// Which of the dialog's three buttons.
enum class DialogSlot : std::int32_t { One = 1, Two = 2, Three = 3 };
/// What a button runs: nothing (it closes the dialog), one of the caller's two actions, or an account dialog's
/// submit.
enum class DialogAction : std::int32_t { Close, First, Second, GiftCode, MoneyBack };
/// When a button is laid out: always, or as the caller's actions were given or not.
enum class DialogWhen : std::int32_t { Always, WithFirst, WithoutFirst, WithSecond };

template <>
struct EnumNames<DialogSlot> {
    static constexpr std::pair<DialogSlot, std::string_view> entries[] = {
        {DialogSlot::One, "one"}, {DialogSlot::Two, "two"}, {DialogSlot::Three, "three"}};
    static constexpr std::span<const std::pair<DialogSlot, std::string_view>> list{entries};
};
template <>
struct EnumNames<DialogAction> {
    static constexpr std::pair<DialogAction, std::string_view> entries[] = {{DialogAction::Close, "close"},
                                                                            {DialogAction::First, "first"},
                                                                            {DialogAction::Second, "second"},
                                                                            {DialogAction::GiftCode, "giftCode"},
                                                                            {DialogAction::MoneyBack, "moneyBack"}};
    static constexpr std::span<const std::pair<DialogAction, std::string_view>> list{entries};
};
template <>
struct EnumNames<DialogWhen> {
    static constexpr std::pair<DialogWhen, std::string_view> entries[] = {{DialogWhen::Always, "always"},
                                                                          {DialogWhen::WithFirst, "withFirst"},
                                                                          {DialogWhen::WithoutFirst, "withoutFirst"},
                                                                          {DialogWhen::WithSecond, "withSecond"}};
    static constexpr std::span<const std::pair<DialogWhen, std::string_view>> list{entries};
};

/// One button of a layout. An empty caption is the button's default one.
struct DialogButton {
    DialogSlot slot = DialogSlot::One;
    std::string caption;
    DialogAction action = DialogAction::Close;
    DialogWhen when = DialogWhen::Always;

    static void describe(auto& type) {
        type.field("slot", &DialogButton::slot)
            .field("caption", &DialogButton::caption)
            .field("action", &DialogButton::action)
            .field("when", &DialogButton::when);
    }
};

/// One input of a layout, in the order they stack.
struct DialogInput {
    std::string hint;
    bool password = false;

    static void describe(auto& type) {
        type.field("hint", &DialogInput::hint).field("password", &DialogInput::password);
    }
};

struct DialogLayout {
    /// What a button runs.
    using Action = std::function<void()>;

    std::int32_t code = 0;
    /// Empty: the default title.
    std::string title;
    /// Empty: the caller's text. "{game}" stands for the app's name.
    std::string message;
    std::vector<DialogInput> inputs;
    /// The same limit on all three inputs, in UTF-16 units.
    std::int32_t limit = 100;
    std::vector<DialogButton> buttons;

    static void describe(auto& type) {
        type.field("code", &DialogLayout::code)
            .field("title", &DialogLayout::title)
            .field("message", &DialogLayout::message)
            .field("inputs", &DialogLayout::inputs)
            .field("limit", &DialogLayout::limit)
            .field("buttons", &DialogLayout::buttons);
    }

    /// Fills the shown dialog: title and message (which resets it, leaving button one with its default caption
    /// and no action), the inputs, the limit, then each button whose condition holds.
    void apply(BoxDialogScripts& dialog, std::string_view text, const Action& first, const Action& second) const;
};

class DialogLayouts : public DataAsset {
public:
    /// The data file and the asset's name in it.
    static constexpr std::string_view file = "data/dialogLayouts.xml";
    static constexpr std::string_view assetName = "dialogLayouts";

    DialogLayout plain;
    std::vector<DialogLayout> layouts;

    /// The layout of `code`: its own, else the plain one.
    [[nodiscard]] const DialogLayout& of(std::int32_t code) const;

    static void describe(Type<DialogLayouts>& type);
};

} // namespace orvex
