#include "ui/widgets/NimoRectUI.h"

#include "engine/core/Node.h"
#include "engine/widgets/Sprite.h"

namespace orvex {

void NimoRectUI::describe(Type<NimoRectUI>& type) {
    type.field("color", &NimoRectUI::color);
}
ORVEX_TYPE(NimoRectUI, Component);

// A sprite without a picture draws its colour, which is all a plain rectangle needs.
void NimoRectUI::start() {
    if (auto* sprite = node().get<Sprite>()) {
        sprite->setPicture({});
        sprite->setColor(color);
    }
}

} // namespace orvex
