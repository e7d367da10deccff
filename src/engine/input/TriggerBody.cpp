/*
 * Finds the colliders whose bounds overlap the one on this node at every late update, and tells
 * both sides when an overlap begins. The contacts kept from the previous update decide what is
 * new, so a lasting overlap is told once. An overlap that ends is dropped from the contacts
 * without a call.
 */
#include "engine/input/TriggerBody.h"

#include "engine/core/Node.h"
#include "engine/core/World.h"
#include "engine/input/Collider.h"
#include "engine/types/Type.h"

#include <algorithm>

namespace orvex {

namespace {

/// The collider's box through its node's full transform, as bounds on the canvas.
Rect boundsOf(const Collider& collider) {
    const Rect box = collider.localBox();
    const Matrix& world = collider.node().worldMatrix();
    // Starts inside out, so the first corner sets both ends. A 100 by 100 box turned by 45 degrees
    // gets bounds about 141 wide and high, so turned shapes can count as overlapping before their
    // outlines meet.
    Rect bounds{Vec2(INFINITY), Vec2(-INFINITY)};
    for (const Vec2 corner : {box.min, Vec2(box.max.x, box.min.y), box.max, Vec2(box.min.x, box.max.y)}) {
        const glm::vec4 at = world * glm::vec4(corner, 0, 1);
        bounds.min = glm::min(bounds.min, Vec2(at));
        bounds.max = glm::max(bounds.max, Vec2(at));
    }
    return bounds;
}

bool overlap(const Rect& a, const Rect& b) {
    // Strict, so boxes that only share an edge do not overlap: for 0..10 and 10..20, 10 < 10 is
    // false.
    return a.min.x < b.max.x && b.min.x < a.max.x && a.min.y < b.max.y && b.min.y < a.max.y;
}

void tell(Node& node, Collider& other) {
    for (TriggerTarget* target : node.getAll<TriggerTarget>())
        if (auto* component = dynamic_cast<Component*>(target); !component || component->activeAndEnabled())
            target->onTriggerEnter2D(other);
}

} // namespace

void TriggerBody::describe(Type<TriggerBody>&) {}
ORVEX_TYPE(TriggerBody, Component);

std::vector<Collider*> TriggerBody::touching() const {
    std::vector<Collider*> now;
    // Filtered when read, because a collider may have gone or been switched off since the last
    // update.
    for (const Ref<Collider>& contact : contacts)
        if (Collider* collider = contact.get(); collider && collider->activeAndEnabled())
            now.push_back(collider);
    return now;
}

void TriggerBody::onDisable() {
    // Forgetting the contacts means that whatever still overlaps when the body is enabled again is
    // told as new.
    contacts.clear();
}

void TriggerBody::lateUpdate() {
    Collider* own = node().get<Collider>();
    if (!own || !own->activeAndEnabled()) {
        contacts.clear();
        return;
    }
    const Rect bounds = boundsOf(*own);
    std::vector<Collider*> found;
    for (Node* root : world().roots())
        root->walk(false, [&](const Node& visited) {
            if (auto* collider = visited.get<Collider>();
                collider && collider != own && collider->activeAndEnabled() && overlap(bounds, boundsOf(*collider)))
                found.push_back(collider);
            return false;
        });
    std::vector<Ref<Collider>> began;
    // Compares with the contacts of the previous update, which must therefore not be replaced
    // until this loop is done.
    for (Collider* collider : found)
        if (std::ranges::none_of(contacts, [&](const Ref<Collider>& had) { return had.get() == collider; }))
            began.emplace_back(collider);
    // Replaced before anyone is told, so a handler that calls `touching` already sees the new
    // contacts.
    contacts.assign(found.begin(), found.end());
    // Telling may switch nodes off or remove components: each contact is looked at again before it is told.
    const Ref<Collider> self = own;
    for (const Ref<Collider>& other : began) {
        if (!other || !self)
            return;
        tell(other->node(), *self);
        // The other side's handlers have just run and may have disabled this body, which then must
        // not hear of the contact.
        if (other && self && activeAndEnabled())
            tell(node(), *other);
    }
}

} // namespace orvex
