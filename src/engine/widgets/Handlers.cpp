/*
 * Invokes a copied list of scene handlers one after another, fills in the control's argument where
 * a handler was written without one, and carries on past a handler that reports no target.
 */
#include "engine/widgets/Handlers.h"

#include "engine/base/Log.h"
#include "engine/core/Node.h"
#include "engine/types/Type.h"

namespace orvex {

void runHandlers(const std::vector<ActionCall>& handlers, Node& caller, const Value& argument) {
    // A copy, since a handler may rewrite the list it came from.
    const std::vector<ActionCall> calls = handlers;
    for (const ActionCall& call : calls) {
        bool found = false;
        const TypeInfo* type = TypeRegistry::find(call.typeName);
        const ActionInfo* action = type ? type->action(call.actionName) : nullptr;
        // Arguments written in the scene win: `argument` only fills an empty list, and only for an
        // action of arity one.
        if (call.arguments.empty() && !argument.empty() && action && action->arity() == 1) {
            ActionCall given = call;
            given.arguments.push_back(argument);
            found = given.invoke(caller);
        } else {
            found = call.invoke(caller);
        }
        if (!found)
            logError("No {} for {}.{} from {}", call.typeName, call.typeName, call.actionName, caller.path());
    }
}

} // namespace orvex
