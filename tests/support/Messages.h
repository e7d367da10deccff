#pragma once

#include "net/message/KxMessage.h"

#include <cstdint>
#include <initializer_list>
#include <memory>
#include <string_view>
#include <utility>
#include <vector>

namespace orvex::testing {

/// A value of a message field: a number, a text, a vector of numbers or any value made already.
struct Cell {
    Cell(std::int64_t number) : value(KxObject::fromNumber(number)) {}
    Cell(int number) : value(KxObject::fromNumber(number)) {}
    Cell(const char* text) : value(KxObject::fromString(text)) {}
    Cell(std::initializer_list<std::int64_t> numbers) {
        auto list = std::make_shared<KxVector>();
        for (const std::int64_t n : numbers)
            list->push(KxObject::fromNumber(n));
        value = list;
    }
    template <class Object>
    Cell(std::shared_ptr<Object> made) : value(std::move(made)) {}
    KxValue value;
};

/// A message of `type` from the server, with its fields by tag.
inline KxMessagePtr make(std::uint16_t type, std::initializer_list<std::pair<const std::uint8_t, Cell>> fields) {
    auto made = std::make_shared<KxMessage>(type);
    for (const auto& [tag, cell] : fields)
        made->setAt(FieldTag::at(tag), cell.value);
    return made;
}

// Values and messages spelt out cell by cell, as the table tests build the server's snapshots and notices.
inline KxValue num(std::int64_t value) {
    return KxObject::fromNumber(value);
}
inline KxValue str(std::string_view value) {
    return KxObject::fromString(value);
}
/// A vector of numbers.
inline KxValue codes(const std::vector<std::int64_t>& values) {
    auto vector = std::make_shared<KxVector>();
    for (const std::int64_t value : values)
        vector->push(num(value));
    return vector;
}
/// A table, row by row, each cell in its column.
inline KxValue rows(const std::vector<std::vector<KxValue>>& cells) {
    auto table = std::make_shared<KxTable>();
    for (std::uint32_t r = 0; r < cells.size(); ++r)
        for (std::uint32_t c = 0; c < cells[r].size(); ++c)
            table->setAt(r, c, cells[r][c]);
    return table;
}
/// A message of `type` with its fields by tag.
inline KxMessagePtr notice(int type, const std::vector<std::pair<std::uint8_t, KxValue>>& fields) {
    auto made = std::make_shared<KxMessage>(std::uint16_t(type));
    for (const auto& [index, value] : fields)
        made->setAt(FieldTag::at(index), value);
    return made;
}
/// The same, as the fixtures and their tests spell it.
inline KxMessagePtr server(std::uint16_t type, const std::vector<std::pair<std::uint8_t, KxValue>>& fields = {}) {
    return notice(type, fields);
}
inline KxValue number(std::int64_t value) {
    return num(value);
}
inline KxValue words(std::string_view value) {
    return str(value);
}

} // namespace orvex::testing
