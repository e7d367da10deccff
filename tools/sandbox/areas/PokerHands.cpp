/*
 * Rates a five-card hand by counting its cards once by rank and once by suit, then testing the
 * levels from strongest to weakest, so the first match decides. The level then serves as the index
 * into the prize table, so the enum's values and that table have to change together.
 */
#include "sandbox/areas/PokerHands.h"

#include <algorithm>

namespace orvex::sandbox {

PokerLevel pokerLevel(const std::array<std::int32_t, 5>& codes) {
    std::array<int, 13> ranks{};
    std::array<int, 4> suits{};
    for (std::size_t i = 0; i < codes.size(); ++i) {
        const std::int32_t c = codes[i];
        // Runs before the counters are indexed, since code 0 or 53 would fall outside them.
        // Searching just the earlier cards catches a repeat at its second copy.
        if (c < 1 || c > 52 || std::count(codes.begin(), codes.begin() + std::ptrdiff_t(i), c) > 0)
            return NO_PRIZE;
        ++ranks[std::size_t((c - 1) % 13)];
        ++suits[std::size_t((c - 1) / 13)];
    }
    const bool flush = std::find(suits.begin(), suits.end(), 5) != suits.end();
    // Ranks by value from the two (1) up to the ace (13); the ace also counts low in A-2-3-4-5.
    std::array<int, 14> byValue{};
    for (int r = 0; r < 13; ++r)
        byValue[std::size_t(r == 0 ? 13 : r)] = ranks[std::size_t(r)];
    byValue[0] = ranks[0];
    // A run needs five neighbouring values held exactly once: A-2-3-4-5 ends at 4, 10-J-Q-K-A at
    // 13, and Q-K-A-2-3 never reaches five.
    int run = 0, highest = -1;
    for (int v = 0; v < 14; ++v) {
        run = byValue[std::size_t(v)] == 1 ? run + 1 : 0;
        if (run >= 5)
            highest = v;
    }
    const bool straight = highest >= 0;
    if (straight && flush)
        return highest == 13 ? ROYAL_FLUSH : STRAIGHT_FLUSH;

    int pairs = 0, threes = 0, fours = 0;
    bool highPair = false;
    for (int r = 0; r < 13; ++r) {
        const int n = ranks[std::size_t(r)];
        pairs += n == 2;
        threes += n == 3;
        fours += n == 4;
        // Jacks, queens, kings and aces.
        highPair = highPair || (n == 2 && (r == 0 || r >= 10));
    }
    if (fours)
        return FOUR_OF_A_KIND;
    if (threes && pairs)
        return FULL_HOUSE;
    if (flush)
        return FLUSH;
    if (straight)
        return STRAIGHT;
    if (threes)
        return THREE_OF_A_KIND;
    if (pairs == 2)
        return TWO_PAIRS;
    return highPair ? JACKS_OR_BETTER : NO_PRIZE;
}

std::int64_t pokerPrize(PokerLevel level, std::int64_t bet) {
    // Tenths of the bet, by level.
    static constexpr std::array<std::int64_t, 10> tenths = {0, 25, 50, 80, 130, 200, 500, 1'500, 10'000, 0};
    // Multiplying first keeps the half bets: two and a half times 100 is 100 * 25 / 10 = 250.
    return bet * tenths[std::size_t(level)] / 10;
}

} // namespace orvex::sandbox
