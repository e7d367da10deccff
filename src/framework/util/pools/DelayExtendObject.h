#pragma once

#include "framework/actions/NimoExtends.h"
#include "framework/tween/NimoMethodInfo.h"

namespace orvex {

/// A delay in seconds and the condition that goes with it.
struct DelayExtendInfo {
    float delay = 0;
    NimoGetBoolValue value;

    static void describe(Type<DelayExtendInfo>& type);
};

/// A delay and its condition kept as data; nothing reads it while the app runs.
class DelayExtendObject : public NimoExtends<DelayExtendInfo> {
public:
    static void describe(Type<DelayExtendObject>& type);
};

} // namespace orvex
