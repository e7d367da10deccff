#pragma once
/// The reward list of the tournament on the screen: the prize of each place, asked for each time the box opens
/// and shown through a shared page, so that the screens bound to the same page show it too. Main thread.

#include "engine/base/Signal.h"
#include "lists/BaseBox.h"
#include "table/tournament/ItemPlayerTourn.h"

#include <cstdint>
#include <vector>

namespace orvex {

class Label;
class PlayerTournDatasVariable;

class BoxRewardTour : public BaseBox<BoxRewardTour, ItemPlayerTourn, PlayerTournInfo> {
public:
    static void describe(Type<BoxRewardTour>& type);
    /// Shows the page of the shared value.
    void updateInfo();

    Ref<PlayerTournDatasVariable> rewardContainer;

protected:
    void onEnable() override;
    void onDisable() override;
    void onExecuteMessage(const KxMessage& msg) override;

private:
    Subscription listening;
    /// The page, when no shared value is bound.
    PlayerTournDatas own;
};

/// A row of one amount: its place, counted from 1, and the amount, both in the place's colour.
class ItemRewardTourament : public BaseItem<std::int64_t> {
public:
    static void describe(Type<ItemRewardTourament>& type);
    void setInfo(std::int64_t amount) override;

    Ref<Label> lbindex;
    Ref<Label> lbreward;
    /// By place; places past the last colour keep the last one.
    std::vector<Color> topColor;
};

} // namespace orvex
