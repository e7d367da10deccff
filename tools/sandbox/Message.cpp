/*
 * Builds the values that socket messages carry, reads message fields leniently, and converts both
 * to and from JSON. Null, integers, strings, arrays and objects with "columns" and "rows" stand
 * for the five kinds of value, and nested ones are handled by recursion. The conversions from JSON
 * are strict and throw std::invalid_argument on what doesn't fit, whereas the field readers answer
 * a missing field or one of another kind with an empty value, 0 or an empty text.
 */
#include "sandbox/Message.h"

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include <charconv>
#include <stdexcept>

namespace orvex::sandbox {

using nlohmann::json;

Value Value::vector(std::vector<Value> items) {
    Value value;
    value.kind = Kind::Vector;
    value.items = std::move(items);
    return value;
}

// Pads short rows with empty values up to the number of columns, so that each column has a cell in
// every row. Longer rows keep their extra cells.
Value Value::table(std::vector<std::optional<std::string>> columns, std::vector<std::vector<Value>> rows) {
    Value value;
    value.kind = Kind::Table;
    for (auto& row : rows)
        row.resize(std::max(row.size(), columns.size()));
    value.columns = std::move(columns);
    value.rows = std::move(rows);
    return value;
}

const Value& Message::at(std::uint8_t index) const {
    // One shared empty value serves every missing index, so a reference can be returned in both
    // cases. A reference to a present field lasts only as long as that field does.
    static const Value none;
    const auto found = fields.find(index);
    return found == fields.end() ? none : found->second;
}

// A result of 0 may be a real zero, a missing field or a value of another kind; at() tells them
// apart.
std::int64_t Message::number(std::uint8_t index) const {
    const Value& value = at(index);
    return value.kind == Value::Kind::Number ? value.number : 0;
}

std::string Message::text(std::uint8_t index) const {
    const Value& value = at(index);
    return value.kind == Value::Kind::String ? value.text : std::string();
}

namespace {

Value tableFromJson(const json& object) {
    std::vector<std::optional<std::string>> columns;
    std::vector<std::vector<Value>> rows;
    bool namedColumns = false;
    for (const auto& [key, member] : object.items()) {
        if (key == "columns") {
            if (!member.is_array())
                throw std::invalid_argument("a table's \"columns\" must be a list");
            namedColumns = true;
            for (const json& name : member) {
                if (name.is_string())
                    columns.emplace_back(name.get<std::string>());
                else if (name.is_null())
                    columns.emplace_back();
                else
                    throw std::invalid_argument("a column name must be a text or null");
            }
        } else if (key == "rows") {
            if (!member.is_array())
                throw std::invalid_argument("a table's \"rows\" must be a list of lists");
            for (const json& row : member) {
                if (!row.is_array())
                    throw std::invalid_argument("a table's \"rows\" must be a list of lists");
                auto& cells = rows.emplace_back();
                for (const json& cell : row)
                    cells.push_back(valueFromJson(cell));
            }
        } else {
            throw std::invalid_argument(fmt::format("a table has \"columns\" and \"rows\", not \"{}\"", key));
        }
    }
    // Checked after the loop, so the order of the two keys doesn't matter. Given columns set a
    // limit for the rows; without them the longest row sets the width.
    std::size_t width = columns.size();
    for (const auto& row : rows) {
        if (namedColumns && row.size() > columns.size())
            throw std::invalid_argument("a table row is wider than its columns");
        width = std::max(width, row.size());
    }
    // Adds nameless columns where none were given: rows [[1],[2,3]] make two of them, and
    // Value::table then pads the first row to two cells.
    columns.resize(width);
    return Value::table(std::move(columns), std::move(rows));
}

} // namespace

Value valueFromJson(const json& value) {
    switch (value.type()) {
    case json::value_t::null: return Value();
    case json::value_t::number_integer: return Value(value.get<std::int64_t>());
    // The JSON parser stores integers without a minus sign as unsigned, so the upper limit is
    // tested before the conversion: 9223372036854775807 passes, and one more throws.
    case json::value_t::number_unsigned:
        if (value.get<std::uint64_t>() > std::uint64_t(INT64_MAX))
            throw std::invalid_argument("a number beyond 64 bits");
        return Value(value.get<std::int64_t>());
    case json::value_t::string: return Value(value.get<std::string>());
    case json::value_t::array: {
        std::vector<Value> items;
        for (const json& item : value)
            items.push_back(valueFromJson(item));
        return Value::vector(std::move(items));
    }
    case json::value_t::object: return tableFromJson(value);
    // Booleans and fractions end here, since a Value has no kind for them.
    default: throw std::invalid_argument(fmt::format("{} is no message value", value.dump()));
    }
}

json valueToJson(const Value& value) {
    switch (value.kind) {
    case Value::Kind::Empty: return nullptr;
    case Value::Kind::Number: return value.number;
    case Value::Kind::String: return value.text;
    case Value::Kind::Vector: {
        json items = json::array();
        for (const Value& item : value.items)
            items.push_back(valueToJson(item));
        return items;
    }
    case Value::Kind::Table: {
        json columns = json::array();
        for (const auto& name : value.columns)
            columns.push_back(name ? json(*name) : json(nullptr));
        json rows = json::array();
        for (const auto& row : value.rows) {
            json cells = json::array();
            for (const Value& cell : row)
                cells.push_back(valueToJson(cell));
            rows.push_back(std::move(cells));
        }
        // A braced list of pairs that each begin with a string becomes a JSON object, not an
        // array. Both keys are written even when their lists are empty.
        return {{"columns", std::move(columns)}, {"rows", std::move(rows)}};
    }
    }
    return nullptr;
}

// Turns an object such as {"3": 500} into fields by index. One bad key or value throws, and no
// partial result is returned.
std::map<std::uint8_t, Value> fieldsFromJson(const json& object) {
    if (!object.is_object())
        throw std::invalid_argument("the fields must be a JSON object of field indexes");
    std::map<std::uint8_t, Value> fields;
    for (const auto& [key, member] : object.items()) {
        unsigned index = 0;
        const auto [end, error] = std::from_chars(key.data(), key.data() + key.size(), index);
        // from_chars stops at the first character that is no digit, so the end must be checked
        // too: "7x" parses as 7 but is refused. "-1" and " 7" fail at once, and "256" is out of
        // range.
        if (error != std::errc() || end != key.data() + key.size() || index > 255 || key.empty())
            throw std::invalid_argument(fmt::format("\"{}\" is no field index (0 to 255)", key));
        Value value = valueFromJson(member);
        // Empty values are left out, because at() answers a missing index with an empty value
        // anyway.
        if (!value.empty())
            fields[std::uint8_t(index)] = std::move(value);
    }
    return fields;
}

json fieldsToJson(const Message& message) {
    json object = json::object();
    // The index is widened to an int here, so 7 becomes the key "7" and not the character with
    // code 7.
    for (const auto& [index, value] : message.fields)
        object[std::to_string(index)] = valueToJson(value);
    return object;
}

// Tells whether actual has at least what expected asks for. Extra members are ignored at each
// level of nested objects: {"a":1} is contained in {"a":1,"b":2}, and {} in any object.
bool jsonContains(const json& actual, const json& expected) {
    if (expected.is_object()) {
        if (!actual.is_object())
            return false;
        for (const auto& [key, member] : expected.items()) {
            const auto found = actual.find(key);
            if (found == actual.end() || !jsonContains(*found, member))
                return false;
        }
        return true;
    }
    // Anything but an object must be equal as a whole. That includes arrays, so objects inside an
    // array get no allowance for extra members.
    return actual == expected;
}

} // namespace orvex::sandbox
