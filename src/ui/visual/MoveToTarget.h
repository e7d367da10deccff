#pragma once

#include "engine/base/Math.h"
#include "engine/base/Ref.h"
#include "engine/core/Component.h"
#include "engine/types/ActionCall.h"

#include <string>
#include <vector>

namespace orvex {

class Node;
class RootMotionController;
template <class>
class Type;

/// One movement of a `MoveToTarget`: where to, how long, when it starts by itself, and its events.
struct TargetAction {
    /// Several entries may share one name; running the name runs them all.
    std::string nameAction;
    /// Its world position is read when the move begins.
    Ref<Node> target;
    /// Seconds the move takes; also the wait before `onFinishedAction`.
    float time = 0;
    /// Runs 0.1 s after the node's first activation.
    bool isAwake = false;
    /// Runs 0.1 s after every activation.
    bool isEnable = false;
    /// On arrival the node jumps back to where this entry started it and the entry runs again.
    bool isLoop = false;
    /// The wait before the move: uniform between x and y seconds.
    Vec2 delayBeforeAction{0, 0};
    std::vector<ActionCall> onStartAction;
    /// Raised `time` seconds after the entry starts (not after it arrives), when `time` > 0.
    std::vector<ActionCall> onFinishedAction;

    static void describe(Type<TargetAction>& type);
};

/// Moves its node to other nodes' positions by named entries, through the node's action runner; without a
/// runner, or without a target, only the entries' events happen. Hiding the node pauses the moves; stopping the
/// runner's actions ends them.
class MoveToTarget : public Component {
public:
    static void describe(Type<MoveToTarget>& type);

    /// Runs every entry of that name, in order.
    void runActionName(const std::string& name);
    Routine delayIn(float pSec, std::string name);
    Routine delayEvent(float pSec, std::vector<ActionCall> pEvent);

    /// The runner on this node; none is ever added.
    [[nodiscard]] RootMotionController* Root();

    std::vector<TargetAction> actions;

protected:
    void onEnable() override;

private:
    void runEntry(std::size_t index);

    Ref<RootMotionController> _root;
    bool isFirst = true;
};

} // namespace orvex
