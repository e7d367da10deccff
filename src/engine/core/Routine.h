#pragma once

#include <concepts>
#include <coroutine>
#include <functional>
#include <memory>
#include <utility>
#include <vector>

namespace orvex {

class Component;
class Routine;

namespace detail {

/// What a routine is waiting for, checked once a frame.
struct RoutineWait {
    std::function<bool()> ready;
    /// A wait for a time: when it ends on the frame clock (its unscaled time when `unscaled`); negative for a
    /// wait on a frame or a condition, which wants every frame.
    double endsAt = -1;
    bool unscaled = false;
};

struct RoutineState;

} // namespace detail

/// The result type of a timed routine: a coroutine that a component runs with `startRoutine`.
///
///     Routine BoxVoucher::shakeInput() {
///         for (int i = 0; i < 4; ++i) {
///             input->node().moveBy({i % 2 ? 8 : -8, 0});
///             co_await seconds(0.05f);
///         }
///     }
///
/// Inside, `co_await` takes `nextFrame()`, `seconds(s)`, `realSeconds(s)`, `until(condition)`, another `Routine`
/// (run as a child to its end), or a pointer to anything with a `done()` test, such as an HTTP call; one that is
/// already done goes on in the same frame.
class [[nodiscard]] Routine {
public:
    struct promise_type;
    using Handle = std::coroutine_handle<promise_type>;

    Routine(Routine&& other) noexcept : handle(std::exchange(other.handle, nullptr)) {}
    Routine& operator=(Routine&&) = delete;
    ~Routine() {
        if (handle)
            handle.destroy();
    }

private:
    friend class Routines;
    explicit Routine(Handle handle) : handle(handle) {}

    Handle handle;
};

/// A handle to a running routine. It is stale once the routine has ended, and stopping a stale handle does nothing.
class RoutineHandle {
public:
    RoutineHandle() = default;

    [[nodiscard]] bool running() const;
    void stop() const;
    explicit operator bool() const { return running(); }

private:
    friend class Routines;
    explicit RoutineHandle(std::weak_ptr<detail::RoutineState> state) : state(std::move(state)) {}

    std::weak_ptr<detail::RoutineState> state;
};

/// Waits until the next frame.
[[nodiscard]] detail::RoutineWait nextFrame();
/// Waits for this many seconds of scaled frame time.
[[nodiscard]] detail::RoutineWait seconds(float duration);
/// Waits for this many seconds of unscaled frame time.
[[nodiscard]] detail::RoutineWait realSeconds(float duration);
/// Waits until `condition` holds; it is checked once a frame, first in the frame the wait begins.
[[nodiscard]] detail::RoutineWait until(std::function<bool()> condition);

template <class T>
concept Finishing = requires(const T& operation) {
    { operation.done() } -> std::convertible_to<bool>;
};

struct Routine::promise_type {
    std::shared_ptr<detail::RoutineState> state;

    Routine get_return_object() { return Routine(Handle::from_promise(*this)); }
    std::suspend_always initial_suspend() noexcept { return {}; }
    std::suspend_always final_suspend() noexcept { return {}; }
    void return_void() {}
    void unhandled_exception();

    struct Awaiter {
        promise_type* promise;
        detail::RoutineWait wait;
        /// An operation that has already finished goes on at once, without giving up the frame.
        bool finished = false;

        bool await_ready() const noexcept { return finished; }
        void await_suspend(std::coroutine_handle<>) const;
        void await_resume() const noexcept {}
    };
    struct ChildAwaiter {
        promise_type* promise;
        Routine child;
        std::shared_ptr<detail::RoutineState> started;

        bool await_ready();
        void await_suspend(std::coroutine_handle<>) const;
        void await_resume() const noexcept {}
    };

    Awaiter await_transform(detail::RoutineWait wait) { return {this, std::move(wait)}; }
    ChildAwaiter await_transform(Routine child) { return {this, std::move(child), nullptr}; }

    template <class Operation>
    requires Finishing<Operation> Awaiter await_transform(const std::shared_ptr<Operation>& operation) {
        const bool finished = !operation || operation->done();
        return {this, {[operation] { return !operation || bool(operation->done()); }}, finished};
    }
};

/// The routines of one component. Routines of all components are stepped together, in the order they started.
class Routines {
public:
    Routines() = default;
    Routines(const Routines&) = delete;
    Routines& operator=(const Routines&) = delete;
    ~Routines() { stopAll(); }

    RoutineHandle start(Component& owner, Routine routine);
    void stopAll();
    [[nodiscard]] bool empty() const;

    /// Resumes every routine whose wait is over. The frame loop calls it once a frame.
    static void stepAll();
    /// Real seconds until a routine's wait can be over: 0 while one waits on a frame or a condition, infinity
    /// when none waits.
    [[nodiscard]] static double secondsToNextStep();

private:
    friend struct Routine::promise_type;

    static std::shared_ptr<detail::RoutineState> launch(Component& owner, Routine routine);

    std::vector<std::weak_ptr<detail::RoutineState>> mine;
};

} // namespace orvex
