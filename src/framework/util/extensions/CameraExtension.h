#pragma once

#include <string_view>

namespace orvex {

class UIRoot;

/// Finds views by name. The engine's view of a subtree is its `UIRoot`, which makes canvas units of it.
struct CameraExtension {
    /// The first running `UIRoot` whose node has that name, in the order of the world's roots and their trees;
    /// none when there is none.
    [[nodiscard]] static UIRoot* getCameraByName(std::string_view name);
};

} // namespace orvex
