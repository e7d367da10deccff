#pragma once

#include "engine/base/Math.h"

#include <string>

namespace orvex {

template <class>
class Type;

/// One shader property set by name: what to call it and the amount to give it. A new record has no name and
/// amount 0.
template <class T>
struct PropertyShaderBase {
    std::string _nameProperty;
    T effectAmount{};

    [[nodiscard]] const std::string& NameProperty() const { return _nameProperty; }
    void setNameProperty(std::string value) { _nameProperty = std::move(value); }
    [[nodiscard]] T EffectAmount() const { return effectAmount; }
    void setEffectAmount(T value) { effectAmount = value; }
};

/// A float property.
struct PropertyShader : PropertyShaderBase<float> {
    static void describe(Type<PropertyShader>& type);
};

/// A colour property; a new one is transparent black.
struct PropertyShaderColor : PropertyShaderBase<Color> {
    PropertyShaderColor() { effectAmount = Color{0, 0, 0, 0}; }
    static void describe(Type<PropertyShaderColor>& type);
};

} // namespace orvex
