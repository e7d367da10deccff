#include "ui/widgets/UIEvents.h"

#include "engine/widgets/Handlers.h"

#include <cstdint>
#include <string>

namespace orvex {

void detail::raiseCalls(const std::vector<ActionCall>& calls, Node& caller, const Value& argument) {
    runHandlers(calls, caller, argument);
}

Value EventOnDataItem::asValue(const std::any& data) {
    if (const auto* value = std::any_cast<Value>(&data))
        return *value;
    if (const auto* b = std::any_cast<bool>(&data))
        return *b;
    if (const auto* i = std::any_cast<std::int32_t>(&data))
        return *i;
    if (const auto* l = std::any_cast<std::int64_t>(&data))
        return *l;
    if (const auto* d = std::any_cast<double>(&data))
        return *d;
    if (const auto* f = std::any_cast<float>(&data))
        return *f;
    if (const auto* s = std::any_cast<std::string>(&data))
        return *s;
    if (const auto* o = std::any_cast<Ref<Object>>(&data))
        return *o;
    return {};
}

void EventOnDataItem::Invoke(Node& caller, const std::any& data) const {
    if (!calls.empty())
        detail::raiseCalls(calls, caller, asValue(data));
    listeners(data);
}

} // namespace orvex
