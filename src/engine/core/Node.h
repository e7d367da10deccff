#pragma once

#include "engine/base/Math.h"
#include "engine/base/Ref.h"
#include "engine/core/Component.h"
#include "engine/types/Value.h"

#include <glm/gtc/quaternion.hpp>

#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

namespace orvex {

using Quaternion = glm::quat;

/// An object of the scene: a name, a transform, components and children, all of which it owns.
///
/// Its own flag (`activeSelf`) and its being active in the scene (`activeInScene`: its flag and every ancestor's,
/// under a root of the world) are two things. Walks over children or components work on a snapshot, so that a
/// hook may change the tree under them.
class Node final : public Object {
public:
    explicit Node(std::string name = {});
    ~Node() override;

    [[nodiscard]] const std::string& name() const { return label; }
    void setName(std::string name) { label = std::move(name); }

    // --- Hierarchy ---

    [[nodiscard]] Node* parent() const { return up; }
    [[nodiscard]] std::size_t childCount() const { return kids.size(); }
    /// The child at `index`, or null when there is none.
    [[nodiscard]] Node* child(std::size_t index) const;
    [[nodiscard]] std::vector<Node*> children() const;
    /// Adds an empty, active child at the end.
    Node& addChild(std::string name = {});
    /// Takes `child` (a node that has no parent) in at the end, or at `index`.
    Node& adopt(std::unique_ptr<Node> child, std::size_t index = SIZE_MAX);
    /// Moves this node under `parent` (null: to the world's scene roots). With `keepWorldPose` its world position,
    /// rotation and scale stay as they were.
    void setParent(Node* parent, bool keepWorldPose = true);
    [[nodiscard]] std::size_t siblingIndex() const;
    void setSiblingIndex(std::size_t index);
    /// The first child of that name.
    [[nodiscard]] Node* childNamed(std::string_view name) const;
    /// Follows a path of child names such as "panel/buttons/ok"; ".." steps up, "" is this node.
    [[nodiscard]] Node* find(std::string_view path) const;
    /// The first node of that name in the subtree, depth first, this node included.
    [[nodiscard]] Node* findInSubtree(std::string_view name) const;
    /// The path from the root of its tree, for messages: "login/form/name".
    [[nodiscard]] std::string path() const;
    [[nodiscard]] Node& root();
    [[nodiscard]] bool isAncestorOf(const Node& other) const;

    // --- Activity ---

    [[nodiscard]] bool activeSelf() const { return ownFlag; }
    [[nodiscard]] bool activeInScene() const { return activeNow; }
    /// Activates or deactivates the subtree inside the call, parents first, components in order.
    void setActive(bool active);
    /// True once `destroy` was asked, though the node is still there until the end of the frame.
    [[nodiscard]] bool condemned() const { return doomed; }
    /// True when the node hangs under a root of the world.
    [[nodiscard]] bool inWorld() const;

    // --- Components ---

    template <class T, class... Args>
    T& add(Args&&... args) {
        static_assert(std::is_base_of_v<Component, T>);
        return static_cast<T&>(addComponent(std::make_unique<T>(std::forward<Args>(args)...)));
    }
    /// Attaches `component`. On an active node its `awake` and `onEnable` run before this returns.
    Component& addComponent(std::unique_ptr<Component> component);
    [[nodiscard]] std::vector<Component*> components() const;

    /// The first component that is a `T` (a class or an interface), or null.
    template <class T>
    [[nodiscard]] T* get() const {
        for (const auto& component : parts)
            if (auto* found = dynamic_cast<T*>(component.get()); found && !component->ended)
                return found;
        return nullptr;
    }
    template <class T>
    [[nodiscard]] std::vector<T*> getAll() const {
        std::vector<T*> found;
        for (const auto& component : parts)
            if (auto* one = dynamic_cast<T*>(component.get()); one && !component->ended)
                found.push_back(one);
        return found;
    }
    /// This node first, then its descendants, depth first; inactive nodes only when asked for.
    template <class T>
    [[nodiscard]] T* getInChildren(bool includeInactive = false) const {
        T* found = nullptr;
        walk(includeInactive, [&](const Node& node) {
            found = node.get<T>();
            return found != nullptr;
        });
        return found;
    }
    template <class T>
    [[nodiscard]] std::vector<T*> getAllInChildren(bool includeInactive = false) const {
        std::vector<T*> found;
        walk(includeInactive, [&](const Node& node) {
            for (T* one : node.getAll<T>())
                found.push_back(one);
            return false;
        });
        return found;
    }
    /// This node first, then its ancestors.
    template <class T>
    [[nodiscard]] T* getInParents() const {
        for (const Node* node = this; node; node = node->up)
            if (T* found = node->get<T>())
                return found;
        return nullptr;
    }

