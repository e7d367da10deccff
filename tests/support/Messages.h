#pragma once

#include "net/message/KxMessage.h"

#include <cstdint>
#include <initializer_list>
#include <memory>
#include <utility>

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

} // namespace orvex::testing
