/*
 * Turns a join reply into plain values and then into game state. The scalar fields become a
 * snapshot, which is later spread over the table record and the session, so that reading the
 * message and changing state stay apart. Player records are built separately: one pass over the
 * player table creates them, and a second pass over the ready table marks them by user name.
 * Nothing is kept here between calls.
 */
#include "table/manager/JoinSnapshot.h"

#include "engine/base/Log.h"
#include "net/ids/TableMessages.h"
#include "net/message/Cells.h"
#include "net/session/UserInfo.h"
#include "table/model/CardPlayerInfo.h"
#include "table/model/GameInfo.h"

#include <limits>

namespace orvex {

JoinSnapshot JoinSnapshot::read(const KxMessage& reply) {
    using F = mJoinTableBaseACK;
    JoinSnapshot snap;
    snap.state = std::int32_t(cells::number(reply.getAt(F::STATE)));
    snap.timeLeft = std::int32_t(cells::number(reply.getAt(F::TIME_LEFT)));
    snap.bet = cells::number(reply.getAt(F::TAG_BETMONEY));
    snap.tournament = cells::number(reply.getAt(F::TAG_TOURNAMENT_MODE)) == 1;
    snap.tournamentWait = std::int32_t(cells::number(reply.getAt(F::TAG_TOURNAMENT_TIME_WAIT)));
    snap.tournamentDelay = std::int32_t(cells::number(reply.getAt(F::TAG_TOURNAMENT_TIME_DELAY)));
    snap.tournamentId = std::int32_t(cells::number(reply.getAt(F::TAG_TOURNAMENT_ID)));
    snap.matchID = cells::text(reply.getAt(F::TAG_MATCH_ID));
    snap.askToJoin = cells::number(reply.getAt(F::TAG_ASK_TO_GAME)) == 1;
    return snap;
}

void JoinSnapshot::applyTo(TableInfo& table) const {
    table.matchID = matchID;
    table.betMoney = bet;
    table._isAskJoin = askToJoin;
    table.isTournament = tournament;
    // The else branch matters when a record is used again: a plain table must not keep the
    // progress of an earlier tournament, because TableCore::EndInstance looks at both the flag and
    // this optional.
    if (tournament) {
        TouramentInfo info;
        info.timeLeft = tournamentWait;
        info.timeDelay = tournamentDelay;
        table._infoTourament = info;
    } else {
        table._infoTourament.reset();
    }
    UserInfo& session = UserInfo::Instance();
    session.setTableBet(bet);
    session.setIsTourn(tournament ? 1 : 0);
    session.setTournId(tournamentId);
}

// The upper bound is checked before the cast, since narrowing could turn a huge number into a real
// seat: 4294967297 minus 1 would wrap to seat 0. Wire seat 1 gives 0, and wire seat 0 gives -1.
std::int32_t seatFromWire(std::int64_t seat) {
    return seat >= 1 && seat <= std::numeric_limits<std::int32_t>::max() ? std::int32_t(seat - 1) : -1;
}

std::vector<std::shared_ptr<UserGameInfo>> readJoinPlayers(const KxMessage& reply,
                                                           const std::function<std::shared_ptr<UserGameInfo>()>& make) {
    std::vector<std::shared_ptr<UserGameInfo>> players;
    if (const auto rows = cells::table(reply.getAt(mJoinTableBaseACK::LIST_PLAYER_INFO))) {
        for (const auto& [row, cellsOfRow] : rows->table()) {
            // The limit counts kept players, not rows, so rows without a name do not use up a
            // place.
            if (players.size() == joinPlayersLimit) {
                logInfo("A join snapshot of {} player rows; the first {} players are kept", rows->getRowCount(),
                        joinPlayersLimit);
                break;
            }
            std::string userName = cells::text(*rows, row, 0);
            if (userName.empty())
                continue;
            auto player = make();
            player->UserName = std::move(userName);
            player->fullName = cells::text(*rows, row, 1);
            player->posSever = seatFromWire(cells::number(*rows, row, 2));
            player->money = cells::number(*rows, row, 3);
            player->avaID = std::int32_t(cells::number(*rows, row, 4));
            player->facebookAvaLink = cells::text(*rows, row, 6);
            // Everyone starts as not ready; a player whom the ready table does not name stays so.
            player->isInGame = false;
            player->isReady = false;
            if (auto* card = dynamic_cast<CardPlayerInfo*>(player.get()))
                card->isKey = cells::number(*rows, row, 5) == 1;
            players.push_back(std::move(player));
        }
    }
    if (const auto rows = cells::table(reply.getAt(mJoinTableBaseACK::LIST_PLAYER_ALREADY)))
        for (const auto& [row, cellsOfRow] : rows->table()) {
            const std::string userName = cells::text(*rows, row, 0);
            // A ready row whose name matches no kept player changes nothing.
            for (const auto& player : players)
                if (player->UserName == userName) {
                    player->isReady = cells::number(*rows, row, 1) == 1;
                    break;
                }
        }
    return players;
}

} // namespace orvex
