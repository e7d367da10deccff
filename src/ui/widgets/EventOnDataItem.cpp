/*
 * Parses scene text into action calls and raises them, then the listeners added by code, with one
 * argument wrapped in a `DataItem`. Calls and listeners live in one shared state, so a listener
 * added through one copy of an event is raised through its other copies. `parse` gives its target
 * a new state, which parts it from copies made earlier.
 */
#include "ui/widgets/EventOnDataItem.h"

#include "engine/core/Node.h"
#include "engine/types/Codec.h"
#include "engine/widgets/Handlers.h"

namespace orvex {

struct EventOnDataItem::State {
    std::vector<ActionCall> calls;
    Signal<DataItem&> listeners;
};

EventOnDataItem::EventOnDataItem() : state(std::make_shared<State>()) {}

bool EventOnDataItem::parse(std::string_view text, EventOnDataItem& event) {
    // Filled apart from `event`, so a call that fails to parse leaves the event as it was. Blank
    // text succeeds with no calls.
    auto made = std::make_shared<State>();
    while (!trimText(text).empty()) {
        const auto end = text.find('|');
        ActionCall call;
        if (!ActionCall::parse(trimText(text.substr(0, end)), call))
            return false;
        made->calls.push_back(std::move(call));
        // "a | b" leaves " b" for the next pass; without a bar the rest becomes empty, which ends
        // the loop.
        text = end == std::string_view::npos ? std::string_view() : text.substr(end + 1);
    }
    event.state = std::move(made);
    return true;
}

Subscription EventOnDataItem::addListener(Listener listener) {
    return state->listeners.connect(std::move(listener));
}

const std::vector<ActionCall>& EventOnDataItem::calls() const {
    return state->calls;
}

Value EventOnDataItem::asValue(const std::any& data) {
    // `any_cast` matches the exact type and converts nothing, so a held `short` or `const char*`
    // falls through to the empty value.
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

void EventOnDataItem::Invoke(std::any value, Node& caller) const {
    // Held for the raise, so that a listener that drops the event's last copy does not end it underfoot.
    const std::shared_ptr<State> keep = state;
    // One item serves the whole raise: what a call or listener changes through `as` is seen by
    // those after it.
    DataItem item(std::move(value));
    if (!keep->calls.empty()) {
        // A plain value (a day, a count) reaches scene calls as it is; a record, as the raise's `DataItem`.
        const Value plain = asValue(item.value());
        runHandlers(keep->calls, caller, plain.empty() ? Value(Ref<DataItem>(&item)) : plain);
    }
    keep->listeners(item);
}

} // namespace orvex
