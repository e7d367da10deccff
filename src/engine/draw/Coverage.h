#pragma once

#include "engine/base/Math.h"

#include <vector>

namespace orvex {

class DisplayList;
struct Image;

// What a display list shows at a point, for tools that ask what a player sees: they are queries apart from the
// drawing, which never calls them.

/// The items of `list` in the order they are drawn, first to last: by draw key, then in the order they were added.
[[nodiscard]] std::vector<int> drawOrder(const DisplayList& list);

/// The box of an item's triangles in canvas units, cut to its clip; empty when it draws nothing.
[[nodiscard]] Rect itemBounds(const DisplayList& list, int item);

/// How much of what lies under `point` (canvas units) the item hides, from 0 to 1: 0 outside its triangles and its
/// clip and for an item that adds light; otherwise its colour's alpha there, times the texel's in `texels`, the
/// pixels of its texture at any size. Without them the texture counts as opaque.
[[nodiscard]] float opacityAt(const DisplayList& list, int item, Vec2 point, const Image* texels);

} // namespace orvex
