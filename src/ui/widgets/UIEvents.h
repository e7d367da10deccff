#pragma once

#include "ui/widgets/EventOnDataItem.h"

#include "engine/base/Signal.h"
#include "engine/types/ActionCall.h"
#include "engine/types/Codec.h"
#include "engine/types/Value.h"

#include <any>
#include <string_view>
#include <vector>

namespace orvex {

class Node;

namespace detail {
/// Runs scene-bound calls for `caller`; a call written without arguments whose action takes one gets `argument`.
void raiseCalls(const std::vector<ActionCall>& calls, Node& caller, const Value& argument);
} // namespace detail

/// An event of the UI kit with no argument or one: the calls a scene binds to it (`onEnableEvent="BoxShop.load"`,
/// several separated by ";"), run in order on the raising node, then the listeners that code connects. A copy
/// keeps the calls and starts without listeners.
template <class... Args>
class EventList {
    static_assert(sizeof...(Args) <= 1, "an event list carries at most one argument");

public:
    std::vector<ActionCall> calls;
    Signal<Args...> listeners;

    template <class F>
    [[nodiscard]] Subscription listen(F listener) {
        return listeners.connect(std::move(listener));
    }
    [[nodiscard]] bool empty() const { return calls.empty() && listeners.empty(); }

    void raise(Node& caller, const Args&... args) const {
        if (!calls.empty())
            detail::raiseCalls(calls, caller, Value(args...));
        listeners(args...);
    }

    static bool parse(std::string_view text, EventList& list) { return parseField(text, list.calls); }
    friend bool operator==(const EventList& a, const EventList& b) { return a.calls == b.calls; }
};

/// An event whose listeners take one bool.
using EventBool = EventList<bool>;

} // namespace orvex
