/*
 * Turns the scene text of an action call into names and argument values, and later runs it.
 * `parse` checks the names against the registry but stores only the text, so `invoke` looks them
 * up again before it searches for a receiver.
 */
#include "engine/types/ActionCall.h"

#include "engine/base/Log.h"
#include "engine/core/Node.h"
#include "engine/types/Type.h"

namespace orvex {
namespace {

/// One argument: a number, true or false, or a text in double quotes.
bool parseArgument(std::string_view text, Value& value) {
    text = trimText(text);
    // The length test keeps a lone quote from counting as both the opening and the closing one.
    if (text.size() >= 2 && text.front() == '"' && text.back() == '"') {
        value = std::string(text.substr(1, text.size() - 2));
        return true;
    }
    // `parseText` also reads 1, 0, yes and no as bool. The extra comparison lets "1" go on to
    // become an integer.
    if (bool b = false; parseText(text, b) && (text == "true" || text == "false")) {
        value = b;
        return true;
    }
    // Tried before double, so "3" is kept as an integer, while "3.5" leaves characters over here
    // and falls through.
    if (std::int64_t i = 0; parseText(text, i)) {
        value = i;
        return true;
    }
    if (double d = 0; parseText(text, d)) {
        value = d;
        return true;
    }
    return false;
}

} // namespace

bool ActionCall::parse(std::string_view text, ActionCall& call) {
    text = trimText(text);
    const auto open = text.find('(');
    const auto head = trimText(text.substr(0, open));
    const auto dot = head.find('.');
    if (dot == std::string_view::npos)
        return false;
    ActionCall made;
    made.typeName = std::string(head.substr(0, dot));
    made.actionName = std::string(head.substr(dot + 1));
    const TypeInfo* type = TypeRegistry::find(made.typeName);
    if (!type || !type->action(made.actionName))
        return false;
    if (open != std::string_view::npos) {
        if (!text.ends_with(')'))
            return false;
        // For "A.b(3)" the size is 6 and `open` is 3, so this takes one character from index 4:
        // "3".
        auto inside = text.substr(open + 1, text.size() - open - 2);
        // Splits at commas outside quotes.
        while (!trimText(inside).empty()) {
            std::size_t end = 0;
            bool quoted = false;
            while (end < inside.size() && (quoted || inside[end] != ',')) {
                quoted ^= inside[end] == '"';
                ++end;
            }
            Value argument;
            if (!parseArgument(inside.substr(0, end), argument))
                return false;
            made.arguments.push_back(std::move(argument));
            inside = end < inside.size() ? inside.substr(end + 1) : std::string_view();
        }
    }
    call = std::move(made);
    return true;
}

bool ActionCall::invoke(Node& caller) const {
    const TypeInfo* type = TypeRegistry::find(typeName);
    const ActionInfo* action = type ? type->action(actionName) : nullptr;
    if (!action)
        return false;
    Component* receiver = target.get();
    // `break` leaves only the inner loop; the `!receiver` test ends the climb.
    for (Node* at = &caller; !receiver && at; at = at->parent())
        for (Component* component : at->components())
            if (const TypeInfo* own = component->type(); own && own->derivesFrom(*type)) {
                receiver = component;
                break;
            }
    if (!receiver)
        return false;
    // True means that the action was called, even if it threw.
    guarded(actionName, [&] { action->invoke(*receiver, arguments); });
    return true;
}

} // namespace orvex
