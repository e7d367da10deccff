#pragma once

#include "engine/base/Math.h"

#include <optional>

namespace orvex {

class Component;
class Node;

/// Colour and alpha of the drawing components of a node, reached through the type registry: a component holds a
/// colour when its type has a `color` field or property (a `Color`), and an alpha when it has an `alpha` one (a
/// float) or a colour. Sprites, labels and panels of the widget toolkit register these.
struct ColorHolder {
    /// The first component of the node that holds a colour.
    [[nodiscard]] static Component* find(const Node& node);
    /// The first component of the node that holds an alpha.
    [[nodiscard]] static Component* findAlpha(const Node& node);

    [[nodiscard]] static std::optional<Color> color(const Component& holder);
    static bool setColor(Component& holder, Color value);
    /// The `alpha` member, else the colour's alpha.
    [[nodiscard]] static std::optional<float> alpha(const Component& holder);
    static bool setAlpha(Component& holder, float value);
};

} // namespace orvex
