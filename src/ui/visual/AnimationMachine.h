#pragma once

#include "engine/anim/Animator.h"

#include <cstdint>

namespace orvex {

template <class>
class Type;

/// Ends a looping state after a number of passes: attached to a state, it counts the passes from the end of the
/// first one on, and from `_loopTime` on sets the animator's integer "state" to `_resetState` on every step and
/// stops the root motion of the node's action runner.
///
///     <item name="spin" clip="@spin"><behaviours><AnimationMachine _loopTime="3" _resetState="0"/></behaviours></item>
class AnimationMachine : public StateBehaviour {
public:
    static void describe(Type<AnimationMachine>& type);

    void onStateEnter(Animator& animator, const AnimatorStateInfo& state) override;
    void onStateUpdate(Animator& animator, const AnimatorStateInfo& state) override;
    void onStateExit(Animator& animator, const AnimatorStateInfo& state) override;

    bool _isLoopForever = false;
    std::int32_t _loopTime = 0;
    std::int32_t _resetState = 0;
    std::int32_t _currentloop = 0;
    /// Where the state stood when it was left, in passes.
    float _currentSClip = 0;
};

} // namespace orvex
