#pragma once
/// The dice history of a Bầu cua table: one row per match, oldest first, each with the pictures of its three dice.
/// It hears no message of its own; the manager fills it from the matches it saw. Main thread.

#include "games/cards2/baucua/BauCuaRecords.h"
#include "lists/BaseBox.h"
#include "lists/BaseItem.h"

#include <vector>

namespace orvex {

class NimoFrameCache;
class ScrollView;

class ItemHistoryBauCua : public BaseItem<ItemHistoryBauCuaInfo> {
public:
    static void describe(Type<ItemHistoryBauCua>& type);
    void setInfo(ItemHistoryBauCuaInfo pInfo) override;

    Ref<NimoFrameCache> _item1;
    Ref<NimoFrameCache> _item2;
    Ref<NimoFrameCache> _item3;
};

class BoxHistory : public BaseBox<BoxHistory, ItemHistoryBauCua, ItemHistoryBauCuaInfo> {
public:
    static void describe(Type<BoxHistory>& type);

    /// Shows the matches, oldest first; an empty list leaves the rows as they are.
    void LoadHistory(const std::vector<ItemHistoryBauCuaInfo>& lstItem);
    [[nodiscard]] const std::vector<ItemHistoryBauCuaInfo>& shown() const { return cacheInfos; }

    Ref<ScrollView> scroll;
    Ref<Node> Loading;

private:
    std::vector<ItemHistoryBauCuaInfo> cacheInfos;
};

} // namespace orvex
