#pragma once

#include "framework/tween/NimoMethodInfo.h"

#include <optional>
#include <string>
#include <typeindex>
#include <vector>

namespace orvex {

/// Lists the members that a tween endpoint can read or write, for the editor. On a node: the members of its
/// components in order ("Transform" first, for its properties), each reference naming the node and the type that
/// declares the member. On another object: the members of its own registered type, as plain-object references.
struct NimoTweenUltis {
    /// Actions without parameters whose result is exactly `type`.
    [[nodiscard]] static std::vector<NimoTween::NimoMethodInfo> getAllNmMethodType(Object& pObject,
                                                                                   std::type_index type);
    /// Actions with no result and one parameter of exactly `type`.
    [[nodiscard]] static std::vector<NimoTween::NimoMethodInfo> getAllNmMethodSetterType(Object& pObject,
                                                                                         std::type_index type);
    /// Fields of exactly `type`.
    [[nodiscard]] static std::vector<NimoTween::NimoMethodInfo> getAllNmFieldType(Object& pObject,
                                                                                  std::type_index type);
    /// Properties of exactly `type`.
    [[nodiscard]] static std::vector<NimoTween::NimoMethodInfo> getAllNmPropertyreturnType(Object& pObject,
                                                                                           std::type_index type);

    /// "Declaring.name()".
    [[nodiscard]] static std::string convertToStringMethod(const ActionInfo& v);
    /// "Component.member()", "Component.member[Field]" or "Component.member[Prop]".
    [[nodiscard]] static std::string convertToStringMethod(const NimoTween::NimoMethodInfo& v) {
        return v.displayText();
    }
    /// The text of each, in order; none for an absent list.
    [[nodiscard]] static std::optional<std::vector<std::string>>
    convertToStringMethods(const std::vector<NimoTween::NimoMethodInfo>* v);
};

} // namespace orvex
