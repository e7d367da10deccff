/*
 * Plays named movement entries on a node. Activation or a call by name selects entries; each one
 * raises its start handlers, then queues a delay, a move and a loop check on the node's runner,
 * and separately starts a timer for its finish handlers. The timer knows nothing of the runner, so
 * the finish event follows the clock and not the arrival.
 */
#include "ui/visual/MoveToTarget.h"

#include "engine/services/Services.h"
#include "engine/types/Type.h"
#include "engine/widgets/Handlers.h"
#include "framework/actions/RootMotionController.h"
#include "framework/actions/Sequences.h"
#include "framework/actions/ValueActions.h"

#include <set>

namespace orvex {

void TargetAction::describe(Type<TargetAction>& type) {
    type.field("nameAction", &TargetAction::nameAction)
        .field("target", &TargetAction::target)
        .field("time", &TargetAction::time)
        .field("isAwake", &TargetAction::isAwake)
        .field("isEnable", &TargetAction::isEnable)
        .field("isLoop", &TargetAction::isLoop)
        .field("delayBeforeAction", &TargetAction::delayBeforeAction)
        .field("onStartAction", &TargetAction::onStartAction)
        .field("onFinishedAction", &TargetAction::onFinishedAction);
}
ORVEX_TYPE(TargetAction, TargetAction);

void MoveToTarget::describe(Type<MoveToTarget>& type) {
    type.field("actions", &MoveToTarget::actions).action("runActionName", &MoveToTarget::runActionName);
}
ORVEX_TYPE(MoveToTarget, Component);

RootMotionController* MoveToTarget::Root() {
    // A null result is not kept, so a runner that appears later is found by the next call.
    if (!_root)
        _root = node().get<RootMotionController>();
    return _root.get();
}

void MoveToTarget::onEnable() {
    // Each name starts once, however many of its entries ask for it: running the name runs them all.
    std::set<std::string> started;
    // The name is inserted only after the flags pass, so an unflagged entry never blocks a flagged
    // namesake. That unflagged entry still runs, because the routine runs by name.
    for (const TargetAction& entry : actions)
        if ((entry.isEnable || (entry.isAwake && isFirst)) && started.insert(entry.nameAction).second)
            startRoutine(delayIn(0.1f, entry.nameAction));
    // Cleared after the loop, so that every isAwake entry of the first activation still sees it
    // set.
    isFirst = false;
}

// The name is taken by value: the routine resumes after its caller has returned, when a reference
// might dangle.
Routine MoveToTarget::delayIn(float pSec, std::string name) {
    co_await seconds(pSec);
    runActionName(name);
}

Routine MoveToTarget::delayEvent(float pSec, std::vector<ActionCall> pEvent) {
    co_await seconds(pSec);
    runHandlers(pEvent, node());
}

void MoveToTarget::runActionName(const std::string& name) {
    for (std::size_t i = 0; i < actions.size(); ++i)
        if (actions[i].nameAction == name)
            runEntry(i);
}

void MoveToTarget::runEntry(std::size_t index) {
    const TargetAction& entry = actions[index];
    runHandlers(entry.onStartAction, node());
    RootMotionController* root = Root();
    if (root && entry.target) {
        // Taken before the delay, so a loop returns to where the node stood when the entry
        // started. The delay itself is drawn again for each round.
        const Vec3 from = node().position();
        const float delay = services().random.floatIn(entry.delayBeforeAction.x, entry.delayBeforeAction.y);
        auto move = NimoMove::to(ActionReference(*entry.target, TypeReflection::Properties, "Transform", "position"),
                                 entry.time, true);
        move->setLocal(false);
        // A loop runs this entry again, not the whole name: with two looping entries of one name, running the
        // name from each would double the moves at every round.
        const Ref<MoveToTarget> self(this);
        // The index is checked again because the list may have shrunk by the time of arrival.
        // isLoop is also read then, so clearing it during a move ends the loop after that move.
        auto back = CallFunc::create([self, index, from] {
            MoveToTarget* owner = self.get();
            if (!owner || index >= owner->actions.size() || !owner->actions[index].isLoop)
                return;
            owner->node().setPosition(from);
            owner->runEntry(index);
        });
        root->runAction({Sequences::create({DelayTime::create(delay), move, back})});
    }
    // Outside the runner branch, so the event also comes without a target. With a time of 2 and a
    // delay of 1, it is raised at 2 s while the move arrives at about 3 s.
    if (entry.time > 0)
        startRoutine(delayEvent(entry.time, entry.onFinishedAction));
}

} // namespace orvex
