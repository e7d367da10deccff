#pragma once

#include "engine/anim/AnimationClip.h"
#include "engine/core/Component.h"
#include "engine/types/ActionCall.h"

#include <string>
#include <vector>

namespace orvex {

template <class>
class Type;

/// Scene calls that take the animation event that raised them: a call written without arguments whose action
/// takes one gets the event.
using AnimationEventDelegate = std::vector<ActionCall>;

/// One list of scene calls among several, written `<item calls="A.b;C.d"/>`.
struct EventCalls {
    std::vector<ActionCall> calls;

    static void describe(Type<EventCalls>& type);
};

/// Turns animation events into scene calls: `trigger` raises `action` with the event, then the entry of `actions`
/// at the place of the event's text in `eventStrings` (the first entry when the text is not listed).
///
///     <AnimatorTrigger eventStrings="hit;end">
///       <actions><item calls="EventEngine.excute"/><item calls="AudioSource.play"/></actions>
///     </AnimatorTrigger>
class AnimatorTrigger : public Component {
public:
    static void describe(Type<AnimatorTrigger>& type);

    void trigger(Ref<AnimationEvent> ev);
    /// Integer parameters of the node's animator set to 1: "JumpState", "LaserState", "Rocket".
    void JumpBoss();
    void laser();
    void rocket();

    AnimationEventDelegate action;
    std::vector<std::string> eventStrings;
    std::vector<EventCalls> actions;

private:
    void setAnimatorState(const char* parameter);
};

} // namespace orvex
