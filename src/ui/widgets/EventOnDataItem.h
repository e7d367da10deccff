#pragma once
/// A row action: an event with one argument of any type, whose listeners are action calls stored with a scene or
/// template ("BoxTop.pick") and functions added by code. Copies of an event are the same event, so a list box and
/// all of its rows raise one set of listeners.

#include "engine/base/Ref.h"
#include "engine/base/Signal.h"
#include "engine/types/ActionCall.h"
#include "engine/types/Value.h"

#include <any>
#include <functional>
#include <memory>
#include <string_view>
#include <vector>

namespace orvex {

class Node;

/// The one argument of a row action: a record of any type, lent to the listeners for the length of the raise. A
/// scene action takes it as `Ref<DataItem>`; the reference is empty once the raise is over.
class DataItem final : public Object {
public:
    explicit DataItem(std::any value) : held(std::move(value)) {}

    /// The record, when it is a `T`; null otherwise. A structure record is the raise's own copy.
    template <class T>
    [[nodiscard]] T* as() {
        return std::any_cast<T>(&held);
    }
    [[nodiscard]] const std::any& value() const { return held; }

private:
    std::any held;
};

class EventOnDataItem {
public:
    using Listener = std::function<void(DataItem&)>;

    /// An event without listeners.
    EventOnDataItem();

    /// The scene form: action calls separated by "|", as in "BoxMail.remove | BoxMail.count". A call written
    /// without arguments whose action takes one gets the raise's `Ref<DataItem>`.
    static bool parse(std::string_view text, EventOnDataItem& event);

    /// Adds a listener behind the others, until the subscription ends.
    [[nodiscard]] Subscription addListener(Listener listener);
    [[nodiscard]] const std::vector<ActionCall>& calls() const;

    /// Calls the stored calls (for `caller`, whose ancestors hold their targets) and then the added listeners,
    /// in order, with `value`. An event without listeners does nothing.
    void Invoke(std::any value, Node& caller) const;

    /// The scene form of a held plain value (a number, a bool, a text, a `Value` or a reference), else empty.
    [[nodiscard]] static Value asValue(const std::any& data);

    /// The same event, not merely an equal one.
    friend bool operator==(const EventOnDataItem& a, const EventOnDataItem& b) { return a.state == b.state; }

private:
    struct State;
    std::shared_ptr<State> state;
};

} // namespace orvex
