#pragma once
/// A list of listeners that any thread may raise. Listeners are added and removed on the main thread; a raise
/// calls them in the order they were added, as the list stood when it began.

#include "engine/base/Signal.h"

#include <functional>
#include <memory>
#include <mutex>
#include <string_view>
#include <tuple>
#include <vector>

namespace orvex {

/// The part of `KxEvent` that does not depend on its arguments.
class KxEventBase {
public:
    KxEventBase();
    KxEventBase(const KxEventBase&) = delete;
    KxEventBase& operator=(const KxEventBase&) = delete;

    [[nodiscard]] bool empty() const;

protected:
    using Listener = std::function<void(const void* arguments)>;

    /// The listener is called on the raising thread; a raise in flight may still call it after the subscription
    /// ends, so it must own what it uses.
    Subscription add(Listener listener);
    /// A listener that throws is logged and does not rob the others.
    void deliver(std::string_view name, const void* arguments) const;

private:
    struct Slots;
    std::shared_ptr<Slots> slots;
};

template <class... Args>
class KxEvent : public KxEventBase {
public:
    explicit KxEvent(std::string_view name) : name(name) {}

    template <class F>
    Subscription connect(F listener) {
        return add([listener = std::move(listener)](const void* arguments) mutable {
            std::apply(listener, *static_cast<const Arguments*>(arguments));
        });
    }

    void operator()(const Args&... args) const {
        const Arguments arguments(args...);
        deliver(name, &arguments);
    }

private:
    using Arguments = std::tuple<const Args&...>;
    std::string_view name;
};

} // namespace orvex
