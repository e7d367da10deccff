#pragma once
/// The record of one table and its match, and of the players seated at it. `TableInfo` holds what every table
/// has (name, match id, bet, time per turn, ask-to-join, tournament progress, the match state as a number);
/// `GameInfo<T, TState>` closes it over a game's player record and state enumeration, and `GameCardInfo` over its
/// card record. Value 0 of every state enumeration is the waiting state.

#include "net/session/UserGameInfo.h"
#include "table/model/InfoGiaiDau.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace orvex {

class TableInfo {
public:
    TableInfo() = default;
    TableInfo(std::string pName, std::string pMatchID, std::int64_t pBet, bool pIsAskJoin);
    virtual ~TableInfo() = default;

    /// Back to an empty table: name, match id, bet, tournament and players cleared, state 0. The time per turn and
    /// the ask-to-join flag keep their values.
    virtual void Init();
    /// The match state as its number.
    [[nodiscard]] std::int32_t stateValue() const { return stateGame; }
    /// Stores the state; a tournament table entering state 0 tells the tournament panel that play stopped.
    virtual void setStateValue(std::int32_t value);
    /// Raises the panel's event from the tournament progress (the delay as its time, bets 0); nothing without one.
    virtual void sendInfoGiaiDau(bool isPlaying);
    /// A match of a tournament table starts: it is match `match` of the round, and the panel hears that play is
    /// on. Nothing on a table that is no tournament.
    void startTournamentMatch(std::int32_t match);

    /// The players, as the framework sees them.
    [[nodiscard]] virtual std::vector<std::shared_ptr<UserGameInfo>> players() const = 0;
    virtual void addPlayer(std::shared_ptr<UserGameInfo> player) = 0;
    /// Removes every record of that user name; gives the local seat of the removed record nearest the front, or
    /// none when nothing was removed.
    virtual std::optional<std::int32_t> removePlayers(std::string_view userName) = 0;

    std::string nameGame;
    std::string matchID;
    std::int64_t betMoney = 0;
    std::int32_t timeSetting = 0;
    bool _isAskJoin = false;
    bool isTournament = false;
    /// Present on tournament tables only.
    std::optional<TouramentInfo> _infoTourament;

protected:
    virtual void clearPlayers() = 0;

private:
    std::int32_t stateGame = 0;
};

template <class T, class TState>
class GameInfo : public TableInfo {
public:
    using Player = T;
    using State = TState;

    GameInfo() = default;
    GameInfo(std::string pName, std::string pMatchID, std::int64_t pBet, bool pIsAskJoin)
        : TableInfo(std::move(pName), std::move(pMatchID), pBet, pIsAskJoin) {}

    [[nodiscard]] TState StateGame() const { return static_cast<TState>(stateValue()); }
    void setStateGame(TState value) { setStateValue(static_cast<std::int32_t>(value)); }

    [[nodiscard]] std::vector<std::shared_ptr<UserGameInfo>> players() const override {
        return {_infoUsers.begin(), _infoUsers.end()};
    }
    void addPlayer(std::shared_ptr<UserGameInfo> player) override {
        if (auto typed = std::dynamic_pointer_cast<T>(player))
            _infoUsers.push_back(std::move(typed));
    }
    std::optional<std::int32_t> removePlayers(std::string_view userName) override {
        std::optional<std::int32_t> seat;
        for (auto i = _infoUsers.size(); i-- > 0;)
            if (_infoUsers[i]->UserName == userName) {
                seat = _infoUsers[i]->posLocal;
                _infoUsers.erase(_infoUsers.begin() + std::ptrdiff_t(i));
            }
        return seat;
    }

    /// The players; the list lives as long as the record and `Init` empties it in place.
    std::vector<std::shared_ptr<T>> _infoUsers;

protected:
    void clearPlayers() override { _infoUsers.clear(); }
};

template <class T, class TCardInfo, class TState>
class GameCardInfo : public GameInfo<T, TState> {
public:
    using Card = TCardInfo;
    using GameInfo<T, TState>::GameInfo;
};

/// The index of the first record of that user name (exact), or -1.
template <class T>
[[nodiscard]] std::int32_t findIndexUserName(const std::vector<std::shared_ptr<T>>& list, std::string_view name) {
    for (std::size_t i = 0; i < list.size(); ++i)
        if (list[i] && list[i]->UserName == name)
            return std::int32_t(i);
    return -1;
}

} // namespace orvex
