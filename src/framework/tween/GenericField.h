#pragma once

#include "framework/tween/NimoMethodInfo.h"

#include <functional>

namespace orvex {

/// The base of every tween endpoint holder.
class BaseGenericField {};

/// A tween endpoint: the stored `value`, or, with `reflection`, the member that `method` names.
template <class T>
class GenericField : public BaseGenericField {
public:
    T value{};
    /// The object whose members the editor lists; not used at run time.
    Ref<Object> target;
    NimoTween::NimoMethodInfo method;
    bool reflection = false;

    /// A function that gives the endpoint each time it is called: through `method` with `reflection` (the choice
    /// is made now), else the stored value.
    [[nodiscard]] std::function<T()> getter() const {
        if (reflection)
            return [method = method] { return method.template getValue<T>(); };
        return [stored = value] { return stored; };
    }
    /// Writes through `method` with `reflection`; otherwise does nothing (the stored value stays).
    void setValue(T newValue) const {
        if (reflection)
            method.template setValue<T>(newValue);
    }

protected:
    template <class Holder>
    static void describeFields(Type<Holder>& type) {
        type.field("value", &GenericField::value)
            .field("target", &GenericField::target)
            .field("method", &GenericField::method)
            .field("reflection", &GenericField::reflection);
    }
};

/// An endpoint that is written (the editor offers setter members for it).
template <class T>
class GenericFieldSetter : public GenericField<T> {};

struct FloatField : GenericField<float> {
    static void describe(Type<FloatField>& type) { describeFields(type); }
};
struct Vector2Field : GenericField<Vec2> {
    static void describe(Type<Vector2Field>& type) { describeFields(type); }
};
struct Vector3Field : GenericField<Vec3> {
    static void describe(Type<Vector3Field>& type) { describeFields(type); }
};
struct ColorField : GenericField<Color> {
    static void describe(Type<ColorField>& type) { describeFields(type); }
};
struct FloatFieldSetter : GenericFieldSetter<float> {
    static void describe(Type<FloatFieldSetter>& type) { describeFields(type); }
};
struct Vector3FieldSetter : GenericFieldSetter<Vec3> {
    static void describe(Type<Vector3FieldSetter>& type) { describeFields(type); }
};
struct ColorFieldSetter : GenericFieldSetter<Color> {
    static void describe(Type<ColorFieldSetter>& type) { describeFields(type); }
};

} // namespace orvex
