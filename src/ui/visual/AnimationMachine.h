#pragma once

#include "engine/anim/Animator.h"
#include "engine/base/Ref.h"
#include "engine/core/Component.h"
#include "engine/types/ActionCall.h"

#include <string>
#include <vector>

namespace orvex {

class AnimationEvent;
template <class>
class Type;

/// Ends a looping state after `_loopTime` passes: from then on, at every step of the state, the animator's
/// integer "state" is set to `_resetState` (so a transition on it can leave), and the node's action runner stops
/// taking the animation's motion.
class AnimationMachine : public StateBehaviour {
public:
    static void describe(Type<AnimationMachine>& type);

    void onStateEnter(Animator& animator, const AnimatorStateInfo& state) override;
    void onStateUpdate(Animator& animator, const AnimatorStateInfo& state) override;
    void onStateExit(Animator& animator, const AnimatorStateInfo& state) override;

    [[nodiscard]] int loopsCounted() const { return _currentloop; }

    /// Kept for the machines that set it; nothing reads it.
    bool _isLoopForever = false;
    int _loopTime = 1;
    int _resetState = 0;

private:
    int _currentloop = 0;
    float _currentSClip = 0;
};

/// An event list whose handlers take the animation event (a `Ref<AnimationEvent>` argument).
using AnimationEventDelegate = std::vector<ActionCall>;

/// One event list, as an item of a list of them.
struct AnimatorEventList {
    std::vector<ActionCall> calls;

    static void describe(Type<AnimatorEventList>& type);
};

/// Sets a boolean of its node's animator from a button or an event.
class AnimatorSetBool : public Component {
public:
    static void describe(Type<AnimatorSetBool>& type);

    void setParameter(std::string pParam) { _param = std::move(pParam); }
    void setBool(bool pBool);

    std::string _param;

protected:
    void start() override;

private:
    Ref<Animator> _animator;
};

/// Turns animation events into event lists: every event goes to `action`; then the list of `actions` at the
/// place of the event's text in `eventStrings` runs, the first one when the text is none of them.
class AnimatorTrigger : public Component {
public:
    static void describe(Type<AnimatorTrigger>& type);

    void trigger(Ref<AnimationEvent> ev);
    void JumpBoss();
    void laser();
    void rocket();

    AnimationEventDelegate action;
    std::vector<std::string> eventStrings;
    std::vector<AnimatorEventList> actions;

private:
    void setState(const char* parameter);
};

/// Sets the boolean `nameParameter` of its node's animator, when the node has one.
class EngineAnimatorEvent : public Component {
public:
    static void describe(Type<EngineAnimatorEvent>& type);

    void setBool(bool pBool);
    [[nodiscard]] const std::string& NameParameter() const { return nameParameter; }
    void setNameParameter(std::string name) { nameParameter = std::move(name); }

    std::string nameParameter;

protected:
    void start() override;

private:
    Ref<Animator> _animator;
};

} // namespace orvex
