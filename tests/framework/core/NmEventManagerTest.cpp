/*
 * Pins down the order in which an event bus delivers when listeners trigger, join, leave or throw
 * during a delivery. Events of the type being delivered wait in a queue, while events of another
 * type are delivered inside the current one. Probes write each call to a shared journal and then
 * run a hook that disturbs the bus, and each test compares the journal with the exact expected
 * sequence.
 */
#include "support/Fresh.h"

#include "engine/base/Log.h"
#include "framework/core/NmEventManager.h"

#include <gmock/gmock.h>

#include <functional>
#include <stdexcept>

namespace orvex {
namespace {

using ::testing::ElementsAre;

struct Ping {
    int n = 0;
};
struct Pong {
    int n = 0;
};

// Shared by every Probe, so calls to different listeners end up in one order. The fixture clears
// it before each test.
std::vector<std::string> journal;

/// Hears both types, writes "name:ping1" and runs its hook after writing.
struct Probe : NmEventListener<Ping>, NmEventListener<Pong> {
    explicit Probe(std::string name) : name(std::move(name)) {}

    void OnNmEvent(const Ping& event) override {
        journal.push_back(name + ":ping" + std::to_string(event.n));
        // Hooks are optional, and calling an empty std::function would throw.
        if (onPing)
            onPing(event);
    }
    void OnNmEvent(const Pong& event) override {
        journal.push_back(name + ":pong" + std::to_string(event.n));
        if (onPong)
            onPong(event);
    }

