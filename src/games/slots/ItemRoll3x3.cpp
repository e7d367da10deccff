/*
 * A reel cell keeps one symbol number, cacheResult, and draws it as a frame of its skin. Enabling
 * and each wrap call randomSkin, which picks a new number unless a result is fixed, and then show
 * puts it on screen. The highlight is separate: it is switched by onHightLight, either called
 * directly or through a trail body touching the collider.
 */
#include "games/slots/ItemRoll3x3.h"

#include "engine/core/Node.h"
#include "engine/input/Collider.h"
#include "engine/services/Services.h"
#include "engine/widgets/Widget.h"
#include "framework/util/reel/NimoParallax.h"
#include "ui/widgets/NimoFrameCache.h"

namespace orvex {

void ItemRoll3x3::describe(Type<ItemRoll3x3>& type) {
    type.field("_skinItem", &ItemRoll3x3::_skinItem)
        .required()
        .field("_backGround", &ItemRoll3x3::_backGround)
        .field("randomFramSkin", &ItemRoll3x3::randomFramSkin)
        .field("randomFrameBG", &ItemRoll3x3::randomFrameBG)
        .field("effect", &ItemRoll3x3::effect)
        .action("randomSkin", &ItemRoll3x3::randomSkin)
        .action("fixSkin", &ItemRoll3x3::fixSkin)
        .action("SetSkin", &ItemRoll3x3::SetSkin)
        .action("resetToBegin", &ItemRoll3x3::resetToBegin)
        .action("onHightLight", &ItemRoll3x3::onHightLight);
}
ORVEX_TYPE(ItemRoll3x3, Component);

void ItemRoll3x3::awake() {
    // A new symbol each time the element passes out of sight at the end of the strip.
    if (NimoParallaxElement* element = node().get<NimoParallaxElement>())
        wraps = element->_onOutSide.connect([this] { randomSkin(); });
    // The highlight starts off, whatever state the effect node was set up in.
    if (effect)
        effect->setActive(false);
}

void ItemRoll3x3::onEnable() {
    randomSkin();
}

void ItemRoll3x3::randomSkin() {
    // A fixed cell skips both draws, so its background stays as it was too, and show below
    // displays the fixed number.
    if (!isFixSkin) {
        cacheResult = services().random.intIn(randomFramSkin.x, randomFramSkin.y);
        if (_backGround)
            _backGround->setFrameIndex(services().random.intIn(randomFrameBG.x, randomFrameBG.y), false);
    }
    show();
}

// CacheResult reports the new value at once, while the old symbol stays on screen until the next
// randomSkin.
void ItemRoll3x3::fixSkin(std::int32_t value) {
    cacheResult = value;
    isFixSkin = true;
}

// The fixed flag is not touched, so a cell that is not fixed loses this symbol at its next wrap.
void ItemRoll3x3::SetSkin(std::int32_t value) {
    cacheResult = value;
    show();
}

void ItemRoll3x3::show() {
    if (_skinItem)
        _skinItem->setFrameIndex(cacheResult, false);
}

void ItemRoll3x3::onHightLight(bool on) {
    if (effect)
        effect->setActive(on);
}

void ItemRoll3x3::onTriggerEnter2D(Collider& other) {
    // Touching bodies are matched by node identity against the trail list, so a body that was not
    // added with addTrail lights nothing.
    const Node* touching = &other.node();
    for (const Ref<Node>& trail : effectTrail)
        if (trail.get() == touching) {
            onHightLight(true);
            return;
        }
}

bool ItemRoll3x3::lit() const {
    return effect && effect->activeSelf();
}

// The child is looked up on each call, and a cell without a "skin" child or a widget on it is left
// unchanged.
void ItemRoll3x3::setSkinAlpha(float alpha) {
    if (Node* skin = node().find("skin"))
        if (Widget* widget = skin->get<Widget>())
            widget->setAlpha(alpha);
}

} // namespace orvex
