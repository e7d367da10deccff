#include "net/message/Cells.h"

namespace orvex::cells {

std::int64_t number(const KxValue& value) {
    const auto found = std::dynamic_pointer_cast<KxNumber>(value);
    return found ? found->value() : 0;
}

std::string text(const KxValue& value) {
    if (const auto found = std::dynamic_pointer_cast<KxString>(value))
        return found->value();
    if (const auto found = std::dynamic_pointer_cast<KxNumber>(value))
        return std::to_string(found->value());
    return {};
}

std::vector<std::int64_t> numbers(const KxValue& value) {
    std::vector<std::int64_t> out;
    if (const auto list = vector(value))
        for (const auto& [index, item] : list->vector())
            out.push_back(number(item));
    return out;
}

} // namespace orvex::cells
