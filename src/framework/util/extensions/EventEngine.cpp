#include "framework/util/extensions/EventEngine.h"

namespace orvex {

void EventEngine::describe(Type<EventEngine>& type) {
    type.field("event", &EventEngine::_event).action("excute", &EventEngine::excute);
}
ORVEX_TYPE(EventEngine, Component);

void EventEngine::excute() {
    // Runs over a copy, because a call may change `_event`, which would invalidate the iterators
    // of a loop over the list itself.
    for (const ActionCall& call : std::vector<ActionCall>(_event))
        call.invoke(node());
}

} // namespace orvex
