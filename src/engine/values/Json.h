#pragma once

#include "engine/values/Decimal.h"

#include <nlohmann/json.hpp>

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace orvex {

/// JSON that keeps its members in the order written, as request bodies need.
using Json = nlohmann::ordered_json;

/// Reads a JSON text, or gives nothing when it is not one. Whole numbers stay numbers; a number with a fraction or
/// an exponent is kept as a string of the digits as written ("1.50"), so that no decimal loses a digit to a double.
[[nodiscard]] std::optional<Json> parseJson(std::string_view text);

/// The compact UTF-8 text of `value`; a string that is not valid UTF-8 has its bad bytes replaced rather than
/// throwing.
[[nodiscard]] std::string toJsonText(const Json& value);

/// A value the way replies are read as text: a string as it stands, a number as its digits, true or false as
/// those words, null, absent and anything else as "".
[[nodiscard]] std::string jsonText(const Json& value);
/// The member `key` of `object` as `jsonText` reads it; "" when `object` is not an object or lacks it.
[[nodiscard]] std::string jsonText(const Json& object, std::string_view key);

/// A JSON whole number in 64 bits, or a string holding one in decimal ("-12"); nothing otherwise.
[[nodiscard]] std::optional<std::int64_t> jsonInteger(const Json& value);

/// A number or a string of decimal digits as an exact decimal; nothing otherwise.
[[nodiscard]] std::optional<Decimal> jsonDecimal(const Json& value);

} // namespace orvex
