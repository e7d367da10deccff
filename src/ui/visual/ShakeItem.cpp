/*
 * Jitters a node round a stored rest pose. Shake records the pose and sets the strength, update
 * draws a fresh random offset from that pose while the strength is above 0, and StopShake clears
 * the strength and restores the pose.
 */
#include "ui/visual/ShakeItem.h"

#include "engine/core/Node.h"
#include "engine/services/Random.h"
#include "engine/services/Services.h"
#include "engine/types/Type.h"

#include <glm/gtc/quaternion.hpp>

namespace orvex {

void ShakeItem::describe(Type<ShakeItem>& type) {
    type.field("shake_decay", &ShakeItem::shake_decay)
        .field("shake_intensity", &ShakeItem::shake_intensity)
        .action("Shake", &ShakeItem::Shake)
        .action("StopShake", &ShakeItem::StopShake);
}
ORVEX_TYPE(ShakeItem, Component);

void ShakeItem::Shake() {
    if (!shaking()) {
        originPosition = node().position();
        originRotation = node().rotation();
    }
    // Set on every call, so a repeated Shake picks up a changed shake_intensity while the rest
    // pose stays.
    temp_shake_intensity = shake_intensity;
}

void ShakeItem::StopShake() {
    if (!shaking())
        return;
    temp_shake_intensity = 0;
    node().setPosition(originPosition);
    node().setRotation(originRotation);
}

void ShakeItem::update() {
    if (!shaking())
        return;
    const float t = temp_shake_intensity;
    Random& random = services().random;
    // Offsets start from the stored pose, not the current one, so they never add up to a drift.
    node().setPosition(originPosition + random.insideUnitSphere() * t);
    Quaternion turned = originRotation;
    turned.x += random.floatIn(-t, t) * 0.2f;
    turned.y += random.floatIn(-t, t) * 0.2f;
    turned.z += random.floatIn(-t, t) * 0.2f;
    turned.w += random.floatIn(-t, t) * 0.2f;
    // The four separate nudges break the unit length a rotation needs, hence the normalize.
    node().setRotation(glm::normalize(turned));
}

} // namespace orvex
