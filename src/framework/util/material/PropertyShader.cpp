/*
 * Registers the float and colour forms of a shader property. Both describe the members inherited
 * from their common base, each through its own type, so a field added to the base must be
 * described in both.
 */
#include "framework/util/material/PropertyShader.h"

#include "engine/types/Type.h"

namespace orvex {

void PropertyShader::describe(Type<PropertyShader>& type) {
    type.field("_nameProperty", &PropertyShader::_nameProperty).field("effectAmount", &PropertyShader::effectAmount);
}
ORVEX_TYPE(PropertyShader, PropertyShader);

void PropertyShaderColor::describe(Type<PropertyShaderColor>& type) {
    type.field("_nameProperty", &PropertyShaderColor::_nameProperty)
        .field("effectAmount", &PropertyShaderColor::effectAmount);
}
ORVEX_TYPE(PropertyShaderColor, PropertyShaderColor);

} // namespace orvex
