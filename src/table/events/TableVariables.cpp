/*
 * Registers the three shared variables as data assets and exposes the inherited `current` of each
 * as the field "value"; the casts name the derived class, since `&BoolVariable::current` alone
 * points to a base-class member.
 */
#include "table/events/TableVariables.h"

namespace orvex {

void BoolVariable::describe(Type<BoolVariable>& type) {
    type.field("value", static_cast<bool BoolVariable::*>(&BoolVariable::current));
}
void IntVariable::describe(Type<IntVariable>& type) {
    type.field("value", static_cast<std::int32_t IntVariable::*>(&IntVariable::current));
}
void FloatVariable::describe(Type<FloatVariable>& type) {
    type.field("value", static_cast<float FloatVariable::*>(&FloatVariable::current));
}

ORVEX_TYPE(BoolVariable, DataAsset);
ORVEX_TYPE(IntVariable, DataAsset);
ORVEX_TYPE(FloatVariable, DataAsset);

} // namespace orvex
