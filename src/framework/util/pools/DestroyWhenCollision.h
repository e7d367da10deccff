#pragma once

#include "engine/core/Component.h"
#include "engine/input/TriggerBody.h"

namespace orvex {

template <class>
class Type;

/// Reacts when a trigger body touches its node: with `destoryObject` it removes itself and leaves the node be;
/// otherwise it switches the node off.
class DestroyWhenCollision : public Component, public TriggerTarget {
public:
    static void describe(Type<DestroyWhenCollision>& type);

    bool destoryObject = false;

    void onTriggerEnter2D(Collider& other) override;
};

} // namespace orvex
