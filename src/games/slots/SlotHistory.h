#pragma once
/// The two lists of every slot family, read from the history service: the player's own spins, ten a page, and the
/// leaderboard of the biggest wins of one stake, chosen by a tab. The members differ only in data (their game id,
/// time-out and how a leaderboard load ordered while hidden runs again); their rows read the same keys, strictly: a
/// row that lacks a key or holds a value that does not parse stops the reading, and that reply shows nothing.
///
/// Only the outcome of a request is logged, never its reply.

#include "lists/BaseBox.h"

#include <nlohmann/json_fwd.hpp>

#include <chrono>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace orvex {

struct HistoryReply;

class Button;
class Label;
class PageBar;

/// One row of either list as the service sends it; `name` is decoded from Base64.
struct SlotRow {
    std::string time;
    std::string name;
    std::int64_t betted = 0, moneyWin = 0, typeWin = 0;
    std::vector<std::int32_t> cards;
};

/// The rows of a reply, or none when one of them does not read. `leaderboard` reads "name" and "money", otherwise
/// "bet_money" and "win_money"; `withCards` reads "result" too.
[[nodiscard]] std::optional<std::vector<SlotRow>> slotRows(const HistoryReply& reply, bool leaderboard, bool withCards);
/// The caption of a kind of win: none for 0, the big win for 1, the jackpot otherwise.
[[nodiscard]] std::string slotWinCaption(std::int64_t typeWin);
/// How many rows fill whole pages of ten: ten for none.
[[nodiscard]] std::size_t slotPadded(std::size_t rows);
/// The blank rows keep a page's shape, so the box's fill never finds it empty; its empty state follows the count of
/// records that the answer really held.
void showEmptyWhenBlank(ListBox& box, std::size_t realRows);

struct History3x3Info {
    std::string time; ///< empty for a blank row
    std::int64_t betted = 0, moneyWin = 0, typeWin = 0;
};

struct TopInfo3x3 {
    std::string time;
    std::string name; ///< empty for a blank row
    std::int64_t moneyWin = 0;
    std::int32_t typeTop = 0;
};

struct ItemHistoryPokerInfo {
    std::string time; ///< empty for a blank row
    std::int64_t betted = 0, moneyWin = 0, typeWin = 0;
    std::vector<std::int32_t> cards;
};

struct ItemTopPokerInfo {
    std::string time;
    std::string username; ///< empty for a blank row
    std::int64_t moneyWin = 0, typeWin = 0;
    std::vector<std::int32_t> cards;
};

class ItemHistory3x3 : public BaseItem<History3x3Info> {
public:
    static void describe(Type<ItemHistory3x3>& type);
    void setInfo(History3x3Info pInfo) override;

    Ref<Label> time, bet, win, caption;
};

class ItemTop3x3 : public BaseItem<TopInfo3x3> {
public:
    static void describe(Type<ItemTop3x3>& type);
    void setInfo(TopInfo3x3 pInfo) override;

    Ref<Label> time, name, win, caption;
};

class ItemCard;

/// The five card places of a Poker row under `lstGrid`, hidden for a blank row.
class PokerRowCards {
public:
    static void show(const Ref<Node>& lstGrid, const std::vector<Ref<ItemCard>>& places,
                     const std::vector<std::int32_t>& codes);
};

class ItemHistoryPoker : public BaseItem<ItemHistoryPokerInfo> {
public:
    static void describe(Type<ItemHistoryPoker>& type);
    void setInfo(ItemHistoryPokerInfo pInfo) override;

    Ref<Label> time, bet, win, caption;
    Ref<Node> lstGrid;
    std::vector<Ref<ItemCard>> _cards;
};

class ItemTopPoker : public BaseItem<ItemTopPokerInfo> {
public:
    static void describe(Type<ItemTopPoker>& type);
    void setInfo(ItemTopPokerInfo pInfo) override;

    Ref<Label> time, name, win, caption;
    Ref<Node> lstGrid;
    std::vector<Ref<ItemCard>> _cards;
};

/// What a member of the lists changes.
struct SlotListMember {
    /// 0: the game the player is in (`UserInfo::GameId`).
    std::int64_t gameId = 0;
    std::chrono::milliseconds timeout = std::chrono::seconds(5);
    /// Logs the outcome of each request.
    bool logs = true;
    /// The history shows every row in one scrolling list rather than pages.
    bool allAtOnce = false;
};

/// How a leaderboard load asked for while the box was hidden is kept after a load.
enum class DeferredLoad : std::uint8_t { Once, Kept, Always };

/// The part of the history box that does not depend on its row type.
class SlotHistoryPaging {
public:
    static constexpr std::int32_t perPage = 10;
    [[nodiscard]] static nlohmann::ordered_json body(std::int64_t gameId);
    [[nodiscard]] static std::int64_t gameOf(const SlotListMember& member);
};

/// The part of the leaderboard that does not depend on its row type.
class SlotTopTabs {
public:
    [[nodiscard]] static nlohmann::ordered_json body(std::int64_t gameId, std::int64_t bet);
    /// Writes bet i under tab i, with thousands dots; missing tabs are skipped.
    static void showBets(const std::vector<Ref<Node>>& tabs, const std::vector<std::int32_t>& bets);
    static void enableTabs(const std::vector<Ref<Node>>& tabs, bool enabled);
    /// Lights the chosen tab's "on" child.
    static void markTab(const std::vector<Ref<Node>>& tabs, std::int32_t index);
};

/// A history box over rows `Row` of records `Record` (made with `slotRecord<Record>`).
template <class T, class Row, class Record>
class BoxSlotHistory : public BaseBox<T, Row, Record> {
public:
    Ref<PageBar> pages;

