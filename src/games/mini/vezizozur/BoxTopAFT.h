#pragma once
/// The draw's leaderboard of winners, asked of the server each time the box opens and shown ten a page, with the
/// player's own rank and winnings under it.

#include "lists/paging/PagedBox.h"

#include <cstdint>
#include <string>

namespace orvex {

class Label;
class LoadRank;
template <class>
class Type;

struct TopAFTInfo {
    /// The rank counted from 0.
    std::int32_t index = 0;
    std::int64_t moneyWin = 0;
    std::string name;
};

/// A winner's row: the rank (a badge for the first three), the name and the winnings.
class ItemTopAFT : public BaseItem<TopAFTInfo> {
public:
    static void describe(Type<ItemTopAFT>& type);
    void setInfo(TopAFTInfo pInfo) override;

    Ref<Label> index, _name, moneywin;
    Ref<LoadRank> badge;
};

class BoxTopAFT : public PagedBox<BoxTopAFT, ItemTopAFT, TopAFTInfo> {
public:
    static void describe(Type<BoxTopAFT>& type);
    static constexpr std::int32_t perPage = 10;

    void nextPage();
    void previousPage();

    Ref<Label> yourRank, yourScore;

protected:
    void onEnable() override;
    void onExecuteMessage(const KxMessage& msg) override;
};

} // namespace orvex
