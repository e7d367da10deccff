#pragma once

#include "engine/core/Node.h"
#include "engine/types/Type.h"

#include <functional>
#include <optional>
#include <string>
#include <typeindex>
#include <vector>

namespace orvex {

/// What kind of member a reference names. The numbers are stored in scene files.
enum class TypeReflection : std::int32_t { None = 0, Method = 1, Field = 2, Properties = 3 };

template <>
struct EnumNames<TypeReflection> {
    static constexpr std::pair<TypeReflection, std::string_view> names[] = {{TypeReflection::None, "None"},
                                                                            {TypeReflection::Method, "Method"},
                                                                            {TypeReflection::Field, "Field"},
                                                                            {TypeReflection::Properties, "Properties"}};
    static constexpr std::span<const std::pair<TypeReflection, std::string_view>> list{names};
};

namespace reflection {

/// Reads a member through the type registry: on `target`, the component whose type is (or derives from) the type
/// named `component` ("Transform" names the node's own transform), its field or property, or the result of its
/// action without arguments; with no live `target`, the action `member` of `targetNormal`. None when anything is
/// missing. Never throws.
[[nodiscard]] std::optional<Value> read(const Node* target, Object* targetNormal, TypeReflection kind,
                                        const std::string& component, const std::string& member);
/// Writes the same member (an action is called with the value); false when nothing took it.
bool write(const Node* target, Object* targetNormal, TypeReflection kind, const std::string& component,
           const std::string& member, const Value& value);

/// A member that the editor's listings offer: the type that declares it, and its name.
struct Listed {
    std::string component;
    std::string member;
};
/// The fields (or, with `properties`, the properties) of exactly `type`: with a `node`, of each of its components in
/// order, the transform's ("Transform") first; otherwise of the registered type `own`.
[[nodiscard]] std::vector<Listed> listFields(const Node* node, const TypeInfo* own, bool properties,
                                             std::type_index type);
/// The actions that `accepts` takes, found the same way.
[[nodiscard]] std::vector<Listed> listActions(const Node* node, const TypeInfo* own,
                                              const std::function<bool(const ActionInfo&)>& accepts);

/// The value as exactly a `T`: a float from a floating value, a vector from a vector of that size, no other
/// conversion.
template <class T>
[[nodiscard]] std::optional<T> exactly(const Value& value) {
    if constexpr (std::is_same_v<T, float>) {
        if (const auto* d = std::get_if<double>(&value.storage()))
            return float(*d);
    } else if (const auto* held = std::get_if<T>(&value.storage())) {
        return *held;
    }
    return std::nullopt;
}

} // namespace reflection

namespace NimoReflectionSupport {

/// A member reference that the action system and the tween endpoints read and write: a node, a component's type
/// name and a member, or a plain object and a method. A value record, copied by value.
struct NimoMethodInfo {
    TypeReflection typeReflection = TypeReflection::None;
    std::string methodString;
    std::string componentString;
    Ref<Node> target;
    Ref<Object> targetNormal;

    NimoMethodInfo() = default;
    NimoMethodInfo(Object& target, TypeReflection typeReflection, std::string method);
    NimoMethodInfo(Node& target, std::string component, std::string method);
    NimoMethodInfo(Node& target, TypeReflection typeReflection, std::string component, std::string method);

    /// Stores the member's value in `pObjectRef` when it is exactly a `T` (float, `Color`, `Vec2`, `Vec3`);
    /// otherwise leaves it and gives false.
    template <class T>
    bool getValue(T& pObjectRef) const {
        const auto value =
            reflection::read(target.get(), targetNormal.get(), typeReflection, componentString, methodString);
        const auto typed = value ? reflection::exactly<T>(*value) : std::nullopt;
        if (!typed)
            return false;
        pObjectRef = *typed;
        return true;
    }
    /// The member's value when it is exactly a `T`, else `T`'s zero.
    template <class T>
    [[nodiscard]] T getValue() const {
        T value{};
        (void)getValue(value);
        return value;
    }
    /// Writes the member; a missing component or member, or one of another type, takes nothing. Without a live
    /// node, the method of that name of `targetNormal` is called with the value.
    template <class T>
    void setValue(T value) const {
        reflection::write(target.get(), targetNormal.get(), typeReflection, componentString, methodString,
                          Value(value));
    }
    /// The same display text: "Type.member()", "Type.member[Field]" or "Type.member[Prop]".
    [[nodiscard]] bool isEqual(const NimoMethodInfo& another) const;
    [[nodiscard]] std::string displayText() const;

    static void describe(Type<NimoMethodInfo>& type);
};

} // namespace NimoReflectionSupport

namespace NimoTween {

/// The tween endpoints' name for the same member reference.
using NimoMethodInfo = NimoReflectionSupport::NimoMethodInfo;

} // namespace NimoTween

/// A typed reference filled in the editor; its user reads through `methodInfo`.
template <class T>
struct NimoGetValue {
    Ref<Node> target;
    std::int32_t selected = 0;
    NimoReflectionSupport::NimoMethodInfo methodInfo;
};

struct NimoGetBoolValue : NimoGetValue<bool> {
    static void describe(Type<NimoGetBoolValue>& type);
};

} // namespace orvex
