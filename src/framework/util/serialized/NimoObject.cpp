/*
 * Registers an indexed component with the type system and builds grids of scene copies, one copy
 * for each index from 0 up.
 */
#include "framework/util/serialized/NimoObject.h"

#include "engine/assets/Assets.h"
#include "engine/core/Node.h"
#include "engine/types/SceneFile.h"
#include "engine/values/CompositeFormat.h"

#include <fmt/core.h>

#include <stdexcept>

namespace orvex {

void NimoObject::describe(Type<NimoObject>& type) {
    type.property("index", &NimoObject::Index, &NimoObject::setIndex);
}
ORVEX_TYPE(NimoObject, Component);

void NimoAsset::loadNimoTemplate(std::string_view pathFormat, std::int32_t count, Vec2 cellSize, std::int32_t columns,
                                 bool /*horizontal*/, Node& parent) {
    if (count < 1)
        return;
    // This check comes after the early return, so a call for no copies passes even with no
    // columns. Past it, the division by `columns` below is defined.
    if (columns < 1)
        throw std::invalid_argument("a grid of templates needs at least one column");
    SceneFiles files(assets());
    for (std::int32_t i = 0; i < count; ++i) {
        const std::string number = fmt::format("{}", i);
        const std::string name = formatComposite(pathFormat, {std::string_view(number)});
        std::vector<SceneError> errors;
        std::unique_ptr<Node> made = files.instantiate(name, errors);
        if (!made)
            throw std::runtime_error(fmt::format("cannot make the template {}: {}", name,
                                                 errors.empty() ? std::string("not found") : errors.front().text()));
        Node& copy = parent.adopt(std::move(made));
        // The index goes through the virtual hook, so the stored `index` changes only if an
        // override sets it.
        if (auto* object = copy.get<NimoObject>())
            object->initIndex(i);
        // The format "item{0}" makes the name "item2" for copy 2, and the node is then called
        // "item22".
        copy.setName(name + number);
        // Rows fill first: with 3 columns, i = 7 gives row 2 and column 7 - 6 = 1.
        const std::int32_t row = i / columns;
        const std::int32_t column = i - columns * row;
        copy.setLocalPosition(Vec3(cellSize.x * float(column), cellSize.y * float(row), copy.localPosition().z));
    }
}

} // namespace orvex
