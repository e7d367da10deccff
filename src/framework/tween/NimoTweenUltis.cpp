/*
 * Finds the methods, fields and properties of an object by exact type and turns each hit into a
 * reference for a tween endpoint. Each query passes its filter or flag to a local helper, which
 * searches a node's components or a plain object's registered type, and one converter then builds
 * the references. The text functions format actions and references for display.
 */
#include "framework/tween/NimoTweenUltis.h"

namespace orvex {

namespace {

using TweenMethodInfo = NimoTween::NimoMethodInfo;

/// The references for what `listed` found on `object`: node references on a node, plain-object ones otherwise.
std::vector<TweenMethodInfo> references(Object& object, TypeReflection kind,
                                        const std::vector<reflection::Listed>& list) {
    std::vector<TweenMethodInfo> made;
    made.reserve(list.size());
    auto* node = dynamic_cast<Node*>(&object);
    for (const auto& listed : list) {
        // Only a node reference carries the component; a plain object has none to name.
        if (node)
            made.emplace_back(*node, kind, listed.component, listed.member);
        else
            made.emplace_back(object, kind, listed.member);
    }
    return made;
}

std::vector<reflection::Listed> actions(Object& object, const std::function<bool(const ActionInfo&)>& accepts) {
    auto* node = dynamic_cast<Node*>(&object);
    // Exactly one source is offered: for a node the type lookup is skipped and null is passed in
    // its place.
    return reflection::listActions(node, node ? nullptr : TypeRegistry::find(typeid(object)), accepts);
}

std::vector<reflection::Listed> fields(Object& object, bool properties, std::type_index type) {
    auto* node = dynamic_cast<Node*>(&object);
    return reflection::listFields(node, node ? nullptr : TypeRegistry::find(typeid(object)), properties, type);
}

} // namespace

std::vector<TweenMethodInfo> NimoTweenUltis::getAllNmMethodType(Object& pObject, std::type_index type) {
    const auto accepts = [type](const ActionInfo& action) { return action.arity() == 0 && action.resultType == type; };
    return references(pObject, TypeReflection::Method, actions(pObject, accepts));
}

std::vector<TweenMethodInfo> NimoTweenUltis::getAllNmMethodSetterType(Object& pObject, std::type_index type) {
    const auto accepts = [type](const ActionInfo& action) {
        // The count is tested before `front()`, which is undefined on an empty list.
        return action.resultType == typeid(void) && action.parameterTypes.size() == 1 &&
               action.parameterTypes.front() == type;
    };
    return references(pObject, TypeReflection::Method, actions(pObject, accepts));
}

std::vector<TweenMethodInfo> NimoTweenUltis::getAllNmFieldType(Object& pObject, std::type_index type) {
    return references(pObject, TypeReflection::Field, fields(pObject, false, type));
}

std::vector<TweenMethodInfo> NimoTweenUltis::getAllNmPropertyreturnType(Object& pObject, std::type_index type) {
    return references(pObject, TypeReflection::Properties, fields(pObject, true, type));
}

std::string NimoTweenUltis::convertToStringMethod(const ActionInfo& v) {
    // An action without an owner keeps the dot, so `play` reads ".play()".
    return (v.owner ? v.owner->name() : std::string()) + "." + v.name() + "()";
}

std::optional<std::vector<std::string>> NimoTweenUltis::convertToStringMethods(const std::vector<TweenMethodInfo>* v) {
    // An absent list and an empty one stay distinct: the first gives no value, the second an empty
    // vector.
    if (!v)
        return std::nullopt;
    std::vector<std::string> texts;
    for (const auto& reference : *v)
        texts.push_back(reference.displayText());
    return texts;
}

} // namespace orvex
