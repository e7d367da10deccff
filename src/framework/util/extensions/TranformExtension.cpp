/*
 * Changes a node's position or rotation by reading what must be kept, working out the rest and
 * writing the whole value back. The direction methods flatten their input to the xy plane and
 * share `lookRotation`; the circular move leaves its trigonometry to `VectorExtension`.
 */
#include "framework/util/extensions/TranformExtension.h"

#include "engine/core/Node.h"
#include "framework/util/extensions/VectorExtension.h"

#include <glm/gtc/quaternion.hpp>

#include <cmath>

namespace orvex {
namespace {

/// The rotation whose +z looks along `forward` with +y as near to up as it can be; none for a zero direction.
Quaternion lookRotation(Vec3 forward) {
    const float length = glm::length(forward);
    // Checked before the division below; a zero direction gives the identity rotation (w comes
    // first).
    if (length == 0)
        return Quaternion(1, 0, 0, 0);
    const Vec3 z = forward / length;
    // Crossing +y with z gives the side axis, and z with x the true up, so the three columns form
    // a right-handed orthonormal basis.
    Vec3 x = glm::cross(Vec3(0, 1, 0), z);
    if (glm::length(x) < 1e-6f) // straight up or down: a quarter turn about x
        return glm::angleAxis(glm::radians(z.y > 0 ? -90.0f : 90.0f), Vec3(1, 0, 0));
    x = glm::normalize(x);
    const Vec3 y = glm::cross(z, x);
    return glm::quat_cast(glm::mat3(x, y, z));
}

} // namespace

void TranformExtension::setLocaPosX(Node& node, float value) {
    Vec3 p = node.localPosition();
    p.x = value;
    node.setLocalPosition(p);
}

void TranformExtension::setLocaPosY(Node& node, float value) {
    Vec3 p = node.localPosition();
    p.y = value;
    node.setLocalPosition(p);
}

void TranformExtension::setLocaPosZ(Node& node, float value) {
    Vec3 p = node.localPosition();
    p.z = value;
    node.setLocalPosition(p);
}

void TranformExtension::setLocalPosition2D(Node& node, Vec2 point) {
    node.setLocalPosition(Vec3(point, node.localPosition().z));
}

void TranformExtension::RotationDirect2D(Node& node, Vec2 direction) {
    // atan2 measures from +x, while the up axis already stands at 90 degrees, hence the
    // subtraction: direction (1, 0) gives -90, which turns up onto +x.
    const float degrees = glm::degrees(std::atan2(direction.y, direction.x)) - 90;
    node.setRotation(glm::angleAxis(glm::radians(degrees), Vec3(0, 0, 1)));
}

void TranformExtension::RotationDirect(Node& node, Vec3 direction) {
    // The z of `direction` is dropped, so (0, 0, 5) counts as a zero direction and resets the
    // rotation.
    node.setRotation(lookRotation({direction.x, direction.y, 0}));
}

void TranformExtension::RotationLocalDirect(Node& node, Vec3 direction) {
    node.setLocalRotation(lookRotation({direction.x, direction.y, 0}));
}

void TranformExtension::TranposeAroundLocal2D(Node& node, Vec2 pivot, float angle) {
    const Vec3 at = node.localPosition();
    // The angle is absolute, not added to the present one: from (3, 4) around (0, 0) the radius is
    // 5, and 90 degrees lands on (5, 0).
    const float radius = glm::length(Vec2(at) - pivot);
    node.setLocalPosition(Vec3(VectorExtension::Rotate2DAround(Vec2(at), pivot, radius, angle), at.z));
}

} // namespace orvex
