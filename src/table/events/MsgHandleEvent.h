#pragma once
/// Adapters that hand the values of a shared event asset to a list of scene-bound calls, so that a table's scene
/// wires labels, toggles and panels to game state without code. A table manager lists its adapters in `TotalEvent`
/// and switches them on and off with itself; an adapter hears its event only between `OnEnable` and `OnDisable`.

#include "engine/base/Ref.h"
#include "engine/base/Signal.h"
#include "engine/core/Node.h"
#include "engine/types/ActionCall.h"
#include "engine/types/DataAsset.h"
#include "engine/types/Type.h"
#include "engine/types/Value.h"

#include <cstdint>
#include <string>
#include <type_traits>
#include <vector>

namespace orvex {

/// An event asset carrying nothing, a text, a number or a flag; made in data files.
class GameEvent : public EventAsset<> {};
class StringGameEvent : public EventAsset<std::string> {};
class IntGameEvent : public EventAsset<std::int32_t> {};
class BoolGameEvent : public EventAsset<bool> {};

/// The common face of every adapter: switched on with the node its bound calls find their targets from.
class BaseMsgHandleEvent : public Record {
public:
    virtual void OnEnable(Node& /*caller*/) {}
    virtual void OnDisable() {}

protected:
    /// Stores `value` as the argument of every call whose action takes exactly one parameter, then runs the whole
    /// list in order for `caller`. Calls with other arities keep the arguments the scene gave them.
    static void runCalls(std::vector<ActionCall>& calls, Node* caller, const Value& value);
};

/// Listens to the event asset `TOwnerEvent`, whose values are `TInfo`, and runs `onRecevie` on every raise.
template <class TOwnerEvent, class TInfo>
class MsgHandleEvent : public BaseMsgHandleEvent {
public:
    static void describe(auto& type) {
        type.field("ownerEvent", &MsgHandleEvent::ownerEvent)
            .field("onRecevie", &MsgHandleEvent::onRecevie)
            .field("_isArray", &MsgHandleEvent::_isArray);
    }

    MsgHandleEvent() = default;
    /// A copy starts switched off.
    MsgHandleEvent(const MsgHandleEvent& other)
        : BaseMsgHandleEvent(other), ownerEvent(other.ownerEvent), onRecevie(other.onRecevie),
          _isArray(other._isArray) {}
    MsgHandleEvent& operator=(const MsgHandleEvent& other) {
        ownerEvent = other.ownerEvent;
        onRecevie = other.onRecevie;
        _isArray = other._isArray;
        return *this;
    }

    /// Listens to `ownerEvent` (when set); a second call replaces the first registration.
    void OnEnable(Node& caller) override {
        listening = Subscription();
        owner = &caller;
        if (ownerEvent)
            listening = ownerEvent->listen([this](const TInfo& value) { OnEventRaised(value); });
    }
    void OnDisable() override {
        listening = Subscription();
        owner = nullptr;
    }
    /// A payload that `Value` does not hold (a record, a list) is lent to the calls for as long as they run.
    virtual void OnEventRaised(TInfo value) {
        if constexpr (std::is_constructible_v<Value, const TInfo&>) {
            runCalls(onRecevie, owner.get(), Value(value));
        } else {
            Lent<TInfo> lent(value);
            runCalls(onRecevie, owner.get(), Value(Ref<Object>(&lent)));
        }
    }

    Ref<TOwnerEvent> ownerEvent;
    std::vector<ActionCall> onRecevie;
    /// Kept for the scenes that set it; nothing reads it.
    bool _isArray = false;

private:
    Ref<Node> owner;
    Subscription listening;
};

// Compiled once, in MsgHandleEvent.cpp.
extern template class MsgHandleEvent<StringGameEvent, std::string>;
extern template class MsgHandleEvent<IntGameEvent, std::int32_t>;
extern template class MsgHandleEvent<BoolGameEvent, bool>;

class StringHandleEvent : public MsgHandleEvent<StringGameEvent, std::string> {};
class IntHandleMsg : public MsgHandleEvent<IntGameEvent, std::int32_t> {};
class BoolHandleMsg : public MsgHandleEvent<BoolGameEvent, bool> {};

} // namespace orvex
