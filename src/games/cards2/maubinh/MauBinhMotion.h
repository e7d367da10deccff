#pragma once
/// The few timed motions of a Mậu binh table's views, as routines that a component runs with `startRoutine`:
/// fading a node's widget, scaling a node (plainly or with an elastic overshoot) and hiding a node after a wait.
/// A routine stopped half-way leaves the node where it was; whoever starts the next motion sets its start.

#include "engine/base/Ref.h"
#include "engine/core/Routine.h"

namespace orvex {

class Node;

/// The widget on `target` from its alpha now to `to` over `duration` seconds.
Routine fadeTo(Ref<Node> target, float to, float duration);
/// The node's scale from `from` to `to` over `duration` seconds, with an elastic ease-out when `elastic`.
Routine scaleTo(Ref<Node> target, float from, float to, float duration, bool elastic);
/// Waits `wait` seconds, fades the node out over `fade` seconds and hides it.
Routine fadeOutLater(Ref<Node> target, float wait, float fade);
/// The elastic ease-out of 0..1.
[[nodiscard]] float easeOutElastic(float t);

} // namespace orvex
