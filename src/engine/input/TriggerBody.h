#pragma once

#include "engine/base/Ref.h"
#include "engine/core/Component.h"

#include <vector>

namespace orvex {

class Collider;
template <class>
class Type;

/// Hears that a trigger body came to touch its node's collider.
class TriggerTarget {
public:
    virtual ~TriggerTarget() = default;

    /// `other` is the collider that has just begun to overlap this node's.
    virtual void onTriggerEnter2D(Collider& other) = 0;
};

/// Makes the collider on its node a trigger body: late in each frame it finds the other active colliders whose
/// boxes (their axis-aligned bounds on the canvas) it has begun to overlap, and tells the `TriggerTarget`s of both
/// nodes once per contact. A contact ends when the boxes part, and may then begin again. There is no other
/// physics: nothing pushes, falls or bounces.
class TriggerBody : public Component {
public:
    static void describe(Type<TriggerBody>& type);

    /// The colliders it overlaps now.
    [[nodiscard]] std::vector<Collider*> touching() const;

protected:
    void onDisable() override;
    void lateUpdate() override;

private:
    std::vector<Ref<Collider>> contacts;
};

} // namespace orvex
