#pragma once
/// A text input for an amount of money, written with "." between thousands as the player types ("1.500.000"). What
/// it shows is the amount: `amount()` reads it back from the text, so the figure on screen is always the one a
/// caller sends. Anything but digits and dots is dropped. Used by the bet panels and the wallet's amount fields.

#include "engine/base/Signal.h"
#include "engine/core/Component.h"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace orvex {

class Input;
template <class>
class Type;

class AmountInput : public Component {
public:
    static void describe(Type<AmountInput>& type);

    /// The amount in a typed text: its digits, dots ignored; nothing for a text without a digit or too large.
    [[nodiscard]] static std::optional<std::int64_t> parse(std::string_view text);

    /// The amount shown; 0 for an empty field.
    [[nodiscard]] std::int64_t amount() const;
    /// Shows `value` with its dots; 0 empties the field.
    void setAmount(std::int64_t value);
    void clear() { setAmount(0); }
    /// Writes the text shown back as the amount it reads, as after a keystroke: letters dropped, dots put back,
    /// and too many digits keep the last amount that fitted.
    void reread();

    /// Shows exactly what was typed, with its dots: an amount below what a screen takes is that screen's to refuse,
    /// never raised here, so that what is sent is what the player typed.
    Ref<Input> input;
    /// Told of every change of the amount, typed or set.
    Signal<std::int64_t> amountChanged;

protected:
    void awake() override;

private:
    void onTyped(const std::string& text);

    std::int64_t last = 0;
    Subscription typing;
};

} // namespace orvex
