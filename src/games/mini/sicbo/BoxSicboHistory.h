#pragma once
/// The three Sicbo lists read from the history service: the player's own bets, the matches that paid the jackpot,
/// and the winners of one jackpot match. Each asks once as it opens (the winners also on every page) and shows
/// one page of its rows under a page bar. A bet row opens the match's details; a jackpot row opens its winners.

#include "lists/BaseBox.h"
#include "lists/paging/PagedBox.h"
#include "net/ids/SicboMessages.h"

#include <nlohmann/json_fwd.hpp>

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace orvex {

struct HistoryReply;

class Label;
class PageBar;

/// "dd/MM/yyyy HH:mm:ss" of a Unix time in the device's zone.
[[nodiscard]] std::string historyTime(std::int64_t unixSeconds);
/// A number of the service, sent as a JSON number or as its decimal text; 0 otherwise.
[[nodiscard]] std::int64_t historyNumber(const nlohmann::ordered_json& row, const char* key);
/// A text of the service; a number as its decimal text.
[[nodiscard]] std::string historyText(const nlohmann::ordered_json& row, const char* key);
/// A winner's name as the service sends it: Base64 of the UTF-8 name. Text that is not Base64 shows as it came.
[[nodiscard]] std::string decodedName(const std::string& sent);

/// A Sicbo list that shows its rows `T::perPage` at a time under its page bar.
template <class T, class Row, class Record>
using SicboPagedBox = PagedBox<T, Row, Record>;

// --- The player's bets ---

struct HistorySicboInfo {
    HistorySicboInfo() = default;
    HistorySicboInfo(std::int32_t index, std::int64_t matchID, std::string time, std::int64_t moneyBet,
                     std::int64_t moneyWin, std::int32_t betIndex)
        : time(std::move(time)), matchID(matchID), moneyBet(moneyBet), moneyWin(moneyWin), betIndex(betIndex),
          index(index) {}
    /// Empty for a blank row.
    std::string time;
    std::int64_t matchID = 0, moneyBet = 0, moneyWin = 0;
    /// 1 when the row offers its details.
    std::int32_t betIndex = 0;
    std::int32_t index = 0;
};

/// The rows of a reply, padded with blank rows to a whole number of pages of ten (ten blank rows for none).
[[nodiscard]] std::vector<HistorySicboInfo> betHistoryRows(const std::vector<nlohmann::ordered_json>& data);

class ItemHistorySicbo : public BaseItem<HistorySicboInfo> {
public:
    static void describe(Type<ItemHistorySicbo>& type);
    void setInfo(HistorySicboInfo pInfo) override;

    Ref<Label> time, win, bet, match;
    Ref<Node> details;
};

class BoxHistorySicbo : public SicboPagedBox<BoxHistorySicbo, ItemHistorySicbo, HistorySicboInfo> {
public:
    static void describe(Type<BoxHistorySicbo>& type);
    static constexpr std::int32_t perPage = 10;

    std::int32_t TypeSicbo = NORMAL;

protected:
    void onEnable() override;
    void onPageShown() override;
};

// --- The jackpot matches ---

struct SicboHistoryBingo {
    std::vector<std::string> names;
    std::vector<std::int64_t> moneyWins;
    std::int64_t moneyTotal = 0;
    std::int32_t totalWinCount = 0;
    std::string time;
    std::string matchid;
    std::int32_t result = 0;
};

/// The jackpot matches of a reply: those whose "top" lists at least one winner.
[[nodiscard]] std::vector<SicboHistoryBingo> jackpotRows(const std::vector<nlohmann::ordered_json>& data);

class ItemSicboHistoryBingo : public BaseItem<SicboHistoryBingo> {
public:
    static void describe(Type<ItemSicboHistoryBingo>& type);
    void setInfo(SicboHistoryBingo pInfo) override;

    Ref<Label> money, time, match, result, players;
    std::vector<Ref<Label>> names, amounts;
    Ref<Node> dotdot;
};

class BoxSicboHistoryBingo : public SicboPagedBox<BoxSicboHistoryBingo, ItemSicboHistoryBingo, SicboHistoryBingo> {
public:
    static void describe(Type<BoxSicboHistoryBingo>& type);
    static constexpr std::int32_t perPage = 3;

protected:
    void onEnable() override;
};

// --- The winners of one jackpot match ---

struct ItemTopSicboBingoInfo {
    std::string name;
    std::int64_t money = 0;
};

class ItemTopSicboBingo : public BaseItem<ItemTopSicboBingoInfo> {
public:
    static void describe(Type<ItemTopSicboBingo>& type);
    void setInfo(ItemTopSicboBingoInfo pInfo) override;

    Ref<Label> name, money;
};

class BoxDetailSicboBingo : public BaseBox<BoxDetailSicboBingo, ItemTopSicboBingo, ItemTopSicboBingoInfo> {
public:
    static void describe(Type<BoxDetailSicboBingo>& type);
    static constexpr std::int32_t perPage = 15;

    /// Shows the box on a match.
    void show(std::int64_t match);
    void closeBox();
    [[nodiscard]] std::int64_t MatchID() const { return matchID; }

    Ref<Label> mathid, moneyBingo, time, totalwin, result;
    Ref<PageBar> pages;

protected:
    void awake() override;
    void onEnable() override;

private:
    void changePage(std::int32_t page);
    void onReply(std::int32_t page, const HistoryReply& reply);

    std::int64_t matchID = 0;
    std::int32_t limitPage = 1;
    /// Bumped by each request, so that an answer to an earlier page is not shown over a later one.
    std::uint32_t asked = 0;
    Subscription paging;
};

} // namespace orvex
