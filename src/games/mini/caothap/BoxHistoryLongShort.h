#pragma once
/// The lists of Cao thấp read from the high-low game service: the player's own matches (`BoxHistoryLongShort`,
/// ten a page) and the jackpot winners of one level (`BoxTopLongShort`), both boxes of the overlay. They share one
/// row record. They hear no socket message. Main thread.

#include "lists/BaseBox.h"
#include "shell/lobby/BtnGame.h"

#include <cstdint>
#include <string>
#include <vector>

namespace orvex {

class Button;
class HttpCall;
class Label;
template <class>
class Type;

/// One row: a match of the history, or a jackpot of the leaderboard.
struct ItemHistoryLongShortInfo {
    std::string code;
    std::string userID;
    std::int64_t moneyBet = 0;
    std::int64_t moneyWin = 0;
    std::string lstCard;
    std::string state;
};

/// A match: its number, stake, prize, outcome and the cards passed.
class ItemHistoryLongShort : public BaseItem<ItemHistoryLongShortInfo> {
public:
    static void describe(Type<ItemHistoryLongShort>& type);
    void setInfo(ItemHistoryLongShortInfo info) override;

    Ref<Label> lbCode;
    Ref<Label> lbMoneyBet;
    Ref<Label> lbMoneyWin;
    Ref<Label> lbState;
    Ref<Label> lbCardInfo;
};

/// A jackpot: when, who, how much and the outcome.
class ItemTopLongShort : public BaseItem<ItemHistoryLongShortInfo> {
public:
    static void describe(Type<ItemTopLongShort>& type);
    void setInfo(ItemHistoryLongShortInfo info) override;

    Ref<Label> lbTime;
    Ref<Label> lbUserID;
    Ref<Label> lbMoneyWin;
    Ref<Label> lbState;
};

class BoxHistoryLongShort : public BaseBox<BoxHistoryLongShort, ItemHistoryLongShort, ItemHistoryLongShortInfo> {
public:
    static void describe(Type<BoxHistoryLongShort>& type);

    void nextPage();
    void previousPage();
    /// Greys the buttons that would step off an end, then loads the page.
    void updatePage();

    [[nodiscard]] std::int32_t CurrentPage() const { return currentPageInt; }

    Ref<Label> currentPage;
    Ref<Button> btnPrevious;
    Ref<Button> btnNext;

protected:
    void onEnable() override;

private:
    void load();
    void onHistory(const HttpCall& call);

    std::vector<ItemHistoryLongShortInfo> cacheInfos;
    std::int32_t currentPageInt = 1;
    std::int32_t totalPageInt = 1;
};

class BoxTopLongShort : public BaseBox<BoxTopLongShort, ItemTopLongShort, ItemHistoryLongShortInfo> {
public:
    static void describe(Type<BoxTopLongShort>& type);

    /// The levels of the overlay; each level's tab shows its stake.
    void setBets(const std::vector<CacheBetInfo>& levels);
    /// Chooses the level shown; loads at once only while the box is open.
    void setIndexLoad(std::int32_t index);
    void progressLoadTop();

    [[nodiscard]] std::int32_t IndexNow() const { return nIndexNow; }

    /// One tab per level; every label inside shows the level's stake.
    std::vector<Ref<Node>> bets;

protected:
    void onEnable() override;

private:
    void onTop(const HttpCall& call);

    std::int32_t nIndexNow = 0;
    std::vector<ItemHistoryLongShortInfo> cacheInfos;
    std::vector<CacheBetInfo> lstInfoBet;
};

} // namespace orvex
