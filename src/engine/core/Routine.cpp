/*
 * Runs coroutines as timed routines that belong to components. Launching one wraps it in a shared
 * state, which the scheduler holds strongly and the component weakly, and runs it at once up to
 * its first wait. A co_await leaves its wait in that state; stepAll tests the waits and resumes
 * the routines whose wait is over. An awaited child is launched as a routine of the same owner,
 * and its parent's wait polls for its end.
 */
#include "engine/core/Routine.h"

#include "engine/base/Log.h"
#include "engine/base/RunLocal.h"
#include "engine/core/Component.h"
#include "engine/core/Time.h"

#include <algorithm>
#include <limits>

namespace orvex {
namespace detail {

// The promise points back to this state with a shared pointer, so the two keep each other alive
// until stop destroys the coroutine.
struct RoutineState {
    Routine::Handle handle;
    Component* owner = nullptr;
    RoutineWait wait;
    std::shared_ptr<RoutineState> child;
    bool resuming = false;
    bool stopping = false;

    ~RoutineState() {
        if (handle)
            handle.destroy();
    }

    [[nodiscard]] bool over() const { return !handle || handle.done(); }

    /// Ends it for good. While it runs, the end waits until it next suspends.
    void stop() {
        if (child)
            std::exchange(child, nullptr)->stop();
        // Destroying a coroutine while it executes is undefined, so a routine that stops itself is
        // only marked here; resume calls stop again once it has suspended.
        stopping = true;
        if (!resuming && handle)
            std::exchange(handle, nullptr).destroy();
    }

    void resume() {
        wait = {};
        resuming = true;
        handle.resume();
        resuming = false;
        if (stopping || handle.done())
            stop();
    }
};

} // namespace detail

namespace {

/// Every live routine, in the order they started.
struct Scheduler {
    std::vector<std::shared_ptr<detail::RoutineState>> live;
};

Scheduler& scheduler() {
    return runLocal<Scheduler>();
}

} // namespace

FrameClock& frameClock() {
    return runLocal<FrameClock>();
}

detail::RoutineWait nextFrame() {
    const auto frame = frameClock().frameCount;
    return {[frame] { return frameClock().frameCount > frame; }};
}

// Ready in the first later frame at or past the end time: begun at 2.0 with 0.05 and frames of
// 0.02, it ends at 2.06. Even a duration of 0 gives up the frame.
detail::RoutineWait seconds(float duration) {
    const double end = frameClock().time + duration;
    const auto frame = frameClock().frameCount;
    return {[end, frame] { return frameClock().frameCount > frame && frameClock().time >= end; }, end};
}

detail::RoutineWait realSeconds(float duration) {
    const double end = frameClock().unscaledTime + duration;
    const auto frame = frameClock().frameCount;
    return {[end, frame] { return frameClock().frameCount > frame && frameClock().unscaledTime >= end; }, end, true};
}

detail::RoutineWait until(std::function<bool()> condition) {
    return {std::move(condition)};
}

void Routine::promise_type::unhandled_exception() {
    logException("a routine");
}

void Routine::promise_type::Awaiter::await_suspend(std::coroutine_handle<>) const {
    promise->state->wait = std::move(const_cast<detail::RoutineWait&>(wait));
}

// The child's first stretch runs in here. If it is over by then, or launch refuses it because the
// owner is inactive, the parent goes on without suspending.
bool Routine::promise_type::ChildAwaiter::await_ready() {
    const auto& parent = promise->state;
    if (parent->stopping || !parent->owner)
        return true;
    started = Routines::launch(*parent->owner, std::move(child));
    return !started || started->over();
}

void Routine::promise_type::ChildAwaiter::await_suspend(std::coroutine_handle<>) const {
    const auto& parent = promise->state;
    parent->child = started;
    parent->wait = {[weak = std::weak_ptr(started)] {
        const auto state = weak.lock();
        return !state || state->over();
    }};
}

bool RoutineHandle::running() const {
    const auto held = state.lock();
    return held && !held->over() && !held->stopping;
}

void RoutineHandle::stop() const {
    if (const auto held = state.lock())
        held->stop();
}

std::shared_ptr<detail::RoutineState> Routines::launch(Component& owner, Routine routine) {
    if (!owner.activeAndEnabled() || !routine.handle)
        return nullptr;
    auto state = std::make_shared<detail::RoutineState>();
    state->handle = std::exchange(routine.handle, nullptr);
    state->owner = &owner;
    // Set before the first resume, since the awaiters reach the state through the promise.
    state->handle.promise().state = state;
    std::erase_if(owner.routines.mine, [](const auto& weak) { return weak.expired(); });
    owner.routines.mine.push_back(state);
    scheduler().live.push_back(state);
    state->resume();
    return state;
}

RoutineHandle Routines::start(Component& owner, Routine routine) {
    return RoutineHandle(launch(owner, std::move(routine)));
}

void Routines::stopAll() {
    // The list is emptied first, because ending a coroutine runs the destructors of its locals,
    // which may start or stop routines.
    for (const auto& weak : std::exchange(mine, {}))
        if (const auto state = weak.lock())
            state->stop();
}

bool Routines::empty() const {
    return std::ranges::none_of(mine, [](const auto& weak) {
        const auto state = weak.lock();
        return state && !state->over();
    });
}

double Routines::secondsToNextStep() {
    const FrameClock& clock = frameClock();
    double soonest = std::numeric_limits<double>::infinity();
    for (const auto& state : scheduler().live) {
        if (state->over() || state->stopping)
            continue;
        if (state->child && !state->child->over())
            continue; // it waits on its child, which is live itself
        const detail::RoutineWait& wait = state->wait;
        if (wait.endsAt < 0 || (!wait.unscaled && clock.timeScale <= 0))
            return 0;
        // With 2 scaled seconds left and a time scale of 0.5, this gives 4 real seconds.
        const double left =
            wait.unscaled ? wait.endsAt - clock.unscaledTime : (wait.endsAt - clock.time) / clock.timeScale;
        soonest = std::min(soonest, std::max(0.0, left));
    }
    return soonest;
}

void Routines::stepAll() {
    auto& live = scheduler().live;
    std::erase_if(live, [](const auto& state) { return state->over(); });
    // Routines started during this step wait for the next one.
    const auto due = live;
    // A parent stands before its child in this order, so when the child ends in one step the
    // parent goes on in the next.
    for (const auto& state : due) {
        if (state->over() || state->resuming)
            continue;
        bool ready = true;
        guarded("a routine's wait", [&] { ready = !state->wait.ready || state->wait.ready(); });
        // The test itself may have stopped the routine.
        if (!ready || state->over())
            continue;
        state->child = nullptr;
        state->resume();
    }
    std::erase_if(live, [](const auto& state) { return state->over(); });
}

} // namespace orvex
