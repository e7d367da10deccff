#pragma once

#include <functional>
#include <memory>
#include <vector>

namespace orvex {

/// Keeps one or more listeners connected, or something else held, until it is reset or destroyed.
class [[nodiscard]] Subscription {
public:
    Subscription() = default;
    explicit Subscription(std::function<void()> end);
    Subscription(Subscription&& other) noexcept;
    Subscription& operator=(Subscription&& other) noexcept;
    ~Subscription();

    /// Takes over `other` as well, so that one member can hold many.
    Subscription& operator+=(Subscription other);
    void reset();
    /// Leaves the listeners connected for as long as their signal lives.
    void release() { ends.clear(); }
    explicit operator bool() const { return !ends.empty(); }

private:
    std::vector<std::function<void()>> ends;
};

/// The part of `Signal` that does not depend on its arguments.
class SignalBase {
public:
    SignalBase() = default;
    /// Listeners belong to one signal: a copy starts with none, and assignment keeps the present ones.
    SignalBase(const SignalBase&) {}
    SignalBase& operator=(const SignalBase&) { return *this; }
    ~SignalBase() { clear(); }

    [[nodiscard]] bool empty() const;
    void clear();

protected:
    using Listener = std::function<void(const void* arguments)>;

    Subscription add(Listener listener);
    void deliver(const void* arguments) const;

private:
    struct Slots;
    std::shared_ptr<Slots> slots;
};

/// Calls its listeners in the order in which they connected. Main thread only.
///
/// A listener may do anything to the signal, even destroy it: one that connects during a delivery hears the next,
/// one that leaves hears no more, and one that throws is logged without robbing the others.
template <class... Args>
class Signal : public SignalBase {
public:
    template <class F>
    Subscription connect(F listener) {
        return add([listener = std::move(listener)](const void* arguments) mutable {
            std::apply(listener, *static_cast<const Arguments*>(arguments));
        });
    }

    void operator()(const Args&... args) const {
        const Arguments arguments(args...);
        deliver(&arguments);
    }

private:
    using Arguments = std::tuple<const Args&...>;
};

} // namespace orvex
