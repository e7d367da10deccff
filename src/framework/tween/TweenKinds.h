#pragma once

#include "engine/draw/Material.h"
#include "framework/tween/TweenGeneric.h"
#include "framework/util/material/WidgetEditMaterial.h"

namespace orvex {

/// A float with no target: it moves `current` and runs its hooks.
class TweenFloat : public TweenGeneric<float, FloatField> {
public:
    static void describe(Type<TweenFloat>& type) { describeValue(type); }
};

/// A colour with no target. No kind derives from it.
class TweenColor : public TweenGeneric<Color, ColorField> {};

/// A three-float vector. Abstract, like the two kinds with a target below: each kind that derives from them says
/// where its value goes, so a scene cannot name them.
class TweenVector3 : public TweenGeneric<Vec3, Vector3Field> {
public:
    void onUpdateTween() override = 0;

    static void describe(Type<TweenVector3>& type) { describeValue(type); }
};

/// A float applied to a node.
class TweenTargetFloat : public TweenFloat {
public:
    Ref<Node> target;

    void onUpdateTween() override = 0;
    bool validateTween() override { return bool(target); }
    /// Taken only while the description has no live target.
    void setTarget(Node* pObject) override;
    [[nodiscard]] Node* eventNode() const override { return target.get(); }

    static void describe(Type<TweenTargetFloat>& type) { type.field("target", &TweenTargetFloat::target); }
};

/// A vector applied to a node.
class TweenTargetVector3 : public TweenVector3 {
public:
    Ref<Node> target;

    bool validateTween() override { return bool(target); }
    void setTarget(Node* pObject) override;
    [[nodiscard]] Node* eventNode() const override { return target.get(); }

    static void describe(Type<TweenTargetVector3>& type) { type.field("target", &TweenTargetVector3::target); }
};

/// A uniform local scale, starting from the x of the present one.
class TweenScale : public TweenTargetFloat {
public:
    void initCurrent() override;
    void onUpdateTween() override;
};

/// The local rotation about z, in degrees, read in 0 to 360; x and y become 0.
class TweenRotation : public TweenTargetFloat {
public:
    void initCurrent() override;
    void onUpdateTween() override;
};

/// One axis of the local position (`_isLocal`, the default) or of the world position.
class TweenMoveAxis : public TweenTargetFloat {
public:
    bool _isLocal = true;

    void initCurrent() override;
    void onUpdateTween() override;

protected:
    explicit TweenMoveAxis(int axis) : axis(axis) {}

private:
    int axis;
};

class TweenMoveX : public TweenMoveAxis {
public:
    TweenMoveX() : TweenMoveAxis(0) {}
    static void describe(Type<TweenMoveX>& type) { type.field("_isLocal", &TweenMoveX::_isLocal); }
};
class TweenMoveY : public TweenMoveAxis {
public:
    TweenMoveY() : TweenMoveAxis(1) {}
    static void describe(Type<TweenMoveY>& type) { type.field("_isLocal", &TweenMoveY::_isLocal); }
};
class TweenMoveZ : public TweenMoveAxis {
public:
    TweenMoveZ() : TweenMoveAxis(2) {}
    static void describe(Type<TweenMoveZ>& type) { type.field("_isLocal", &TweenMoveZ::_isLocal); }
};

/// The local (`_isLocal`, the default) or world position.
class TweenMove : public TweenTargetVector3 {
public:
    bool _isLocal = true;

    void initCurrent() override;
    void onUpdateTween() override;

    static void describe(Type<TweenMove>& type) { type.field("_isLocal", &TweenMove::_isLocal); }
};

/// The alpha of the target's component of type `targetComponent`: its `alpha`, or its colour's alpha (see
/// `ColorHolder`). A component with neither is found but neither read nor changed.
class TweenFade : public TweenTargetFloat {
public:
    std::string targetComponent;
    /// Found at each execution.
    Ref<Component> cacheObject;

    bool validateTween() override { return bool(cacheObject); }
    void onInitTween() override;
    void initCurrent() override;
    void onUpdateTween() override;

    static void describe(Type<TweenFade>& type) { type.field("targetComponent", &TweenFade::targetComponent); }
};

/// A glow on a pressed button: the value drives the float material value `parameter` of the target's
/// `WidgetEditMaterial` (found or added at execution, with the glow colour), on the target's sprite. A sprite with
/// no material gets its own copy of `mat`. With `destroyOnComplete` the sprite's material is cleared at the end.
class TweenButtonPress : public TweenTargetFloat {
public:
    Ref<Material> mat;
    std::string parameter;
    Color colorGlow{1, 1, 1, 1};
    /// The value's amount when the value is first added.
    float start = 0;
    bool destroyOnComplete = false;
    /// Found or added at each execution.
    Ref<WidgetEditMaterial> edit;

    void onInitTween() override;
    void onUpdateTween() override;
    void onCompleteTween() override;

    static void describe(Type<TweenButtonPress>& type);
};

/// A highlight child at `childPath` under the target, shown at the start (`active`) or hidden at the completion
/// (not `active`), whose alpha follows the value.
class ActiveObject : public TweenTargetFloat {
public:
    std::string childPath;
    bool active = false;
    /// Found at each execution: the child's first component with an alpha, and the child.
    Ref<Component> hightlightSprite;
    Ref<Node> child;

    void onInitTween() override;
    void onStartTween() override;
    void onUpdateTween() override;
    void onCompleteTween() override;

    static void describe(Type<ActiveObject>& type) {
        type.field("childPath", &ActiveObject::childPath).field("active", &ActiveObject::active);
    }
};

} // namespace orvex
