/*
 * Splits a text of calls separated by '|' into a list, and on a raise runs those calls before the
 * listeners added in code. Calls and listeners sit together in one shared state, which a
 * successful `parse` replaces whole, so parse first and add listeners after.
 */
#include "lists/EventOnDataItem.h"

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
    auto made = std::make_shared<State>();
    while (!trimText(text).empty()) {
        const auto end = text.find('|');
        ActionCall call;
        // A piece that does not parse leaves `event` as it was, since the new state is stored only
        // after the loop. For "a | b" the pieces are "a" and "b"; blank text gives no calls and
        // succeeds.
        if (!ActionCall::parse(trimText(text.substr(0, end)), call))
            return false;
        made->calls.push_back(std::move(call));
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

void EventOnDataItem::Invoke(std::any value, Node& caller) const {
    // Held for the raise, so that a listener that drops the event's last copy does not end it underfoot.
    const std::shared_ptr<State> keep = state;
    // One item serves both the configured calls and the listeners, and it ends when this function
    // returns.
    DataItem item(std::move(value));
    if (!keep->calls.empty())
        runHandlers(keep->calls, caller, Value(Ref<DataItem>(&item)));
    keep->listeners(item);
}

} // namespace orvex
