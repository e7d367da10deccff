#pragma once

#include "engine/base/Math.h"

namespace orvex {

class Node;

/// Helpers over a node's transform. Positions are local; angles are in degrees.
struct TranformExtension {
    static void setLocaPosX(Node& node, float value);
    static void setLocaPosY(Node& node, float value);
    static void setLocaPosZ(Node& node, float value);
    /// Replaces x and y, keeps z.
    static void setLocalPosition2D(Node& node, Vec2 point);
    /// Turns the node about z so that its up axis points along `direction`, in the world.
    static void RotationDirect2D(Node& node, Vec2 direction);
    /// Turns the node so that its forward axis (+z) looks along (direction.x, direction.y, 0), in the world.
    static void RotationDirect(Node& node, Vec3 direction);
    /// The same as a local rotation.
    static void RotationLocalDirect(Node& node, Vec3 direction);
    /// Moves the node on the circle around `pivot` through its present position, to the angle given (from +y
    /// towards +x); z is kept.
    static void TranposeAroundLocal2D(Node& node, Vec2 pivot, float angle);
};

} // namespace orvex
