/*
 * Spreads a text over single-character labels, byte i into label i, and keeps one colour for all
 * of them. The colour action feeds its current value to the display through setColor, so animated
 * and direct colour changes take the same path.
 */
#include "games/mini/vezizozur/CharManager.h"

#include "engine/core/Node.h"
#include "engine/types/Type.h"
#include "engine/widgets/Label.h"
#include "framework/actions/RootMotionController.h"

#include <algorithm>

namespace orvex {

void CharManager::describe(Type<CharManager>& type) {
    type.field("labels", &CharManager::labels).property("color", &CharManager::color, &CharManager::setColor);
}
ORVEX_TYPE(CharManager, Component);

void CharManager::setString(std::string_view text) {
    const std::size_t count = std::min(text.size(), labels.size());
    // An empty label slot is skipped but still uses up its character, so later characters keep
    // their places.
    for (std::size_t i = 0; i < count; ++i)
        if (Label* label = labels[i].get())
            label->setText(std::string(1, text[i]));
}

void CharManager::setColor(Color value) {
    _color = value;
    for (const Ref<Label>& label : labels)
        if (label)
            label->setColor(value);
}

std::shared_ptr<CharColor> CharColor::to(float r, float g, float b, float seconds, bool calculByTime) {
    auto made = std::make_shared<CharColor>(TypeBehaviorAction::TO);
    // Scales 0 to 255 down to 0 to 1: yellow given as 255, 255, 0 becomes 1, 1, 0.
    made->setTo(Vec3(r, g, b) / 255.0f, seconds, calculByTime);
    return made;
}

void CharColor::setUpAction(RootMotionController* pRoot) {
    if (!target && pRoot)
        target = pRoot->node().get<CharManager>();
    if (target)
        holder = Ref<Component>(target.get());
    NimoColor3F::setUpAction(pRoot);
}

void CharColor::extendCallBack(Node&) {
    if (target)
        target->setColor({_current.x, _current.y, _current.z, 1});
}

} // namespace orvex
