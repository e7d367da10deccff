/*
 * Checks the arena's table and room lists: the order tables are shown in, the colour and length of
 * a table's fill bar, a room's percentage, and what a tap on a table sends. Sorting, colours and
 * percentages are static functions tested on plain records. The join test builds nodes in the
 * fixture's world and swaps the shell's `joinGame` hook for a recorder, so the ids can be read on
 * their way out.
 */
#include "support/Fresh.h"

#include "engine/core/Node.h"
#include "net/session/UserInfo.h"
#include "shell/overlay/ShellHooks.h"
#include "shell/overlay/TopLayer.h"
#include "table/arena/RoomArenaScripts.h"
#include "table/arena/TableArenaScripts.h"

#include <gmock/gmock.h>

namespace orvex {
namespace {

using ::testing::ElementsAre;
using Arena = testing::Fresh;

TEST_F(Arena, TablesWithPlayersComeFirstFullOnesAfterThemEmptyOnesLast) {
    // Ids 7, 1 and 9 have some players, 3 is full at 4 of 4, and 5 is empty. Tables 7 and 1 tie at
    // 2 of 4, and 1 must come first although 7 is listed before it, so input order does not settle
    // a tie.
    std::vector<BtnTableInfo> tables{{7, 0, 2, 4, 0, 0, 0, 0},
                                     {3, 0, 4, 4, 0, 0, 0, 0},
                                     {5, 0, 0, 4, 0, 0, 0, 0},
                                     {1, 0, 2, 4, 0, 0, 0, 0},
                                     {9, 0, 1, 4, 0, 0, 0, 0}};
    TableArenaScripts::sortTables(tables);
    std::vector<std::int64_t> order;
    for (const auto& table : tables)
        order.push_back(table._nTableId);
    EXPECT_THAT(order, ElementsAre(1, 7, 9, 3, 5));
}

TEST_F(Arena, TheFillBarsColourFollowsTheOccupancyAndATableWithoutSeatsDividesNothing) {
    // The bar's length alone does not choose the colour: 4 of 4 and 9 of 9 both fill to 1, yet the
    // first is yellow and the second red. With no seats the fill must be 0 even for 3 players,
    // where a float division would give infinity.
    const struct {
        std::int32_t players, seats;
        Color colour;
        float fill;
    } cases[] = {
        {0, 4, Color(0, 1, 0, 1), 0},
        {2, 4, Color(0, 1, 0, 1), 0.5f},
        {3, 4, Color(1, 235.0f / 255, 4.0f / 255, 1), 0.75f},
        {4, 4, Color(1, 235.0f / 255, 4.0f / 255, 1), 1},
        {5, 9, Color(1, 235.0f / 255, 4.0f / 255, 1), 5.0f / 9},
        {9, 9, Color(1, 0, 0, 1), 1},
        {0, 0, Color(0, 1, 0, 1), 0},
        {3, 0, Color(1, 0, 0, 1), 0},
        // Counts from a server at the ends of their range still compare.
        {INT32_MAX, INT32_MAX, Color(1, 0, 0, 1), 1},
    };
    for (const auto& each : cases) {
        SCOPED_TRACE(std::to_string(each.players) + " of " + std::to_string(each.seats));
        const BtnTableInfo table(1, 1000, each.players, each.seats, 0, 0, 0, 0);
        EXPECT_EQ(BtnTableScripts::fillColor(table), each.colour);
        EXPECT_FLOAT_EQ(BtnTableScripts::fill(table), each.fill);
    }
}

TEST_F(Arena, ARoomOfNoCapacityCountsAsAHundredPlaces) {
    // A capacity of 0 is replaced by 100, so 50 players read as 50 percent.
    EXPECT_EQ(BtnRoomScripts::percent(BtnRoomInfo(1, "Phòng", 50, 0, 0)), 50);
    EXPECT_EQ(BtnRoomScripts::percent(BtnRoomInfo(1, "Phòng", 79, 100, 0)), 79);
}

TEST_F(Arena, ATappedTableJoinsWithItsWholeId) {
    std::vector<std::pair<std::int64_t, std::int64_t>> joins;
    shellHooks().joinGame = [&](std::int64_t table, std::int64_t game) { joins.emplace_back(table, game); };
    world().createRoot("overlay").add<TopLayer>();
    // The table record carries no game id; the 8 expected in the hook's second argument comes from
    // the session.
    UserInfo::Instance().setGameId(8);
    Node& root = world().createRoot("tables");
    auto& list = root.add<TableArenaScripts>();
    // 2^32 + 17 cut to 32 bits would be 17, so narrowing the id on the way to the hook or the
    // session fails the test.
    const std::int64_t big = (std::int64_t(1) << 32) + 17;
    list.joinTable(BtnTableInfo(big, 5000, 1, 4, 0, 0, 0, 0));
    EXPECT_THAT(joins, ElementsAre(std::pair(big, std::int64_t(8))));
    EXPECT_EQ(UserInfo::Instance().TableId(), big);
    EXPECT_EQ(UserInfo::Instance().TableBet(), 5000);
}

} // namespace
} // namespace orvex
