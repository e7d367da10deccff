/*
 * Checks the functions that build tournament requests and read tournament replies, with no server
 * or screen involved. Replies are put together field by field with small helpers, where the number
 * in each pair is the field index in the message. Replies with a result code carry it in field 0,
 * while requests and notifications start at field 1. Many cases feed a wrong type or leave a cell
 * out, to pin down whether a reader drops the row, blanks the value or refuses the whole reply.
 */
#include "support/Fresh.h"

#include "net/message/Cells.h"
#include "table/tournament/TournamentProtocol.h"

#include <gtest/gtest.h>

#include <map>

namespace orvex::testing {
namespace {

using namespace TournamentsMessage;

KxValue num(std::int64_t value) {
    return KxObject::fromNumber(value);
}
KxValue str(std::string_view value) {
    return KxObject::fromString(value);
}
/// A table of rows, each row its cells from column 0; a null cell is left out.
KxValue rows(std::initializer_list<std::initializer_list<KxValue>> cells) {
    // Each row is added before its cells, so a row whose cells are all null, or that has none,
    // still counts as a row.
    auto table = std::make_shared<KxTable>();
    std::uint32_t row = 0;
    for (const auto& line : cells) {
        table->addRow(row);
        std::uint32_t column = 0;
        for (const KxValue& cell : line) {
            if (cell)
                table->setAt(row, column, cell);
            // The column moves on even when a cell is left out, so the later cells keep their
            // place: in {num(1), players, KxValue{}, num(9)} the 9 still lands in column 3.
            ++column;
        }
        ++row;
    }
    return table;
}
KxValue list(std::initializer_list<KxValue> items) {
    auto vector = std::make_shared<KxVector>();
    for (const KxValue& item : items)
        vector->push(item);
    return vector;
}
/// A message as the server sends it; it lives as long as the test's statement.
KxMessagePtr sent(std::uint16_t type, std::initializer_list<std::pair<std::uint8_t, KxValue>> fields) {
    auto made = std::make_shared<KxMessage>(type);
    for (const auto& [index, value] : fields)
        made->setAt(FieldTag::at(index), value);
    return made;
}
/// The fields of a request from field 1 on, as numbers or texts.
std::map<int, std::string> fieldsOf(const KxMessage& sent) {
    // Looks at fields 1 to 7 only. Numbers are turned into text, so a field sent as the number 7
    // and one sent as "7" compare equal; the comparison checks the place and the value, not the
    // type.
    std::map<int, std::string> out;
    for (int index = 1; index < 8; ++index)
        if (const KxValue value = sent.getAt(FieldTag::at(static_cast<std::uint8_t>(index)));
            value && value->getType() != KX_UNDEFINED)
            out[index] = cells::text(value);
    return out;
}

class Protocol : public Fresh {};

TEST_F(Protocol, EachRequestCarriesItsIdAndItsFields) {
    // The chat request differs from its neighbours: its text is in field 1 and the tournament in
    // field 2. Type 1324 serves several parts, told apart by field 1, with the tournament in field
    // 4; the summary request leaves the page fields 2 and 3 out.
    const struct {
        KxMessagePtr sent;
        std::uint16_t type;
        std::map<int, std::string> fields;
    } cases[] = {
        {tournamentListRequest(), 1280, {}},
        {tournamentDetailsRequest(7), 1284, {{1, "7"}}},
        {registerRequest(7), 1288, {{1, "7"}}},
        {joinChatRoomRequest(7), 1292, {{1, "7"}}},
        {chatRequest(7, "chào #05"), 1296, {{1, "chào #05"}, {2, "7"}}},
        {exitChatRoomRequest(7), 1300, {{1, "7"}}},
        {chatHistoryRequest(7), 1304, {{1, "7"}}},
        {listTableRequest(7), 1308, {{1, "7"}}},
        {tournamentHistoryRequest(), 1312, {}},
        {listRegisterRequest(7, 0), 1316, {{1, "7"}, {2, "0"}}},
        {listPlayerPointRequest(7, 2), 1320, {{1, "7"}, {2, "2"}}},
        {summaryInfoRequest(7), 1324, {{1, "0"}, {4, "7"}}},
        {tournamentInfoRequest(TournInfo::Levels, 7, 1, 10), 1324, {{1, "2"}, {2, "1"}, {3, "10"}, {4, "7"}}},
        {tournamentInfoRequest(TournInfo::Rewards, 7, 0, 1000), 1324, {{1, "3"}, {2, "0"}, {3, "1000"}, {4, "7"}}},
    };
    for (const auto& c : cases) {
        // Stops the test on a null message, which the next two checks would dereference.
        ASSERT_TRUE(c.sent);
        EXPECT_EQ(c.sent->msgType(), c.type);
        EXPECT_EQ(fieldsOf(*c.sent), c.fields) << c.type;
    }
}

TEST_F(Protocol, TheListLowerCasesNamesNumbersPositionsAndKeepsNothingOfAnEmptyReply) {
    // Columns are id, name, state, picture, seconds left and signed up. The tab id is not sent: it
    // is the row's position, which is the 0 between 2 and 95 in the first expected item and the 1
    // of the second.
    const auto reply = sent(1281, {{0, num(0)},
                                   {2, rows({{num(3), str("GIẢI SÂM LỐC"), num(1), num(2), num(95), num(1)},
                                             {num(4), str("Chắn Đêm"), num(7), num(0), num(30), num(0)}})}});
    const TournamentList read = readTournamentList(*reply);
    ASSERT_EQ(read.rows.size(), 2u);
    EXPECT_EQ(read.rows[0], ItemTournamentsInfo(3, "giải sâm lốc", 1, 2, 0, 95, 1));
    EXPECT_EQ(read.rows[1]._strName, "chắn đêm");
    EXPECT_EQ(read.rows[1]._nTabId, 1);

    // An empty table and a text in place of the table both read as no rows, not as an error. A
    // reply with code 1 carries its message in field 1.
    EXPECT_TRUE(readTournamentList(*sent(1281, {{0, num(0)}, {2, rows({})}})).rows.empty());
    EXPECT_TRUE(readTournamentList(*sent(1281, {{0, num(0)}, {2, str("none")}})).rows.empty());
    const TournamentList failed = readTournamentList(*sent(1281, {{0, num(1)}, {1, str("Đóng")}}));
    EXPECT_EQ(failed.status.code, 1);
    EXPECT_EQ(failed.status.text, "Đóng");
}

TEST_F(Protocol, RoundTablesKeepSixtyFourBitIdsAndSkipRowsThatLackTheirColumns) {
    // Equals 2^32 + 41, so an id cut to 32 bits would read 41 and fail the check.
    const std::int64_t bigId = 4294967297 + 40;
    // Lan's points are left out, so her row is dropped and each table keeps one player. The points
    // of -5000000000 do not fit in 32 bits either.
    const KxValue players = rows({{str("Minh Anh"), num(-5000000000), num(0)}, {str("Lan"), KxValue{}, num(2)}});
    const KxValue tables = rows({{num(0), players, num(1), num(bigId)},
                                 {num(1), players, KxValue{}, num(9)}, // no status
                                 {num(2), str("no players"), num(0), num(10)}});
    // Of three tables only the first survives: the second has no status and the third has a text
    // where its players belong. Round 8 has no column for its tables and is dropped whole, which
    // leaves one round.
    const auto reply =
        sent(1309, {{0, num(0)}, {2, rows({{num(7), tables}, {num(8)}})}, {3, num(7)}, {4, num(1)}, {5, num(40)}});
    const RoundTables read = readRoundTables(*reply);
    EXPECT_TRUE(read.hasRounds);
    EXPECT_EQ(read.state, 7);
    EXPECT_EQ(read.subState, 1);
    EXPECT_EQ(read.timeLeft, 40);
    ASSERT_EQ(read.rounds.size(), 1u);
    ASSERT_EQ(read.rounds[0].tables.size(), 1u);
    const RoundTable& table = read.rounds[0].tables[0];
    EXPECT_EQ(table.tableId, bigId);
    EXPECT_EQ(table.status, 1);
    ASSERT_EQ(table.players.size(), 1u);
    EXPECT_EQ(table.players[0], (RoundPlayer{"Minh Anh", -5000000000, 0}));

    // A number in place of the list means that no rounds were given, which hasRounds keeps apart
    // from a list that is present.
    EXPECT_FALSE(readRoundTables(*sent(1309, {{0, num(0)}, {2, num(1)}})).hasRounds);
}

TEST_F(Protocol, ATableCallKeepsItsSixtyFourBitTableAndNotificationsReadFromFieldOne) {
    // Cut to 32 bits this id would become 3.
    const std::int64_t bigId = (std::int64_t{1} << 40) + 3;
    const InviteJoinTable call =
        readInviteJoinTable(*sent(1409, {{1, str("Giải Tết")}, {2, num(8)}, {3, num(bigId)}, {4, num(10)}}));
    EXPECT_EQ(call.name, "Giải Tết");
    EXPECT_EQ(call.gameId, 8);
    EXPECT_EQ(call.tableId, bigId);
    EXPECT_EQ(call.state, 10);

    EXPECT_EQ(readChatLine(*sent(1413, {{1, str("Lan")}, {2, str("#12 hi")}})), (TournChatLine{"Lan", "#12 hi"}));
    EXPECT_EQ(readCheckIn(*sent(1417, {{1, str("Tuấn")}})), "Tuấn");
    const InviteCheckIn checkIn = readInviteCheckIn(*sent(1425, {{1, str("Giải Tết")}, {2, num(12)}}));
    EXPECT_EQ(checkIn.name, "Giải Tết");
    EXPECT_EQ(checkIn.tournamentId, 12);
}

TEST_F(Protocol, AnInfoReplyIsTakenOnlyForItsOwnPart) {
    // A part is recognised only with code 0 and a numeric index that names one. The text "2" is
    // refused although the number 2 means Levels, and 9 and -1 name no part.
    const struct {
        KxValue code, index;
        std::optional<TournInfo> part;
    } cases[] = {
        {num(0), num(2), TournInfo::Levels}, {num(0), num(0), TournInfo::Summary}, {num(1), num(2), std::nullopt},
        {num(0), str("2"), std::nullopt},    {num(0), KxValue{}, std::nullopt},    {num(0), num(9), std::nullopt},
        {num(0), num(-1), std::nullopt},
    };
    for (const auto& c : cases)
        EXPECT_EQ(tournamentInfoIndex(*sent(1325, {{0, c.code}, {2, c.index}})), c.part);

    // The summary carries the tournament's name where the lists carry their table.
    const auto summary = sent(1325, {{0, num(0)}, {2, num(0)}, {4, str("Giải Tết")}, {9, list({str("a")})}});
    // Field 2 is 0, the summary's own index, so the other two readers must give nothing and not
    // try to read the name in field 4 as a table.
    EXPECT_FALSE(readLevels(*summary));
    EXPECT_FALSE(readRewards(*summary));
    EXPECT_EQ(readWaitSummary(*summary).name, "Giải Tết");
    EXPECT_EQ(readWaitSummary(*summary).info, std::vector<std::string>{"a"});
}

TEST_F(Protocol, LevelsWhoseBetsOrAnteAreNoWholeNumbersAreSkipped) {
    // Bets need two whole numbers around a slash and the ante needs one. Spaces around the numbers
    // are accepted, while a number too large for its field, such as 99999999999, drops the level.
    const struct {
        const char* bets;
        const char* ante;
        bool kept;
    } cases[] = {
        {"100/200", "50", true},        {"100", "50", false},      {"a/200", "50", false}, {"100/", "50", false},
        {"1/99999999999", "50", false}, {"100/200", "5.5", false}, {"100/200", "", false}, {" 100 / 200 ", "50", true},
    };
    for (const auto& c : cases) {
        const auto read = readLevels(*sent(
            1325, {{0, num(0)}, {2, num(2)}, {3, num(4)}, {4, rows({{num(3), str(c.bets), str(c.ante), num(90)}})}}));
        ASSERT_TRUE(read);
        // The page count is read even when the reply's only level is dropped, so paging does not
        // depend on the rows.
        EXPECT_EQ(read->totalPage, 4);
        ASSERT_EQ(read->datas.size(), c.kept ? 1u : 0u) << c.bets << " " << c.ante;
        if (c.kept) {
            // The ante comes before the bets here, the reverse of the order of the cells.
            EXPECT_EQ(read->datas[0], (MatchTourInfo{3, 50, 100, 200, 90.0, 0}));
        }
    }
}

// Both readers get the same row. The 2 in its last column becomes the text "2" for rewards and the
// status 2 for player points. Field 3 says 7 pages, which only the player points take over;
// rewards always count as one page here.
TEST_F(Protocol, RewardsAndPlayerPagesReadTheirOwnFourthColumn) {
    const KxValue table = rows({{num(1), str("Minh Anh"), num(5000000000), num(2)}});
    const auto rewards = readRewards(*sent(1325, {{0, num(0)}, {2, num(3)}, {3, num(7)}, {4, table}}));
    ASSERT_TRUE(rewards);
    EXPECT_EQ(rewards->totalPage, 1);
    EXPECT_EQ(rewards->datas[0], (PlayerTournInfo{"Minh Anh", "", "2", 0, 1, 5000000000}));
    const auto players = readPlayerPoints(*sent(1325, {{0, num(0)}, {2, num(1)}, {3, num(7)}, {4, table}}));
    ASSERT_TRUE(players);
    EXPECT_EQ(players->totalPage, 7);
    EXPECT_EQ(players->datas[0]._nStatus, 2);
    EXPECT_EQ(players->datas[0]._loseInfo, "");
}

TEST_F(Protocol, RegisteredPagesCountAtLeastOneAndHistoryTakesTheBestThreeFromAVector) {
    // A count of 0 is raised to 1. Names stay unset when field 3 is no list, so a caller can tell
    // that from a list without names.
    EXPECT_EQ(readRegisteredPlayers(*sent(1317, {{2, num(0)}})).totalPage, 1);
    EXPECT_FALSE(readRegisteredPlayers(*sent(1317, {{2, num(3)}, {3, str("x")}})).names);
    const RegisteredPlayers page = readRegisteredPlayers(*sent(1317, {{2, num(3)}, {3, list({str("A"), str("B")})}}));
    EXPECT_EQ(page.totalPage, 3);
    EXPECT_EQ(page.names, (std::vector<std::string>{"A", "B"}));

    // The winners come as a vector inside the row. Two names fill the first two places and leave
    // the third blank. The second row has a text there instead, and is kept with blank names,
    // unlike a round table without players.
    const TournamentHistory history = readTournamentHistory(
        *sent(1313, {{0, num(0)},
                     {2, rows({{num(5), num(8), str("Giải 1"), list({str("A"), str("B")}), num(12), num(1700000000)},
                               {num(6), num(9), str("Giải 2"), str("no list"), num(4), num(0)}})}}));
    ASSERT_EQ(history.rows.size(), 2u);
    EXPECT_EQ(history.rows[0], ItemHistoryTournInfo(5, 8, "Giải 1", 12, 1700000000, "A", "B", ""));
    EXPECT_EQ(history.rows[1]._strPlayer1, "");
}

TEST_F(Protocol, DetailsAndTheCheckInReplyReadTheirFields) {
    // Field 6 is the time left, here 0, from which countdownFrom() still gives two seconds. The
    // reward of 3000000000 is beyond the signed 32-bit range.
    const TournamentDetails details = readTournamentDetails(*sent(1285, {{0, num(0)},
                                                                         {2, str("Giải Tết")},
                                                                         {3, num(8)},
                                                                         {4, str("Chơi 5 ván")},
                                                                         {6, num(0)},
                                                                         {7, num(3000000000)},
                                                                         {8, num(1)},
                                                                         {9, num(2)},
                                                                         {10, num(1)},
                                                                         {11, str("https://x/rule")},
                                                                         {12, num(16)}}));
    EXPECT_EQ(details.name, "Giải Tết");
    EXPECT_EQ(details.gameId, 8);
    EXPECT_EQ(details.condition, "Chơi 5 ván");
    EXPECT_EQ(details.totalReward, 3000000000);
    EXPECT_TRUE(details.registered);
    EXPECT_EQ(details.state, 2);
    EXPECT_EQ(details.subState, 1);
    EXPECT_EQ(details.rule, "https://x/rule");
    EXPECT_EQ(details.qualified, 16);
    EXPECT_EQ(TournamentStages::countdownFrom(details.timeLeft), 2.0f);

    // Field 3 marks the player as qualified. A reply with code 2 and no such field reads as not
    // qualified.
    EXPECT_TRUE(readJoinChatRoom(*sent(1293, {{0, num(0)}, {3, num(1)}})).qualified);
    EXPECT_FALSE(readJoinChatRoom(*sent(1293, {{0, num(2)}})).qualified);
}

} // namespace
} // namespace orvex::testing
