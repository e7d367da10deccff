#include "engine/core/Node.h"

#include "engine/base/Log.h"
#include "engine/core/World.h"
#include "engine/types/Type.h"

#include <glm/gtc/matrix_transform.hpp>
#include <glm/gtx/matrix_decompose.hpp>

#include <algorithm>
#include <atomic>
#include <cmath>
#include <map>

namespace orvex {
namespace {

std::uint64_t epoch = 1;

float wrapDegrees(float degrees) {
    float wrapped = std::fmod(degrees, 360.0f);
    if (wrapped < 0)
        wrapped += 360;
    if (wrapped >= 360 - 1e-4f)
        wrapped = 0;
    return wrapped;
}

/// Applied z, then x, then y.
Quaternion fromEuler(Vec3 degrees) {
    const Vec3 r = glm::radians(degrees);
    const Quaternion qx = glm::angleAxis(r.x, Vec3(1, 0, 0));
    const Quaternion qy = glm::angleAxis(r.y, Vec3(0, 1, 0));
    const Quaternion qz = glm::angleAxis(r.z, Vec3(0, 0, 1));
    return qy * qx * qz;
}

Vec3 toEuler(Quaternion q) {
    const glm::mat3 m = glm::mat3_cast(glm::normalize(q));
    // Element (row i, column j) is m[j][i].
    const float sx = std::clamp(-m[2][1], -1.0f, 1.0f);
    float x = std::asin(sx), y = 0, z = 0;
    if (std::abs(sx) < 0.9999f) {
        y = std::atan2(m[2][0], m[2][2]);
        z = std::atan2(m[0][1], m[1][1]);
    } else {
        y = std::atan2(-m[0][2], m[0][0]);
    }
    const Vec3 degrees = glm::degrees(Vec3(x, y, z));
    return {wrapDegrees(degrees.x), wrapDegrees(degrees.y), wrapDegrees(degrees.z)};
}

} // namespace

Node::Node(std::string name) : label(std::move(name)) {}

Node::~Node() {
    // Children and components go with their node; their hooks ran when it ended, if it was ever in the world.
    for (auto& part : parts)
        part->expire();
    parts.clear();
    kids.clear();
}

Node* Node::child(std::size_t index) const {
    return index < kids.size() ? kids[index].get() : nullptr;
}

bool Node::walkSubtree(bool includeInactive, void* context, bool (*visit)(void*, const Node&)) const {
    if (!includeInactive && !activeNow)
        return false;
    if (visit(context, *this))
        return true;
    for (Node* node : children())
        if (node->walkSubtree(includeInactive, context, visit))
            return true;
    return false;
}

std::vector<Node*> Node::children() const {
    std::vector<Node*> list;
    list.reserve(kids.size());
    for (const auto& kid : kids)
        list.push_back(kid.get());
    return list;
}

Node& Node::addChild(std::string name) {
    return adopt(std::make_unique<Node>(std::move(name)));
}

Node& Node::adopt(std::unique_ptr<Node> child, std::size_t index) {
    Node& added = *child;
    child->up = this;
    index = std::min(index, kids.size());
    kids.insert(kids.begin() + std::ptrdiff_t(index), std::move(child));
    added.touchTransform();
    added.refreshActivity();
    return added;
}

std::unique_ptr<Node> Node::release() {
    if (worldRoot)
        return world().releaseRoot(*this);
    if (!up)
        return nullptr;
    auto& siblings = up->kids;
    const auto it = std::ranges::find_if(siblings, [&](const auto& kid) { return kid.get() == this; });
    auto self = std::move(*it);
    siblings.erase(it);
    up = nullptr;
    return self;
}

std::unique_ptr<Component> Node::detachComponent(Component& component) {
    const auto it = std::ranges::find_if(parts, [&](const auto& part) { return part.get() == &component; });
    if (it == parts.end())
        return nullptr;
    auto taken = std::move(*it);
    parts.erase(it);
    return taken;
}

void Node::setParent(Node* parent, bool keepWorldPose) {
    if (parent == up && !(parent == nullptr && !worldRoot))
        return;
    if (parent && (parent == this || isAncestorOf(*parent)))
        throw std::logic_error("a node cannot move under itself");
    const Vec3 worldPosition = position();
    const Quaternion worldRotation = rotation();
    const Vec3 worldScale = lossyScale();
    auto self = release();
    if (!self)
        throw std::logic_error("setParent on a node that nobody owns");
    Node& moved = parent ? parent->adopt(std::move(self)) : world().addRoot(std::move(self));
    if (keepWorldPose) {
        moved.setPosition(worldPosition);
        moved.setRotation(worldRotation);
        const Vec3 parentScale = parent ? parent->lossyScale() : Vec3(1);
        moved.setLocalScale(worldScale / glm::max(glm::abs(parentScale), Vec3(1e-12f)) * glm::sign(parentScale));
    }
}

std::size_t Node::siblingIndex() const {
    if (!up)
        return 0;
    const auto& siblings = up->kids;
    return std::size_t(std::ranges::find_if(siblings, [&](const auto& kid) { return kid.get() == this; }) -
                       siblings.begin());
}

void Node::setSiblingIndex(std::size_t index) {
    if (!up)
        return;
    auto& siblings = up->kids;
    const auto from = siblings.begin() + std::ptrdiff_t(siblingIndex());
    auto self = std::move(*from);
    siblings.erase(from);
    index = std::min(index, siblings.size());
    siblings.insert(siblings.begin() + std::ptrdiff_t(index), std::move(self));
}

Node* Node::childNamed(std::string_view name) const {
    for (const auto& kid : kids)
        if (kid->label == name)
            return kid.get();
    return nullptr;
}

Node* Node::find(std::string_view path) const {
    const Node* at = this;
    while (at && !path.empty()) {
        const auto slash = path.find('/');
        const auto step = path.substr(0, slash);
        path = slash == std::string_view::npos ? std::string_view() : path.substr(slash + 1);
        if (step.empty() || step == ".")
            continue;
        at = step == ".." ? at->up : at->childNamed(step);
    }
    return const_cast<Node*>(at);
}

Node* Node::findInSubtree(std::string_view name) const {
    const Node* found = nullptr;
    walk(true, [&](const Node& node) {
        if (node.label == name)
            found = &node;
        return found != nullptr;
    });
    return const_cast<Node*>(found);
}

std::string Node::path() const {
    return up ? up->path() + "/" + label : label;
}

Node& Node::root() {
    Node* at = this;
    while (at->up)
        at = at->up;
    return *at;
}

bool Node::isAncestorOf(const Node& other) const {
    for (const Node* at = other.up; at; at = at->up)
        if (at == this)
            return true;
    return false;
}

bool Node::inWorld() const {
    const Node* at = this;
    while (at->up)
        at = at->up;
    return at->worldRoot;
}

void Node::setActive(bool active) {
    if (ownFlag == active)
        return;
    ownFlag = active;
    refreshActivity();
}

void Node::refreshActivity() {
    const bool should = ownFlag && !ended && (up ? up->activeNow : worldRoot);
    if (should == activeNow)
        return;
    activeNow = should;
    for (Component* component : components())
        if (component->owner == this)
            component->refreshRunning();
    for (Node* kid : children())
        if (kid->up == this)
            kid->refreshActivity();
}

Component& Node::addComponent(std::unique_ptr<Component> component) {
    Component& added = *component;
    added.owner = this;
    parts.push_back(std::move(component));
    added.refreshRunning();
    return added;
}

std::vector<Component*> Node::components() const {
    std::vector<Component*> list;
    list.reserve(parts.size());
    for (const auto& part : parts)
        if (!part->ended)
            list.push_back(part.get());
    return list;
}

void Node::sendMessage(std::string_view action, const std::vector<Value>& arguments) {
    for (Component* component : components())
        if (const TypeInfo* type = component->type())
            if (const ActionInfo* found = type->action(action))
                guarded(action, [&] { found->invoke(*component, arguments); });
}

// --- Transform ---

void Node::touchTransform() {
    ++epoch;
}

std::uint64_t Node::transformEpoch() {
    return epoch;
}

void Node::setLocalPosition(Vec3 position) {
    if (offset == position)
        return;
    offset = position;
    touchTransform();
}

Vec3 Node::localEulerAngles() const {
    return toEuler(turn);
}

void Node::setLocalEulerAngles(Vec3 degrees) {
    setLocalRotation(fromEuler(degrees));
}

void Node::setLocalRotation(Quaternion rotation) {
    turn = glm::normalize(rotation);
    touchTransform();
}

void Node::setLocalScale(Vec3 scale) {
    if (stretch == scale)
        return;
    stretch = scale;
    touchTransform();
}

Matrix Node::localMatrix() const {
    return glm::translate(Matrix(1), offset) * glm::mat4_cast(turn) * glm::scale(Matrix(1), stretch);
}

Matrix Node::parentMatrix() const {
    return up ? up->worldMatrix() : Matrix(1);
}

const Matrix& Node::worldMatrix() const {
    if (cacheEpoch != epoch) {
        worldCache = parentMatrix() * localMatrix();
        cacheEpoch = epoch;
    }
    return worldCache;
}

Vec3 Node::transformPoint(Vec3 local) const {
    return Vec3(worldMatrix() * glm::vec4(local, 1));
}

Vec3 Node::inverseTransformPoint(Vec3 worldPoint) const {
    return Vec3(glm::inverse(worldMatrix()) * glm::vec4(worldPoint, 1));
}

Vec3 Node::position() const {
    return Vec3(worldMatrix()[3]);
}

void Node::setPosition(Vec3 worldPosition) {
    setLocalPosition(up ? up->inverseTransformPoint(worldPosition) : worldPosition);
}

Quaternion Node::rotation() const {
    return up ? up->rotation() * turn : turn;
}

void Node::setRotation(Quaternion worldRotation) {
    setLocalRotation(up ? glm::inverse(up->rotation()) * worldRotation : worldRotation);
}

Vec3 Node::eulerAngles() const {
    return toEuler(rotation());
}

void Node::setEulerAngles(Vec3 degrees) {
    setRotation(fromEuler(degrees));
}

Vec3 Node::lossyScale() const {
    return up ? up->lossyScale() * stretch : stretch;
}

// --- Ending and copying ---

void Node::destroy(float delay) {
    if (ended)
        return;
    world().condemn(*this, delay);
}

void Node::destroyImmediate() {
    if (ended)
        return;
    end();
    if (auto self = release())
        world().bury(std::move(self));
}

void Node::end() {
    if (ended)
        return;
    doomed = true;
    ended = true;
    refreshActivity();
    for (Component* component : components())
        component->end();
    for (Node* kid : children())
        kid->end();
    expire();
}

namespace {

void copyTree(const Node& from, Node& to, std::map<const Object*, Object*>& remap,
              std::vector<std::pair<const Component*, Component*>>& pairs) {
    remap[&from] = &to;
    to.setLocalPosition(from.localPosition());
    to.setLocalRotation(from.localRotation());
    to.setLocalScale(from.localScale());
    to.setActive(from.activeSelf());
    for (const Component* component : from.components()) {
        const TypeInfo* type = component->type();
        if (!type || !type->canCreate())
            throw std::logic_error(fmt::format("cannot copy a component that is not registered, on {}", from.path()));
        Component& made = to.addComponent(type->createComponent());
        made.setEnabled(component->enabled());
        remap[component] = &made;
        pairs.emplace_back(component, &made);
    }
    for (const Node* kid : from.children())
        copyTree(*kid, to.addChild(kid->name()), remap, pairs);
}

} // namespace

std::unique_ptr<Node> Node::clone() const {
    auto copy = std::make_unique<Node>(label);
    std::map<const Object*, Object*> remap;
    std::vector<std::pair<const Component*, Component*>> pairs;
    copyTree(*this, *copy, remap, pairs);
    const auto lookup = [&](const Object* original) -> Object* {
        const auto found = remap.find(original);
        return found == remap.end() ? const_cast<Object*>(original) : found->second;
    };
    for (const auto& [from, to] : pairs)
        from->type()->copyFields(static_cast<const Object*>(from), static_cast<Object*>(to), lookup);
    return copy;
}

Node& Node::cloneUnder(Node* parent) const {
    auto copy = clone();
    return parent ? parent->adopt(std::move(copy)) : world().addRoot(std::move(copy));
}

} // namespace orvex
