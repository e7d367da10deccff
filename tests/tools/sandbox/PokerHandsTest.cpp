/*
 * Checks that pokerLevel gives a five-card hand the highest level it reaches, and that pokerPrize
 * turns a level and a stake into a payment. The hands are rows of a table, composed from rank and
 * suit by card, and each carries a description that is printed when its row fails. The second test
 * works on levels alone and needs no hands.
 */
#include "sandbox/areas/PokerHands.h"

#include <gtest/gtest.h>

namespace orvex::sandbox {
namespace {

/// Codes of a card: rank 0 the ace to 12 the king, suit 0 to 3.
constexpr std::int32_t card(std::int32_t rank, std::int32_t suit) {
    // Gives the codes 1 to 52, so 0 is free to stand for a code off the deck. The ten of suit 2 is
    // card(9, 2) = 2 * 13 + 9 + 1 = 36.
    return suit * 13 + rank + 1;
}

// Many rows also satisfy a lower level: kings full of twos holds three of a kind and two pairs as
// well. The ace counts low in ace to five and high in ten to ace, but a run may not pass through
// it.
TEST(PokerHands, EachHandTakesItsHighestLevel) {
    const struct {
        std::array<std::int32_t, 5> hand;
        PokerLevel level;
        const char* what;
    } cases[] = {
        {{card(9, 2), card(10, 2), card(11, 2), card(12, 2), card(0, 2)}, ROYAL_FLUSH, "ten to ace of one suit"},
        {{card(0, 1), card(1, 1), card(2, 1), card(3, 1), card(4, 1)}, STRAIGHT_FLUSH, "ace low, one suit"},
        {{card(4, 0), card(5, 0), card(6, 0), card(7, 0), card(8, 0)}, STRAIGHT_FLUSH, "five to nine, one suit"},
        {{card(0, 0), card(0, 1), card(0, 2), card(0, 3), card(4, 0)}, FOUR_OF_A_KIND, "four aces"},
        {{card(12, 0), card(12, 1), card(12, 2), card(1, 0), card(1, 1)}, FULL_HOUSE, "kings full of twos"},
        {{card(0, 3), card(3, 3), card(6, 3), card(8, 3), card(11, 3)}, FLUSH, "one suit, no run"},
        {{card(9, 0), card(10, 1), card(11, 2), card(12, 3), card(0, 0)}, STRAIGHT, "ten to ace"},
        {{card(0, 0), card(1, 1), card(2, 2), card(3, 3), card(4, 0)}, STRAIGHT, "ace to five"},
        {{card(10, 0), card(11, 1), card(12, 2), card(0, 3), card(1, 0)}, NO_PRIZE, "no run round the corner"},
        {{card(6, 0), card(6, 1), card(6, 2), card(1, 0), card(2, 1)}, THREE_OF_A_KIND, "three sevens"},
        {{card(3, 0), card(3, 1), card(5, 2), card(5, 0), card(2, 1)}, TWO_PAIRS, "fours and sixes"},
        {{card(10, 0), card(10, 1), card(5, 2), card(3, 0), card(2, 1)}, JACKS_OR_BETTER, "a pair of jacks"},
        {{card(0, 0), card(0, 1), card(5, 2), card(3, 0), card(2, 1)}, JACKS_OR_BETTER, "a pair of aces"},
        {{card(9, 0), card(9, 1), card(5, 2), card(3, 0), card(2, 1)}, NO_PRIZE, "a pair of tens"},
        {{card(1, 0), card(1, 0), card(5, 2), card(3, 0), card(2, 1)}, NO_PRIZE, "a card given twice"},
        {{0, card(1, 0), card(5, 2), card(3, 0), card(2, 1)}, NO_PRIZE, "a code off the deck"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(pokerLevel(c.hand), c.level) << c.what;
}

TEST(PokerHands, PrizesAreWholeMultiplesOfTheStake) {
    // Two and a half times the stake: 100 gives 250. The straight flush below pays a thousand
    // times, 10,000 giving 10,000,000.
    EXPECT_EQ(pokerPrize(JACKS_OR_BETTER, 100), 250);
    EXPECT_EQ(pokerPrize(STRAIGHT_FLUSH, 10'000), 10'000'000);
    EXPECT_EQ(pokerPrize(NO_PRIZE, 100), 0);
    EXPECT_EQ(pokerPrize(ROYAL_FLUSH, 100), 0) << "the jackpot fund pays the royal flush";
}

} // namespace
} // namespace orvex::sandbox
