/*
 * Carries decoded server messages from the socket's threads to the main thread, and requests out
 * through an installed sender. A listener on the socket posts each message to a queue, which the
 * dispatch phase of each frame empties. The queue, its drain and the sender live in one run-local
 * link.
 */
#include "lists/ServerLink.h"

#include "engine/base/Log.h"
#include "engine/base/RunLocal.h"
#include "engine/core/World.h"
#include "net/connection/KxWebSocket.h"

#include <deque>
#include <mutex>
#include <thread>

namespace orvex {
namespace {

/// The actions posted from other threads, drained at each frame's dispatch step. Shared with the socket's thread
/// through the listeners, so it outlives the run for as long as a raise in flight holds it.
struct MainQueue {
    std::mutex lock;
    std::deque<std::function<void()>> waiting;
    // The thread that makes the queue counts as the main one, so the link must first be used
    // there.
    std::thread::id mainThread = std::this_thread::get_id();

    void post(std::function<void()> action) {
        if (std::this_thread::get_id() == mainThread) {
            action();
            return;
        }
        const std::lock_guard hold(lock);
        waiting.push_back(std::move(action));
    }

    void drain() {
        std::deque<std::function<void()>> due;
        {
            const std::lock_guard hold(lock);
            // Taking the whole queue at once lets actions run without the lock, so other threads
            // can post meanwhile; what they post waits for the next drain.
            due.swap(waiting);
        }
        while (!due.empty()) {
            auto action = std::move(due.front());
            due.pop_front();
            try {
                action();
            } catch (const std::exception& error) {
                logError("A message handler failed: {}", error.what());
                const std::lock_guard hold(lock);
                // The unrun actions go back in front of newer ones. With A, B, C due, B throwing
                // and D posted meanwhile, the next drain runs C, then D; B is not retried.
                waiting.insert(waiting.begin(), std::make_move_iterator(due.begin()),
                               std::make_move_iterator(due.end()));
                return;
            }
        }
    }
};

struct Link {
    std::shared_ptr<MainQueue> queue = std::make_shared<MainQueue>();
    // Declared after `queue`, which its initialiser copies.
    Subscription draining = world().onPhase(FramePhase::Dispatch, [queue = queue] { queue->drain(); });
    std::function<bool(const KxMessage&)> sender;
};

Link& link() {
    return runLocal<Link>();
}

} // namespace

Subscription listenToServer(std::function<void(const KxMessagePtr&)> onMainThread) {
    // The queue is looked up here, on the subscriber's thread, so the socket's thread never has to
    // reach for the link.
    return KxWebSocket::onMessage().connect([queue = link().queue, onMainThread = std::move(onMainThread)](
                                                const KxWebSocket::Pointer&, const KxMessagePtr& message) {
        if (message)
            queue->post([onMainThread, message] { onMainThread(message); });
    });
}

void postToMainThread(std::function<void()> action) {
    link().queue->post(std::move(action));
}

bool sendToServer(const KxMessage& message) {
    const auto& sender = link().sender;
    return sender && sender(message);
}

void setServerSender(std::function<bool(const KxMessage&)> sender) {
    link().sender = std::move(sender);
}

} // namespace orvex
