/*
 * Runs a controller's states on a node, where a state may play a clip and transitions lead from
 * one state to the next. prepare() builds the working tables from the controller, and the setters,
 * play() and step() call it before using them. enter() switches state, and wake() starts a routine
 * that calls step() once a frame: it advances the clip, calls the update hooks, then tries the
 * transitions. The routine ends when there is nothing left to wait for, so a changed parameter has
 * to wake it before conditions are looked at again.
 */
#include "engine/anim/Animator.h"

#include "engine/base/Log.h"
#include "engine/core/Node.h"
#include "engine/core/Time.h"

#include <cmath>

namespace orvex {

template <>
struct EnumNames<ParameterKind> {
    // The entries must stay in the order of the enum's values: parameter() indexes this list by
    // the kind's number to name it in its error.
    static constexpr std::pair<ParameterKind, std::string_view> entries[] = {{ParameterKind::Float, "float"},
                                                                             {ParameterKind::Int, "int"},
                                                                             {ParameterKind::Bool, "bool"},
                                                                             {ParameterKind::Trigger, "trigger"}};
    static constexpr std::span<const std::pair<ParameterKind, std::string_view>> list{entries};
};
template <>
struct EnumNames<ConditionMode> {
    static constexpr std::pair<ConditionMode, std::string_view> entries[] = {
        {ConditionMode::If, "if"},     {ConditionMode::IfNot, "ifNot"},   {ConditionMode::Greater, "greater"},
        {ConditionMode::Less, "less"}, {ConditionMode::Equals, "equals"}, {ConditionMode::NotEqual, "notEqual"}};
    static constexpr std::span<const std::pair<ConditionMode, std::string_view>> list{entries};
};

void AnimatorParameter::describe(Type<AnimatorParameter>& type) {
    type.field("name", &AnimatorParameter::name)
        .field("kind", &AnimatorParameter::kind)
        .field("value", &AnimatorParameter::value);
}
ORVEX_TYPE(AnimatorParameter, AnimatorParameter);

void AnimatorCondition::describe(Type<AnimatorCondition>& type) {
    type.field("parameter", &AnimatorCondition::parameter)
        .field("mode", &AnimatorCondition::mode)
        .field("threshold", &AnimatorCondition::threshold);
}
ORVEX_TYPE(AnimatorCondition, AnimatorCondition);

void AnimatorTransition::describe(Type<AnimatorTransition>& type) {
    type.field("to", &AnimatorTransition::to)
        .field("conditions", &AnimatorTransition::conditions)
        .field("hasExitTime", &AnimatorTransition::hasExitTime)
        .field("exitTime", &AnimatorTransition::exitTime);
}
ORVEX_TYPE(AnimatorTransition, AnimatorTransition);

ORVEX_TYPE(StateBehaviour, Record);

void AnimatorState::describe(Type<AnimatorState>& type) {
    type.field("name", &AnimatorState::name)
        .field("clip", &AnimatorState::clip)
        .field("speed", &AnimatorState::speed)
        .field("transitions", &AnimatorState::transitions)
        .field("behaviours", &AnimatorState::behaviours);
}
ORVEX_TYPE(AnimatorState, AnimatorState);

void AnimatorController::describe(Type<AnimatorController>& type) {
    type.field("defaultState", &AnimatorController::defaultState)
        .field("parameters", &AnimatorController::parameters)
        .field("states", &AnimatorController::states)
        .field("anyState", &AnimatorController::anyState);
}
ORVEX_TYPE(AnimatorController, DataAsset);

// The first state of that name wins. The pointer refers into the states vector, so it holds only
// while that vector is unchanged.
const AnimatorState* AnimatorController::state(std::string_view name) const {
    for (const AnimatorState& state : states)
        if (state.name == name)
            return &state;
    return nullptr;
}

void Animator::describe(Type<Animator>& type) {
    // This field sets the controller without going through setController(), which is why prepare()
    // compares controllers on use instead of relying on the setter.
    type.field("controller", &Animator::machine)
        .field("speed", &Animator::speed)
        .action("setTrigger", &Animator::setTrigger)
        .action("resetTrigger", &Animator::resetTrigger)
        .action("setBool", &Animator::setBool)
        .action("setInteger", &Animator::setInteger)
        .action("setFloat", &Animator::setFloat)
        .action("play", &Animator::play);
}
ORVEX_TYPE(Animator, Component);

// An enabled animator enters the new controller's first state at once; a disabled one waits for
// onEnable(). Setting the controller it already has keeps the current state and parameter values.
void Animator::setController(Ref<AnimatorController> controller) {
    machine = std::move(controller);
    prepare();
    if (activeAndEnabled())
        onEnable();
}

// --- Parameters ---

void Animator::prepare() {
    if (prepared == machine)
        return;
    // The exit hooks have to run before the tables are cleared: they are found through the current
    // state's name and the old behaviour lists, and their info comes from the old clip.
    if (!current.empty())
        exitState();
    prepared = machine;
    parameters.clear();
    behaviours.clear();
    current.clear();
    player.clear();
    const AnimatorController* controller = machine.get();
    if (!controller)
        return;
    // Parameters start from their declared values, so values set under the previous controller are
    // lost.
    for (const AnimatorParameter& declared : controller->parameters)
        parameters[declared.name] = {declared.kind, declared.value};
    for (const AnimatorState& state : controller->states)
        if (!state.behaviours.empty())
            behaviours[state.name] = state.behaviours;
}

// A name declared with another kind is treated like a missing one: it is logged and the setter
// then changes nothing. The pointer refers into the table that prepare() clears, so it must not be
// kept.
Animator::Parameter* Animator::parameter(std::string_view name, ParameterKind kind) {
    prepare();
    const auto found = parameters.find(name);
    if (found == parameters.end() || found->second.kind != kind) {
        logError("The animator on {} has no {} parameter {}", node().path(),
                 EnumNames<ParameterKind>::list[int(kind)].second, name);
        return nullptr;
    }
    return &found->second;
}

// The quiet lookup for the getters: it neither logs nor prepares, so until the controller has been
// prepared it sees the old table.
const Animator::Parameter* Animator::find(std::string_view name, ParameterKind kind) const {
    const auto found = parameters.find(name);
    return found != parameters.end() && found->second.kind == kind ? &found->second : nullptr;
}

bool Animator::hasParameter(std::string_view name) const {
    return parameters.contains(name);
}

void Animator::setTrigger(std::string name) {
    if (Parameter* held = parameter(name, ParameterKind::Trigger)) {
        // A trigger stays raised until a transition that names it is taken or resetTrigger()
        // lowers it, so it can be set well before the state that waits for it.
        held->value = 1;
        wake();
    }
}

void Animator::resetTrigger(std::string name) {
    if (Parameter* held = parameter(name, ParameterKind::Trigger))
        held->value = 0;
}

void Animator::setBool(std::string name, bool value) {
    if (Parameter* held = parameter(name, ParameterKind::Bool)) {
        held->value = value ? 1 : 0;
        wake();
    }
}

bool Animator::getBool(std::string name) const {
    const Parameter* held = find(name, ParameterKind::Bool);
    // A trigger can be read as a flag too: true while it is raised and not yet used up.
    if (!held)
        held = find(name, ParameterKind::Trigger);
    return held && held->value != 0;
}

void Animator::setInteger(std::string name, int value) {
    if (Parameter* held = parameter(name, ParameterKind::Int)) {
        held->value = value;
        wake();
    }
}

int Animator::getInteger(std::string name) const {
    const Parameter* held = find(name, ParameterKind::Int);
    return held ? int(held->value) : 0;
}

void Animator::setFloat(std::string name, float value) {
    if (Parameter* held = parameter(name, ParameterKind::Float)) {
        held->value = value;
        wake();
    }
}

float Animator::getFloat(std::string name) const {
    const Parameter* held = find(name, ParameterKind::Float);
    return held ? float(held->value) : 0.0f;
}

// --- States ---

std::vector<Poly<StateBehaviour>>* Animator::behavioursOf(std::string_view state) {
    const auto found = behaviours.find(state);
    return found == behaviours.end() ? nullptr : &found->second;
}

AnimatorStateInfo Animator::stateInfo() const {
    AnimatorStateInfo info;
    info.name = current;
    if (const AnimationClip* clip = player.clip()) {
        info.length = clip->length();
        info.loop = player.looping();
        info.normalizedTime = player.normalizedTime();
    } else if (!current.empty()) {
        info.normalizedTime = 1; // a state without a clip is over as soon as it begins
    }
    return info;
}

void Animator::exitState() {
    if (auto* list = behavioursOf(current)) {
        // The info is taken once, before the first hook, so the whole list sees the same moment of
        // the state.
        const AnimatorStateInfo info = stateInfo();
        for (auto& behaviour : *list)
            guarded("onStateExit", [&] { behaviour->onStateExit(*this, info); });
    }
}

// Entering the state that is already current is a full restart, with its exit and enter hooks. The
// old state leaves first, while the current name and the player still describe it.
void Animator::enter(const AnimatorState& state, float normalizedTime) {
    if (!current.empty())
        exitState();
    current = state.name;
    // Each entry gets its own number. A hook may itself enter another state, and then the number
    // no longer matches and the remaining hooks of this list are skipped.
    const auto mine = ++entries;
    // The start is given as a share of the clip: 0.5 of a 2 second clip starts at 1 second.
    // Without a clip the player is cleared, or stateInfo() would go on reporting the previous
    // state's clip.
    if (state.clip)
        player.start(node(), state.clip, normalizedTime * state.clip->length());
    else
        player.clear();
    if (auto* list = behavioursOf(current)) {
        const AnimatorStateInfo info = stateInfo();
        for (auto& behaviour : *list)
            if (entries == mine)
                guarded("onStateEnter", [&] { behaviour->onStateEnter(*this, info); });
    }
    wake();
}

bool Animator::play(std::string name, float normalizedTime) {
    prepare();
    const AnimatorController* controller = machine.get();
    const AnimatorState* state = controller ? controller->state(name) : nullptr;
    // An unknown name leaves the current state as it was.
    if (!state) {
        logError("The animator on {} has no state {}", node().path(), name);
        return false;
    }
    enter(*state, normalizedTime);
    return true;
}

bool Animator::playing() const {
    // step() returns this to decide whether the routine goes on. A clip that has stopped still
    // counts as playing while a transition waits for a later exit time.
    return !current.empty() && (player.running() || exitTimeAhead());
}

bool Animator::exitTimeAhead() const {
    const AnimatorController* controller = machine.get();
    const AnimatorState* state = controller ? controller->state(current) : nullptr;
    if (!state)
        return false;
    const float now = stateInfo().normalizedTime;
    // Conditions are not looked at here, only the time: at 0.4 an exit time of 0.75 is ahead, and
    // at 0.75 it no longer is.
    const auto ahead = [&](const AnimatorTransition& t) { return t.hasExitTime && t.exitTime > now; };
    return std::ranges::any_of(state->transitions, ahead) || std::ranges::any_of(controller->anyState, ahead);
}

// Tells whether a transition may be taken in a step that went from before to now, both in clip
// lengths. The exit time, if it has one, and all its conditions must agree.
bool Animator::holds(const AnimatorTransition& transition, double before, double now) const {
    // With neither an exit time nor a condition there is nothing to set the transition off, so it
    // is never taken.
    if (!transition.hasExitTime && transition.conditions.empty())
        return false;
    if (transition.hasExitTime) {
        const AnimatorStateInfo info = stateInfo();
        if (info.loop && info.length > 0) {
            // The first point exitTime + k (k = 0, 1, ...) after where the step began.
            const double exit = transition.exitTime;
            // The point lies strictly after before, unless the exit time itself is still ahead.
            // With an exit time of 0.75, a step from 1.7 to 1.8 looks for 1.75 and passes it; the
            // next step, from 1.8, looks for 2.75. If the conditions fail in the step that passes
            // the point, the transition waits for the next round of the loop.
            const double next = before < exit ? exit : exit + std::floor(before - exit) + 1;
            if (next > now)
                return false;
        } else if (now < transition.exitTime) {
            // Without a loop the exit time stays passed once reached, so conditions that come true
            // later still let the transition through.
            return false;
        }
    }
    for (const AnimatorCondition& condition : transition.conditions) {
        const auto found = parameters.find(condition.parameter);
        // A condition on an undeclared parameter fails in every mode, ifNot and notEqual included.
        if (found == parameters.end())
            return false;
        const double value = found->second.value;
        bool met = false;
        switch (condition.mode) {
        case ConditionMode::If: met = value != 0; break;
        case ConditionMode::IfNot: met = value == 0; break;
        case ConditionMode::Greater: met = value > condition.threshold; break;
        case ConditionMode::Less: met = value < condition.threshold; break;
        case ConditionMode::Equals: met = value == condition.threshold; break;
        case ConditionMode::NotEqual: met = value != condition.threshold; break;
        }
        if (!met)
            return false;
    }
    return true;
}

bool Animator::takeTransition(double before, double now) {
    const AnimatorController* controller = machine.get();
    const AnimatorState* state = controller ? controller->state(current) : nullptr;
    if (!state)
        return false;
    const auto tryOne = [&](const AnimatorTransition& transition) {
        if (!holds(transition, before, now))
            return false;
        const AnimatorState* next = controller->state(transition.to);
        // A transition to a missing state is passed over before its triggers are lowered, and the
        // search goes on with the next one.
        if (!next) {
            logError("The animator on {} has a transition to {}, which is not a state", node().path(), transition.to);
            return false;
        }
        // Only triggers named by the taken transition are used up; others stay raised. They are
        // lowered before enter(), so a trigger that an exit or enter hook raises again is kept for
        // the next step.
        for (const AnimatorCondition& condition : transition.conditions)
            if (auto found = parameters.find(condition.parameter);
                found != parameters.end() && found->second.kind == ParameterKind::Trigger)
                found->second.value = 0;
        enter(*next, 0);
        return true;
    };
    // Transitions from any state come before the state's own, and in both lists the first that
    // holds wins. Those leading to the current state are skipped here, or a condition that stays
    // true would restart the state at every step. A state's own transition may lead back to
    // itself.
    for (const AnimatorTransition& transition : controller->anyState)
        if (transition.to != current && tryOne(transition))
            return true;
    for (const AnimatorTransition& transition : state->transitions)
        if (tryOne(transition))
            return true;
    return false;
}

// --- Running ---

void Animator::onEnable() {
    prepare();
    const AnimatorController* controller = machine.get();
    // The default state is entered only when there is no current one, so enabling again carries on
    // in the state it was in. A default name that matches no state falls back to the first in the
    // list.
    if (current.empty() && controller && !controller->states.empty()) {
        const AnimatorState* first = controller->state(controller->defaultState);
        enter(first ? *first : controller->states.front(), 0);
    }
    wake();
}

void Animator::wake() {
    // Safe to call repeatedly: the running check keeps it to one routine, since two would advance
    // the clip twice a frame.
    if (activeAndEnabled() && !current.empty() && !runner.running())
        runner = startRoutine(run());
}

// Waiting comes before stepping, so a state entered in this frame is first advanced in the next.
// At least one step follows each start, which is enough to test the conditions after a parameter
// changes, even when no clip is moving.
Routine Animator::run() {
    do
        co_await nextFrame();
    while (step(frameClock().deltaTime));
}

// One frame of the machine; the result tells run() whether to go on.
bool Animator::step(float seconds) {
    prepare();
    const AnimatorController* controller = machine.get();
    const AnimatorState* state = controller ? controller->state(current) : nullptr;
    if (!state)
        return false;
    const auto mine = entries;
    // Has to be read before the player advances: it is the start of the span in which holds()
    // looks for an exit time.
    const double before = stateInfo().normalizedTime;
    // The two speeds multiply: 0.05 seconds at an animator speed of 2 and a state speed of 1.5
    // advance the clip by 0.15.
    player.advance(seconds * speed * state->speed);
    // The start time read above belongs to the state that was left, so the new state's transitions
    // wait for its own step.
    if (entries != mine)
        return true; // an event moved the machine on
    // The update hooks run before the transitions are tried, so a parameter they set can take
    // effect in this same step.
    if (auto* list = behavioursOf(current)) {
        const AnimatorStateInfo info = stateInfo();
        for (auto& behaviour : *list)
            if (entries == mine)
                guarded("onStateUpdate", [&] { behaviour->onStateUpdate(*this, info); });
    }
    if (entries != mine)
        return true;
    // Going on after a transition gives the new state its own step in the next frame, even if it
    // has no clip.
    if (takeTransition(before, stateInfo().normalizedTime))
        return true;
    return playing();
}

} // namespace orvex