    void nextPage() { showPage(currentPageInt + 1); }
    void previousPage() { showPage(currentPageInt - 1); }
    [[nodiscard]] std::int32_t page() const { return currentPageInt; }
    [[nodiscard]] const std::vector<Record>& records() const { return cacheInfos; }

protected:
    [[nodiscard]] virtual SlotListMember member() const = 0;
    [[nodiscard]] virtual bool withCards() const { return false; }

    void awake() override;
    void onEnable() override;
    void showPage(std::int32_t page);

private:
    std::vector<Record> cacheInfos;
    /// The records of the last answer before the blank ones that keep the page's shape.
    std::size_t realRows = 0;
    std::int32_t currentPageInt = 0;
    Subscription paging;
};

/// A leaderboard over rows `Row` of records `Record`, one tab per stake.
template <class T, class Row, class Record>
class BoxSlotTop : public BaseBox<T, Row, Record> {
public:
    /// The stake tabs; each holds a button and labels for its amount.
    std::vector<Ref<Node>> bets;

    void setIndexLoad(std::int32_t index);
    void setBets(std::vector<std::int32_t> amounts);
    [[nodiscard]] const std::vector<Record>& records() const { return cacheInfos; }
    [[nodiscard]] std::int32_t loadedIndex() const { return _cacheIndex; }

protected:
    [[nodiscard]] virtual SlotListMember member() const = 0;
    [[nodiscard]] virtual DeferredLoad deferred() const = 0;
    [[nodiscard]] virtual bool enablesTabsWhenHidden() const { return false; }
    [[nodiscard]] virtual bool withCards() const { return false; }

    void onEnable() override;
    void onDisable() override;

private:
    void progressLoadTop(std::int32_t index);

    std::vector<std::int32_t> _bets;
    std::vector<Record> cacheInfos;
    std::int32_t _cacheIndex = 0;
    bool timer = false;
};

// --- The members of the 3x3, 5-reel line and LKF slots ---

class BoxHistory3x3 : public BoxSlotHistory<BoxHistory3x3, ItemHistory3x3, History3x3Info> {
public:
    static void describe(Type<BoxHistory3x3>& type);

protected:
    [[nodiscard]] SlotListMember member() const override { return {768, std::chrono::seconds(30), false}; }
};

class BoxHistory3x5 : public BoxSlotHistory<BoxHistory3x5, ItemHistory3x3, History3x3Info> {
public:
    static void describe(Type<BoxHistory3x5>& type);

protected:
    [[nodiscard]] SlotListMember member() const override { return {}; }
};

class BoxHistorylkp : public BoxSlotHistory<BoxHistorylkp, ItemHistory3x3, History3x3Info> {
public:
    static void describe(Type<BoxHistorylkp>& type);

protected:
    [[nodiscard]] SlotListMember member() const override { return {}; }
};

class BoxTop3x3 : public BoxSlotTop<BoxTop3x3, ItemTop3x3, TopInfo3x3> {
public:
    static void describe(Type<BoxTop3x3>& type);

protected:
    [[nodiscard]] SlotListMember member() const override { return {768, std::chrono::seconds(5), false}; }
    [[nodiscard]] DeferredLoad deferred() const override { return DeferredLoad::Once; }
    [[nodiscard]] bool enablesTabsWhenHidden() const override { return true; }
};

class BoxTop3x5 : public BoxSlotTop<BoxTop3x5, ItemTop3x3, TopInfo3x3> {
public:
    static void describe(Type<BoxTop3x5>& type);

protected:
    [[nodiscard]] SlotListMember member() const override { return {}; }
    [[nodiscard]] DeferredLoad deferred() const override { return DeferredLoad::Kept; }
};

class BoxTopLKF : public BoxSlotTop<BoxTopLKF, ItemTop3x3, TopInfo3x3> {
public:
    static void describe(Type<BoxTopLKF>& type);

protected:
    [[nodiscard]] SlotListMember member() const override { return {}; }
    [[nodiscard]] DeferredLoad deferred() const override { return DeferredLoad::Once; }
};

// --- The members of Poker mini ---

class BoxHistoryPoker : public BoxSlotHistory<BoxHistoryPoker, ItemHistoryPoker, ItemHistoryPokerInfo> {
public:
    static void describe(Type<BoxHistoryPoker>& type);

protected:
    [[nodiscard]] SlotListMember member() const override { return {512, std::chrono::seconds(5), true, true}; }
    [[nodiscard]] bool withCards() const override { return true; }
};

class BoxTopPoker : public BoxSlotTop<BoxTopPoker, ItemTopPoker, ItemTopPokerInfo> {
public:
    static void describe(Type<BoxTopPoker>& type);

protected:
    [[nodiscard]] SlotListMember member() const override { return {512, std::chrono::seconds(5), true}; }
    [[nodiscard]] DeferredLoad deferred() const override { return DeferredLoad::Always; }
    [[nodiscard]] bool enablesTabsWhenHidden() const override { return true; }
    [[nodiscard]] bool withCards() const override { return true; }
};

/// A record made from a service row; each record type gives its own.
template <class Record>
[[nodiscard]] Record slotRecord(const SlotRow& row);
template <>
[[nodiscard]] History3x3Info slotRecord<History3x3Info>(const SlotRow& row);
template <>
[[nodiscard]] TopInfo3x3 slotRecord<TopInfo3x3>(const SlotRow& row);
template <>
[[nodiscard]] ItemHistoryPokerInfo slotRecord<ItemHistoryPokerInfo>(const SlotRow& row);
template <>
[[nodiscard]] ItemTopPokerInfo slotRecord<ItemTopPokerInfo>(const SlotRow& row);

} // namespace orvex

#include "games/slots/SlotHistory.inl"
