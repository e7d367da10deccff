#pragma once
/// The one hand-over point from other threads to the main thread. An action posted from any thread runs on the main
/// thread: at once when posted there, otherwise in the dispatch step of the next frame, in posting order. The state
/// is class-wide, so callers need no reference; the component that is kept (the first alive) does the draining.

#include "engine/base/Signal.h"
#include "engine/core/Component.h"

#include <functional>

namespace orvex {

class Dispatcher : public Component {
public:
    using Action = std::function<void()>;

    /// Any thread. While no dispatcher is kept the action is dropped without a word. On the main thread it runs
    /// before this returns, and what it throws reaches the caller.
    static void InvokeAsync(Action action);
    /// Posts the action and waits until it has run, also when it threw: true then. False, without the action
    /// running, when no dispatcher is kept (logged) or when the kept one stops before the action's turn came.
    /// Never call it on a thread that the main thread may be waiting for.
    [[nodiscard]] static bool Invoke(Action action);
    /// True on the thread on which the kept dispatcher woke.
    [[nodiscard]] static bool isMainThread();
    /// True while a dispatcher is kept, so that posted actions will run.
    [[nodiscard]] static bool exists();

protected:
    void awake() override;
    void onEnable() override;
    void onDisable() override;
    void onDestroy() override;

private:
    /// Runs the actions posted before the drain began. One that throws is logged and ends this drain; those
    /// behind it keep their place for the next frame.
    void drain();

    bool kept = false;
    Subscription dispatchStep;
};

} // namespace orvex
