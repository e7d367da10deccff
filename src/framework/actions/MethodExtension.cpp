/*
 * Finds the actions, fields and properties of a node's components by their type and turns them
 * into text. The reference lists come from the reflection queries and are built by `references`,
 * while `actionsReturning` walks the components itself and yields the registry entries. The text
 * functions accept either form.
 */
#include "framework/actions/MethodExtension.h"

namespace orvex {

namespace {

using ActionMethodInfo = NimoReflectionSupport::NimoMethodInfo;

// Every entry gets the same `kind`, so a list must hold members of one sort only.
std::vector<ActionMethodInfo> references(Node& node, TypeReflection kind, const std::vector<reflection::Listed>& list) {
    std::vector<ActionMethodInfo> made;
    made.reserve(list.size());
    for (const auto& listed : list)
        made.emplace_back(node, kind, listed.component, listed.member);
    return made;
}

} // namespace

std::vector<ActionMethodInfo> MethodExtension::getAllNmMethodReturnType(Node& pObject, std::type_index type) {
    // Type indexes are compared for equality, so an action returning a derived or convertible type
    // is not listed.
    const auto accepts = [type](const ActionInfo& action) { return action.arity() == 0 && action.resultType == type; };
    return references(pObject, TypeReflection::Method, reflection::listActions(&pObject, nullptr, accepts));
}

std::vector<ActionMethodInfo> MethodExtension::getAllNmFieldreturnType(Node& pObject, std::type_index type) {
    return references(pObject, TypeReflection::Field, reflection::listFields(&pObject, nullptr, false, type));
}

std::vector<ActionMethodInfo> MethodExtension::getAllNmPropertyreturnType(Node& pObject, std::type_index type) {
    return references(pObject, TypeReflection::Properties, reflection::listFields(&pObject, nullptr, true, type));
}

// Components without type information are skipped. Two components of one type list the same action
// twice, and the pointers refer to the registry's entries, not to copies.
std::vector<const ActionInfo*> MethodExtension::actionsReturning(Node& node, std::type_index type) {
    std::vector<const ActionInfo*> found;
    for (const Component* component : node.components())
        if (const TypeInfo* holder = component->type())
            for (const ActionInfo* action : holder->actions())
                if (action->resultType == type)
                    found.push_back(action);
    return found;
}

std::string MethodExtension::convertToStringMethod(const ActionInfo& v) {
    // An action without an owner still gets its dot, as in ".name()".
    return (v.owner ? v.owner->name() : std::string()) + "." + v.name() + "()";
}

std::string MethodExtension::convertToStringMethod(const ActionMethodInfo& v) {
    return v.componentString + "." + v.methodString + (v.typeReflection == TypeReflection::Method ? "()" : ":");
}

std::optional<std::vector<std::string>>
MethodExtension::convertToStringMethods(const std::vector<ActionMethodInfo>* v) {
    // An absent list gives no value, whereas an empty one gives an empty vector, so callers can
    // tell them apart.
    if (!v)
        return std::nullopt;
    std::vector<std::string> texts;
    for (const auto& reference : *v)
        texts.push_back(convertToStringMethod(reference));
    return texts;
}

std::optional<std::vector<std::string>>
MethodExtension::convertToStringMethods(const std::vector<const ActionInfo*>* v) {
    if (!v)
        return std::nullopt;
    std::vector<std::string> texts;
    // Each pointer is dereferenced untested, so the list must hold no null.
    for (const ActionInfo* action : *v)
        texts.push_back(convertToStringMethod(*action));
    return texts;
}

} // namespace orvex
