/*
 * Passes each of the three test components to ORVEX_TYPE with Component as base.
 */
#include "Painted.h"

namespace orvex::testing {

ORVEX_TYPE(Painted, Component);
ORVEX_TYPE(Faded, Component);
ORVEX_TYPE(Plain, Component);

} // namespace orvex::testing
