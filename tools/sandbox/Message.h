#pragma once
/// A message of the game socket as the sandbox sees it: a 16-bit type and fields by 8-bit index, each holding one
/// value. Plain values, so that areas build and read them freely; the wire form is `WireCodec`'s business.

#include <nlohmann/json_fwd.hpp>

#include <cstdint>
#include <initializer_list>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace orvex::sandbox {

/// One value of a field: a number, a string of any bytes, a vector, a table of named columns, or empty (an empty
/// vector slot or table cell).
struct Value {
    enum class Kind { Empty, Number, String, Vector, Table };

    Kind kind = Kind::Empty;
    std::int64_t number = 0;
    std::string text;
    std::vector<Value> items;                        ///< a vector's slots
    std::vector<std::optional<std::string>> columns; ///< a table's column names; nothing for an unnamed one
    std::vector<std::vector<Value>> rows;            ///< a table's rows, each as wide as `columns`

    Value() = default;
    Value(std::int64_t number) : kind(Kind::Number), number(number) {}
    Value(int number) : Value(std::int64_t(number)) {}
    Value(std::string text) : kind(Kind::String), text(std::move(text)) {}
    Value(const char* text) : Value(std::string(text)) {}

    [[nodiscard]] static Value vector(std::vector<Value> items);
    [[nodiscard]] static Value table(std::vector<std::optional<std::string>> columns,
                                     std::vector<std::vector<Value>> rows);

    [[nodiscard]] bool empty() const { return kind == Kind::Empty; }
    friend bool operator==(const Value&, const Value&) = default;
};

struct Message {
    std::uint16_t type = 0;
    std::map<std::uint8_t, Value> fields;

    /// The field's value; empty when absent.
    [[nodiscard]] const Value& at(std::uint8_t index) const;
    /// The field as a number; 0 when absent or of another kind.
    [[nodiscard]] std::int64_t number(std::uint8_t index) const;
    /// The field as text; "" when absent or of another kind.
    [[nodiscard]] std::string text(std::uint8_t index) const;
    [[nodiscard]] bool has(std::uint8_t index) const { return fields.count(index) != 0; }

    friend bool operator==(const Message&, const Message&) = default;
};

/// A list of fields to build a message from: `{{TAG_A, 5}, {TAG_B, "Lan"}}`.
using Fields = std::initializer_list<std::pair<const std::uint8_t, Value>>;

/// The JSON form of controls and records: a number, a text, a list (null for an empty slot) and, for a table,
/// {"columns": [names or null], "rows": [[cells]]}. "columns" may be left out; the columns are then unnamed and as
/// many as the widest row. Throws std::invalid_argument with the reason for anything else (a fraction, true, ...).
[[nodiscard]] Value valueFromJson(const nlohmann::json& json);
[[nodiscard]] nlohmann::json valueToJson(const Value& value);

/// Fields from a JSON object whose members are field indexes in decimal ("2": 5). Throws std::invalid_argument.
[[nodiscard]] std::map<std::uint8_t, Value> fieldsFromJson(const nlohmann::json& object);
/// {"2": 5, ...}
[[nodiscard]] nlohmann::json fieldsToJson(const Message& message);

/// True when `actual` holds `expected`: every member of an expected object is in the actual object and holds
/// what the expected one holds, recursively; anything else must be equal.
[[nodiscard]] bool jsonContains(const nlohmann::json& actual, const nlohmann::json& expected);

} // namespace orvex::sandbox
