#include "ui/visual/AnimationMachine.h"

#include "engine/types/Type.h"
#include "framework/actions/RootMotionController.h"

namespace orvex {

void AnimationMachine::describe(Type<AnimationMachine>& type) {
    type.field("_isLoopForever", &AnimationMachine::_isLoopForever)
        .field("_loopTime", &AnimationMachine::_loopTime)
        .field("_resetState", &AnimationMachine::_resetState)
        // The passes and the place where the state was left are the behaviour's own count.
        .field("_currentloop", &AnimationMachine::_currentloop)
        .with(ReadOnlyAttribute{})
        .field("_currentSClip", &AnimationMachine::_currentSClip)
        .with(ReadOnlyAttribute{});
}
ORVEX_TYPE(AnimationMachine, StateBehaviour);

void AnimationMachine::onStateEnter(Animator&, const AnimatorStateInfo&) {
    _currentloop = 0;
}

void AnimationMachine::onStateExit(Animator&, const AnimatorStateInfo& state) {
    _currentSClip = state.normalizedTime;
}

void AnimationMachine::onStateUpdate(Animator& animator, const AnimatorStateInfo& state) {
    // The animator gives the time after this frame's step, which is the time before it plus the frame's share.
    if (state.length <= 0 || state.normalizedTime < 1)
        return;
    if (++_currentloop < _loopTime)
        return;
    animator.setInteger("state", _resetState);
    if (auto* runner = animator.node().get<RootMotionController>())
        runner->enableRootMotion = TypeRoot::NONE;
}

} // namespace orvex
