#pragma once

#include "engine/base/Ref.h"
#include "engine/core/Component.h"
#include "engine/core/Node.h"
#include "framework/util/extensions/SceneNodeExtensions.h"

#include <string>
#include <string_view>
#include <typeindex>
#include <vector>

namespace orvex {

/// The run's registry of reusable objects by tag; a free object is one whose own active flag is off. The typed
/// forms use the type's full name as the tag, so they meet the tagged forms given that name. Main thread only.
///
/// Lists hold weak references: an object destroyed since (with its scene, say) is dropped from its list when met,
/// and never handed out. Nothing else removes an object, and the pool destroys none.
class PoolManager {
public:
    using Pool = std::vector<Ref<Object>>;

    static Object& add(std::string_view tag, Object& object);
    static Object& add(std::type_index type, Object& object) { return add(fullTypeName(type), object); }
    template <class T>
    static T& add(T& object) {
        add(fullTypeName(typeid(T)), object);
        return object;
    }
    /// The tag's list, or null when the tag has none.
    [[nodiscard]] static const Pool* getPool(std::string_view tag);

    static Node& addSceneNode(std::string_view tag, Node& node) {
        add(tag, node);
        return node;
    }
    /// The first free node of the tag, switched on before it is given; null when there is none.
    [[nodiscard]] static Node* getSceneNode(std::string_view tag);

    template <class T>
    static T& addComponent(T& component) {
        return add<T>(component);
    }
    template <class T>
    static T& addComponent(std::string_view tag, T& component) {
        add(tag, component);
        return component;
    }
    /// The first live object of T's list, free or not; it stays in the list.
    template <class T>
    [[nodiscard]] static T* get() {
        Object* first = firstLive(fullTypeName(typeid(T)), false);
        return dynamic_cast<T*>(first);
    }
    template <class T>
    [[nodiscard]] static T* getComponent() {
        return getComponent<T>(fullTypeName(typeid(T)));
    }
    /// The first component of the tag whose node is free, left switched off; null when there is none.
    template <class T>
    [[nodiscard]] static T* getComponent(std::string_view tag) {
        return dynamic_cast<T*>(firstLive(tag, true));
    }

    /// Forgets every tag; the objects themselves are untouched.
    static void clearAll();

private:
    /// The first live object of the tag (whose node is free, with `freeOnly`), dropping dead ones on the way.
    [[nodiscard]] static Object* firstLive(std::string_view tag, bool freeOnly);
};

} // namespace orvex
