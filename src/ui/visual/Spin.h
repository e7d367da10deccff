#pragma once

#include "engine/core/Component.h"

namespace orvex {

template <class>
class Type;

/// Turns its node round the z axis at a steady rate while it is active: the ring of a wait. It asks for frames
/// only while active, so a hidden ring costs nothing.
class Spin : public Component {
public:
    static void describe(Type<Spin>& type);

    /// Degrees a second; negative turns clockwise, as y points up.
    float degreesPerSecond = -270;
    /// Scaled time follows the game's pauses; unscaled keeps turning while it is paused.
    bool unscaledTime = true;

private:
    void update() override;
};

} // namespace orvex
