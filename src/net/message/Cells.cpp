/*
 * Lenient readers that test a value's kind before casting, so null, empty and mismatched values
 * come back as 0, an empty text or an empty list rather than as an exception.
 */
#include "net/message/Cells.h"

namespace orvex::cells {

std::int64_t number(const KxValue& value) {
    return value && value->getType() == KX_NUMBER ? static_cast<const KxNumber&>(*value).value() : 0;
}

std::string text(const KxValue& value) {
    if (!value)
        return {};
    if (value->getType() == KX_STRING)
        return static_cast<const KxString&>(*value).value();
    if (value->getType() == KX_NUMBER)
        return std::to_string(static_cast<const KxNumber&>(*value).value());
    return {};
}

std::vector<std::int64_t> numbers(const KxValue& value) {
    if (!value || value->getType() != KX_VECTOR)
        return {};
    // Entries that are no numbers keep their place as 0.
    return static_cast<const KxVector&>(*value).numbers();
}

} // namespace orvex::cells
