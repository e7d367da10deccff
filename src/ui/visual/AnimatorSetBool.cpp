/*
 * Two components pass a bool on to a named parameter of an Animator. Each uses the animator set on
 * it or else looks on its own node, at start and again in any call that finds none, so a call
 * before start or an animator added later still works. They differ when none turns up:
 * AnimatorSetBool logs an error, EngineAnimatorEvent does nothing.
 */
#include "ui/visual/AnimatorSetBool.h"

#include "engine/base/Log.h"
#include "engine/types/Type.h"

namespace orvex {

void AnimatorSetBool::describe(Type<AnimatorSetBool>& type) {
    type.field("_animator", &AnimatorSetBool::_animator)
        .field("_param", &AnimatorSetBool::_param)
        .action("setParameter", &AnimatorSetBool::setParameter)
        .action("setBool", &AnimatorSetBool::setBool);
}
ORVEX_TYPE(AnimatorSetBool, Component);

void AnimatorSetBool::start() {
    if (!_animator)
        _animator = node().get<Animator>();
}

void AnimatorSetBool::setBool(bool pBool) {
    if (!_animator)
        _animator = node().get<Animator>();
    if (!_animator) {
        // The parameter is logged along with the node because setParameter can change it between
        // calls.
        logError("AnimatorSetBool on {} has no animator for {}", node().path(), _param);
        return;
    }
    _animator->setBool(_param, pBool);
}

void EngineAnimatorEvent::describe(Type<EngineAnimatorEvent>& type) {
    type.field("_animator", &EngineAnimatorEvent::_animator)
        .field("nameParameter", &EngineAnimatorEvent::nameParameter)
        .action("setBool", &EngineAnimatorEvent::setBool);
}
ORVEX_TYPE(EngineAnimatorEvent, Component);

void EngineAnimatorEvent::start() {
    if (!_animator)
        _animator = node().get<Animator>();
}

void EngineAnimatorEvent::setBool(bool pBool) {
    if (!_animator)
        _animator = node().get<Animator>();
    if (_animator)
        _animator->setBool(nameParameter, pBool);
}

} // namespace orvex
