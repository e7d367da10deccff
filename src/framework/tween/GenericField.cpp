/*
 * Registers the concrete tween endpoint types, each under its own name, with the fields its
 * `describe` function lists.
 */
#include "framework/tween/GenericField.h"

namespace orvex {

ORVEX_TYPE(FloatField, FloatField);
ORVEX_TYPE(Vector2Field, Vector2Field);
ORVEX_TYPE(Vector3Field, Vector3Field);
ORVEX_TYPE(ColorField, ColorField);
ORVEX_TYPE(FloatFieldSetter, FloatFieldSetter);
ORVEX_TYPE(Vector3FieldSetter, Vector3FieldSetter);
ORVEX_TYPE(ColorFieldSetter, ColorFieldSetter);

} // namespace orvex
