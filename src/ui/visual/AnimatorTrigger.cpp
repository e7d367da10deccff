/*
 * Routes animation events to scene calls and sets state integers on the node's animator. trigger()
 * runs the general list with the event, then one further list picked by the event's text. The
 * three named actions share setAnimatorState(), which needs an Animator on the same node and logs
 * an error without one.
 */
#include "ui/visual/AnimatorTrigger.h"

#include "engine/anim/Animator.h"
#include "engine/base/Log.h"
#include "engine/types/Type.h"
#include "engine/widgets/Handlers.h"

#include <algorithm>

namespace orvex {

void EventCalls::describe(Type<EventCalls>& type) {
    type.field("calls", &EventCalls::calls);
}
ORVEX_TYPE(EventCalls, EventCalls);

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
    // A null event counts as empty text. The conditional yields a temporary, which the const
    // reference keeps alive to the end of the method.
    const std::string& text = ev ? ev->stringParameter : std::string();
    const auto found = std::ranges::find(eventStrings, text);
    // With eventStrings "hit;end", the text "end" gives 1, while "hit" and an unlisted "miss" both
    // give 0.
    const std::size_t i = found == eventStrings.end() ? 0 : std::size_t(found - eventStrings.begin());
    // A place beyond the end of actions runs nothing, so that list may be the shorter one.
    if (i < actions.size())
        runHandlers(actions[i].calls, node());
}

void AnimatorTrigger::JumpBoss() {
    setAnimatorState("JumpState");
}

void AnimatorTrigger::laser() {
    setAnimatorState("LaserState");
}

void AnimatorTrigger::rocket() {
    setAnimatorState("Rocket");
}

void AnimatorTrigger::setAnimatorState(const char* parameter) {
    if (auto* animator = node().get<Animator>())
        animator->setInteger(parameter, 1);
    else
        logError("AnimatorTrigger on {} has no animator for {}", node().path(), parameter);
}

} // namespace orvex
