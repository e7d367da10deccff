#pragma once
/// The Sicbo leaderboard box with its day picker and rows, and the rank badge of the dice game's leaderboard rows.

#include "lists/BaseBox.h"

#include <cstdint>
#include <string>
#include <vector>

namespace orvex {

class BoxDate;
class DataItem;
class Label;
class LoadRank;
template <class>
class Type;

struct TopSicboInfo {
    TopSicboInfo() = default;
    TopSicboInfo(std::int32_t pRank, std::string pFullname, std::int32_t pCountWin, std::int64_t pTotalMoney,
                 std::int64_t pFirstMatch, std::int64_t pLastMatch, std::int64_t pReward)
        : rank(pRank), countWin(pCountWin), totalMoney(pTotalMoney), firstMatch(pFirstMatch), lastMatch(pLastMatch),
          reward(pReward), fullname(std::move(pFullname)) {}

    std::int32_t rank = 0;
    std::int32_t countWin = 0;
    std::int64_t totalMoney = 0, firstMatch = 0, lastMatch = 0, reward = 0;
    std::string fullname;
};

class TopSicboItem : public BaseItem<TopSicboInfo> {
public:
    static void describe(Type<TopSicboItem>& type);

    /// Fills the labels; the first three places show their badge in place of the number.
    void setInfo(TopSicboInfo info) override;

    Ref<Label> rank, countWin, totalMoney, firstMatch, lastMatch, reward, fullname;
    Ref<LoadRank> badge;
};

class BoxTopSicbo : public BaseBox<BoxTopSicbo, TopSicboItem, TopSicboInfo> {
public:
    enum TYPE_CASE : std::int32_t { WIN = 0, LOSE = 1 };

    static void describe(Type<BoxTopSicbo>& type);

    /// The day picker's listener. The box has no source of rows: it shows its empty state, back at its start.
    void progressLoadTop(Ref<DataItem> date);
    void onExecuteLoadTop(const KxMessage&) {}

    std::int32_t _typeCase = WIN;
    Ref<BoxDate> _boxDate;

protected:
    void onEnable() override;

private:
    Subscription dayChosen;
};

/// The badge of places 1 to 3 on a leaderboard row.
class LoadRank : public Component {
public:
    static void describe(Type<LoadRank>& type);

    /// Replaces the badge by that of `pRank` (0, 1 or 2); any other rank shows none.
    void setRank(std::int32_t pRank);

    /// The badges of ranks 0, 1 and 2.
    std::vector<Ref<Node>> model;
};

} // namespace orvex
