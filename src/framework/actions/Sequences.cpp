/*
 * Orders other work in time: a wait, a callback, and a sequence that plays its children in turn.
 * An action is set up once, then `apply` runs once a frame, where -1 asks for another frame and 0
 * ends it. The sequence passes the step, the write to the node and the questions about space and
 * behaviour to the child at `_currentIndex`, so a runner can treat it as a single action.
 */
#include "framework/actions/Sequences.h"

#include "engine/core/Component.h"
#include "engine/core/Node.h"

namespace orvex {

// --- DelayTime ---

std::shared_ptr<DelayTime> DelayTime::create(float pTime) {
    auto made = std::make_shared<DelayTime>();
    made->_time = pTime;
    made->_timeDestiny = pTime;
    return made;
}

std::shared_ptr<DelayTime> DelayTime::createForever() {
    return create(-1);
}

int DelayTime::apply(float pTime) {
    updateTime(pTime);
    // The second test keeps a negative delay waiting, since the elapsed time is already above -1.
    // A delay of 0 ends in its first step.
    if (_currentTime >= _timeDestiny && _timeDestiny >= 0) {
        IsDone = true;
        return 0;
    }
    return -1;
}

// --- CallFunc ---

std::shared_ptr<CallFunc> CallFunc::create(std::vector<std::function<void()>> callbacks) {
    auto made = std::make_shared<CallFunc>();
    made->_event = std::move(callbacks);
    return made;
}

std::shared_ptr<CallFunc> CallFunc::create(std::function<void()> callback) {
    return create(std::vector<std::function<void()>>{std::move(callback)});
}

std::shared_ptr<CallFunc> CallFunc::create(Object& pTarget, std::string pFuncName, Value pValue) {
    auto made = std::make_shared<CallFunc>();
    made->_target = &pTarget;
    made->_funcName = std::move(pFuncName);
    made->_parameter = std::move(pValue);
    return made;
}

void CallFunc::addAction(std::function<void()> callback) {
    _event.push_back(std::move(callback));
}

int CallFunc::apply(float pTime) {
    updateTime(pTime);
    excute();
    return 0;
}

void CallFunc::excute() {
    // Iterating over a copy lets a callback call `addAction` on this same action without
    // invalidating the loop; what it adds is not called in this round.
    const auto due = _event;
    for (const auto& callback : due)
        if (callback)
            callback();
    // An action made from callbacks has no target: both casts then give null and no message is
    // sent.
    Object* target = _target.get();
    Node* node = dynamic_cast<Node*>(target);
    if (auto* component = dynamic_cast<Component*>(target))
        node = &component->node();
    if (node)
        node->sendMessage(_funcName, {_parameter});
}

// --- Sequences ---

std::shared_ptr<Sequences> Sequences::create(std::vector<std::shared_ptr<NimoAction>> pCustomAction) {
    auto made = std::make_shared<Sequences>();
    made->_listAction = std::move(pCustomAction);
    return made;
}

std::shared_ptr<Sequences> Sequences::create() {
    return std::make_shared<Sequences>();
}

std::int32_t Sequences::present(std::int32_t index) const {
    const auto count = std::int32_t(_listAction.size());
    while (index < count && !_listAction[std::size_t(index)])
        ++index;
    return std::min(index, count);
}

NimoAction* Sequences::running() const {
    if (_currentIndex < 0 || _currentIndex >= std::int32_t(_listAction.size()))
        return nullptr;
    return _listAction[std::size_t(_currentIndex)].get();
}

void Sequences::setUpAction(RootMotionController* pRoot) {
    mainTarget = pRoot;
    _currentIndex = 0;
    for (const auto& child : _listAction)
        if (child)
            child->setUpAction(pRoot);
    _currentIndex = present(0);
}

int Sequences::apply(float pTime) {
    chooseLinearWhenUnset();
    if (_currentLoop <= 0) {
        IsDone = true;
        return 0;
    }
    const auto count = std::int32_t(_listAction.size());
    // After set-up this holds when the list has no child; the sequence then keeps reporting -1.
    if (_currentIndex >= count)
        return -1;
    if (NimoAction* child = running(); child && child->IsDone) {
        // The next child is set up again because earlier children may have moved the node since
        // the sequence's own set-up, and it is stepped in this same frame. With children A and B
        // of one step each, A runs in frame 1, B in frame 2, and frame 3 ends the pass.
        _currentIndex = present(_currentIndex + 1);
        if (NimoAction* next = running())
            next->setUpAction(mainTarget);
    }
    if (NimoAction* child = running()) {
        const int result = child->apply(pTime);
        _typeAction = child->_typeAction;
        if (result >= 0)
            child->IsDone = true;
        return -1;
    }
    // Past the last child: the pass has ended.
    _currentIndex = count - 1;
    // With the index back on the last entry, a write that follows the final step still reaches
    // that child.
    --_currentLoop;
    if (_currentLoop <= 0) {
        IsDone = true;
        return 0;
    }
    // The index must move first, because `getTypeBehaviorAction` answers for the child it points
    // to.
    _currentIndex = present(0);
    if (NimoAction* first = running(); first && !hasFixedStart(getTypeBehaviorAction()))
        first->setUpAction(mainTarget);
    nextPass();
    return -1;
}

void Sequences::extendCallBack(Node& pObject) {
    if (NimoAction* child = running())
        child->extendCallBack(pObject);
}

void Sequences::resetTime() {
    NimoAction::resetTime();
    _currentIndex = present(0);
    resetChild();
}

void Sequences::resetChild() {
    for (const auto& child : _listAction)
        if (child)
            child->resetTime();
}

bool Sequences::isLocal() {
    if (NimoAction* child = running())
        _islocal = child->isLocal();
    return _islocal;
}

float Sequences::getTime() {
    // Covers one pass, without multiplying by the loop count. A child timed by speed gets its
    // duration in `setUpAction`, so the sum can change with a set-up.
    float total = _time;
    for (const auto& child : _listAction)
        if (child)
            total += child->getTime();
    return total;
}

TypeBehaviorAction Sequences::getTypeBehaviorAction() {
    if (NimoAction* child = running())
        _typeActionBehavior = child->getTypeBehaviorAction();
    return _typeActionBehavior;
}

ORVEX_TYPE(DelayTime, NimoAction);
ORVEX_TYPE(CallFunc, NimoAction);
ORVEX_TYPE(NimoActionManager, NimoAction);
ORVEX_TYPE(Sequences, NimoActionManager);

} // namespace orvex
