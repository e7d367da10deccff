/*
 * Fills the dice history list from a vector of past matches. `BoxHistory` keeps a copy of the
 * matches and hands it to `executeInfos`, and `ItemHistoryBauCua::setInfo` turns one match into
 * three dice pictures.
 */
#include "games/cards2/baucua/BoxHistory.h"

#include "engine/types/Type.h"
#include "engine/widgets/ScrollView.h"
#include "ui/widgets/NimoFrameCache.h"

namespace orvex {

void ItemHistoryBauCua::describe(Type<ItemHistoryBauCua>& type) {
    type.field("_item1", &ItemHistoryBauCua::_item1)
        .field("_item2", &ItemHistoryBauCua::_item2)
        .field("_item3", &ItemHistoryBauCua::_item3);
}
ORVEX_TYPE(ItemHistoryBauCua, RowItem);

void ItemHistoryBauCua::setInfo(ItemHistoryBauCuaInfo pInfo) {
    BaseItem::setInfo(pInfo);
    const std::int32_t faces[] = {pInfo.id1, pInfo.id2, pInfo.id3};
    const Ref<NimoFrameCache>* dice[] = {&_item1, &_item2, &_item3};
    for (std::size_t i = 0; i < 3; ++i)
        if (*dice[i])
            (*dice[i])->setFrameIndexUnPixelPerfect(faces[i]);
}

void BoxHistory::describe(Type<BoxHistory>& type) {
    type.field("scroll", &BoxHistory::scroll).field("Loading", &BoxHistory::Loading);
}
ORVEX_TYPE(BoxHistory, ListBox);

void BoxHistory::LoadHistory(const std::vector<ItemHistoryBauCuaInfo>& lstItem) {
    if (scroll)
        scroll->resetPosition();
    // The copy is cleared before the empty check, so `shown()` returns nothing after an empty list
    // even though the rows stay.
    cacheInfos.clear();
    if (lstItem.empty())
        return;
    cacheInfos = lstItem;
    executeInfos(cacheInfos);
}

} // namespace orvex
