#pragma once

#include "engine/base/Math.h"

namespace orvex {

class Sprite;
class Node;

/// Fits sprites into boxes.
struct WidgetExtension {
    /// Sizes the sprite as its picture, shrunk to fit `claim` (width, height) with its proportions kept; the
    /// node's scale is left as it was. A sprite without a picture is left alone.
    static void MakePixelPerfectClaimIn(Sprite& sprite, Vec2 claim);
};

/// Adds copies of templates under widgets.
struct WidgetSupport {
    /// Copies `templ` under `parent` with its local transform reset. Unless the parent carries a panel, the
    /// copy's widgets are shifted in depth so that its first takes the depth of the widget at or above `parent`,
    /// the others keeping their offsets from it.
    static Node& addChildWidget(Node& parent, const Node& templ);
    /// The same, but the copy's first widget lands one above the widget at or above `pParent`.
    static Node& addChildSceneNodeWidget(Node& pParent, const Node& templ);
};

} // namespace orvex
