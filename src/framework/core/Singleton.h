#pragma once

#include "engine/base/Ref.h"
#include "engine/base/RunLocal.h"
#include "engine/core/Component.h"
#include "engine/core/Node.h"
#include "engine/core/World.h"

namespace orvex {

namespace detail {

/// The stored instance of one singleton base over one class; it ends with the run.
template <class Base, class T>
struct SingletonSlot {
    Ref<T> instance;
};

/// A new, unnamed, empty root of the current scene, to carry a singleton that nobody placed.
[[nodiscard]] Node& singletonCarrier();

/// The accessor that the scene singletons share: the stored instance when live, else the first active `T` of the
/// loaded scenes, else a `T` on a new root, whose creation hook runs as it is added.
template <class T>
T& findOrCreate(Ref<T>& stored) {
    if (!stored)
        stored = world().findObject<T>();
    if (!stored)
        stored = singletonCarrier().template add<T>();
    return *stored;
}

} // namespace detail

/// One instance of the component class `T` per scene, reached through `Instance`; the one created last wins and
/// nothing is kept across scene loads. `T` is the deriving class itself.
///
/// The stored reference is never cleared: after a scene change it refers to a destroyed object, which counts as
/// none, so the next `Instance` finds the new scene's object or makes one.
template <class T>
class Singleton : public Component {
public:
    /// The stored instance; when none is live, the first active `T` of the loaded scenes, or a new one.
    [[nodiscard]] static T& Instance() { return detail::findOrCreate(_instance()); }
    /// The stored reference as it is, possibly to a destroyed object. It never searches or creates, so a caller can
    /// learn whether an instance exists now.
    [[nodiscard]] static Ref<T> InstanceRaw() { return _instance(); }

protected:
    /// The creation hook: this object replaces any earlier one. A subclass that overrides it calls it first,
    /// unless it replaces the rule.
    void awake() override { _instance() = static_cast<T*>(this); }

    [[nodiscard]] static Ref<T>& _instance() { return runLocal<detail::SingletonSlot<Singleton, T>>().instance; }
};

/// An instance pointer set when a `T` is created and cleared when any `T` is destroyed; never searched for or made.
template <class T>
class SingletonStillDestroy : public Component {
public:
    [[nodiscard]] static Ref<T> Instance() { return _instance(); }

protected:
    void awake() override { _instance() = static_cast<T*>(this); }
    void onDestroy() override { _instance() = nullptr; }

    [[nodiscard]] static Ref<T>& _instance() {
        return runLocal<detail::SingletonSlot<SingletonStillDestroy, T>>().instance;
    }
};

} // namespace orvex
