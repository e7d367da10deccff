/*
 * Passes an event's scene calls on to `runHandlers`, so the `EventList` template needs no handler
 * header.
 */
#include "ui/widgets/UIEvents.h"

#include "engine/widgets/Handlers.h"

#include <cstdint>
#include <string>

namespace orvex {

void detail::raiseCalls(const std::vector<ActionCall>& calls, Node& caller, const Value& argument) {
    runHandlers(calls, caller, argument);
}

} // namespace orvex
