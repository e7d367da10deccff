#pragma once
/// The table controller closed over a game's types: `T` its table record (a `GameInfo<T2, TState>`), `TState` its
/// state enumeration, `T1` its seat view (a `BoxAvatarGame<T2>`), `T2` its player record. The bulk is `TableCore`;
/// this adds the typed accessors. A game registers its manager with `ORVEX_TYPE(Manager, TableCore)`.

#include "net/message/KxMessage.h"
#include "table/manager/JoinSnapshot.h"
#include "table/manager/TableCore.h"

#include <memory>
#include <string_view>
#include <vector>

namespace orvex {

/// The typed half of a table controller, over the core `Core` (`TableCore` or `CardTableCore`).
template <class Core, class T, class TState, class T1, class T2>
class TypedTable : public Core {
public:
    using Table = T;
    using State = TState;
    using Seat = T1;
    using Player = T2;

    /// The table record; null before the first join reply.
    [[nodiscard]] std::shared_ptr<T> info() const { return std::dynamic_pointer_cast<T>(this->_info); }
    virtual void setInfo(std::shared_ptr<T> record) { this->bindTable(std::move(record)); }
    [[nodiscard]] TState StateGame() const { return static_cast<TState>(this->_info ? this->_info->stateValue() : 0); }

    [[nodiscard]] T1* seatAt(std::int32_t local) const { return dynamic_cast<T1*>(this->seat(local)); }
    [[nodiscard]] T1* ownSeat() const { return dynamic_cast<T1*>(this->findTableSelft()); }
    [[nodiscard]] T1* seatOf(std::string_view userName) const { return dynamic_cast<T1*>(this->findTable(userName)); }
    [[nodiscard]] T1* seatOfFullName(std::string_view name) const {
        return dynamic_cast<T1*>(this->findTableByFullName(name));
    }
    /// The seats that hold a view of the game's type, by local place.
    [[nodiscard]] std::vector<T1*> seats() const {
        std::vector<T1*> typed;
        for (std::size_t i = 0; i < this->seatCount(); ++i)
            if (auto* each = seatAt(std::int32_t(i)))
                typed.push_back(each);
        return typed;
    }

    /// The player rows of a join reply as the game's records (common columns, ready flags applied).
    [[nodiscard]] static std::vector<std::shared_ptr<T2>> readPlayers(const KxMessage& reply) {
        std::vector<std::shared_ptr<T2>> players;
        for (auto& player : readJoinPlayers(reply, [] { return std::make_shared<T2>(); }))
            players.push_back(std::static_pointer_cast<T2>(player));
        return players;
    }

protected:
    [[nodiscard]] std::shared_ptr<UserGameInfo> newPlayer() const override { return std::make_shared<T2>(); }
};

template <class T, class TState, class T1, class T2>
class BaseGameManager : public TypedTable<TableCore, T, TState, T1, T2> {};

} // namespace orvex
