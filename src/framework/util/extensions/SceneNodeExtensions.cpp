/*
 * Inspects nodes and turns component types into readable names: `getAllComponentStringType`
 * collects type indexes, and `convertStrings` passes each through `fullTypeName`.
 */
#include "framework/util/extensions/SceneNodeExtensions.h"

#include <cxxabi.h>

#include <cstdlib>
#include <memory>

namespace orvex {

std::string fullTypeName(std::type_index type) {
    int status = 0;
    // The demangler allocates its result with malloc, so the pointer must release it with
    // `std::free`, not delete.
    const std::unique_ptr<char, void (*)(void*)> name(abi::__cxa_demangle(type.name(), nullptr, nullptr, &status),
                                                      std::free);
    // A name that cannot be demangled falls back to the raw one.
    return status == 0 && name ? std::string(name.get()) : std::string(type.name());
}

Node* SceneNodeExtensions::findInActiveObject(std::span<Node* const> nodes) {
    for (Node* node : nodes)
        if (node && !node->activeSelf())
            return node;
    return nullptr;
}

// A live node without components gives an empty list, which differs from the nullopt of a dead
// one.
std::optional<std::vector<std::type_index>> SceneNodeExtensions::getAllComponentStringType(const Ref<Node>& node) {
    if (!node)
        return std::nullopt;
    std::vector<std::type_index> types;
    for (Component* component : node->components())
        types.emplace_back(typeid(*component));
    return types;
}

std::vector<std::string> SceneNodeExtensions::convertStrings(std::span<const std::type_index> types) {
    std::vector<std::string> names;
    names.reserve(types.size());
    for (const auto& type : types)
        names.push_back(fullTypeName(type));
    return names;
}

} // namespace orvex
