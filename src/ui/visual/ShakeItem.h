#pragma once
/// Jiggles its node while a bowl is being shaken, in the dice games: `Shake` starts it from the node's pose, and
/// `StopShake` puts the node back in that pose. The pose is the rest pose: a second `Shake` while shaking keeps it
/// (the jiggled pose never becomes the rest), and a `StopShake` while still moves nothing. The strength does not
/// fade; the shake lasts until `StopShake`. Main thread.

#include "engine/base/Math.h"
#include "engine/core/Component.h"
#include "engine/core/Node.h"

namespace orvex {

template <class>
class Type;

class ShakeItem : public Component {
public:
    static void describe(Type<ShakeItem>& type);

    void Shake();
    void StopShake();
    [[nodiscard]] bool shaking() const { return temp_shake_intensity > 0; }

    /// The world pose the shake started from and returns to.
    Vec3 originPosition{};
    Quaternion originRotation{1, 0, 0, 0};
    float shake_decay = 0.002f;
    /// How far the node strays, in world units (a world unit is 360 canvas units).
    float shake_intensity = 0.001f;
    /// The strength of the running shake; 0 while still.
    float temp_shake_intensity = 0;

private:
    void update() override;
};

} // namespace orvex
