/*
 * Builds the tournament requests and turns replies and notifications into plain structs, keeping
 * no state between calls. Each builder hands a message id and its tagged fields to request(),
 * while the readers fetch values through the cells helpers and walk tables with eachRow. Readers
 * differ in how they treat an error code: some stop at it, others fill their fields anyway or
 * leave it to the caller. Tournament-info replies need an order of calls: tournamentInfoIndex
 * checks the code and names the part, then the reader of that part takes the same message.
 */
#include "table/tournament/TournamentProtocol.h"

#include "engine/base/Log.h"
#include "engine/values/Utf8.h"
#include "net/message/Cells.h"
#include "net/message/ConnectSupoort.h"
#include "net/message/Request.h"

#include <charconv>
#include <limits>

namespace orvex {

using namespace TournamentsMessage;

namespace {

using Msg = TournamentMsg;

// The cast has no range check, so a number outside 32 bits does not keep its value. Table ids are
// therefore read with cells::number as 64 bits, and readLevels tests the range itself before it
// narrows.
[[nodiscard]] std::int32_t int32Of(const KxValue& value) {
    return static_cast<std::int32_t>(cells::number(value));
}

/// A cell that is there at all: a row without one of the columns it needs is skipped.
[[nodiscard]] bool present(const KxTable& rows, std::uint32_t row, std::initializer_list<std::uint32_t> columns) {
    const auto cells = rows.Item(row);
    if (!cells)
        return false;
    for (const std::uint32_t column : columns) {
        // Three things count as missing: no entry for the column, an entry with a null pointer,
        // and a value of type KX_UNDEFINED. The kind is not compared, so text in a number column
        // still passes here.
        const auto found = cells->find(column);
        if (found == cells->end() || !found->second || found->second->getType() == KX_UNDEFINED)
            return false;
    }
    return true;
}

/// Every row of a table, in order: the rows of a table need not be numbered without gaps.
template <class Each>
void eachRow(const KxTable& rows, Each&& each) {
    // The callback gets the row's key, not a running count: rows keyed 2 and 5 arrive as 2 and 5,
    // ready for getAt. A return inside the callback ends that row alone and the walk goes on.
    for (const auto& [row, cells] : rows.table())
        each(row);
}

/// A whole number that fits `T`, the whole text and nothing else.
template <class T>
[[nodiscard]] std::optional<T> wholeNumber(std::string_view text) {
    // std::from_chars does not skip leading white space, so spaces are cut off here at both ends;
    // a tab is left in and makes the parse fail.
    while (!text.empty() && text.front() == ' ')
        text.remove_prefix(1);
    while (!text.empty() && text.back() == ' ')
        text.remove_suffix(1);
    T value{};
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    // " 250 " gives 250. "250x" parses up to the x, so end stops short of the text's end and
    // nothing is returned; a number too big for T sets error, as 3000000000 does for std::int32_t.
    if (text.empty() || error != std::errc() || end != text.data() + text.size())
        return std::nullopt;
    return value;
}

// Serves both readPlayerPoints and readRewards, whose rows differ only in column 3. The reply's
// code is not looked at, so the caller should have passed the message through tournamentInfoIndex.
// No table gives nothing, while a table without rows gives a page with no players.
[[nodiscard]] std::optional<PlayerTournDatas> readPlayerPage(const KxMessage& reply, bool rewards) {
    using Tag = mGetTournamentInfo_ListPlayers_ACK;
    const auto rows = cells::table(reply.getAt(Tag::TAG_LIST_PLAYERS));
    if (!rows)
        return std::nullopt;
    PlayerTournDatas page;
    page.totalPage = rewards ? 1 : int32Of(reply.getAt(Tag::TAG_TOTAL_PAGE));
    eachRow(*rows, [&](std::uint32_t row) {
        PlayerTournInfo info;
        info._index = static_cast<std::int32_t>(cells::number(*rows, row, 0));
        info._strName = cells::text(*rows, row, 1);
        info._nPoint = cells::number(*rows, row, 2);
        if (rewards)
            info._loseInfo = cells::text(*rows, row, 3);
        else
            info._nStatus = static_cast<std::int32_t>(cells::number(*rows, row, 3));
        page.datas.push_back(std::move(info));
    });
    return page;
}

} // namespace

// --- Requests ---

KxMessagePtr tournamentListRequest() {
    return request(Msg::MSG_GET_TOURNAMENTS_REQ);
}
KxMessagePtr tournamentDetailsRequest(std::int32_t tournamentId) {
    return request(Msg::MSG_GET_TOURNAMENT_DETAILS_REQ, {{mGetTournamentDetailsREQ::TAG_ID, tournamentId}});
}
KxMessagePtr registerRequest(std::int32_t tournamentId) {
    return request(Msg::MSG_REGISTER_REQ, {{mRegisterREQ::TAG_ID, tournamentId}});
}
KxMessagePtr joinChatRoomRequest(std::int32_t tournamentId) {
    return request(Msg::MSG_JOIN_CHATROOM_REQ, {{mJoinChatREQ::TAG_ID, tournamentId}});
}
KxMessagePtr chatRequest(std::int32_t tournamentId, std::string_view text) {
    return request(Msg::MSG_CHAT_REQ, {{mChatREQ::TAG_CONTENT, text}, {mChatREQ::TAG_TOURNAMENT_ID, tournamentId}});
}
KxMessagePtr exitChatRoomRequest(std::int32_t tournamentId) {
    return request(Msg::MSG_EXIT_CHATROOM_REQ, {{mExitChatRoomREQ::TAG_ID, tournamentId}});
}
KxMessagePtr chatHistoryRequest(std::int32_t tournamentId) {
    return request(Msg::MSG_GET_CHAT_HISTORY_REQ, {{mGetChatHistoryREQ::TAG_ID, tournamentId}});
}
KxMessagePtr listTableRequest(std::int32_t tournamentId) {
    return request(Msg::MSG_GET_LIST_TABLE_REQ, {{mGetListTableREQ::TAG_TOURNAMENT_ID, tournamentId}});
}
KxMessagePtr tournamentHistoryRequest() {
    return request(Msg::MSG_GET_TOURNAMENT_HISTORY_REQ);
}
KxMessagePtr listRegisterRequest(std::int32_t tournamentId, std::int32_t page) {
    return request(Msg::MSG_GET_LIST_REGISTER_REQ,
                   {{mGetListRegisterREQ::TAG_TOURNAMENT_ID, tournamentId}, {mGetListRegisterREQ::TAG_PAGE, page}});
}
KxMessagePtr listPlayerPointRequest(std::int32_t tournamentId, std::int32_t page) {
    return request(Msg::MSG_GET_LIST_PLAYER_POINT_REQ,
                   {{mGetListPlayersREQ::TAG_TOURNAMENT_ID, tournamentId}, {mGetListPlayersREQ::TAG_PAGE, page}});
}
KxMessagePtr summaryInfoRequest(std::int32_t tournamentId) {
    using Tag = mGetTournamentInfoREQ;
    return request(Msg::MSG_GET_TOURNAMENT_INFO_REQ,
                   {{Tag::TAG_INFO_IDX, TournInfo::Summary}, {Tag::TAG_TOURNAMENT_ID, tournamentId}});
}
// Shares its message id with summaryInfoRequest; TAG_INFO_IDX tells which part is wanted, and
// tournamentInfoIndex reads the index back from the reply.
KxMessagePtr tournamentInfoRequest(TournInfo part, std::int32_t tournamentId, std::int32_t page, std::int32_t limit) {
    using Tag = mGetTournamentInfoREQ;
    return request(Msg::MSG_GET_TOURNAMENT_INFO_REQ, {{Tag::TAG_INFO_IDX, part},
                                                      {Tag::TAG_PAGE, page},
                                                      {Tag::TAG_LIMIT, limit},
                                                      {Tag::TAG_TOURNAMENT_ID, tournamentId}});
}

// --- Replies ---

namespace {
/// The result fields every reply carries.
enum class Ack : std::uint8_t { CODE = 0, TEXT = 1 };
} // namespace

TournReplyStatus readReplyStatus(const KxMessage& reply) {
    return {int32Of(reply.getAt(Ack::CODE)), cells::text(reply.getAt(Ack::TEXT))};
}

ItemTournamentsInfo::ItemTournamentsInfo(std::int32_t id, std::string name, std::int32_t state, std::int32_t day,
                                         std::int32_t tab, std::int32_t left, std::int32_t isSigned)
    : _strName(toLower(name)), _nTournId(id), _nStateId(state), _nDayId(day), _nTabId(tab), timeleft(left),
      signed_(isSigned) {}

TournamentList readTournamentList(const KxMessage& reply) {
    TournamentList list{readReplyStatus(reply), {}};
    const auto rows = cells::table(reply.getAt(mGetTournamentsACK::TAG_LIST_TOURNAMENTS));
    if (!list.status.ok() || !rows)
        return list;
    // Counts the rows handed over rather than using their keys, so rows keyed 2 and 5 get
    // positions 0 and 1, without gaps.
    std::int32_t position = 0;
    eachRow(*rows, [&](std::uint32_t row) {
        // The position is slipped in between columns 3 and 4, so from there on the argument number
        // runs one ahead of the column. Rows are not tested with present(): each one is listed,
        // with 0 or "" for a missing cell.
        list.rows.emplace_back(int32Of(rows->getAt(row, 0)), cells::text(*rows, row, 1), int32Of(rows->getAt(row, 2)),
                               int32Of(rows->getAt(row, 3)), position++, int32Of(rows->getAt(row, 4)),
                               int32Of(rows->getAt(row, 5)));
    });
    return list;
}

TournamentDetails readTournamentDetails(const KxMessage& reply) {
    using Tag = mGetTournamentDetailsACK;
    TournamentDetails details;
    details.status = readReplyStatus(reply);
    details.name = cells::text(reply.getAt(Tag::TAG_NAME));
    details.gameId = cells::number(reply.getAt(Tag::TAG_GAME_ID));
    details.condition = cells::text(reply.getAt(Tag::TAG_CONDITION_REQUIRE));
    details.timeLeft = cells::number(reply.getAt(Tag::TAG_TIME_LEFT));
    details.totalReward = cells::number(reply.getAt(Tag::TAG_TOTAL_REWARD));
    // Any number but 0 counts as registered, whereas readJoinChatRoom accepts exactly 1 as
    // qualified, so a 2 is true here and false there.
    details.registered = cells::number(reply.getAt(Tag::TAG_IS_REGISTERED)) != 0;
    details.state = int32Of(reply.getAt(Tag::TAG_STATE));
    details.subState = int32Of(reply.getAt(Tag::TAG_SUBSTATE));
    details.rule = cells::text(reply.getAt(Tag::TAG_RULE));
    details.qualified = cells::number(reply.getAt(Tag::TAG_TOTAL_USER_QUALITIFIED));
    return details;
}

JoinChatRoom readJoinChatRoom(const KxMessage& reply) {
    return {readReplyStatus(reply), cells::number(reply.getAt(mJoinChatACK::TAG_IS_QUALITIFIED)) == 1};
}

std::optional<std::vector<TournChatLine>> readChatHistory(const KxMessage& reply) {
    const auto rows = cells::table(reply.getAt(mGetChatHistoryACK::LIST_CHAT_HISTORY));
    if (!rows)
        return std::nullopt;
    std::vector<TournChatLine> lines;
    eachRow(*rows, [&](std::uint32_t row) {
        lines.push_back({cells::text(*rows, row, 0), cells::text(*rows, row, 1)});
    });
    return lines;
}

// Walks three nested tables: rounds, the tables of a round in its column 1, and the players of a
// table in its column 1. Each level drops its own incomplete rows and keeps the rest, so one bad
// player does not cost the table it sits at.
RoundTables readRoundTables(const KxMessage& reply) {
    using Tag = mGetListTableACK;
    RoundTables out;
    out.status = readReplyStatus(reply);
    out.state = int32Of(reply.getAt(Tag::TAG_STATE));
    out.subState = int32Of(reply.getAt(Tag::TAG_SUB_STATE));
    out.timeLeft = cells::number(reply.getAt(Tag::TAG_TIME_LEFT));
    const auto rounds = cells::table(reply.getAt(Tag::TAG_LIST_RANK));
    out.hasRounds = rounds != nullptr;
    // State, sub-state and time are already filled at this point, so they reach the caller even
    // when there are no rounds.
    if (!rounds)
        return out;
    std::size_t skipped = 0;
    eachRow(*rounds, [&](std::uint32_t r) {
        const auto tables = cells::table(rounds->getAt(r, 1));
        // A skipped round adds one to the count however many tables it holds, because nothing
        // below it is looked at. A column 1 of another kind passes present() and is caught by the
        // null test.
        if (!present(*rounds, r, {0, 1}) || !tables) {
            ++skipped;
            return;
        }
        TournamentRound round{int32Of(rounds->getAt(r, 0)), {}};
        eachRow(*tables, [&](std::uint32_t t) {
            const auto players = cells::table(tables->getAt(t, 1));
            if (!present(*tables, t, {0, 1, 2, 3}) || !players) {
                ++skipped;
                return;
            }
            RoundTable table;
            table.number = int32Of(tables->getAt(t, 0));
            table.status = int32Of(tables->getAt(t, 2));
            table.tableId = cells::number(*tables, t, 3);
            eachRow(*players, [&](std::uint32_t p) {
                if (!present(*players, p, {0, 1, 2})) {
                    ++skipped;
                    return;
                }
                table.players.push_back(
                    {cells::text(*players, p, 0), cells::number(*players, p, 1), int32Of(players->getAt(p, 2))});
            });
            round.tables.push_back(std::move(table));
        });
        out.rounds.push_back(std::move(round));
    });
    if (skipped > 0)
        logInfo("tournament tables: {} incomplete row(s) skipped", skipped);
    return out;
}

ItemHistoryTournInfo::ItemHistoryTournInfo(std::int32_t id, std::int32_t game, std::string name, std::int32_t count,
                                           std::int64_t time, std::string first, std::string second, std::string third)
    : _nCountPlayer(count), _nGameId(game), _nTournId(id), _nTime(time), _strTournName(std::move(name)),
      _strPlayer1(std::move(first)), _strPlayer2(std::move(second)), _strPlayer3(std::move(third)) {}

TournamentHistory readTournamentHistory(const KxMessage& reply) {
    TournamentHistory history;
    history.status = readReplyStatus(reply);
    const auto rows = cells::table(reply.getAt(mGetTournamentHistoryACK::TAG_LIST_HISTORY));
    history.hasTable = rows != nullptr;
    if (!history.status.ok() || !rows)
        return history;
    eachRow(*rows, [&](std::uint32_t row) {
        // Column 3 holds the names of the first three as a vector. If it is no vector, all three
        // stay empty and the row is still kept.
        std::string best[3];
        if (const auto names = cells::vector(rows->getAt(row, 3)))
            for (std::int32_t i = 0; i < 3; ++i)
                best[i] = cells::text(names->getAt(i));
        history.rows.emplace_back(int32Of(rows->getAt(row, 0)), int32Of(rows->getAt(row, 1)),
                                  cells::text(*rows, row, 2), int32Of(rows->getAt(row, 4)),
                                  cells::number(*rows, row, 5), best[0], best[1], best[2]);
    });
    return history;
}

RegisteredPlayers readRegisteredPlayers(const KxMessage& reply) {
    RegisteredPlayers out;
    out.totalPage = int32Of(reply.getAt(mGetListRegisterACK::TAG_TOTAL_PAGE));
    if (out.totalPage <= 0)
        out.totalPage = 1;
    if (const auto names = cells::vector(reply.getAt(mGetListRegisterACK::TAG_LIST_REGISTER))) {
        // Makes the list exist before any name is added, so an empty vector ends as an empty list
        // and not as nothing.
        out.names.emplace();
        for (const auto& [index, name] : names->vector())
            out.names->push_back(cells::text(name));
    }
    return out;
}

std::optional<TournInfo> tournamentInfoIndex(const KxMessage& reply) {
    if (!readReplyStatus(reply).ok())
        return std::nullopt;
    // A missing index must not turn into 0, which is the valid part Summary; hence the test on
    // numberOf instead of cells::number, which reads an absent field as 0. The summary's tag
    // serves for all parts, as the part is not known before it is read.
    const auto index = ConnectSupoort::numberOf(reply.getAt(mGetTournamentInfo_Summary_ACK::TAG_INFO_IDX));
    // Guards the cast: 0 to 3 pass, 4 gives nothing. The bound is the last enumerator, so a part
    // added after Rewards has to move it.
    if (!index || *index < 0 || *index > static_cast<std::int64_t>(TournInfo::Rewards))
        return std::nullopt;
    return static_cast<TournInfo>(*index);
}

WaitSummary readWaitSummary(const KxMessage& reply) {
    using Tag = mGetTournamentInfo_Summary_ACK;
    WaitSummary summary;
    summary.gameId = cells::number(reply.getAt(Tag::TAG_GAME_ID));
    summary.name = cells::text(reply.getAt(Tag::TAG_TOURNAMENT_NAME));
    summary.reward = cells::number(reply.getAt(Tag::TAG_REWARD));
    summary.state = int32Of(reply.getAt(Tag::TAG_STATE));
    summary.subState = int32Of(reply.getAt(Tag::TAG_SUB_STATE));
    summary.timeLeft = cells::number(reply.getAt(Tag::TAG_TIME_LEFT));
    if (const auto lines = cells::vector(reply.getAt(Tag::TAG_INFO)))
        for (const auto& [index, line] : lines->vector())
            summary.info.push_back(cells::text(line));
    if (const auto grid = cells::table(reply.getAt(Tag::TAG_TABLE_INFO))) {
        // maxColumn is the highest column number, so 3 means four cells. The width is taken from
        // the whole grid, which gives all lines the same length: a row with fewer cells is filled
        // up with empty texts.
        const std::int32_t columns = grid->maxColumn() + 1;
        eachRow(*grid, [&](std::uint32_t row) {
            std::vector<std::string> line;
            for (std::int32_t column = 0; column < columns; ++column)
                line.push_back(cells::text(*grid, row, static_cast<std::uint32_t>(column)));
            summary.grid.push_back(std::move(line));
        });
    }
    return summary;
}

std::optional<PlayerTournDatas> readPlayerPoints(const KxMessage& reply) {
    return readPlayerPage(reply, false);
}

std::optional<PlayerTournDatas> readRewards(const KxMessage& reply) {
    return readPlayerPage(reply, true);
}

std::optional<MatchTourInfoContainer> readLevels(const KxMessage& reply) {
    using Tag = mGetTournamentInfo_List_Level_ACK;
    const auto rows = cells::table(reply.getAt(Tag::TAG_LIST_LEVEL));
    if (!rows)
        return std::nullopt;
    MatchTourInfoContainer page;
    page.totalPage = int32Of(reply.getAt(Tag::TAG_TOTAL_PAGE));
    eachRow(*rows, [&](std::uint32_t row) {
        const std::string bets = cells::text(*rows, row, 1);
        const std::size_t slash = bets.find('/');
        const std::string_view all(bets);
        // For "100/200" the slash is at 3, so low comes from "100" and high from "200". Without a
        // slash both are nothing; in "100/200/300" the second part is "200/300", which wholeNumber
        // refuses. The views point into bets, which has to outlive them.
        const auto low = slash == std::string::npos ? std::nullopt : wholeNumber<std::int32_t>(all.substr(0, slash));
        const auto high = slash == std::string::npos ? std::nullopt : wholeNumber<std::int32_t>(all.substr(slash + 1));
        const auto ante = wholeNumber<std::int64_t>(cells::text(*rows, row, 2));
        const std::int64_t level = cells::number(*rows, row, 0);
        // The level is held in 64 bits until this test, so the cast below cannot change its value.
        if (!low || !high || !ante || level < std::numeric_limits<std::int32_t>::min() ||
            level > std::numeric_limits<std::int32_t>::max()) {
            logInfo("tournament levels: row {} skipped, bets \"{}\"", row, bets);
            return;
        }
        page.datas.push_back({static_cast<std::int32_t>(level), *ante, *low, *high,
                              static_cast<double>(cells::number(*rows, row, 3)), 0});
    });
    return page;
}

// --- Notifications ---

InviteJoinTable readInviteJoinTable(const KxMessage& notice) {
    using Tag = mInviteJoinTableNTF;
    return {cells::text(notice.getAt(Tag::TAG_TOURNAMENT_NAME)), cells::number(notice.getAt(Tag::TAG_GAME_ID)),
            cells::number(notice.getAt(Tag::TAG_TABLE_ID)), int32Of(notice.getAt(Tag::TAG_STATE))};
}

// Gives the same TournChatLine as readChatHistory, from tagged fields instead of columns 0 and 1,
// so live and earlier lines can be handled alike.
TournChatLine readChatLine(const KxMessage& notice) {
    return {cells::text(notice.getAt(mChatNTF::TAG_FULLNAME)), cells::text(notice.getAt(mChatNTF::TAG_CONTENT))};
}

std::string readCheckIn(const KxMessage& notice) {
    return cells::text(notice.getAt(mCheckInNTF::TAG_FULLNAME));
}

InviteCheckIn readInviteCheckIn(const KxMessage& notice) {
    return {cells::text(notice.getAt(mInviteCheckInNTF::TAG_TOURNAMENT_NAME)),
            int32Of(notice.getAt(mInviteCheckInNTF::TAG_TOURNAMENT_ID))};
}

} // namespace orvex
