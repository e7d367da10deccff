#pragma once
/// Small components that scenes attach to their objects: a marker and a position follower.

#include "engine/core/Component.h"
#include "engine/types/Type.h"

namespace orvex {

/// Has no behaviour; scenes carry it as a marker.
class ReplaceString : public Component {
public:
    static void describe(Type<ReplaceString>&) {}
};

/// Keeps its node on the target's world position, once a late frame.
class Follower : public Component {
public:
    static void describe(Type<Follower>& type);

    Ref<Node> target;

protected:
    void lateUpdate() override;
};

} // namespace orvex
