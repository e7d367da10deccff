#include "support/Fresh.h"

#include "engine/base/Log.h"
#include "net/connection/Dispatcher.h"

#include <gmock/gmock.h>

#include <atomic>
#include <stdexcept>
#include <thread>

namespace orvex {
namespace {

using ::testing::ElementsAre;

class DispatcherTest : public testing::Fresh {
protected:
    DispatcherTest() : root(&world().createRoot("dispatcher")) { root->add<Dispatcher>(); }

    /// Runs `body` on a thread of its own, as a socket's thread would, and waits for it.
    static void elsewhere(const std::function<void()>& body) { std::thread(body).join(); }

    Node* root;
    std::vector<std::string> ran; // written on the main thread only
};

TEST_F(DispatcherTest, RunsAtOnceOnTheMainThreadAndInPostingOrderInTheNextFrameFromAnother) {
    Dispatcher::InvokeAsync([&] { ran.push_back("main"); });
    EXPECT_THAT(ran, ElementsAre("main"));

    elsewhere([&] {
        EXPECT_FALSE(Dispatcher::isMainThread());
        for (const char* name : {"a", "b", "c"})
            Dispatcher::InvokeAsync([&, name] { ran.push_back(name); });
    });
    EXPECT_THAT(ran, ElementsAre("main"));
    frames();
    EXPECT_THAT(ran, ElementsAre("main", "a", "b", "c"));
}

TEST_F(DispatcherTest, AFailingActionEndsTheDrainAndThoseBehindItRunNextFrame) {
    std::vector<std::string> errors;
    const Subscription log = captureLog([&](LogLevel, std::string_view text) { errors.emplace_back(text); });
    elsewhere([&] {
        Dispatcher::InvokeAsync([&] { ran.push_back("first"); });
        Dispatcher::InvokeAsync([&] {
            ran.push_back("second");
            throw std::runtime_error("broken");
        });
        Dispatcher::InvokeAsync([&] { ran.push_back("third"); });
    });
    frames();
    EXPECT_THAT(ran, ElementsAre("first", "second"));
    EXPECT_EQ(errors.size(), 1u);
    frames();
    EXPECT_THAT(ran, ElementsAre("first", "second", "third"));
}

TEST_F(DispatcherTest, ASecondDispatcherRemovesItselfAndTheFirstGoesOnDraining) {
    Node& other = world().createRoot("other");
    other.add<Dispatcher>();
    EXPECT_EQ(other.get<Dispatcher>(), nullptr);
    elsewhere([&] { Dispatcher::InvokeAsync([&] { ran.push_back("posted"); }); });
    frames();
    EXPECT_THAT(ran, ElementsAre("posted"));
}

TEST_F(DispatcherTest, WithoutADispatcherPostingDropsTheActionAndInvokeSaysSo) {
    root->destroyImmediate();
    std::vector<std::string> errors;
    const Subscription log = captureLog([&](LogLevel, std::string_view text) { errors.emplace_back(text); });
    Dispatcher::InvokeAsync([&] { ran.push_back("dropped"); });
    EXPECT_FALSE(Dispatcher::Invoke([&] { ran.push_back("dropped"); }));
    EXPECT_TRUE(ran.empty());
    EXPECT_THAT(errors, ElementsAre("No Dispatcher Exist in the scene. Action will not be invoked!"));
}

TEST_F(DispatcherTest, InvokeWaitsForTheActionOnTheMainThread) {
    std::atomic<bool> answered = false;
    bool ranIt = false;
    std::thread caller([&] { answered = Dispatcher::Invoke([&] { ranIt = true; }); });
    while (!ranIt)
        frames();
    caller.join();
    EXPECT_TRUE(answered);
}

TEST_F(DispatcherTest, InvokeGivesUpWhenTheDispatcherGoesBeforeTheActionsTurn) {
    const Subscription log = captureLog([](LogLevel, std::string_view) {});
    std::atomic<int> runs = 0;
    std::atomic<bool> returned = false;
    bool answered = true;
    std::thread caller([&] {
        answered = Dispatcher::Invoke([&] { ++runs; });
        returned = true;
    });
    // The action may be queued or not yet: either way the caller must come back once the dispatcher is gone.
    root->destroyImmediate();
    caller.join();
    EXPECT_TRUE(returned);
    EXPECT_FALSE(answered);

    // A later dispatcher drains what was queued, but the abandoned action is not run behind its caller's back.
    world().createRoot("next").add<Dispatcher>();
    frames();
    EXPECT_EQ(runs, 0);
}

TEST_F(DispatcherTest, AnActionMayWaitForAThreadThatPosts) {
    // Closing a socket from a posted action waits for its thread, which may be posting at that moment.
    elsewhere([&] {
        Dispatcher::InvokeAsync([&] {
            elsewhere([&] { Dispatcher::InvokeAsync([&] { ran.push_back("inner"); }); });
            ran.push_back("outer");
        });
    });
    frames();
    EXPECT_THAT(ran, ElementsAre("outer"));
    frames();
    EXPECT_THAT(ran, ElementsAre("outer", "inner"));
}

} // namespace
} // namespace orvex
