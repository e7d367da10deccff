#pragma once
/// The boxes that look back: the player's past tournaments, newest first, each opening its rounds when tapped; and
/// the rewarded players of the tournament on the screen, the first of them on the podium. Each reloads from the
/// service at every opening. Main thread.

#include "engine/base/Signal.h"
#include "lists/BaseBox.h"
#include "table/tournament/ItemPlayerTourn.h"
#include "table/tournament/TournamentProtocol.h"

#include <vector>

namespace orvex {

class DataItem;
class Label;
class NimoFrameCache;
class PlayerTournDatasVariable;
class ScrollView;

class ItemHistoryTourn : public BaseItem<ItemHistoryTournInfo> {
public:
    static void describe(Type<ItemHistoryTourn>& type);
    void setInfo(ItemHistoryTournInfo info) override;

    Ref<Label> LbTournName, LbTime, LbCountPlayer, LbPlayer1, LbPlayer2, LbPlayer3;
    /// Frame n is the picture of game n.
    Ref<NimoFrameCache> Image;
};

class BoxHistoryTourn : public BaseBox<BoxHistoryTourn, ItemHistoryTourn, ItemHistoryTournInfo> {
public:
    static void describe(Type<BoxHistoryTourn>& type);

    void ProgressLoadHistory();
    /// The row action: shows that tournament's rounds on the tournament screen and closes the box.
    void onShowDetail(Ref<DataItem> item);
    void showDetail(const ItemHistoryTournInfo& tournament);

    Ref<ScrollView> ScrollListTourn;
    /// Tells that the list is empty.
    Ref<Label> TitleTourn;
    std::vector<ItemHistoryTournInfo> cacheInfo;

protected:
    void onEnable() override;
    void onExecuteMessage(const KxMessage& msg) override;

private:
    void OnExecuteLoadHistoryTourn(const KxMessage& msg);
    void closeBox();
};

class BoxHistoryUnlimitTournament : public BaseBox<BoxHistoryUnlimitTournament, ItemPlayerTourn, PlayerTournInfo> {
public:
    static void describe(Type<BoxHistoryUnlimitTournament>& type);
    using BaseNormalBox::executeInfos;

    void ProgressLoadListPlayer();
    void updateContainer();
    /// The list, and the podium from its first rows.
    void executeInfos(std::vector<PlayerTournInfo> rows) override;

    std::vector<Ref<ItemPlayerTourn>> tops;
    Ref<PlayerTournDatasVariable> container;

protected:
    void onEnable() override;
    void onDisable() override;
    void onExecuteMessage(const KxMessage& msg) override;

private:
    Subscription listening;
    PlayerTournDatas own;
};

} // namespace orvex
