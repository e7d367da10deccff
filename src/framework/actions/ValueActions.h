#pragma once

#include "framework/actions/NimoAction.h"
#include "framework/tween/NimoMethodInfo.h"

namespace orvex {

using ActionReference = NimoReflectionSupport::NimoMethodInfo;

/// The factories that every value action offers, for values of type `V`. `pUnit` is a duration in seconds when
/// `calculByTime`, else a speed in units of the value per second.
template <class Self, class V>
class ValueActionFactories {
public:
    static std::shared_ptr<Self> to(V pDestiny, float pUnit, bool calculByTime) {
        auto made = std::make_shared<Self>(TypeBehaviorAction::TO);
        made->setTo(pDestiny, pUnit, calculByTime);
        return made;
    }
    /// The end is read through the reference at set-up.
    static std::shared_ptr<Self> to(const ActionReference& pDestiny, float pUnit, bool calculByTime) {
        auto made = std::make_shared<Self>(TypeBehaviorAction::TO);
        made->setTo(pDestiny, pUnit, calculByTime);
        return made;
    }
    static std::shared_ptr<Self> by(V pMoveBy, float pUnit, bool calculByTime) {
        auto made = std::make_shared<Self>(TypeBehaviorAction::BY);
        made->setBy(pMoveBy, pUnit, calculByTime);
        return made;
    }
    static std::shared_ptr<Self> by(const ActionReference& pMoveBy, float pUnit, bool calculByTime) {
        auto made = std::make_shared<Self>(TypeBehaviorAction::BY);
        made->setBy(pMoveBy, pUnit, calculByTime);
        return made;
    }
    /// A fixed start: the node's value is not read.
    std::shared_ptr<Self> from(V pFrom) {
        self().setFrom(pFrom);
        return std::static_pointer_cast<Self>(self().shared_from_this());
    }
    std::shared_ptr<Self> from(const ActionReference& pFrom) {
        self().setFrom(pFrom);
        return std::static_pointer_cast<Self>(self().shared_from_this());
    }

private:
    Self& self() { return static_cast<Self&>(*this); }
};

/// A value of one float, three floats or a colour moved from a start to an end, with the arithmetic of steps,
/// passes and set-up; `Value` is the stored type. The concrete actions read the start from the node and write the
/// value back.
template <class V>
class NimoValueAction : public NimoAction {
public:
    V _from{};
    V _desnity{};
    V _current{};
    /// The step of a BY action: end = start + step.
    V _nextMove{};
    /// Read at set-up when their kind is not None: the end (the step of a BY action), and the start.
    ActionReference _getDestiny;
    ActionReference _getFrom;

    void setTo(V value, float pUnit, bool calculByTime) {
        _desnity = value;
        setUnit(pUnit, calculByTime);
    }
    void setTo(const ActionReference& value, float pUnit, bool calculByTime) {
        _getDestiny = value;
        setUnit(pUnit, calculByTime);
    }
    void setBy(V step, float pUnit, bool calculByTime) {
        _nextMove = step;
        setUnit(pUnit, calculByTime);
    }
    void setBy(const ActionReference& step, float pUnit, bool calculByTime) {
        _getDestiny = step;
        setUnit(pUnit, calculByTime);
    }
    void setFrom(V value) {
        _from = value;
        markFixedStart();
    }
    void setFrom(const ActionReference& value) {
        _getFrom = value;
        markFixedStart();
    }

    NimoValueAction() = default;
    explicit NimoValueAction(TypeBehaviorAction behaviour) { _typeActionBehavior = behaviour; }

protected:
    /// The common set-up, after the concrete action has read its start from the node.
    void setUpValue();
    /// Computes the value of this step; -1 while the pass runs, 0 at the end of the last, 1 at the end of another.
    int stepValue(float pTime);
    void readValues(const NimoActionInfo& info, bool keepReferences);
    /// One frame of `apply`: -1 while the passes run, 0 once the last has ended. A pass that ends and is not the last
    /// starts the next from where the value stands (unless the start is fixed), set up again first when
    /// `setUpEachPass`.
    int runPasses(float pTime, bool setUpEachPass);

private:
    void setUnit(float pUnit, bool calculByTime) {
        _unit = pUnit;
        _calculByTime = calculByTime;
    }
};

extern template class NimoValueAction<float>;
extern template class NimoValueAction<Vec3>;
extern template class NimoValueAction<Color>;

/// Three floats. At the end of a pass that is not the last it is set up again without a node, so a BY action
/// takes its next end from where it stands.
class NimoVector3Action : public NimoValueAction<Vec3> {
public:
    using NimoValueAction::NimoValueAction;
    NimoVector3Action() = default;

