#pragma once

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

/// An event whose listeners take one object of any type: a row's record, a chosen day. Scene-bound calls get it
/// when it is a plain value (a number, a bool, a text, a `Value` or a reference); code listeners get it as it is.
class EventOnDataItem {
public:
    std::vector<ActionCall> calls;
    Signal<const std::any&> listeners;

    template <class F>
    [[nodiscard]] Subscription listen(F listener) {
        return listeners.connect(std::move(listener));
    }
    [[nodiscard]] bool empty() const { return calls.empty() && listeners.empty(); }

    void Invoke(Node& caller, const std::any& data) const;

    /// The scene form of a held object, or an empty value when it is none of the plain kinds.
    [[nodiscard]] static Value asValue(const std::any& data);

    static bool parse(std::string_view text, EventOnDataItem& event) { return parseField(text, event.calls); }
    friend bool operator==(const EventOnDataItem& a, const EventOnDataItem& b) { return a.calls == b.calls; }
};

} // namespace orvex
