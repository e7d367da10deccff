/*
 * Checks how Mậu binh hands of thirteen cards, and the chi of up to five cards inside them, are
 * scored, ordered and laid out, using tables of cards written as text. Scores and the levels read
 * back from them are fixed first. Chi are then compared directly, because scores alone would put
 * some pairs in the wrong order. The remaining tests judge whole hands, or find the cards of a
 * combination, mark them and sort them for display.
 */
#include "games/cards2/maubinh/MauBinhAglothrim.h"

#include "table/CardText.h"

#include <gtest/gtest.h>

#include <string>

namespace orvex::MauBinhAglothrim {
namespace {

/// Hands as "3s Td Ah 2c"; s and c are one colour.
using orvex::testing::cards;

struct ScoreCase {
    const char* chi;
    std::int32_t point;
    std::int32_t level;
};

// In the high-card rows the ranks fill decimal places from the highest card down, with the ace as
// 14: A-Q-7 gives 1,000,000 + 1,400,000 + 120,000 + 7,000 = 2,527,000. In the straight rows the
// ace is 14 in A-2-3-4-5 (140) but 15 in 10-J-Q-K-A (150), so the low straight scores above 9 to K
// (130). An empty chi scores 0 and still has level 1.
TEST(MauBinhAglothrim, ScoresAChiInTheBandOfItsHand) {
    const ScoreCase cases[] = {
        {"", 0, 1},
        {"Ah Qd 7s", 2'527'000, 1},
        {"Kc Qd Js Th 8s", 2'432'080, 1},
        {"Ah Ad Ks", 4'413'000, 2},
        {"Ah Ad Qs", 4'412'000, 2},
        {"Kc Kd 9s 9h Ah", 5'014'040, 3},
        {"Kc Kd 9s 9h 2h", 5'013'920, 3},
        {"7c 7d 7s", 6'000'007, 4},
        {"As 2d 3c 4h 5s", 7'000'140, 5},
        {"9s Td Jc Qh Ks", 7'000'130, 5},
        {"Ts Jd Qc Kh As", 7'000'150, 5},
        {"2s 3s 4s 5s 7s", 8'754'320, 6},
        {"As Ks Qs Js 9s", 9'543'190, 6},
        {"Ks Kd 4c Kh 4h", 10'000'013, 7},
        {"9s 9c 9d 9h 2s", 11'000'009, 8},
        {"As 2s 3s 4s 5s", 12'000'140, 9},
        {"9d Td Jd Qd Kd", 12'000'130, 9},
        {"Th Jh Qh Kh Ah", 12'000'150, 9},
        // No straight wraps round the ace, and three cards in a row of one suit are only a high card.
        {"Ks Ad 2c 3h 4s", 2'534'320, 1},
        {"5h 6h 7h", 1'765'000, 1},
    };
    // The level is worked out from the score alone, so the bands must not overlap. They are not
    // all one million wide: the ace-high flush reaches 9,543,190 from a base of 8,000,000.
    for (const ScoreCase& each : cases) {
        const std::int32_t point = getPointCard(cards(each.chi));
        EXPECT_EQ(point, each.point) << each.chi;
        EXPECT_EQ(getLevelByPoint(point), each.level) << each.chi;
    }
}

struct OrderCase {
    const char* stronger;
    const char* weaker;
};

// By the score pattern, K-K-Q-Q-A has 13,000 + 1,200 + 140 and A-A-2-2-3 only 14,000 + 200 + 30,
// yet the aces must win. Likewise A-3-2 scores 2,432,000 against 2,432,080 for K-Q-J-10-8. A
// comparison that merely subtracts scores fails on both rows.
TEST(MauBinhAglothrim, OrdersChiByLevelThenRanks) {
    const OrderCase cases[] = {
        // Aces up beat kings up, whatever the scores say.
        {"As Ad 2c 2h 3s", "Kc Kd Qs Qh Ah"},
        // An ace-high last chi beats a king-high middle one.
        {"Ah 3d 2s", "Kc Qd Js Th 8s"},
        // Between equal pairs every kicker counts, not only the first.
        {"7s 7d Kc 9h 2s", "7c 7h Kd 5s 3h"},
        {"7s 7d Kc 9h 4s", "7c 7h Ks 9d 3h"},
        {"Kc Kd 9s 9h Ah", "Ks Kh 9c 9d 2h"},
        {"Ts Jd Qc Kh As", "As 2d 3c 4h 5s"},
        {"As 2d 3c 4h 5s", "9s Td Jc Qh Ks"},
        {"As Ks Qs Js 9s", "Kd Qd Jd Td 8d"},
        {"2s 2d 3c", "Ah Kd Qs Js 9h"},
        {"Ks Kd 4c Kh 4h", "Qs Qd Ac Qh Ah"},
    };
    // Both directions are checked, since the sign has to flip when the arguments are swapped.
    for (const OrderCase& each : cases) {
        EXPECT_GT(compareChi(cards(each.stronger), cards(each.weaker)), 0) << each.stronger << " / " << each.weaker;
        EXPECT_LT(compareChi(cards(each.weaker), cards(each.stronger)), 0) << each.weaker << " / " << each.stronger;
    }
    // Suits do not break a tie: equal ranks give exactly 0.
    EXPECT_EQ(compareChi(cards("7s 7d Kc"), cards("7c 7h Kd")), 0);
    // A last chi that matches the start of the middle one is not the stronger.
    EXPECT_LT(compareChi(cards("7s 7d Kc"), cards("7c 7h Kd 4s 3h")), 0);
}

struct HandCase {
    const char* hand;
    bool inOrder;
};

// A hand is written as chi of five, five and three cards, strongest first. The fouled rows break
// the order in either place: between the first two chi, or only between the middle and the last,
// as with three tens under two pairs.
TEST(MauBinhAglothrim, TellsAFouledHand) {
    const HandCase cases[] = {
        {"As Ad 2c 2h 3s  Kc Kd Qs Qh Ah  9s 8d 4c", true},
        {"Kc Qd Js Th 8s  7s 6d 4c 3h 2s  Ah 3d 2c", false},
        {"7c 7h Kd 5s 3h  7s 7d Kc 9h 2s  Qh 4d 2d", false},
        {"7s 7d Kc 9h 2s  7c 7h Kd 5s 3h  Qh 4d 2d", true},
        {"9s 9c 9d 9h 2s  Ts Jd Qc Kh As  8s 8d 4c", true},
        {"Ts Jd Qc Kh As  9s 9c 9d 9h 2s  8s 8d 4c", false},
        {"9s 9c 9d 9h 2s  8s 8d 3c 3h 5s  Ts Td Tc", false},
        {"9s 9c 9d 9h 2s  Ts Jd Qc Kh As  3s 3d 5c", true},
        // Three chi of equal strength are in order.
        {"2s 5d 9c Jh Ks  2d 5c 9h Js Kc  Ks 9d 5h", true},
    };
    for (const HandCase& each : cases)
        EXPECT_EQ(inOrder(cards(each.hand)), each.inOrder) << each.hand;
}

struct SpecialCase {
    const char* hand;
    std::int32_t level;
};

// The arrangement matters as well as the cards. The SIX_PAIRS row and the one after it hold the
// same thirteen cards, but the second splits its kings, queens and jacks between the two long chi
// and gets NO_SPECIAL.
TEST(MauBinhAglothrim, RecognisesSpecialHands) {
    const SpecialCase cases[] = {
        {"As 2s 3s 4s 5s  6s 7s 8s 9s Ts  Js Qs Ks", SUITED_DRAGON},
        // Thirteen ranks in one colour are a dragon, not thirteen of a colour.
        {"As 2c 3s 4s 5s  6s 7s 8s 9s Ts  Js Qs Ks", DRAGON},
        {"As 2d 3c 4h 5s  6d 7c 8h 9s Td  Jc Qh Kd", DRAGON},
        {"As 2c 3s 4s 5s  6s 7s 8c 9s Ts  Js Qs Js", THIRTEEN_OF_A_COLOUR},
        {"As 2c 3s 4s 5s  6s 7s 8c 9s Ts  Js Qs Jd", TWELVE_OF_A_COLOUR},
        {"As Ad Ks Kd 9s  Qc Qh Jc Jh 9h  5s 5h 2c", SIX_PAIRS},
        {"As Ad Ks Qc Jc  Kd Qh Jh 9s 9h  5s 5h 2c", NO_SPECIAL},
        {"2s 5s 7s 9s Js  2d 6d 8d Td Qd  4h Kh Ah", THREE_FLUSHES},
        {"2s 3d 4c 5h 6s  6d 7c 8h 9s Td  Qc Kh Ad", THREE_STRAIGHTS},
        {"2s 3d 4c 5h 6s  6d 7c 8h 9s Td  Kc Ah 2d", NO_SPECIAL},
        // Three straight flushes count as three flushes.
        {"2s 3s 4s 5s 6s  5d 6d 7d 8d 9d  Jh Qh Kh", THREE_FLUSHES},
        {"As Ad 2c 2h 3s  Kc Kd Qs Qh Ah  9s 8d 4c", NO_SPECIAL},
    };
    for (const SpecialCase& each : cases)
        EXPECT_EQ(getSpecialGroupCard(cards(each.hand)), each.level) << each.hand;
}

struct GroupCase {
    const char* chi;
    std::vector<std::int32_t> positions;
};

// Positions refer to the chi as given, in ascending order, and kickers are left out: in 9-2-9-9-9
// the 2 at position 1 is skipped. A mere high card has no combination, so the list is empty.
TEST(MauBinhAglothrim, FindsTheCardsOfAChisCombination) {
    const GroupCase cases[] = {
        {"9s 2s 9c 9d 9h", {0, 2, 3, 4}},
        {"Ks Kd 4c Kh 4h", {0, 1, 2, 3, 4}},
        {"Ts As Qc Kh Jd", {0, 1, 2, 3, 4}},
        {"2h 9h 5h Jh Kh", {0, 1, 2, 3, 4}},
        {"2s 5d 9c Jh Ks", {}},
        {"Qs 3d Qh", {0, 2}},
        {"5h 6h 7h", {}},
    };
    for (const GroupCase& each : cases)
        EXPECT_EQ(checkSmallCard(cards(each.chi)), each.positions) << each.chi;
}

TEST(MauBinhAglothrim, SortsForTheLayout) {
    auto chi = cards("Ks 4d Ac Kh 4h");
    // The positions are valid only for the unsorted chi, so the marks must be set before the sort
    // moves the cards.
    for (const std::int32_t at : checkSmallCard(chi))
        chi[std::size_t(at)].inGroup = true;
    // SortInGroupNomal is a three-way comparison, while the sort needs a strict "comes before";
    // testing for < 0 keeps equal cards from each preceding the other.
    std::stable_sort(chi.begin(), chi.end(),
                     [](const CardInfo& a, const CardInfo& b) { return SortInGroupNomal(a, b) < 0; });
    std::string laid;
    for (const CardInfo& card : chi)
        laid += std::to_string(card.numberCard) + " ";
    // Marked cards come first in ascending order, and the unmarked ace goes last although its
    // numberCard is 1.
    EXPECT_EQ(laid, "4 4 13 13 1 ");
}

} // namespace
} // namespace orvex::MauBinhAglothrim