    void copyFromInfo(const NimoActionInfo& actionInfo) override;
    void resetTime() override;
    int apply(float pTime) override;
    void setUpAction(RootMotionController* pRoot) override;

    static void describe(Type<NimoVector3Action>& type);
};

/// One float. Its end stays over the passes.
class NimoFloatAction : public NimoValueAction<float> {
public:
    using NimoValueAction::NimoValueAction;
    NimoFloatAction() = default;

    void copyFromInfo(const NimoActionInfo& actionInfo) override;
    int apply(float pTime) override;
    void setUpAction(RootMotionController* pRoot) override;

    static void describe(Type<NimoFloatAction>& type);
};

/// Red, green, blue and alpha of the node's colour holder (see `ColorHolder`).
class NimoColor4F : public NimoValueAction<Color>, public ValueActionFactories<NimoColor4F, Color> {
public:
    using NimoValueAction::NimoValueAction;
    NimoColor4F() = default;

    /// Found on the runner's node at the first set-up with one, and kept.
    Ref<Component> holder;

    void copyFromInfo(const NimoActionInfo& actionInfo) override;
    void extendCallBack(Node& pObject) override;
    int apply(float pTime) override;
    void setUpAction(RootMotionController* pRoot) override;

    static void describe(Type<NimoColor4F>& type);
};

/// The position, local (the default) or world.
class NimoMove : public NimoVector3Action, public ValueActionFactories<NimoMove, Vec3> {
public:
    using NimoVector3Action::NimoVector3Action;
    NimoMove() = default;

    void extendCallBack(Node& pObject) override;
    void setUpAction(RootMotionController* pRoot) override;
};

/// The rotation as Euler angles in degrees, local (the default) or world; each angle on its own, with no
/// shortest-way rule.
class NimoRotate : public NimoVector3Action, public ValueActionFactories<NimoRotate, Vec3> {
public:
    using NimoVector3Action::NimoVector3Action;
    NimoRotate() = default;

    void extendCallBack(Node& pObject) override;
    void setUpAction(RootMotionController* pRoot) override;
};

/// The local scale.
class NimoScale : public NimoVector3Action, public ValueActionFactories<NimoScale, Vec3> {
public:
    using NimoVector3Action::NimoVector3Action;
    NimoScale() = default;

    void extendCallBack(Node& pObject) override;
    void setUpAction(RootMotionController* pRoot) override;
};

/// Red, green and blue of the node's colour holder, alpha untouched.
class NimoColor3F : public NimoVector3Action, public ValueActionFactories<NimoColor3F, Vec3> {
public:
    using NimoVector3Action::NimoVector3Action;
    NimoColor3F() = default;

    Ref<Component> holder;

    void extendCallBack(Node& pObject) override;
    void setUpAction(RootMotionController* pRoot) override;
};

/// The alpha of the node's first component that holds one.
class NimoFade : public NimoFloatAction, public ValueActionFactories<NimoFade, float> {
public:
    using NimoFloatAction::NimoFloatAction;
    NimoFade() = default;

    Ref<Component> holder;

    void extendCallBack(Node& pObject) override;
    void setUpAction(RootMotionController* pRoot) override;
};

/// Progress from 0 to 1 along the shorter arc around an anchor, from the node's angle to the destination's.
class NimoRotateAnchor : public NimoFloatAction {
public:
    using NimoFloatAction::NimoFloatAction;
    NimoRotateAnchor() = default;

    Vec3 anchorPos{0};
    Vec3 destinyPos{0};
    float fromSetup = 0;
    float destinySetup = 0;

    /// Reads both world positions now; both nodes must be present.
    static std::shared_ptr<NimoRotateAnchor> to(Node& pObjectAnchor, Node& pDestinyObject, float pUnit,
                                                bool calculByTime);
    static std::shared_ptr<NimoRotateAnchor> to(Vec3 pAnchorPos, Vec3 pDestinyPos, float pUnit, bool calculByTime);

    void extendCallBack(Node& pObject) override;
    void setUpAction(RootMotionController* pRoot) override;

    /// The angle of (x, y) in degrees, 0 along +y and 90 along +x, in 0 to 360.
    [[nodiscard]] static float angleOf(float x, float y);
};

} // namespace orvex
