/*
 * Passes the value of a game event to the scene calls bound to it and registers the event and
 * handler types.
 */
#include "table/events/MsgHandleEvent.h"

#include "engine/base/Log.h"

namespace orvex {

// The template's members are instantiated here for the three value types in use; another value
// type needs its own line.
template class MsgHandleEvent<StringGameEvent, std::string>;
template class MsgHandleEvent<IntGameEvent, std::int32_t>;
template class MsgHandleEvent<BoolGameEvent, bool>;

ORVEX_TYPE(GameEvent, DataAsset);
ORVEX_TYPE(StringGameEvent, DataAsset);
ORVEX_TYPE(IntGameEvent, DataAsset);
ORVEX_TYPE(BoolGameEvent, DataAsset);
ORVEX_TYPE(BaseMsgHandleEvent, Record);
ORVEX_TYPE(StringHandleEvent, BaseMsgHandleEvent);
ORVEX_TYPE(IntHandleMsg, BaseMsgHandleEvent);
ORVEX_TYPE(BoolHandleMsg, BaseMsgHandleEvent);

// The value is written into the stored calls that take one parameter, replacing their arguments,
// and this happens even with no caller; the other calls keep theirs.
void BaseMsgHandleEvent::runCalls(std::vector<ActionCall>& calls, Node* caller, const Value& value) {
    for (ActionCall& call : calls) {
        const TypeInfo* type = TypeRegistry::find(call.typeName);
        const ActionInfo* action = type ? type->action(call.actionName) : nullptr;
        if (action && action->arity() == 1)
            call.arguments = {value};
    }
    if (!caller)
        return;
    // A copy, since a call may rewrite the list it came from.
    const std::vector<ActionCall> running = calls;
    for (const ActionCall& call : running)
        if (!call.invoke(*caller))
            logError("No {} for {}.{} from {}", call.typeName, call.typeName, call.actionName, caller->path());
}

} // namespace orvex
