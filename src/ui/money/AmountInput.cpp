/*
 * Turns typed text into a whole amount and writes it back with thousands dots. A keystroke goes
 * from the input's changed signal through onTyped and parse to setAmount, which keeps the amount
 * in `last`, rewrites the text and tells amountChanged. amount() does not use `last` but parses
 * the text anew.
 */
#include "ui/money/AmountInput.h"

#include "engine/core/Node.h"
#include "engine/types/Type.h"
#include "engine/widgets/Input.h"
#include "framework/util/StringUtils.h"

#include <limits>

namespace orvex {

void AmountInput::describe(Type<AmountInput>& type) {
    type.field("input", &AmountInput::input);
}
ORVEX_TYPE(AmountInput, Component);

std::optional<std::int64_t> AmountInput::parse(std::string_view text) {
    std::int64_t value = 0;
    bool digit = false;
    for (const char c : text) {
        if (c < '0' || c > '9')
            continue;
        digit = true;
        // Tested before multiplying, as signed overflow is undefined. After 922337203685477580 a 7
        // gives exactly the largest int64; an 8 lowers the bound to 922337203685477579 and is
        // refused.
        if (value > (std::numeric_limits<std::int64_t>::max() - (c - '0')) / 10)
            return std::nullopt;
        value = value * 10 + (c - '0');
    }
    if (!digit)
        return std::nullopt;
    return value;
}

void AmountInput::awake() {
    if (!input)
        input = node().get<Input>();
    if (!input)
        return;
    typing = input->changed.connect([this](const std::string& text) { onTyped(text); });
}

std::int64_t AmountInput::amount() const {
    return input ? parse(input->value()).value_or(0) : 0;
}

void AmountInput::setAmount(std::int64_t value) {
    if (!input)
        return;
    last = value > 0 ? value : 0;
    // Silent, so that this rewrite does not come back through onTyped.
    input->setValueSilently(last > 0 ? StringUtils::addDotMoney(last) : std::string());
    amountChanged(last);
}

void AmountInput::reread() {
    if (input)
        onTyped(input->value());
}

void AmountInput::onTyped(const std::string& text) {
    // Too many digits keep the last amount that fitted, so what shows stays what is sent.
    const std::optional<std::int64_t> typed = parse(text);
    // parse gives nothing in two cases: "abc" has no digit and becomes 0, while an overflowing
    // text has digits and falls back to `last`.
    const bool tooLong = !typed && text.find_first_of("0123456789") != std::string::npos;
    setAmount(tooLong ? last : typed.value_or(0));
}

} // namespace orvex
