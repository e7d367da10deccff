#include "ui/visual/AnimationMachine.h"

#include "engine/anim/AnimationClip.h"
#include "engine/types/Type.h"
#include "engine/widgets/Handlers.h"
#include "framework/actions/RootMotionController.h"

namespace orvex {

void AnimationMachine::describe(Type<AnimationMachine>& type) {
    type.field("_isLoopForever", &AnimationMachine::_isLoopForever)
        .field("_loopTime", &AnimationMachine::_loopTime)
        .field("_resetState", &AnimationMachine::_resetState);
}
ORVEX_TYPE(AnimationMachine, StateBehaviour);

void AnimationMachine::onStateEnter(Animator&, const AnimatorStateInfo&) {
    _currentloop = 0;
}

void AnimationMachine::onStateExit(Animator&, const AnimatorStateInfo& state) {
    _currentSClip = state.normalizedTime;
}

void AnimationMachine::onStateUpdate(Animator& animator, const AnimatorStateInfo& state) {
    // The state's time is taken after this frame's move, so a pass counts in the frame that ends it; and since
    // the time keeps growing past 1, every later frame counts too.
    if (state.length <= 0 || state.normalizedTime < 1)
        return;
    ++_currentloop;
    if (_currentloop < _loopTime)
        return;
    animator.setInteger("state", _resetState);
    if (auto* root = animator.node().get<RootMotionController>())
        root->enableRootMotion = TypeRoot::NONE;
}

void AnimatorEventList::describe(Type<AnimatorEventList>& type) {
    type.field("calls", &AnimatorEventList::calls);
}
ORVEX_TYPE(AnimatorEventList, AnimatorEventList);

void AnimatorSetBool::describe(Type<AnimatorSetBool>& type) {
    type.field("_param", &AnimatorSetBool::_param)
        .action("setParameter", &AnimatorSetBool::setParameter)
        .action("setBool", &AnimatorSetBool::setBool);
}
ORVEX_TYPE(AnimatorSetBool, Component);

void AnimatorSetBool::start() {
    _animator = node().get<Animator>();
}

void AnimatorSetBool::setBool(bool pBool) {
    if (!_animator)
        _animator = node().get<Animator>();
    if (Animator* animator = _animator.get())
        animator->setBool(_param, pBool);
}

void AnimatorTrigger::describe(Type<AnimatorTrigger>& type) {
    type.field("action", &AnimatorTrigger::action)
        .field("eventStrings", &AnimatorTrigger::eventStrings)
        .field("actions", &AnimatorTrigger::actions)
        .action("trigger", &AnimatorTrigger::trigger)
        .action("JumpBoss", &AnimatorTrigger::JumpBoss)
        .action("laser", &AnimatorTrigger::laser)
        .action("rocket", &AnimatorTrigger::rocket);
}
ORVEX_TYPE(AnimatorTrigger, Component);

void AnimatorTrigger::trigger(Ref<AnimationEvent> ev) {
    if (!action.empty())
        runHandlers(action, node(), Value(ev));
    const std::string text = ev ? ev->stringParameter : std::string();
    std::size_t index = 0;
    for (std::size_t i = 0; i < eventStrings.size(); ++i)
        if (eventStrings[i] == text) {
            index = i;
            break;
        }
    if (index < actions.size())
        runHandlers(actions[index].calls, node());
}

void AnimatorTrigger::setState(const char* parameter) {
    if (auto* animator = node().get<Animator>())
        animator->setInteger(parameter, 1);
}

void AnimatorTrigger::JumpBoss() {
    setState("JumpState");
}

void AnimatorTrigger::laser() {
    setState("LaserState");
}

void AnimatorTrigger::rocket() {
    setState("Rocket");
}

void EngineAnimatorEvent::describe(Type<EngineAnimatorEvent>& type) {
    type.field("nameParameter", &EngineAnimatorEvent::nameParameter).action("setBool", &EngineAnimatorEvent::setBool);
}
ORVEX_TYPE(EngineAnimatorEvent, Component);

void EngineAnimatorEvent::start() {
    _animator = node().get<Animator>();
}

void EngineAnimatorEvent::setBool(bool pBool) {
    if (!_animator)
        _animator = node().get<Animator>();
    if (Animator* animator = _animator.get())
        animator->setBool(nameParameter, pBool);
}

} // namespace orvex
