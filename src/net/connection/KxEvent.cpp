/*
 * Keeps listeners in a list that is never changed once published: `add` and the end of a
 * subscription copy it, edit the copy and swap it in under the lock. `deliver` takes the current
 * list under the same lock and calls the listeners unlocked. A listener may therefore add, remove
 * or raise from inside its own call.
 */
#include "net/connection/KxEvent.h"

#include "engine/base/Log.h"

#include <algorithm>

namespace orvex {

struct KxEventBase::Slots {
    using List = std::vector<std::shared_ptr<const Listener>>;

    mutable std::mutex lock;
    /// Replaced whole on every change, so that a raise can keep the list it started with.
    std::shared_ptr<const List> list = std::make_shared<const List>();
};

KxEventBase::KxEventBase() : slots(std::make_shared<Slots>()) {}

bool KxEventBase::empty() const {
    std::lock_guard hold(slots->lock);
    return slots->list->empty();
}

Subscription KxEventBase::add(Listener listener) {
    auto entry = std::make_shared<const Listener>(std::move(listener));
    {
        std::lock_guard hold(slots->lock);
        auto list = std::make_shared<Slots::List>(*slots->list);
        list->push_back(entry);
        slots->list = std::move(list);
    }
    // Held weakly, so a subscription that outlives its event ends without effect. The `entry`
    // pointer is the identity to erase by, as std::function objects cannot be compared.
    return Subscription([weak = std::weak_ptr<Slots>(slots), entry] {
        const auto held = weak.lock();
        if (!held)
            return;
        std::lock_guard hold(held->lock);
        auto list = std::make_shared<Slots::List>(*held->list);
        list->erase(std::remove(list->begin(), list->end(), entry), list->end());
        held->list = std::move(list);
    });
}

void KxEventBase::deliver(std::string_view name, const void* arguments) const {
    std::shared_ptr<const Slots::List> list;
    {
        std::lock_guard hold(slots->lock);
        list = slots->list;
    }
    for (const auto& listener : *list)
        guarded(name, [&] { (*listener)(arguments); });
}

} // namespace orvex
