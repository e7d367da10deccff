#include "framework/util/extensions/Pos.h"

namespace orvex {

ORVEX_TYPE(Pos, Pos);

} // namespace orvex