    /// Calls the action of that name on every component that has one; a node without a receiver is fine.
    void sendMessage(std::string_view action, const std::vector<Value>& arguments = {});

    // --- Transform: local values in the parent's space, world values in the world's ---

    [[nodiscard]] Vec3 localPosition() const { return offset; }
    void setLocalPosition(Vec3 position);
    void setLocalPosition(Vec2 position) { setLocalPosition(Vec3(position, offset.z)); }
    void moveBy(Vec3 delta) { setLocalPosition(offset + delta); }
    /// Euler angles in degrees, each read back in 0 to 360; applied z, then x, then y.
    [[nodiscard]] Vec3 localEulerAngles() const;
    void setLocalEulerAngles(Vec3 degrees);
    [[nodiscard]] Quaternion localRotation() const { return turn; }
    void setLocalRotation(Quaternion rotation);
    [[nodiscard]] Vec3 localScale() const { return stretch; }
    void setLocalScale(Vec3 scale);
    void setLocalScale(float scale) { setLocalScale(Vec3(scale)); }

    [[nodiscard]] Vec3 position() const;
    void setPosition(Vec3 position);
    [[nodiscard]] Quaternion rotation() const;
    void setRotation(Quaternion rotation);
    [[nodiscard]] Vec3 eulerAngles() const;
    void setEulerAngles(Vec3 degrees);
    /// The world scale, as near as a scale can say it under rotated parents.
    [[nodiscard]] Vec3 lossyScale() const;

    [[nodiscard]] Matrix localMatrix() const;
    [[nodiscard]] const Matrix& worldMatrix() const;
    [[nodiscard]] Vec3 transformPoint(Vec3 local) const;
    [[nodiscard]] Vec3 inverseTransformPoint(Vec3 world) const;
    /// Bumps whenever any node's transform changes, so that caches of world values can tell they are stale.
    [[nodiscard]] static std::uint64_t transformEpoch();

    // --- Ending and copying ---

    /// Destroys the node at the end of the frame, or after `delay` seconds of frame time. It is deactivated first.
    void destroy(float delay = 0);
    /// Deactivates and ends the node now; its memory stays valid until the end of the frame.
    void destroyImmediate();

    /// Copies the subtree under `parent` (null: a scene root). References between objects inside it are remapped
    /// to the copies; those outside are shared. The copy's hooks run as it joins an active parent.
    Node& cloneUnder(Node* parent) const;
    /// The same copy, standing alone (no parent, not in the world, so not active in the scene).
    [[nodiscard]] std::unique_ptr<Node> clone() const;

    /// Visits the subtree depth first, this node first, until `visit` answers true.
    template <class Visit>
    bool walk(bool includeInactive, Visit&& visit) const {
        using Visitor = std::remove_reference_t<Visit>;
        return walkSubtree(
            includeInactive, const_cast<void*>(static_cast<const void*>(std::addressof(visit))),
            [](void* context, const Node& node) -> bool { return (*static_cast<Visitor*>(context))(node); });
    }

private:
    friend class World;
    friend class Component;

    /// The one compiled body of `walk`: `visit` gets `context` with each node.
    bool walkSubtree(bool includeInactive, void* context, bool (*visit)(void*, const Node&)) const;
    std::unique_ptr<Node> release();
    std::unique_ptr<Component> detachComponent(Component& component);
    void refreshActivity();
    void end();
    static void touchTransform();
    [[nodiscard]] Matrix parentMatrix() const;

    std::string label;
    Node* up = nullptr;
    std::vector<std::unique_ptr<Node>> kids;
    std::vector<std::unique_ptr<Component>> parts;
    bool ownFlag = true;
    bool activeNow = false;
    bool doomed = false;
    bool worldRoot = false;
    bool ended = false;

    Vec3 offset{0};
    Quaternion turn{1, 0, 0, 0};
    Vec3 stretch{1};
    mutable Matrix worldCache{1};
    mutable std::uint64_t cacheEpoch = 0;
};

/// Activates or deactivates a node that a scene may leave out (an unbound reference does nothing).
inline void setShown(const Ref<Node>& node, bool shown) {
    if (node)
        node->setActive(shown);
}

} // namespace orvex
