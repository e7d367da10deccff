/*
 * Registers a delay with its condition, and the data asset that holds one such pair.
 */
#include "framework/util/pools/DelayExtendObject.h"

#include "engine/types/Type.h"

namespace orvex {

void DelayExtendInfo::describe(Type<DelayExtendInfo>& type) {
    type.field("delay", &DelayExtendInfo::delay).field("value", &DelayExtendInfo::value);
}
ORVEX_TYPE(DelayExtendInfo, DelayExtendInfo);

void DelayExtendObject::describe(Type<DelayExtendObject>& type) {
    // The member is inherited, so its pointer is cast to one of this class.
    type.field("value", static_cast<DelayExtendInfo DelayExtendObject::*>(&DelayExtendObject::value));
}
ORVEX_TYPE(DelayExtendObject, DataAsset);

} // namespace orvex
