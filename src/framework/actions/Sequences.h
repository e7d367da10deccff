#pragma once

#include "framework/actions/NimoAction.h"

namespace orvex {

/// Waits `_timeDestiny` seconds (-1: until stopped). It has no passes and never writes to its node.
class DelayTime : public NimoAction {
public:
    float _timeDestiny = 0;

    static std::shared_ptr<DelayTime> create(float pTime);
    static std::shared_ptr<DelayTime> createForever();

    int apply(float pTime) override;
};

/// Calls back, or sends a by-name message with one value to a node's components, in the step it is reached, and
/// finishes there.
class CallFunc : public NimoAction {
public:
    CallFunc() { _typeAction = TypeAction::NONE; }

    std::vector<std::function<void()>> _event;
    /// A component (the message goes to the components of its node) or a node.
    Ref<Object> _target;
    std::string _funcName;
    Value _parameter;

    static std::shared_ptr<CallFunc> create(std::vector<std::function<void()>> callbacks);
    static std::shared_ptr<CallFunc> create(std::function<void()> callback);
    static std::shared_ptr<CallFunc> create(Object& pTarget, std::string pFuncName, Value pValue);
    void addAction(std::function<void()> callback);

    int apply(float pTime) override;
    void excute();
};

/// An action that runs other actions on its runner's node.
class NimoActionManager : public NimoAction {
public:
    RootMotionController* mainTarget = nullptr;

    void setUpAction(RootMotionController* pRoot) override { mainTarget = pRoot; }
    /// Abstract: a description names the manager that derives from it.
    int apply(float pTime) override = 0;
};

/// Runs its children one after another, as one action. Each child takes whole frames: the frame in which one
/// finishes ends its turn, the next starts in the following frame, and the sequence reports that it has finished
/// in the frame after its last child finished. Absent entries are passed over.
class Sequences : public NimoActionManager {
public:
    std::vector<std::shared_ptr<NimoAction>> _listAction;
    std::int32_t _currentIndex = 0;

    static std::shared_ptr<Sequences> create(std::vector<std::shared_ptr<NimoAction>> pCustomAction);
    /// No children yet: the list must be filled before it runs.
    static std::shared_ptr<Sequences> create();

    void extendCallBack(Node& pObject) override;
    void resetTime() override;
    bool isLocal() override;
    float getTime() override;
    int apply(float pTime) override;
    void setUpAction(RootMotionController* pRoot) override;
    TypeBehaviorAction getTypeBehaviorAction() override;
    void resetChild();

private:
    /// The first index at or after `index` that holds a child, or the count.
    [[nodiscard]] std::int32_t present(std::int32_t index) const;
    [[nodiscard]] NimoAction* running() const;
};

} // namespace orvex
