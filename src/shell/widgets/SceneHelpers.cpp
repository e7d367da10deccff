#include "shell/widgets/SceneHelpers.h"

#include "engine/core/Node.h"

namespace orvex {

void Follower::describe(Type<Follower>& type) {
    type.field("target", &Follower::target);
}
ORVEX_TYPE(Follower, Component);

void Follower::lateUpdate() {
    if (target)
        node().setPosition(target->position());
}

} // namespace orvex
