#pragma once

#include "engine/types/ActionCall.h"
#include "engine/types/Value.h"

#include <vector>

namespace orvex {

class Node;

/// Runs a control's scene handlers in order for `caller`. A handler written without arguments whose action takes
/// one gets `argument` (a toggle's state, a slider's value, an input's text), when there is one. A handler whose
/// target cannot be found is logged.
void runHandlers(const std::vector<ActionCall>& handlers, Node& caller, const Value& argument = {});

} // namespace orvex
