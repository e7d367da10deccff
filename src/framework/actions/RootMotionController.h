#pragma once

#include "engine/base/Signal.h"
#include "framework/actions/CacheBehaviour.h"
#include "framework/actions/NimoActionInfo.h"

#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace orvex {

/// The runner's mode.
enum class TypeRoot : std::int32_t { NONE = 0, ANIMATOR = 1, ACTION = 2 };

/// One running action of a runner; those started by `runAction` have no target node.
struct CustomMoveTarget {
    Ref<Node> _targetObject;
    std::shared_ptr<NimoAction> _action;
};

/// Runs actions on its node: sets each one up when it arrives, steps them all once a frame (the one started last
/// first) while the node is active and the runner enabled, writes their values to the node, and drops them when
/// they finish (after their end callback) or are stopped (without it). Deactivating the node freezes them where
/// they are. Actions started by a step's callbacks are first stepped in the next frame. It can also hold named
/// groups of action descriptions, run by name or, for default groups, when it starts.
class RootMotionController : public CacheBehaviour {
public:
    RootMotionController();

    TypeRoot enableRootMotion = TypeRoot::NONE;
    TypeRoot _beforeRootType = TypeRoot::NONE;
    /// Step by the fixed time step, unaffected by the time scale, instead of the scaled frame time.
    bool _isRunOnRealTime = false;
    std::vector<NimoActionInfoGroup> _arrayAction;
    AnimtionEventCustom _eventAnimator;
    /// The rest position that `resetDefaultPos` puts back.
    Vec3 defaultPos{0};

    /// Starts actions on `pObject`, adding a runner when it has none; nothing for an absent node.
    static void runAction(Node* pObject, std::vector<std::shared_ptr<NimoAction>> pAction);
    /// Drops every action of the node's runner, without callbacks; a node without one gets none.
    static void stopAllAction(Node* pObject);
    static void stopAction(Node* pObject, const std::optional<std::string>& pNameAction);

    /// Sets each action up against this node at once, even while the node is inactive.
    void runAction(std::vector<std::shared_ptr<NimoAction>> pAction);
    /// Mode NONE; empties the list now. With the flag, also the other runners on the active nodes below.
    void stopAllAction(bool pBoolInCuleChild = false);
    /// The actions of that name are dropped at their next step; an absent name stops the unnamed ones.
    void stopActionByName(const std::optional<std::string>& pName);
    void pauseActionByName(const std::optional<std::string>& pName);
    void resumeActionByName(const std::optional<std::string>& pName);
    void stopAllActionWithTarget(const Node* pObject);
    void runActionByName(const std::string& name) { runActionExist(name, true); }
    /// Converts and starts every description of every group of that name, each on its own node's runner.
    void runActionExist(const std::string& name, bool isStopAll);
    void updateSkin(NimoAction& pMove);
    /// Replace, or add to, the receivers of the node's animation events named "onEventAnimator".
    void setEventAnimator(std::function<void(AnimationEvent&)> callback);
    void addEventAnimator(std::function<void(AnimationEvent&)> callback);
    /// Hands an animation event to the receivers.
    void onEventAnimator(Ref<AnimationEvent> event);
    void resetDefaultPos();
    /// The node is active by itself and the runner enabled.
    [[nodiscard]] bool isEnabled() const;
    void init();
    /// `init`, then the start-up step: the default groups run.
    void reNew();

    [[nodiscard]] std::size_t runningCount() const { return entries.size(); }
    [[nodiscard]] Vec3 DefaultPos() const { return defaultPos; }
    void setDefaultPos(Vec3 value) { defaultPos = value; }

    static void describe(Type<RootMotionController>& type);

protected:
    void onEnable() override;
    void onDisable() override;
    void start() override;

private:
    struct Entry {
        CustomMoveTarget target;
        std::int64_t firstFrame = 0;
        bool removed = false;
    };

    void step();
    void remove(const std::shared_ptr<Entry>& entry);
    void refreshStepping();
    void runDefaultGroups();

    std::vector<std::shared_ptr<Entry>> entries;
    Subscription stepping;
};

} // namespace orvex
