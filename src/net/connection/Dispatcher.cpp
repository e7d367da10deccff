#include "net/connection/Dispatcher.h"

#include "engine/base/Log.h"
#include "engine/base/RunLocal.h"
#include "engine/core/Wake.h"
#include "engine/core/World.h"
#include "engine/types/Type.h"

#include <atomic>
#include <condition_variable>
#include <deque>
#include <iterator>
#include <mutex>
#include <thread>

namespace orvex {

ORVEX_TYPE(Dispatcher, Component);

namespace {

/// What a caller of `Invoke` waits on.
struct Ticket {
    enum class Stage { Waiting, Running, Done, Abandoned };
    Stage stage = Stage::Waiting;
};

/// Shared with other threads, so it lives for the process; a run's end empties it (see `KeptDispatcher`).
struct Shared {
    std::mutex lock; ///< guards `queue` only, and is never held while an action runs
    std::deque<Dispatcher::Action> queue;
    std::atomic<bool> exists{false};
    std::atomic<std::thread::id> m_mainThread{};

    std::mutex waitLock; ///< guards the tickets' stages and `generation`
    std::condition_variable waitChanged;
    /// Bumped whenever the draining stops (the kept dispatcher disabled or gone, the run ended), which releases
    /// the callers of `Invoke` whose actions have not begun.
    std::uint64_t generation = 0;

    void stopDraining() {
        {
            std::lock_guard hold(waitLock);
            ++generation;
        }
        waitChanged.notify_all();
    }
};

Shared& shared() {
    static Shared* const state = new Shared(); // never destroyed: threads may still post while the process exits
    return *state;
}

/// The kept component, for the main thread; its end with the run empties the shared state.
struct KeptDispatcher {
    Ref<Dispatcher> instance;

    ~KeptDispatcher() {
        Shared& state = shared();
        state.exists = false;
        std::deque<Dispatcher::Action> dropped;
        {
            std::lock_guard hold(state.lock);
            dropped.swap(state.queue);
        }
        state.stopDraining();
    }
};

} // namespace

void Dispatcher::InvokeAsync(Action action) {
    Shared& state = shared();
    if (!state.exists)
        return;
    if (isMainThread()) {
        action();
        return;
    }
    {
        std::lock_guard hold(state.lock);
        state.queue.push_back(std::move(action));
    }
    wakeMainLoop();
}

bool Dispatcher::Invoke(Action action) {
    Shared& state = shared();
    if (!state.exists) {
        logError("No Dispatcher Exist in the scene. Action will not be invoked!");
        return false;
    }
    if (isMainThread()) {
        action();
        return true;
    }
    auto ticket = std::make_shared<Ticket>();
    std::uint64_t generation = 0;
    {
        std::lock_guard hold(state.waitLock);
        generation = state.generation;
    }
    // Checked after reading the generation: a dispatcher that went before it was read has already cleared this.
    if (!state.exists) {
        logError("No Dispatcher Exist in the scene. Action will not be invoked!");
        return false;
    }
    InvokeAsync([ticket, action = std::move(action)] {
        Shared& state = shared();
        {
            std::lock_guard hold(state.waitLock);
            if (ticket->stage != Ticket::Stage::Waiting)
                return; // its caller has given up
            ticket->stage = Ticket::Stage::Running;
        }
        struct Finish {
            Ticket& ticket;
            ~Finish() {
                {
                    std::lock_guard hold(shared().waitLock);
                    ticket.stage = Ticket::Stage::Done;
                }
                shared().waitChanged.notify_all();
            }
        } finish{*ticket};
        action();
    });
    std::unique_lock hold(state.waitLock);
    state.waitChanged.wait(hold, [&] {
        return ticket->stage == Ticket::Stage::Done ||
               (ticket->stage == Ticket::Stage::Waiting && state.generation != generation);
    });
    if (ticket->stage == Ticket::Stage::Done)
        return true;
    ticket->stage = Ticket::Stage::Abandoned;
    return false;
}

bool Dispatcher::isMainThread() {
    return shared().m_mainThread.load() == std::this_thread::get_id();
}

bool Dispatcher::exists() {
    return shared().exists;
}

void Dispatcher::awake() {
    auto& keeper = runLocal<KeptDispatcher>();
    if (keeper.instance && keeper.instance.get() != this) {
        destroy(true);
        return;
    }
    keeper.instance = this;
    kept = true;
    shared().m_mainThread = std::this_thread::get_id();
    shared().exists = true;
}

void Dispatcher::onEnable() {
    if (kept)
        dispatchStep = world().onPhase(FramePhase::Dispatch, [this] { drain(); });
}

void Dispatcher::onDisable() {
    dispatchStep.reset();
    if (kept)
        shared().stopDraining();
}

void Dispatcher::onDestroy() {
    if (!kept)
        return;
    kept = false;
    runLocal<KeptDispatcher>().instance = nullptr;
    // The queue keeps its actions for the next dispatcher; `Invoke` callers were released as it was disabled.
    shared().exists = false;
    shared().stopDraining();
}

void Dispatcher::drain() {
    Shared& state = shared();
    std::deque<Action> batch;
    {
        std::lock_guard hold(state.lock);
        batch.swap(state.queue);
    }
    while (!batch.empty()) {
        Action action = std::move(batch.front());
        batch.pop_front();
        try {
            action();
        } catch (...) {
            logException("an action posted to the main thread");
            std::lock_guard hold(state.lock);
            state.queue.insert(state.queue.begin(), std::make_move_iterator(batch.begin()),
                               std::make_move_iterator(batch.end()));
            wakeMainLoop();
            return;
        }
    }
}

} // namespace orvex
