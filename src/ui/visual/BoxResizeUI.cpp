#include "ui/visual/BoxResizeUI.h"

#include "engine/core/Node.h"
#include "engine/types/Type.h"
#include "engine/widgets/Layout.h"
#include "engine/widgets/Widget.h"

#include <cmath>

namespace orvex {

void BoxResizeUI::describe(Type<BoxResizeUI>& type) {
    type.field("_content", &BoxResizeUI::_content)
        .field("_self", &BoxResizeUI::_self)
        .field("_offsetOut", &BoxResizeUI::_offsetOut)
        .field("_offsetOutY", &BoxResizeUI::_offsetOutY)
        .field("_min", &BoxResizeUI::_min)
        .action("reUpdate", &BoxResizeUI::reUpdate);
}
ORVEX_TYPE(BoxResizeUI, Component);

Widget* BoxResizeUI::Self() {
    if (!_self)
        _self = node().get<Widget>();
    return _self.get();
}

void BoxResizeUI::update() {
    Widget* content = Content();
    Widget* self = Self();
    if (!content || !self)
        return;
    const Vec2 before = self->size();
    const Vec2 size = content->size();
    const Vec2 change = size - _oldSize;
    if (glm::dot(change, change) >= 1e-10f || isDirty) {
        isDirty = false;
        self->setSize({std::trunc(size.x + _offsetOut), std::trunc(size.y + _offsetOutY)});
        _oldSize = size;
    }
    if (size.x + _offsetOut < _min.x)
        self->setSize({std::trunc(_min.x), self->height()});
    if (size.y < _min.y)
        self->setSize({self->width(), std::trunc(_min.y)});
    // A box in a grid or table moves its neighbours when it grows or shrinks.
    if (self->size() != before && &self->node() == &node())
        if (Node* parent = node().parent())
            if (auto* layout = parent->get<Layout>())
                layout->reposition();
}

} // namespace orvex
