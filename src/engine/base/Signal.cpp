#include "engine/base/Signal.h"

#include "engine/base/Log.h"

#include <algorithm>
#include <utility>

namespace orvex {

Subscription::Subscription(std::function<void()> end) {
    ends.push_back(std::move(end));
}

Subscription::Subscription(Subscription&& other) noexcept : ends(std::exchange(other.ends, {})) {}

Subscription& Subscription::operator=(Subscription&& other) noexcept {
    auto taken = std::exchange(other.ends, {});
    reset();
    ends = std::move(taken);
    return *this;
}

Subscription::~Subscription() {
    reset();
}

Subscription& Subscription::operator+=(Subscription other) {
    for (auto& end : std::exchange(other.ends, {}))
        ends.push_back(std::move(end));
    return *this;
}

void Subscription::reset() {
    for (const auto& end : std::exchange(ends, {}))
        guarded("the end of a subscription", end);
}

/// During a delivery a leaving listener only empties its slot, so that the positions hold.
struct SignalBase::Slots {
    std::vector<std::shared_ptr<Listener>> listeners;
    int deliveries = 0;

    void compact() {
        if (deliveries == 0)
            std::erase(listeners, nullptr);
    }
};

bool SignalBase::empty() const {
    return !slots || std::ranges::all_of(slots->listeners, std::logical_not<>());
}

void SignalBase::clear() {
    if (const auto old = std::exchange(slots, nullptr))
        std::ranges::fill(old->listeners, nullptr);
}

Subscription SignalBase::add(Listener listener) {
    if (!slots)
        slots = std::make_shared<Slots>();
    const auto& added = slots->listeners.emplace_back(std::make_shared<Listener>(std::move(listener)));
    return Subscription([weakSlots = std::weak_ptr(slots), weakListener = std::weak_ptr(added)] {
        const auto owner = weakSlots.lock();
        const auto leaving = weakListener.lock();
        if (!owner || !leaving)
            return;
        std::ranges::replace(owner->listeners, leaving, nullptr);
        owner->compact();
    });
}

void SignalBase::deliver(const void* arguments) const {
    const auto held = slots;
    if (!held)
        return;
    ++held->deliveries;
    for (std::size_t i = 0, count = held->listeners.size(); i < count; ++i)
        if (const auto listener = held->listeners[i])
            guarded("a listener", [&] { (*listener)(arguments); });
    --held->deliveries;
    held->compact();
}

} // namespace orvex
