#pragma once

#include "engine/base/Ref.h"
#include "engine/core/Node.h"

#include <optional>
#include <span>
#include <string>
#include <type_traits>
#include <typeindex>
#include <vector>

namespace orvex {

/// The full name of a type, namespace included ("orvex::Label"); the same text for the same type everywhere.
[[nodiscard]] std::string fullTypeName(std::type_index type);

/// Helpers over nodes and their components.
struct SceneNodeExtensions {
    /// The first node whose own flag is off, whatever its parents; null when all are on.
    [[nodiscard]] static Node* findInActiveObject(std::span<Node* const> nodes);

    /// The node's components that implement the interface `T`, in order.
    template <class T>
    [[nodiscard]] static std::vector<T*> GetInterfaces(const Node& node) {
        static_assert(std::is_abstract_v<T>, "Specified type is not an interface!");
        return node.getAll<T>();
    }
    /// The same over the node and its active descendants.
    template <class T>
    [[nodiscard]] static std::vector<T*> GetInterfacesInChildren(const Node& node) {
        static_assert(std::is_abstract_v<T>, "Specified type is not an interface!");
        return node.getAllInChildren<T>();
    }
    /// The first of `GetInterfaces`, or null.
    template <class T>
    [[nodiscard]] static T* GetInterface(const Node& node) {
        static_assert(std::is_abstract_v<T>, "Specified type is not an interface!");
        return node.get<T>();
    }
    template <class T>
    [[nodiscard]] static T* GetInterfaceInChildren(const Node& node) {
        static_assert(std::is_abstract_v<T>, "Specified type is not an interface!");
        return node.getInChildren<T>();
    }

    template <class T>
    [[nodiscard]] static bool IsDestroyed(const Ref<T>& component) {
        return !component;
    }

    /// The types of the node's components in order; nothing when the node is gone.
    [[nodiscard]] static std::optional<std::vector<std::type_index>> getAllComponentStringType(const Ref<Node>& node);
    [[nodiscard]] static std::vector<std::string> convertStrings(std::span<const std::type_index> types);
};

} // namespace orvex