    std::string name;
    std::function<void(const Ping&)> onPing;
    std::function<void(const Pong&)> onPong;
};

class Bus : public testing::Fresh {
protected:
    Bus() { journal.clear(); }
    // Hands over the entries and leaves the journal empty, so each expectation covers only what
    // came since the last one.
    static std::vector<std::string> take() { return std::exchange(journal, {}); }
};

// During Ping 1, a triggers Ping 2, which only joins the queue, so "a:returned" comes next. Pong 1
// is another type and reaches b at once, where it queues Ping 3 behind Ping 2. Only then does b
// get Ping 1, followed by both listeners hearing 2 and then 3.
TEST_F(Bus, AnEventOfTheRunningTypeWaitsAndAnotherTypeNests) {
    Probe a("a"), b("b");
    a.onPing = [](const Ping& e) {
        if (e.n == 1) {
            NmEventManager::TriggerEvent(Ping{2});
            journal.push_back("a:returned");
            NmEventManager::TriggerEvent(Pong{1});
        }
    };
    b.onPong = [](const Pong&) { NmEventManager::TriggerEvent(Ping{3}); };
    EventRegister::NmEventStartListening<Ping>(a);
    EventRegister::NmEventStartListening<Ping>(b);
    EventRegister::NmEventStartListening<Pong>(b);

    NmEventManager::TriggerEvent(Ping{1});
    EXPECT_THAT(take(),
                ElementsAre("a:ping1", "a:returned", "b:pong1", "b:ping1", "a:ping2", "b:ping2", "a:ping3", "b:ping3"));
}

// With a, b, c and d registered, b is second when it removes itself and a, which moves c from
// third place to first. A position that simply counted on would pass c by. The removal of d takes
// effect before its turn, so it does not hear the event.
TEST_F(Bus, AListenerLeavingMidDeliveryRobsNobodyBehindIt) {
    Probe a("a"), b("b"), c("c"), d("d");
    for (Probe* p : {&a, &b, &c, &d})
        NmEventManager::AddListener<Ping>(*p);
    // b removes itself and a (both at or before it), then d (behind it).
    b.onPing = [&](const Ping& e) {
        if (e.n != 1)
            return;
        NmEventManager::RemoveListener<Ping>(b);
        NmEventManager::RemoveListener<Ping>(a);
        NmEventManager::RemoveListener<Ping>(d);
    };
    NmEventManager::TriggerEvent(Ping{1});
    EXPECT_THAT(take(), ElementsAre("a:ping1", "b:ping1", "c:ping1"));

    NmEventManager::TriggerEvent(Ping{2});
    EXPECT_THAT(take(), ElementsAre("c:ping2"));
}

// The throw comes after Ping 2 was queued. It costs neither b its Ping 1 nor anyone Ping 2, and it
// leaves exactly one error in the log.
TEST_F(Bus, AThrowingListenerIsLoggedAndTheQueueGoesOn) {
    std::vector<std::string> errors;
    Subscription capture = captureLog([&](LogLevel level, std::string_view text) {
        if (level == LogLevel::Error)
            errors.emplace_back(text);
    });
    Probe a("a"), b("b");
    a.onPing = [](const Ping& e) {
        if (e.n == 1) {
            NmEventManager::TriggerEvent(Ping{2});
            throw std::runtime_error("broken");
        }
    };
    NmEventManager::AddListener<Ping>(a);
    NmEventManager::AddListener<Ping>(b);

    // No exception reaches this caller; it would fail the test here.
    NmEventManager::TriggerEvent(Ping{1});
    EXPECT_THAT(take(), ElementsAre("a:ping1", "b:ping1", "a:ping2", "b:ping2"));
    EXPECT_EQ(errors.size(), 1u);

    // If the throw had left the type marked as being delivered, this event would only be queued
    // and the journal would stay empty.
    NmEventManager::TriggerEvent(Ping{3});
    EXPECT_THAT(take(), ElementsAre("a:ping3", "b:ping3")) << "the queue of the type is not wedged";
}

TEST_F(Bus, AListenerJoiningMidDeliveryHearsTheCurrentEventUnlessTheListWasDropped) {
    Probe a("a"), b("b"), late("late");
    a.onPing = [&](const Ping& e) {
        if (e.n == 1)
            NmEventManager::AddListener<Ping>(b);
    };
    // Here a stays registered, so b is appended to the list being walked and is reached by the
    // same event.
    NmEventManager::AddListener<Ping>(a);
    NmEventManager::TriggerEvent(Ping{1});
    EXPECT_THAT(take(), ElementsAre("a:ping1", "b:ping1"));

    // The last listeners leave, so the type's list goes; a newcomer joins a new list after this event.
    NmEventManager::RemoveListener<Ping>(b);
    a.onPing = [&](const Ping& e) {
        if (e.n != 2)
            return;
        // As the only listener, a takes the list with it when it leaves. The next registration
        // starts a fresh list that the running delivery does not walk, so "late" first hears Ping
        // 3.
        NmEventManager::RemoveListener<Ping>(a);
        EXPECT_FALSE(NmEventManager::SubscriptionExists(typeid(Ping), a));
        NmEventManager::AddListener<Ping>(late);
    };
    NmEventManager::TriggerEvent(Ping{2});
    NmEventManager::TriggerEvent(Ping{3});
    EXPECT_THAT(take(), ElementsAre("a:ping2", "late:ping3"));
}

TEST_F(Bus, RegistrationIsOncePerTypeAndEndsWithTheListener) {
    Probe a("a");
    NmEventManager::AddListener<Ping>(a);
    // A repeated registration adds nothing: one trigger still gives one journal entry.
    NmEventManager::AddListener<Ping>(a);
    NmEventManager::AddListener<Pong>(a);
    NmEventManager::TriggerEvent(Ping{1});
    EXPECT_THAT(take(), ElementsAre("a:ping1"));

    // Ending one type leaves the listener's other registrations in place, so Pong still arrives.
    NmEventManager::RemoveListener<Ping>(a);
    EXPECT_FALSE(NmEventManager::SubscriptionExists(typeid(Ping), a));
    NmEventManager::TriggerEvent(Ping{2});
    NmEventManager::TriggerEvent(Pong{2});
    EXPECT_THAT(take(), ElementsAre("a:pong2"));

    {
        // Goes out of scope without RemoveListener, so the listener's destruction alone has to end
        // the registration.
        Probe brief("brief");
        NmEventManager::AddListener<Pong>(brief);
    }
    NmEventManager::TriggerEvent(Pong{3});
    EXPECT_THAT(take(), ElementsAre("a:pong3")) << "a destroyed listener is not called";

    NmEventManager::RemoveListener<Ping>(a); // not registered: nothing happens
    // An event type without listeners has no list to walk, and triggering it must do nothing.
    NmEventManager::TriggerEvent(NmGameEvent("nobody hears this"));
}

} // namespace
} // namespace orvex
