#pragma once

#include "engine/base/RunLocal.h"

#include <cstddef>
#include <deque>
#include <memory>
#include <string>
#include <typeindex>
#include <typeinfo>

namespace orvex {

class AudioClip;

/// What the bus stores a listener as. A listener that is destroyed leaves every list it is on.
class NmEventListenerBase {
public:
    NmEventListenerBase() = default;
    NmEventListenerBase(const NmEventListenerBase&) {}
    NmEventListenerBase& operator=(const NmEventListenerBase&) { return *this; }
    virtual ~NmEventListenerBase();
};

/// Hears the events of type `T`. One object may hear several types.
template <class T>
class NmEventListener : public virtual NmEventListenerBase {
public:
    virtual void OnNmEvent(const T& eventType) = 0;
};

/// The pending events of one type.
class IDynamicQueues {
public:
    virtual ~IDynamicQueues() = default;
    [[nodiscard]] virtual std::type_index getTypeQueue() const = 0;
    [[nodiscard]] virtual std::size_t Count() const = 0;
};

/// The pending events of `T`, held per type for the run; the event being delivered stays at the head.
template <class T>
class DynamicQueues final : public IDynamicQueues {
public:
    [[nodiscard]] std::type_index getTypeQueue() const override { return typeid(T); }
    [[nodiscard]] std::size_t Count() const override { return queues().size(); }
    void Add(const T& pEvent) { queues().push_back(pEvent); }
    [[nodiscard]] T getAt(std::size_t i) const { return queues().at(i); }
    void RemoveAt(std::size_t i) { queues().erase(queues().begin() + std::ptrdiff_t(i)); }

private:
    struct Pending {
        std::deque<T> events;
    };
    [[nodiscard]] static std::deque<T>& queues() { return runLocal<Pending>().events; }
};

/// The process-wide bus of client-side notifications; an event's type selects its listeners. Main thread only.
///
/// Raising delivers at once to every listener of the type in registration order, unless an event of that type is
/// being delivered already: then it waits its turn in the type's queue. Other types nest. A listener that throws is
/// logged; the others still get the event, and the queue goes on. A listener that leaves during a delivery hears
/// no more, and the ones behind it still get the event.
class NmEventManager {
public:
    template <class T>
    static void AddListener(NmEventListener<T>& listener) {
        addListener(typeid(T), listener, &listener);
    }
    template <class T>
    static void RemoveListener(NmEventListener<T>& listener) {
        removeListener(typeid(T), listener);
    }
    template <class T>
    static void TriggerEvent(const T& newEvent) {
        auto& queue = static_cast<DynamicQueues<T>&>(
            queueOf(typeid(T), []() -> IDynamicQueues* { return new DynamicQueues<T>(); }));
        const std::size_t pending = queue.Count();
        queue.Add(newEvent);
        if (pending > 0)
            return; // a delivery of T further up the stack delivers it in turn
        while (queue.Count() > 0) {
            const T head = queue.getAt(0);
            executeEvent<T>(head);
            queue.RemoveAt(0);
        }
    }
    /// One delivery of one event to the present listeners of `T`.
    template <class T>
    static void executeEvent(const T& newEvent) {
        deliver(typeid(T), &newEvent, [](void* listener, const void* event) {
            static_cast<NmEventListener<T>*>(listener)->OnNmEvent(*static_cast<const T*>(event));
        });
    }
    /// Whether that very object is registered for `type`.
    [[nodiscard]] static bool SubscriptionExists(std::type_index type, const NmEventListenerBase& receiver);

private:
    friend class NmEventListenerBase;
    using Call = void (*)(void* listener, const void* event);

    static void addListener(std::type_index type, NmEventListenerBase& listener, void* typed);
    static void removeListener(std::type_index type, const NmEventListenerBase& listener);
    static IDynamicQueues& queueOf(std::type_index type, IDynamicQueues* (*make)());
    static void deliver(std::type_index type, const void* event, Call call);
    static void forget(const NmEventListenerBase& listener);
};

/// The forms listeners use to join and leave.
struct EventRegister {
    template <class T>
    static void NmEventStartListening(NmEventListener<T>& caller) {
        NmEventManager::AddListener<T>(caller);
    }
    template <class T>
    static void NmEventStopListening(NmEventListener<T>& caller) {
        NmEventManager::RemoveListener<T>(caller);
    }
};

/// A general-purpose event: a name.
struct NmGameEvent {
    explicit NmGameEvent(std::string name) : EventName(std::move(name)) {}
    std::string EventName;
};

/// A general event that carries a sound to play.
struct NmSfxEvent {
    explicit NmSfxEvent(std::shared_ptr<const AudioClip> clip) : ClipToPlay(std::move(clip)) {}
    std::shared_ptr<const AudioClip> ClipToPlay;
};

} // namespace orvex
