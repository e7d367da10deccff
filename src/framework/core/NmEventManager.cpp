#include "framework/core/NmEventManager.h"

#include "engine/base/Log.h"

#include <algorithm>
#include <map>
#include <memory>
#include <vector>

namespace orvex {
namespace {

struct Entry {
    NmEventListenerBase* listener;
    void* typed; ///< the same object as the `NmEventListener<T>` of the list's type
};

/// The listeners of one type. A delivery walks it by position; `cursor` lets a removal keep that walk in step.
struct ListenerList {
    std::vector<Entry> entries;
    std::size_t* cursor = nullptr;
};

struct Bus {
    std::map<std::type_index, std::shared_ptr<ListenerList>> _subscribersList;
    std::vector<std::unique_ptr<IDynamicQueues>> dynamicQueues;
};

// Not a `runLocal`: a listener that dies after the run has ended must find no bus rather than make a new one.
Bus* bus = nullptr;

Bus& theBus() {
    if (!bus) {
        bus = new Bus();
        atRunEnd([] {
            delete bus;
            bus = nullptr;
        });
    }
    return *bus;
}

void removeFrom(Bus& state, std::map<std::type_index, std::shared_ptr<ListenerList>>::iterator found,
                const NmEventListenerBase& listener) {
    ListenerList& list = *found->second;
    const auto at = std::ranges::find_if(list.entries, [&](const Entry& e) { return e.listener == &listener; });
    if (at == list.entries.end())
        return;
    const auto index = std::size_t(at - list.entries.begin());
    list.entries.erase(at);
    // The walk's next position moves back with the listeners that moved up, so that none of them is skipped.
    if (list.cursor && index < *list.cursor)
        --*list.cursor;
    if (list.entries.empty())
        state._subscribersList.erase(found);
}

} // namespace

NmEventListenerBase::~NmEventListenerBase() {
    NmEventManager::forget(*this);
}

bool NmEventManager::SubscriptionExists(std::type_index type, const NmEventListenerBase& receiver) {
    const auto& lists = theBus()._subscribersList;
    const auto found = lists.find(type);
    return found != lists.end() &&
           std::ranges::any_of(found->second->entries, [&](const Entry& e) { return e.listener == &receiver; });
}

void NmEventManager::addListener(std::type_index type, NmEventListenerBase& listener, void* typed) {
    auto& list = theBus()._subscribersList[type];
    if (!list)
        list = std::make_shared<ListenerList>();
    if (SubscriptionExists(type, listener))
        return;
    list->entries.push_back({&listener, typed});
}

void NmEventManager::removeListener(std::type_index type, const NmEventListenerBase& listener) {
    Bus& state = theBus();
    if (const auto found = state._subscribersList.find(type); found != state._subscribersList.end())
        removeFrom(state, found, listener);
}

void NmEventManager::forget(const NmEventListenerBase& listener) {
    if (!bus)
        return;
    for (auto it = bus->_subscribersList.begin(); it != bus->_subscribersList.end();) {
        auto next = std::next(it);
        removeFrom(*bus, it, listener);
        it = next;
    }
}

IDynamicQueues& NmEventManager::queueOf(std::type_index type, IDynamicQueues* (*make)()) {
    auto& queues = theBus().dynamicQueues;
    for (const auto& queue : queues)
        if (queue->getTypeQueue() == type)
            return *queue;
    queues.emplace_back(make());
    return *queues.back();
}

void NmEventManager::deliver(std::type_index type, const void* event, Call call) {
    const auto found = theBus()._subscribersList.find(type);
    if (found == theBus()._subscribersList.end())
        return;
    // Held here, so that a list dropped by its last listener's leaving ends this walk instead of vanishing under it.
    const std::shared_ptr<ListenerList> list = found->second;
    std::size_t position = 0;
    list->cursor = &position;
    const std::unique_ptr<ListenerList, void (*)(ListenerList*)> walking(list.get(),
                                                                         [](ListenerList* l) { l->cursor = nullptr; });
    while (position < list->entries.size()) {
        const Entry entry = list->entries[position++];
        guarded("an event listener", [&] { call(entry.typed, event); });
    }
}

} // namespace orvex
