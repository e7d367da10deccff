#pragma once
/// The details of one past match at one price: its tickets and who held them, the winner's row showing the win.
/// The player steps between prices with the tabs and back over the twenty matches before the one it opened on.

#include "lists/paging/PagedBox.h"

#include <cstdint>
#include <string>
#include <vector>

#include "games/mini/vezizozur/BoxHistoryAFT.h"

namespace orvex {

class Button;
class DataItem;
class Label;
class NimoGroupTabWidget;
template <class>
class Type;

struct TopMatchAFTInfo {
    std::string time;
    std::string name;
    /// The ticket price.
    std::int64_t betted = 0;
    std::int64_t moneyWin = 0;
    std::int32_t number = 0;
};

class ItemTopMatchAFT : public BaseItem<TopMatchAFTInfo> {
public:
    static void describe(Type<ItemTopMatchAFT>& type);
    void setInfo(TopMatchAFTInfo pInfo) override;

    Ref<Label> time, _name, betted, moneyWin, number;
};

class BoxTopPhienAFT : public PagedBox<BoxTopPhienAFT, ItemTopMatchAFT, TopMatchAFTInfo> {
public:
    static void describe(Type<BoxTopPhienAFT>& type);
    static constexpr std::int32_t perPage = 10;
    /// How many matches before the base one the arrows reach.
    static constexpr std::int32_t matchesBack = 20;

    /// The prices; price label i shows price i. The details reply needs them to price its rows.
    void setBets(const std::vector<std::int64_t>& bets);
    /// The price tabs: the newest match again, at that price.
    void chooseIndex(std::int32_t pIndex);
    void nextMatch();
    void previousMatch();
    /// A history row's details button: the box on that row's match and price.
    void showBox(Ref<DataItem> record);
    /// Shows the box on match `base` at price `index`.
    void showMatch(std::int32_t base, std::int32_t index);
    void nextPage();
    void previousPage();

    [[nodiscard]] std::int32_t CurrentMatch() const { return currentMatch; }
    void setCurrentMatch(std::int32_t value) { currentMatch = value; }
    [[nodiscard]] std::int32_t BaseMatch() const { return baseMatch; }
    void setBaseMatch(std::int32_t value) { baseMatch = value; }
    [[nodiscard]] std::int32_t BetIndex() const { return betIndex; }
    void setBetIndex(std::int32_t value) { betIndex = value; }
    [[nodiscard]] const std::vector<std::int64_t>& bets() const { return _bets; }
    [[nodiscard]] const std::vector<TopMatchAFTInfo>& rows() const { return cacheInfos; }

    Ref<Label> match;
    Ref<Button> btnPreviousMatch, btnNextMatch;
    std::vector<Ref<Label>> _lblBets;
    /// The same prices on the chosen tab's own look.
    std::vector<Ref<Label>> _lblBetsChosen;
    Ref<NimoGroupTabWidget> tabs;

protected:
    void onExecuteMessage(const KxMessage& msg) override;

private:
    void updateMatch();
    void sendDetails();
    void open();

    std::int32_t currentMatch = 0;
    std::int32_t baseMatch = 0;
    std::int32_t betIndex = 0;
    std::vector<std::int64_t> _bets;
    HistoryAFTInfo cacheInfo;
};

} // namespace orvex
