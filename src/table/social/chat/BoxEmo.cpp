/*
 * Fills the emoticon list with the numbers 1 to countTotalEmo each time it is enabled, and each
 * row turns its number into a picture.
 */
#include "table/social/chat/BoxEmo.h"

#include "engine/core/Node.h"
#include "engine/types/Type.h"
#include "engine/widgets/Sprite.h"

namespace orvex {

void EmoItem::describe(Type<EmoItem>& type) {
    type.field("_emo", &EmoItem::_emo).required().field("sprites", &EmoItem::sprites);
}
ORVEX_TYPE(EmoItem, RowItem);

void EmoItem::setInfo(std::int32_t k) {
    BaseItem::setInfo(k);
    // The lower bound matters: 0 would pass the size test alone and then index before the first
    // picture.
    const bool known = k >= 1 && std::size_t(k) <= sprites.size();
    _emo->node().setActive(known);
    if (known)
        _emo->setPicture(sprites[std::size_t(k - 1)]);
}

void BoxEmo::describe(Type<BoxEmo>& type) {
    type.field("countTotalEmo", &BoxEmo::countTotalEmo);
}
ORVEX_TYPE(BoxEmo, ListBox);

void BoxEmo::onEnable() {
    BaseBox::onEnable();
    std::vector<std::int32_t> numbers;
    for (std::int32_t k = 1; k <= countTotalEmo; ++k)
        numbers.push_back(k);
    executeInfos(std::move(numbers));
}

} // namespace orvex
