#pragma once

#include "framework/tween/TweenGeneric.h"

namespace orvex {

/// A value written on every update to the member that `setter` names. Only the float kind honours `loop` and
/// `relative`; the others play once towards an absolute end.
template <class T, class T1, class T2>
class TweenRefflection : public TweenGeneric<T, T1> {
public:
    T2 setter;
    bool relative = false;

    void onUpdateTween() override { setter.setValue(this->current); }

protected:
    template <class Kind>
    static void describeReflected(Type<Kind>& type) {
        TweenRefflection::describeValue(type);
        type.field("setter", &TweenRefflection::setter).field("relative", &TweenRefflection::relative);
    }
};

class TweenRefflectionFloat : public TweenRefflection<float, FloatField, FloatFieldSetter> {
public:
    /// Every execution starts from 0 when it starts from `current`.
    void ResetTween() override { current = 0; }
    /// Incremental loops, relative mode and the text id `_IDTween`.
    std::shared_ptr<Tween> onExcuteTween() override;

    static void describe(Type<TweenRefflectionFloat>& type) { describeReflected(type); }
};

class TweenRefflectionColor : public TweenRefflection<Color, ColorField, ColorFieldSetter> {
public:
    static void describe(Type<TweenRefflectionColor>& type) { describeReflected(type); }
};

class TweenRefflectionVector3 : public TweenRefflection<Vec3, Vector3Field, Vector3FieldSetter> {
public:
    static void describe(Type<TweenRefflectionVector3>& type) { describeReflected(type); }
};

} // namespace orvex
