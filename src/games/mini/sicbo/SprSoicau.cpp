/*
 * Registers the marker as a `Component`, with no fields or actions.
 */
#include "games/mini/sicbo/SprSoicau.h"

#include "engine/types/Type.h"

namespace orvex {

ORVEX_TYPE(SprSoicau, Component);

} // namespace orvex
