#pragma once

#include "engine/base/Math.h"
#include "engine/base/Ref.h"
#include "engine/base/Signal.h"
#include "engine/core/Component.h"
#include "engine/input/Pointer.h"
#include "engine/types/ActionCall.h"

#include <algorithm>
#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace orvex {

class Label;
struct DrawContext;
template <class>
class Type;

/// A one-line text field shown through a label: typed and pasted text, an input method's composition shown in
/// place until it is committed, a caret and a selection, a hint while it is empty and unfocused, a password mask
/// and a limit in UTF-16 units. It takes the focus when pressed; Tab moves on to the next field. With a
/// preference key it starts with the saved text and saves it on submit and when it loses the focus.
///
/// Change handlers run after every change of the text, submit handlers on the submit key. Submit is not used up,
/// so the app's own submit listeners hear it too and may ask `hasFocus`. The text is kept in composed form (NFC).
class Input : public Component, public PointerTarget, public KeyTarget {
public:
    static void describe(Type<Input>& type);

    [[nodiscard]] const std::string& value() const { return content; }
    /// Replaces the text (without control characters, cut to the limit), puts the caret at its end and runs the
    /// change handlers when it changed. A change handler's own change is kept but not announced.
    void setValue(std::string text);
    void setValueSilently(std::string text);
    /// Puts text in at the caret in place of the selection, as typing and pasting do, as far as the limit allows.
    void insert(std::string_view text);

    void focus();
    [[nodiscard]] bool hasFocus() const { return focusedNow; }
    /// Byte offsets into `value()`: the caret, and the selection from its start to its end (equal when none).
    [[nodiscard]] std::size_t caret() const { return caretAt; }
    [[nodiscard]] std::size_t selectionStart() const { return std::min(anchor, caretAt); }
    [[nodiscard]] std::size_t selectionEnd() const { return std::max(anchor, caretAt); }
    [[nodiscard]] const std::string& composition() const { return composing; }
    /// Writes the text under `preferenceKey`, when there is one and this is no password field.
    void save() const;

    [[nodiscard]] const std::string& hint() const { return hintText; }
    void setHint(std::string hint);

    Ref<Label> label;
    Color hintColor = Color::rgb(0xc3a9bd);
    Color caretColor = Color::rgb(0xfff4e0);
    Color selectionColor = Color::rgb(0xf0bf4c, 0.4f);
    bool password = false;
    /// The longest text in UTF-16 units; 0 for no limit.
    int characterLimit = 0;
    std::string preferenceKey;

    std::vector<ActionCall> change;
    std::vector<ActionCall> submit;
    /// Raised after `change` and `submit`, with the text.
    Signal<const std::string&> changed;
    Signal<const std::string&> submitted;

protected:
    void awake() override;
    void onDisable() override;

    void onPress(bool down, const PointerEvent& event) override;
    void onDragStart(const PointerEvent& event) override;
    void onDrag(const PointerEvent& event) override;

    bool onKey(Key key, bool shift) override;
    void onText(const std::string& text) override;
    void onComposition(const std::string& text, int cursor) override;
    void onFocus(bool focused) override;

private:
    struct Shown;

    void notifyChange();
    void replaceSelection(std::string_view text);
    void moveCaret(std::size_t to, bool extend);
    void refresh();
    void decorate(DrawContext& context);
    [[nodiscard]] Shown shown() const;
    [[nodiscard]] std::size_t offsetAt(Vec2 canvasPoint) const;

    std::string content;
    std::string hintText;
    std::string composing;
    int composingCursor = 0;
    std::size_t caretAt = 0, anchor = 0;
    Color textColor{};
    bool focusedNow = false;
    bool notifying = false;
};

} // namespace orvex
