#include "shell/scenes/OverrideResolution.h"

namespace orvex {

void OverrideResolution::describe(Type<OverrideResolution>& type) {
    type.field("resolutionOverride", &OverrideResolution::resolutionOverride);
}
ORVEX_TYPE(OverrideResolution, Component);

} // namespace orvex
