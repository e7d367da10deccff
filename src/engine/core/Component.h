#pragma once

#include "engine/base/Ref.h"
#include "engine/core/Routine.h"

#include <cstdint>
#include <string>
#include <string_view>

namespace orvex {

class Node;
class TypeInfo;
class World;

/// Behaviour attached to a node. The node owns it; everyone else holds a `Ref`.
///
/// Hooks, in the order the engine calls them: `awake` once, when the node is first active in the scene (or at once
/// when added to an active node); `onEnable` and `onDisable` each time it becomes active and enabled or stops being
/// so; `start` once, before its first `update`; `onDestroy` when it goes, after `onDisable`, if it ever woke.
/// Fields are loaded and references resolved before any hook runs. Code may call it while it was never awake.
class Component : public Object {
public:
    Component() = default;
    ~Component() override;

    [[nodiscard]] Node& node() const { return *owner; }
    [[nodiscard]] World& world() const;
    /// The registered type, or null for a type that was never described.
    [[nodiscard]] const TypeInfo* type() const;

    /// The component's own switch. It runs only while it is enabled and its node is active in the scene.
    [[nodiscard]] bool enabled() const { return enabledSelf; }
    void setEnabled(bool value);
    [[nodiscard]] bool activeAndEnabled() const { return running; }
    [[nodiscard]] bool awoken() const { return awakened; }

    /// Runs `routine` at once up to its first wait, then as its waits allow, until it ends, is stopped, or this
    /// component stops running. On a component that is not running it does nothing and gives an empty handle.
    RoutineHandle startRoutine(Routine routine);
    void stopRoutine(const RoutineHandle& handle);
    void stopAllRoutines();

    /// Removes this component at the end of the frame (at once with `immediately`), after its `onDisable`.
    void destroy(bool immediately = false);

protected:
    virtual void awake() {}
    virtual void onEnable() {}
    virtual void onDisable() {}
    virtual void start() {}
    virtual void update() { quietUpdate = true; }
    virtual void lateUpdate() { quietLateUpdate = true; }
    virtual void fixedUpdate() { quietFixedUpdate = true; }
    virtual void onDestroy() {}
    /// The application was paused (minimised) or resumed.
    virtual void onApplicationPause(bool /*paused*/) {}
    /// While resting, the world leaves `update` uncalled and wants no frames for it: a component with nothing to
    /// follow rests until the event it waits for wakes it.
    void restUpdates(bool resting) { updatesResting = resting; }

private:
    friend class Node;
    friend class World;
    friend class Routines;

    void wake();
    void refreshRunning();
    void runStart();
    void end();

    Node* owner = nullptr;
    bool enabledSelf = true;
    bool awakened = false;
    bool started = false;
    bool running = false;
    bool condemned = false;
    bool ended = false;
    // Set by the base hooks the first time they run, so that the world stops calling a hook nobody wrote.
    bool quietUpdate = false, quietLateUpdate = false, quietFixedUpdate = false;
    bool updatesResting = false;
    std::size_t runningSlot = SIZE_MAX;
    Routines routines;
};

} // namespace orvex
