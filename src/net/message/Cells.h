#pragma once
/// Safe reading of the server's vectors and tables: a value of another kind reads as absent, never as a fault.

#include "net/message/KxObject.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace orvex::cells {

/// The value as a table (a vector), or null for any other kind.
[[nodiscard]] inline std::shared_ptr<KxTable> table(const KxValue& value) {
    return value && value->getType() == KX_TABLE ? std::static_pointer_cast<KxTable>(value) : nullptr;
}
[[nodiscard]] inline std::shared_ptr<KxVector> vector(const KxValue& value) {
    return value && value->getType() == KX_VECTOR ? std::static_pointer_cast<KxVector>(value) : nullptr;
}
/// A number; 0 for an absent value or one of another kind.
[[nodiscard]] std::int64_t number(const KxValue& value);
/// A text; "" for an absent value or one of another kind. A number reads as its decimal text.
[[nodiscard]] std::string text(const KxValue& value);
/// A count of seconds from the server, held to 0 to `most` (a day unless given): a wild value is no countdown.
[[nodiscard]] inline float seconds(const KxValue& value, std::int64_t most = 86'400) {
    const std::int64_t raw = number(value);
    return float(raw < 0 ? 0 : raw > most ? most : raw);
}
/// The numbers of a vector, in order (an item of another kind reads as 0); empty for a value that is no vector.
[[nodiscard]] std::vector<std::int64_t> numbers(const KxValue& value);

[[nodiscard]] inline std::int64_t number(const KxTable& rows, std::uint32_t row, std::uint32_t column) {
    return number(rows.getAt(row, column));
}
[[nodiscard]] inline std::string text(const KxTable& rows, std::uint32_t row, std::uint32_t column) {
    return text(rows.getAt(row, column));
}

} // namespace orvex::cells
