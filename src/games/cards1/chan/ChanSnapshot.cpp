/*
 * Turns one join message into a table record plus a few values kept beside it. The player list is
 * read first, because the later tables name their user in column 0 and are matched against that
 * list. Hands, gates, ready marks, statuses, the turn clock and the own player's chances are then
 * written into the shared player objects. Only after that does the list move into the record,
 * which also takes the tournament data, the winning hand and the pile's cards.
 */
#include "games/cards1/chan/ChanSnapshot.h"

#include "framework/util/Texts.h"
#include "games/cards1/chan/ChanMessages.h"
#include "games/cards1/chan/ChanRules.h"
#include "net/ids/MainMessages.h"
#include "net/ids/TableMessages.h"
#include "net/message/Cells.h"
#include "table/manager/JoinSnapshot.h"

#include <string>
#include <vector>

namespace orvex {

using namespace ChanMessage;

ChanSnapshot readChanSnapshot(const KxMessage& message, std::string_view self) {
    using B = mJoinTableBaseACK;
    using F = mJoinTableACK;
    ChanSnapshot snapshot;
    auto state = ChanState(cells::number(message.getAt(B::STATE)));
    // The real state goes to `afterDeal` and the record starts at `DEAL_CARD`, so a table joined
    // during an Ù deals first and then returns to `STATE_BUZZING`. For other states `afterDeal`
    // keeps its default and has no bearing on the record.
    if (state == ChanState::STATE_GAMING || state == ChanState::STATE_BUZZING) {
        snapshot.afterDeal = state;
        state = ChanState::DEAL_CARD;
    } else if (state == ChanState::END_GAME) {
        state = ChanState::WAIT_START;
    }
    std::vector<std::shared_ptr<UserChanInfo>> players;
    if (const auto rows = cells::table(message.getAt(B::LIST_PLAYER_INFO)))
        for (std::uint32_t i = 0; i < rows->getRowCount(); ++i) {
            // The constructor takes the columns in the order 1, 3, 4, 6, 5; the seat in column 2
            // and the user name in column 0 are set afterwards. The name must be in place before
            // `find` is used.
            auto player = std::make_shared<UserChanInfo>(cells::text(*rows, i, 1), cells::number(*rows, i, 3),
                                                         cells::text(*rows, i, 4), cells::text(*rows, i, 6),
                                                         cells::number(*rows, i, 5) == 1, false, false);
            player->posSever = seatFromWire(cells::number(*rows, i, 2));
            player->UserName = cells::text(*rows, i, 0);
            players.push_back(player);
        }
    // The first match wins, so if a name came twice the later player would stay in the list but
    // get none of the per-user rows.
    auto find = [&](std::string_view user) -> std::shared_ptr<UserChanInfo> {
        for (const auto& player : players)
            if (player->UserName == user)
                return player;
        return nullptr;
    };
    // An absent table simply runs no body, which leaves the players with the values they were
    // built with.
    auto eachRow = [&](std::uint8_t field, auto body) {
        if (const auto rows = cells::table(message.getAt(FieldTag::at(field))))
            for (std::uint32_t i = 0; i < rows->getRowCount(); ++i)
                if (auto player = find(cells::text(*rows, i, 0)))
                    body(*player, *rows, i);
    };
    eachRow(F::LIST_PLAYER_CARD, [](UserChanInfo& player, const KxTable& rows, std::uint32_t i) {
        player.setListCards(readCards(rows.getAt(i, 1), 0, handLimit));
    });
    eachRow(F::LIST_PLAYER_CARD_UNDER, [](UserChanInfo& player, const KxTable& rows, std::uint32_t i) {
        if (const auto gate = cells::table(rows.getAt(i, 1)))
            for (std::uint32_t k = 0; k < gate->getRowCount(); ++k) {
                const std::int64_t code = cells::number(*gate, k, 0);
                // The range is tested on the 64-bit value, before narrowing: 4294967296 would turn
                // into 0 in 32 bits and pass as a real card.
                if (code < 0 || code >= chan::codeCount)
                    continue;
                CardInfo card(std::int32_t(code), std::int32_t(cells::number(*gate, k, 1)));
                card.lastCard = cells::number(*gate, k, 2) == 1;
                player.gateChiCards.push_back(card);
            }
        if (const auto groups = cells::vector(rows.getAt(i, 2)))
            for (const auto& [index, value] : groups->vector())
                if (const auto group = cells::table(value)) {
                    std::vector<CardInfo> cards;
                    for (std::uint32_t k = 0; k < group->getRowCount(); ++k)
                        if (const std::int64_t code = cells::number(*group, k, 0); code >= 0 && code < chan::codeCount)
                            cards.emplace_back(std::int32_t(code), std::int32_t(cells::number(*group, k, 1)));
                    // A group is added even when all its codes were dropped, so the number of
                    // groups follows the tables received, not the cards kept.
                    player.groupCard.push_back(cards);
                }
    });
    eachRow(B::LIST_PLAYER_ALREADY, [](UserChanInfo& player, const KxTable& rows, std::uint32_t i) {
        player.isReady = cells::number(rows, i, 1) == 1;
    });
    eachRow(F::LIST_PLAYER_STATUS, [](UserChanInfo& player, const KxTable& rows, std::uint32_t i) {
        // Status 1 means in the game, 2 in the game but folded, 3 and above in the game with the Ù
        // flag; 0 or less clears all three.
        const std::int64_t status = cells::number(rows, i, 1);
        player.isInGame = status >= 1;
        player.isFold = status == 2;
        player.isBingo = status >= 3;
    });
    const std::string turn = cells::text(message.getAt(F::CURRENT_PLAYER));
    snapshot.pileCount = std::int32_t(cells::number(message.getAt(F::TAG_CARD_DESK_LEFT)));
    const auto timeLeft = std::int32_t(cells::number(message.getAt(B::TIME_LEFT)));
    if (auto holder = find(turn))
        holder->timeLeft = float(timeLeft);
    // This comes after the turn holder's clock on purpose: an open chance replaces the own time.
    // With 12 seconds left on the turn and 5 for the chance, the own player shows 5 while the
    // record's `_time` stays 12.
    if (auto mine = find(self)) {
        mine->_state = StatePlayerChan(cells::number(message.getAt(F::TAG_PLAYER_STATE)));
        const bool chiu = cells::number(message.getAt(F::TAG_WAITING_CHIU)) == 1;
        const bool u = cells::number(message.getAt(F::TAG_WAITING_BUZZ)) == 1;
        if (chiu || u) {
            mine->waitChiu = chiu;
            mine->waitU = u;
            mine->timeLeft = float(cells::number(message.getAt(F::TAG_TIME_SPECIAL)));
        }
    }
    const std::string matchId = std::to_string(cells::number(message.getAt(B::TAG_MATCH_ID)));
    const std::int64_t bet = cells::number(message.getAt(B::TAG_BETMONEY));
    auto record = std::make_shared<ChanGameInfo>(uiText("game/name_1"), matchId, bet, state, 0,
                                                 cells::number(message.getAt(B::TAG_ASK_TO_GAME)) == 1);
    record->isTournament = cells::number(message.getAt(B::TAG_TOURNAMENT_MODE)) == 1;
    if (record->isTournament) {
        TouramentInfo tour;
        tour.currentTouramentMatch = std::int32_t(cells::number(message.getAt(F::TAG_TOURNAMENT_CURRENT_GAME)));
        tour.maxTouramentMatch = std::int32_t(cells::number(message.getAt(F::TAG_TOURNAMENT_MAX_GAME)));
        tour.timeLeft = std::int32_t(cells::number(message.getAt(B::TAG_TOURNAMENT_TIME_WAIT)));
        tour.timeDelay = std::int32_t(cells::number(message.getAt(B::TAG_TOURNAMENT_TIME_DELAY)));
        record->_infoTourament = tour;
    }
    snapshot.tournamentId = std::int32_t(cells::number(message.getAt(B::TAG_TOURNAMENT_ID)));
    if (const auto rows = cells::table(message.getAt(F::LIST_CARD_BUZZING))) {
        std::vector<CardInfo> win;
        // Ids count the accepted cards, not the rows: codes 5, 40 and 7 give ids 0 and 1 to the 5
        // and the 7. They are set before arranging, so they keep the order received.
        for (std::uint32_t i = 0; i < rows->getRowCount(); ++i)
            if (const std::int64_t code = cells::number(*rows, i, 0); code >= 0 && code < chan::codeCount)
                win.push_back(CardInfo(std::int32_t(code), 0).setID(std::int32_t(win.size())));
        record->listCardWin = chan::arrangeHand(std::move(win));
    }
    // Unlike the winning hand, the pile's cards stay in the order the message gives them.
    if (const auto rows = cells::table(message.getAt(F::TAG_LIST_CARD_DESK)))
        for (std::uint32_t i = 0; i < rows->getRowCount(); ++i)
            if (const std::int64_t code = cells::number(*rows, i, 0); code >= 0 && code < chan::codeCount)
                record->listCardNoc.emplace_back(std::int32_t(code), 0);
    record->_time = timeLeft;
    // The move empties the local list, so `find` and `eachRow` must not be used from here on.
    record->_infoUsers = std::move(players);
    record->setUserTurning(turn);
    record->tagDeskID = std::int32_t(cells::number(message.getAt(F::TAG_DESK_ID)));
    snapshot.record = std::move(record);
    snapshot.chicken = cells::number(message.getAt(F::TAG_IS_CHICKEN));
    snapshot.mode = cells::number(message.getAt(F::TAG_GAME_MODE));
    snapshot.seconds = cells::number(message.getAt(F::TAG_TIME_PER_TURN));
    return snapshot;
}

} // namespace orvex
