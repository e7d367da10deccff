/*
 * Checks the Sicbo rules that need no table or scene, by giving plain values to free functions and
 * comparing what they return. Input that cannot be used comes back as an empty optional or a named
 * check result, so the cases sit mostly at the edges of the ranges. The bead columns are the
 * exception in style: the caller owns the list and each call adds to it. The tests share no state
 * and can run in any order.
 */
#include "games/mini/sicbo/SicboRules.h"
#include "engine/values/Json.h"
#include "games/mini/sicbo/BoxSicboHistory.h"
#include "games/mini/sicbo/BoxSoiCauScirpts.h"

#include <gmock/gmock.h>

#include <limits>

namespace orvex {
namespace {

using namespace sicbo;
using ::testing::ElementsAre;

TEST(SicboRules, ReadsThreeFacesAndTellsTheSides) {
    EXPECT_EQ(diceOf({1, 2, 4}), (Dice{1, 2, 4}));
    EXPECT_EQ(diceOf({6, 6, 6, 9, 9}), (Dice{6, 6, 6})) << "entries past the third are the server's to keep";
    EXPECT_FALSE(diceOf({1, 2}));
    EXPECT_FALSE(diceOf({0, 3, 4}));
    EXPECT_FALSE(diceOf({7, 3, 4}));
    // The sides meet between 10 and 11, so these two totals pin the border.
    EXPECT_EQ(resultOf(10), 1) << "10 is Xỉu";
    EXPECT_EQ(resultOf(11), 0) << "11 is Tài";
}

// The balance is compared before the minimum: 500 of 400 is NotEnough, though 500 is also below
// the least stake of 1.000. A stake equal to the balance is not sent at once but asks about going
// all in.
TEST(SicboRules, ChecksAConfirmedStakeAgainstTheShownBalance) {
    struct Case {
        std::int64_t amount, balance;
        BetCheck expected;
    };
    const Case cases[] = {
        {0, 5'000, BetCheck::Empty},     {999, 5'000, BetCheck::BelowMinimum}, {1'000, 5'000, BetCheck::Send},
        {4'999, 5'000, BetCheck::Send},  {5'000, 5'000, BetCheck::AskAllIn},   {5'001, 5'000, BetCheck::NotEnough},
        {500, 400, BetCheck::NotEnough},
    };
    for (const Case& c : cases)
        EXPECT_EQ(checkBet(c.amount, c.balance), c.expected) << c.amount << " of " << c.balance;
}

TEST(SicboRules, ChipsAddUpToTheLatestBalanceAndAllInTakesIt) {
    EXPECT_EQ(addChip(10'000, 50'000, 100'000), 60'000);
    EXPECT_EQ(addChip(60'000, 40'000, 100'000), 100'000);
    EXPECT_FALSE(addChip(60'000, 50'000, 100'000)) << "a tap past the balance is refused";
    // A chip of -3 is the all-in mark and not an amount: the stake becomes the whole balance,
    // whatever was laid before.
    EXPECT_EQ(addChip(60'000, -3, 100'000), 100'000);
    constexpr std::int64_t top = std::numeric_limits<std::int64_t>::max();
    // Signed overflow is undefined in C++, so the limit has to be tested before the two amounts
    // are added.
    EXPECT_EQ(addChip(top - 5, 10, top), std::nullopt) << "a sum past the top of the range is refused, not wrapped";
}

TEST(SicboRules, TheRingTurnsFasterAsTheBettingEnds) {
    EXPECT_FALSE(ringSpeed(21));
    EXPECT_FLOAT_EQ(*ringSpeed(20), 1.5f);
    // Nine seconds below 20 at 0.175 each give 1.5 + 1.575 = 3.075. The same slope would reach
    // 3.25 at 10, but the speed there is 4.0, so a faster stage begins at 10.
    EXPECT_NEAR(*ringSpeed(11), 3.075f, 1e-4);
    EXPECT_FLOAT_EQ(*ringSpeed(10), 4.0f);
    EXPECT_FLOAT_EQ(*ringSpeed(0), 7.0f);
}

TEST(SicboRules, BeadColumnsHoldOneSidesRunOfSixAtMost) {
    std::vector<std::vector<ItemSoiCauInfo>> columns;
    // Six beads of one side fill a column and the seventh opens the next. A change of side opens
    // one as well, however short the run.
    for (int i = 0; i < 7; ++i)
        addBead(columns, {12, 0});
    ASSERT_EQ(columns.size(), 2u);
    EXPECT_EQ(columns[0].size(), 6u);
    EXPECT_EQ(columns[1].size(), 1u);

    columns.clear();
    for (const int type : {0, 1, 0})
        addBead(columns, {type == 0 ? 12 : 5, type});
    EXPECT_EQ(columns.size(), 3u) << "Tài, Xỉu, Tài: three columns of one";
}

TEST(SicboRules, TrendBoardsKeepTwentyColumnsAndTheChartsTheLastTen) {
    std::vector<Dice> throws;
    // Even throws total 17 and odd ones 4, so the sides alternate and each throw makes its own
    // bead column. Throw 24 is the last, hence the 17 at the back.
    for (int i = 0; i < 25; ++i)
        throws.push_back(i % 2 == 0 ? Dice{6, 6, 5} : Dice{1, 1, 2});
    const SoiCauBoards boards = soiCauBoards(throws);
    EXPECT_EQ(boards.all.size(), 25u);
    EXPECT_EQ(boards.beads.size(), 20u) << "the oldest of 25 alternating columns leave the bead board";
    EXPECT_EQ(boards.totals.size(), 10u);
    EXPECT_EQ(boards.totals.back(), (ItemSoiCauInfo{17, 5})) << "the newest is last";
    // The last ten throws are 15 to 24. Throw 15 is odd, so its third die shows 2.
    EXPECT_THAT(boards.faces[2].front(), (ItemSoiCauInfo{2, 4}));
}

TEST(SicboRules, DetailLinesPairTheSidesAndPadTheShorter) {
    const std::vector<SideBet> tai = {{"Lan", 10'000, 0, 5}, {"Bình", 20'000, 5'000, 23}, {"An", 1'500, 0, 75}};
    std::vector<SideBet> xiu(5, SideBet{"Hùng", 2'000, 0, 9});
    const auto lines = detailLines(tai, xiu);
    ASSERT_EQ(lines.size(), 5u);
    EXPECT_EQ(lines[1].moneyWinTai, "20.000");
    EXPECT_EQ(lines[1].moneyBackTai, "5.000");
    EXPECT_EQ(lines[4].nameTai, " ");
    EXPECT_EQ(lines[4].nameXiu, "Hùng");
    EXPECT_EQ(lines[4].index, 4);
    EXPECT_TRUE(detailLines({}, {}).empty());

    EXPECT_EQ(betTime("5"), "00:05");
    EXPECT_EQ(betTime("23"), "00:23");
    EXPECT_EQ(betTime("75"), "01:15") << "past a minute, not 00:75";
    EXPECT_EQ(betTime(" "), " ");
}

TEST(SicboHistoryRows, PadsBetsToWholePagesAndReadsOnlyTheTextTrueAsNoDetails) {
    std::vector<nlohmann::ordered_json> data;
    for (int i = 0; i < 23; ++i)
        data.push_back({{"created", 1'700'000'000}, {"bet_money", "5000"}, {"win_money", 9'800}, {"match_id", 77 + i}});
    // The flag runs against its name: the text "true" gives betIndex 0, which means no details.
    data[0]["exists_details"] = "true";
    data[1]["exists_details"] = true;
    const auto rows = betHistoryRows(data);
    // 23 bets fill two pages of ten and part of a third, so rows 23 to 29 are blank.
    ASSERT_EQ(rows.size(), 30u);
    EXPECT_EQ(rows[0].betIndex, 0);
    EXPECT_EQ(rows[1].betIndex, 1) << "a JSON true is not the text \"true\"";
    EXPECT_EQ(rows[2].moneyBet, 5'000) << "numbers may come as their text";
    EXPECT_TRUE(rows[23].time.empty());
    EXPECT_EQ(betHistoryRows({}).size(), 10u) << "no rows: one page of blank rows";
}

TEST(SicboHistoryRows, ListsOnlyJackpotsWithWinnersAndDecodesTheirNames) {
    const std::vector<nlohmann::ordered_json> data = {
        {{"match_id", 5}, {"bingo_fund", 1'000}},
        {{"match_id", 6}, {"top", nlohmann::ordered_json::array()}},
        {{"match_id", 7},
         {"bingo_fund", 9'000},
         {"result", 1},
         {"top",
          {{{"fullname", "TWluaCBBbmg="}, {"money_win", 6'000}}, {{"fullname", "not base64!"}, {"money_win", 3'000}}}}},
    };
    // Match 5 has no winners list and match 6 an empty one, so only match 7 is kept. A name that
    // does not decode stays as it came.
    const auto rows = jackpotRows(data);
    ASSERT_EQ(rows.size(), 1u);
    EXPECT_EQ(rows[0].matchid, "7");
    EXPECT_THAT(rows[0].names, ElementsAre("Minh Anh", "not base64!"));
    EXPECT_THAT(rows[0].moneyWins, ElementsAre(6'000, 3'000));
}

} // namespace
} // namespace orvex
