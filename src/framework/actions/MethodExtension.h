#pragma once

#include "framework/tween/NimoMethodInfo.h"

#include <optional>
#include <string>
#include <typeindex>
#include <vector>

namespace orvex {

/// Lists the members of a node's components that the action system's references can name, for the editor. Each
/// list follows the node's components in order ("Transform" first, for its properties), and within a component
/// the registry's order (the bases' members first); the component name stored in each reference is the type that
/// declares the member, which the reading finds again on a component that derives from it.
struct MethodExtension {
    /// Actions without parameters whose result is exactly `type`.
    [[nodiscard]] static std::vector<NimoReflectionSupport::NimoMethodInfo>
    getAllNmMethodReturnType(Node& pObject, std::type_index type);
    /// Fields of exactly `type`.
    [[nodiscard]] static std::vector<NimoReflectionSupport::NimoMethodInfo>
    getAllNmFieldreturnType(Node& pObject, std::type_index type);
    /// Properties of exactly `type`.
    [[nodiscard]] static std::vector<NimoReflectionSupport::NimoMethodInfo>
    getAllNmPropertyreturnType(Node& pObject, std::type_index type);
    /// The actions themselves whose result is exactly `T`, whatever their parameters.
    template <class T>
    [[nodiscard]] static std::vector<const ActionInfo*> getAllMethodReturnType(Node& pObject) {
        return actionsReturning(pObject, typeid(T));
    }

    /// "Declaring.name()".
    [[nodiscard]] static std::string convertToStringMethod(const ActionInfo& v);
    /// "Component.member()" for a method, "Component.member:" for any other kind.
    [[nodiscard]] static std::string convertToStringMethod(const NimoReflectionSupport::NimoMethodInfo& v);
    /// The text of each, in order; none for an absent list.
    [[nodiscard]] static std::optional<std::vector<std::string>>
    convertToStringMethods(const std::vector<NimoReflectionSupport::NimoMethodInfo>* v);
    [[nodiscard]] static std::optional<std::vector<std::string>>
    convertToStringMethods(const std::vector<const ActionInfo*>* v);

private:
    [[nodiscard]] static std::vector<const ActionInfo*> actionsReturning(Node& node, std::type_index type);
};

} // namespace orvex
