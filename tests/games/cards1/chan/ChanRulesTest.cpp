/*
 * Checks the rules of Chắn as plain functions and records, without a table, nodes or messages: how
 * a hand is arranged, how a call is counted and worded, how indexes wrap and how the fan is laid
 * out. Most tests are tables of inputs with the exact expected result, and one runs shuffled hands
 * to show that arranging loses no card. Cards are written as pairs of code and id, where the id
 * tells equal codes apart and records the deal order.
 */
#include "games/cards1/chan/ChanRules.h"
#include "games/cards1/chan/ChanModel.h"

#include <gmock/gmock.h>

#include <algorithm>
#include <random>

namespace orvex::chan {
namespace {

using ::testing::ElementsAre;

/// Cards from "code:id" pairs.
std::vector<CardInfo> hand(std::initializer_list<std::pair<int, int>> cards) {
    std::vector<CardInfo> out;
    for (const auto& [code, id] : cards)
        out.push_back(CardInfo(code, 0).setID(id));
    return out;
}
// The reverse of hand(): turns cards back into pairs, so a failure prints plain numbers and the
// expected order can be written as literals.
std::vector<std::pair<int, int>> shown(const std::vector<CardInfo>& cards) {
    std::vector<std::pair<int, int>> out;
    for (const CardInfo& card : cards)
        out.emplace_back(card.numberCard, card.id);
    return out;
}

// Rank is the code modulo 9. In the worked example the two 3s pair first, then 12 and 21 (both
// rank 3), then 5 and 14 (both rank 5), and 7 is left single. Where three 4s meet a 13, the 4s
// with ids 1 and 3 pair, and the third follows 13 because inside a rank group the lower id comes
// first, not the lower code.
TEST(ChanRules, ArrangesPairsThenRankGroupsThenSingles) {
    struct Case {
        const char* what;
        std::vector<CardInfo> in;
        std::vector<std::pair<int, int>> out;
    };
    const Case cases[] = {
        {"nothing", {}, {}},
        {"the worked example",
         hand({{3, 0}, {12, 1}, {3, 2}, {21, 3}, {5, 4}, {14, 5}, {7, 6}}),
         {{3, 0}, {3, 2}, {12, 1}, {21, 3}, {5, 4}, {14, 5}, {7, 6}}},
        {"of three of a code the first two pair; the third joins its rank",
         hand({{4, 5}, {4, 1}, {4, 3}, {13, 0}}),
         {{4, 1}, {4, 3}, {13, 0}, {4, 5}}},
        {"four of a code stay together in deal order",
         hand({{2, 3}, {2, 0}, {11, 9}, {2, 2}, {2, 1}}),
         {{2, 0}, {2, 1}, {2, 2}, {2, 3}, {11, 9}}},
        {"pairs by code, family 0 first; rank pairs before threes and singles",
         hand({{10, 0}, {10, 1}, {1, 2}, {1, 3}, {8, 4}, {0, 5}, {9, 6}, {18, 7}, {17, 8}, {5, 9}}),
         {{1, 2}, {1, 3}, {10, 0}, {10, 1}, {8, 4}, {17, 8}, {0, 5}, {9, 6}, {18, 7}, {5, 9}}},
        // Rank 2 in four families once the pairs are out: no place in the written rule, so they form a group
        // after the threes and before the singles.
        {"four codes of one rank",
         hand({{2, 0}, {11, 1}, {20, 2}, {29, 3}, {5, 4}}),
         {{2, 0}, {11, 1}, {20, 2}, {29, 3}, {5, 4}}},
        {"a code outside the deck goes last", hand({{40, 0}, {3, 1}}), {{3, 1}, {40, 0}}},
    };
    for (const Case& each : cases)
        EXPECT_EQ(shown(arrangeHand(each.in)), each.out) << each.what;
}

TEST(ChanRules, EveryCardEndsUpInTheHandExactlyOnce) {
    // Random hands from a deck of four of every code, 19 and 23 cards, many seeds.
    std::vector<int> deck;
    for (int code = 0; code < codeCount; ++code)
        for (int k = 0; k < 4; ++k)
            deck.push_back(code);
    // The deck is not put back in order between rounds, so a hand depends on all the shuffles
    // before it. To reproduce a failing seed, run the loop from 1 up to it.
    for (std::uint32_t seed = 1; seed <= 300; ++seed) {
        std::mt19937 random(seed);
        std::shuffle(deck.begin(), deck.end(), random);
        const std::size_t size = seed % 2 ? 19 : 23;
        std::vector<CardInfo> cards;
        // The ids are the deal positions, so they are unique and rising. Sorting the result by id
        // must therefore give back the input exactly, and a lost, doubled or altered card shows as
        // a difference.
        for (std::size_t i = 0; i < size; ++i)
            cards.push_back(CardInfo(deck[i], 0).setID(int(i)));
        auto out = arrangeHand(cards);
        auto byId = [](const CardInfo& a, const CardInfo& b) { return a.id < b.id; };
        std::sort(out.begin(), out.end(), byId);
        ASSERT_EQ(out, cards) << "seed " << seed;
    }
}

TEST(ChanRules, ThePlayerRecordKeepsItsHandArranged) {
    UserChanInfo player;
    player.setListCards(hand({{7, 0}, {3, 1}, {3, 2}}));
    EXPECT_EQ(shown(player.ListCards()), (std::vector<std::pair<int, int>>{{3, 1}, {3, 2}, {7, 0}}));
}

// Setting "binh" a second time must neither call back nor move the previous holder on:
// previousTurning stays "lan", where a blind update would make it "binh".
TEST(ChanRules, TheTurnHolderTellsOnlyARealChange) {
    ChanGameInfo table;
    std::vector<std::pair<std::string, std::string>> told;
    table.onChangeTurn = [&](const std::string& a, const std::string& b) { told.emplace_back(a, b); };
    table.setUserTurning("lan");
    table.setUserTurning("binh");
    table.setUserTurning("binh");
    EXPECT_THAT(told, ElementsAre(std::pair<std::string, std::string>{"", "lan"},
                                  std::pair<std::string, std::string>{"lan", "binh"}));
    EXPECT_EQ(table.previousTurning, "lan");
}

std::vector<BtnChooseBingoInfo> chosen(std::initializer_list<std::pair<int, int>> records) {
    std::vector<BtnChooseBingoInfo> out;
    for (const auto& [id, count] : records)
        out.emplace_back(id, count);
    return out;
}

// Every piece ends in a blank, the last one too, and no records give an empty text. Ids 3, 4 and 5
// share one closing "Ù", so 3 with 4 reads "Thiên Địa Ù ". A repeatable id shows its number from
// two up and "có" for one: 14 twice is "2 Tôm", 15 once is "có Thiên khai".
TEST(ChanRules, TheCallTextKeepsItsTrailingBlank) {
    struct Case {
        std::vector<BtnChooseBingoInfo> records;
        std::string text;
    };
    const Case cases[] = {
        {{}, ""},
        {chosen({{1, 1}, {3, 1}, {5, 1}}), "Thông Thiên Chíu Ù "},
        {chosen({{0, 1}, {14, 2}, {15, 1}, {17, 1}}), "Suông 2 Tôm có Thiên khai có Bòn "},
        {chosen({{3, 1}, {4, 1}}), "Thiên Địa Ù "},
        // Sorted: the repeatable ones last, whatever order they were chosen in.
        {chosen({{16, 1}, {13, 3}, {2, 1}}), "Trì 3 Lèo có Chíu "},
        {chosen({{6, 1}, {3, 1}}), "Thiên Ù Bòn "},
    };
    for (const Case& each : cases)
        EXPECT_EQ(callText(each.records), each.text);
}

// Unlike callText, this neither sorts nor shares the "Ù": 4 before 3 stays in that order, each
// with its own word, joined by commas and without a trailing blank.
TEST(ChanRules, TheChosenLineFollowsTheOrderOfChoosing) {
    EXPECT_EQ(chosenLine(chosen({{4, 1}, {3, 1}})), "Địa Ù, Thiên Ù");
    EXPECT_EQ(chosenLine(chosen({{14, 3}, {0, 1}})), "3 Tôm, Suông");
    EXPECT_EQ(chosenLine({}), "");
}

TEST(ChanRules, ChoicesCycleUpToTheirMaximum) {
    auto cycle = [](int id) {
        std::vector<int> counts;
        int count = 0;
        // Each count is fed into the next tap. Id 14 goes up to 4 and id 15 up to 5 before
        // returning to 0, while id 3 only switches between 1 and 0.
        for (int tap = 0; tap < 6; ++tap)
            counts.push_back(count = nextChoice(id, count));
        return counts;
    };
    EXPECT_THAT(cycle(14), ElementsAre(1, 2, 3, 4, 0, 1));
    EXPECT_THAT(cycle(15), ElementsAre(1, 2, 3, 4, 5, 0));
    EXPECT_THAT(cycle(3), ElementsAre(1, 0, 1, 0, 1, 0));
    EXPECT_EQ(BtnChooseBingoInfo(23, 0)._text, "");
}

// Takes the flat list of ids, as a call sends it, back to records sorted by id: 14, 0, 14 becomes
// 0 once and 14 twice.
TEST(ChanRules, AReportedCallCountsRepeatedIds) {
    const auto records = countChoices({14, 0, 14});
    EXPECT_EQ(records, chosen({{0, 1}, {14, 2}}));
    EXPECT_EQ(callText(records), "Suông 2 Tôm ");
}

// In C++ -5 % 4 is -1, so a plain remainder would give an index before the first pile; the wrapped
// value is 3. A count of 0 gives 0 instead of dividing by zero. In the trips the first number
// climbs from 2 and wraps after 3, while the second falls from 1 and wraps below 0.
TEST(ChanRules, ThePilesWalkRoundWithANonNegativeModulo) {
    EXPECT_EQ(wrapIndex(-1, 4), 3);
    EXPECT_EQ(wrapIndex(-5, 4), 3);
    EXPECT_EQ(wrapIndex(6, 4), 2);
    EXPECT_EQ(wrapIndex(3, 0), 0);
    EXPECT_EQ(pileAmongFour(1, 3), 2);
    EXPECT_EQ(pileAmongFour(3, 1), 1);
    EXPECT_THAT(pileTrips(2, 1), ElementsAre(PileTrip{2, 1}, PileTrip{3, 0}, PileTrip{0, 3}, PileTrip{1, 2}));
}

// Neighbouring cards are 11.5 degrees apart and centred on 0: 19 cards have 18 gaps, 207 degrees
// in all, so the ends are at 103.5 either side. A lone card stands upright.
TEST(ChanRules, TheFanAndTheDraggedCard) {
    EXPECT_FLOAT_EQ(fanAngle(0, 19), -103.5f);
    EXPECT_FLOAT_EQ(fanAngle(18, 19), 103.5f);
    EXPECT_FLOAT_EQ(fanAngle(0, 1), 0);
    // Five cards at -23, -11.5, 0, 11.5, 23: a card seen at about an angle lands in that slot.
    EXPECT_EQ(dragSlot(12, 5, 1), 3);
    EXPECT_EQ(dragSlot(-12, 5, 3), 1);
    EXPECT_EQ(dragSlot(170, 5, 0), 4) << "past the right end";
    EXPECT_EQ(dragSlot(-170, 5, 2), 2) << "past the left end it stays";
}

// Codes and win types without a name give an empty string, so callers can pass any number the
// server sends.
TEST(ChanRules, CardsAndCaptions) {
    EXPECT_TRUE(isRedCard(6) && isRedCard(7) && isRedCard(17) && isRedCard(24) && isRedCard(25));
    EXPECT_FALSE(isRedCard(8) || isRedCard(16) || isRedCard(27));
    EXPECT_EQ(cardName(7), "Bát vạn");
    EXPECT_EQ(cardName(27), "Chi chi");
    EXPECT_EQ(cardName(30), "");
    EXPECT_EQ(winTypeCaption(1), "Ù 3 ĐIỂM");
    EXPECT_EQ(winTypeCaption(3), "");
    EXPECT_EQ(twoDigits(5), "05");
    EXPECT_EQ(twoDigits(23), "23");
}

} // namespace
} // namespace orvex::chan
