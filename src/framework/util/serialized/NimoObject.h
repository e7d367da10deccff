#pragma once

#include "engine/base/Math.h"
#include "engine/core/Component.h"
#include "engine/types/Type.h"

#include <cstdint>
#include <string_view>

namespace orvex {

/// A component that carries an index, given to it by whoever lays it out.
class NimoObject : public Component {
public:
    static void describe(Type<NimoObject>& type);

    /// Called with the object's index as it is laid out; a subclass reacts to it.
    virtual void initIndex(std::int32_t /*index*/) {}

    [[nodiscard]] std::int32_t Index() const { return index; }
    void setIndex(std::int32_t value) { index = value; }

private:
    std::int32_t index = 0;
};

/// Lays out grids of copies of templates.
struct NimoAsset {
    /// Copies under `parent` the templates named by `pathFormat` with "{0}" as 0 to count - 1, names each copy
    /// that name followed by its index, gives a `NimoObject` on it its index, and places copy i at column
    /// i mod `columns`, row i / `columns`, `cellSize` apart (z kept). Throws std::invalid_argument for no columns
    /// and std::runtime_error for a template that cannot be made.
    static void loadNimoTemplate(std::string_view pathFormat, std::int32_t count, Vec2 cellSize, std::int32_t columns,
                                 bool horizontal, Node& parent);
};

} // namespace orvex
