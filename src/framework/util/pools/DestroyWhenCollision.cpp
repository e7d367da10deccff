/*
 * Answers a trigger contact by destroying this component or by switching its node off, as
 * destoryObject decides.
 */
#include "framework/util/pools/DestroyWhenCollision.h"

#include "engine/core/Node.h"
#include "engine/types/Type.h"

namespace orvex {

void DestroyWhenCollision::describe(Type<DestroyWhenCollision>& type) {
    type.field("destoryObject", &DestroyWhenCollision::destoryObject);
}
ORVEX_TYPE(DestroyWhenCollision, Component);

// The collider is not examined, so whatever touches counts.
void DestroyWhenCollision::onTriggerEnter2D(Collider&) {
    if (destoryObject)
        destroy();
    else
        node().setActive(false);
}

} // namespace orvex
