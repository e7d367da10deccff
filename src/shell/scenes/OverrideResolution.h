#pragma once
/// Carries the design resolution that a scene was laid out for; it does nothing by itself.

#include "engine/base/Math.h"
#include "engine/core/Component.h"
#include "engine/types/Type.h"

namespace orvex {

class OverrideResolution : public Component {
public:
    static void describe(Type<OverrideResolution>& type);

    Vec2 resolutionOverride{1920, 1080};
};

} // namespace orvex
