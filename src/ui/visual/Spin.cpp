/*
 * Advances the node's local z angle each update by speed times frame time, and leaves x and y as
 * they were.
 */
#include "ui/visual/Spin.h"

#include "engine/core/Node.h"
#include "engine/core/World.h"
#include "engine/types/Type.h"

#include <cmath>

namespace orvex {

void Spin::describe(Type<Spin>& type) {
    type.field("degreesPerSecond", &Spin::degreesPerSecond).field("unscaledTime", &Spin::unscaledTime);
}

void Spin::update() {
    const FrameClock& clock = world().clock();
    const float step = degreesPerSecond * (unscaledTime ? clock.unscaledDeltaTime : clock.deltaTime);
    Vec3 angles = node().localEulerAngles();
    // fmod keeps the sign of its input, so a negative result is lifted by one turn: 2 with a step
    // of -4.5 gives -2.5, then 357.5.
    angles.z = std::fmod(angles.z + step, 360.0f);
    if (angles.z < 0)
        angles.z += 360.0f;
    node().setLocalEulerAngles(angles);
}

ORVEX_TYPE(Spin, Component);

} // namespace orvex
