/*
 * Turns a chi into one integer score and reads everything else from it: getPointCard adds ranks to
 * a band, getLevelByPoint maps the score back to a level, and chiStrength pairs that level with a
 * list of deciding ranks for compareChi. inOrder and getSpecialGroupCard cut a hand of 13 into chi
 * with chiOf and feed the pieces through the same path, while checkSmallCard works straight from
 * rank counts. The helpers sort copies, so the caller's card order, which is the arrangement
 * itself, stays as it was.
 */
#include "games/cards2/maubinh/MauBinhAglothrim.h"

#include <algorithm>
#include <array>

namespace orvex::MauBinhAglothrim {
namespace {

// The gaps between bands must stay wider than the largest tail getPointCard can add, or
// getLevelByPoint would read the wrong level. The tightest fit is the flush: A K Q J 9 scores
// 8,000,000 + 1,400,000 + 130,000 + 12,000 + 1,100 + 90 = 9,543,190, still under the full house at
// 10,000,000.
constexpr std::int32_t bandStraightFlush = 12'000'000;
constexpr std::int32_t bandFour = 11'000'000;
constexpr std::int32_t bandFullHouse = 10'000'000;
constexpr std::int32_t bandFlush = 8'000'000;
constexpr std::int32_t bandStraight = 7'000'000;
constexpr std::int32_t bandThree = 6'000'000;
constexpr std::int32_t bandTwoPairs = 5'000'000;
constexpr std::int32_t bandPair = 3'000'000;
constexpr std::int32_t bandHighCard = 1'000'000;

/// How many cards of each rank (index 1..13); a card outside the deck counts nowhere.
using RankCounts = std::array<std::int32_t, 15>;

RankCounts countRanks(std::span<const CardInfo> cards) {
    RankCounts counts{};
    for (const CardInfo& card : cards)
        if (card.numberCard >= 1 && card.numberCard <= 13)
            ++counts[std::size_t(card.numberCard)];
    return counts;
}

void sortBy(std::vector<CardInfo>& cards, int (*compare)(const CardInfo&, const CardInfo&)) {
    // The compare functions return a signed difference, while the standard sort wants a strict
    // "comes before", hence the test below zero. Being stable, it leaves cards of equal rank in
    // the order they came.
    std::stable_sort(cards.begin(), cards.end(),
                     [compare](const CardInfo& a, const CardInfo& b) { return compare(a, b) < 0; });
}

/// Whether the ranks, in the order given, each rise by exactly one.
bool risesByOne(const std::vector<std::int32_t>& ranks) {
    // An empty list or a single rank passes, as there is no neighbour to contradict it, so callers
    // check the number of cards themselves.
    for (std::size_t i = 1; i < ranks.size(); ++i)
        if (ranks[i] != ranks[i - 1] + 1)
            return false;
    return true;
}

std::vector<std::int32_t> ranksOf(const std::vector<CardInfo>& cards, bool aceHigh) {
    std::vector<std::int32_t> ranks;
    for (const CardInfo& card : cards)
        ranks.push_back(aceHigh ? highRank(card) : card.numberCard);
    return ranks;
}

bool sameSuit(std::span<const CardInfo> cards) {
    return !cards.empty() && std::all_of(cards.begin(), cards.end(),
                                         [&](const CardInfo& card) { return card.typeCard == cards.front().typeCard; });
}

/// The five ranks run, with the ace low or (10-J-Q-K-A) high.
bool fiveInARow(std::span<const CardInfo> chi) {
    // Two sorts are needed because the ace moves. A-2-3-4-5 passes the first test; 10-J-Q-K-A
    // sorts as 1, 10, 11, 12, 13, fails it, and passes the second as 10 to 14.
    if (chi.size() != 5)
        return false;
    std::vector<CardInfo> cards(chi.begin(), chi.end());
    sortBy(cards, SortCardNormal);
    if (risesByOne(ranksOf(cards, false)))
        return true;
    sortBy(cards, SortCardQKA);
    return risesByOne(ranksOf(cards, true));
}

/// The high ranks held `times` times, highest first.
std::vector<std::int32_t> ranksHeld(const RankCounts& counts, std::int32_t times) {
    std::vector<std::int32_t> ranks;
    // Walking high ranks from 14 down gives the order directly. The ace is counted at index 1, so
    // rank 14 looks there; index 14 stays empty.
    for (std::int32_t rank = 14; rank >= 2; --rank) {
        const std::int32_t number = rank == 14 ? 1 : rank;
        if (counts[std::size_t(number)] == times)
            ranks.push_back(rank);
    }
    return ranks;
}

} // namespace

std::int32_t highRank(const CardInfo& card) {
    return card.numberCard == 1 ? 14 : card.numberCard;
}

int SortCardNormal(const CardInfo& pInfo1, const CardInfo& pInfo2) {
    return pInfo1.numberCard - pInfo2.numberCard;
}

int SortCardQKA(const CardInfo& pInfo1, const CardInfo& pInfo2) {
    return highRank(pInfo1) - highRank(pInfo2);
}

int SortInGroupNomal(const CardInfo& pInfo1, const CardInfo& pInfo2) {
    // A grouped king therefore comes before an ungrouped 2; rank decides only between cards on the
    // same side of the group.
    if (pInfo1.inGroup != pInfo2.inGroup)
        return pInfo1.inGroup ? -1 : 1;
    return SortCardNormal(pInfo1, pInfo2);
}

// Taken by value because the cards are sorted twice here, first with the ace low for the straight
// test and then with the ace high for the rank weights.
std::int32_t getPointCard(std::vector<CardInfo> lstCard) {
    if (lstCard.empty())
        return 0;
    sortBy(lstCard, SortCardNormal);
    const RankCounts counts = countRanks(lstCard);
    const bool five = lstCard.size() == 5;
    bool straight = false;
    bool flush = false;
    if (five) {
        std::vector<std::int32_t> ranks = ranksOf(lstCard, false);
        // An ace below a king counts as 14 for the straight test.
        if (ranks.front() == 1 && ranks.back() == 13) {
            // 1, 10, 11, 12, 13 becomes 10 to 14 and passes as a straight. 1, 2, 3, 4, 13 becomes
            // 2, 3, 4, 13, 14 and still fails, so a run cannot wrap round the king.
            ranks.erase(ranks.begin());
            ranks.push_back(14);
        }
        straight = risesByOne(ranks);
        flush = sameSuit(lstCard);
    }
    // Both tests rely on the ace-low sort, so they must come before the cards are sorted again
    // below.
    const bool aceToFive = straight && lstCard.back().numberCard == 5;
    const bool tenToAce = straight && lstCard.front().numberCard == 1 && !aceToFive;
    if (straight && flush) {
        // The 5-high run gets 140, between king-high at 130 and ace-high at 150. By its last card
        // alone it would get 50.
        if (aceToFive)
            return bandStraightFlush + 140;
        if (tenToAce)
            return bandStraightFlush + 150;
        return bandStraightFlush + 10 * lstCard.back().numberCard;
    }
    sortBy(lstCard, SortCardQKA);
    // c[0] the highest high rank, down to the lowest.
    std::vector<std::int32_t> c = ranksOf(lstCard, true);
    std::reverse(c.begin(), c.end());
    if (flush)
        return bandFlush + 100'000 * c[0] + 10'000 * c[1] + 1'000 * c[2] + 100 * c[3] + 10 * c[4];
    if (straight) {
        if (aceToFive)
            return bandStraight + 140;
        if (tenToAce)
            return bandStraight + 150;
        return bandStraight + 10 * c[0];
    }
    // Fours and threes are tested before pairs, since a full house holds one of each: K K K 4 4
    // gives threes {13} and pairs {4} and scores 10,000,013. The tail carries just the main rank;
    // the other cards are compared through chiStrength.
    const auto fours = ranksHeld(counts, 4);
    const auto threes = ranksHeld(counts, 3);
    const auto pairs = ranksHeld(counts, 2);
    if (!fours.empty())
        return bandFour + fours.front();
    if (threes.size() == 1)
        return (pairs.empty() ? bandThree : bandFullHouse) + threes.front();
    if (pairs.size() == 1) {
        std::int32_t kicker = 0;
        // The ranks in c run from high to low, so the first that differs from the pair is the best
        // kicker. 9 9 K 5 2 scores 3,000,000 + 900,000 + 13,000 = 3,913,000; the 5 and 2 leave no
        // trace in the score.
        for (const std::int32_t rank : c)
            if (rank != pairs.front()) {
                kicker = rank;
                break;
            }
        return bandPair + 100'000 * pairs.front() + 1'000 * kicker;
    }
    if (pairs.size() == 2) {
        std::int32_t fifth = 0;
        // With five cards and two pairs one card is left over, so the loop needs no break. K K 4 4
        // 9 gives 5,000,000 + 13,000 + 400 + 90 = 5,013,490.
        for (const std::int32_t rank : c)
            if (rank != pairs[0] && rank != pairs[1])
                fifth = rank;
        return bandTwoPairs + 1'000 * pairs[0] + 100 * pairs[1] + 10 * fifth;
    }
    std::int32_t point = bandHighCard;
    const std::int32_t weights[] = {100'000, 10'000, 1'000, 100, 10};
    // Chi of other sizes than five add at most three ranks: A K 5 scores 1,000,000 + 1,400,000 +
    // 130,000 + 5,000 = 2,535,000.
    for (std::size_t i = 0; i < c.size() && i < 5 && (five || i < 3); ++i)
        point += weights[i] * c[i];
    return point;
}

std::int32_t getLevelByPoint(std::int32_t pPoint) {
    // The bands are tested from the top down, so the first one reached is the right one; the order
    // of these tests matters.
    if (pPoint >= bandStraightFlush)
        return STRAIGHT_FLUSH;
    if (pPoint >= bandFour)
        return FOUR_OF_A_KIND;
    if (pPoint >= bandFullHouse)
        return FULL_HOUSE;
    if (pPoint >= bandFlush)
        return FLUSH;
    if (pPoint >= bandStraight)
        return STRAIGHT;
    if (pPoint >= bandThree)
        return THREE_OF_A_KIND;
    if (pPoint >= bandTwoPairs)
        return TWO_PAIRS;
    if (pPoint >= bandPair)
        return ONE_PAIR;
    return HIGH_CARD;
}

ChiStrength chiStrength(std::span<const CardInfo> chi) {
    ChiStrength strength;
    const std::int32_t point = getPointCard({chi.begin(), chi.end()});
    strength.level = getLevelByPoint(point);
    // An empty chi scores 0, which maps to HIGH_CARD with no ranks, so it loses to a non-empty
    // high card and ties with another empty chi.
    if (chi.empty())
        return strength;
    if (strength.level == STRAIGHT || strength.level == STRAIGHT_FLUSH) {
        // The score's tail is ten times the top: 140 for 5-high, 150 for ace-high.
        const std::int32_t band = strength.level == STRAIGHT ? bandStraight : bandStraightFlush;
        // A straight is decided by its top alone, and the division recovers it: 7,000,140 gives 14
        // for 5-high, against 13 for king-high.
        strength.ranks = {(point - band) / 10};
        return strength;
    }
    const RankCounts counts = countRanks(chi);
    // The ranks held most often first, each group highest first: four, three, pairs, then single cards.
    for (const std::int32_t times : {4, 3, 2, 1})
        for (const std::int32_t rank : ranksHeld(counts, times))
            strength.ranks.push_back(rank);
    return strength;
}

int compareChi(std::span<const CardInfo> a, std::span<const CardInfo> b) {
    const ChiStrength first = chiStrength(a);
    const ChiStrength second = chiStrength(b);
    if (first.level != second.level)
        return first.level < second.level ? -1 : 1;
    // The lists can differ in length, as a chi of three meets one of five: {14, 13, 5} is weaker
    // than {14, 13, 5, 4, 2} because it ends first.
    if (std::lexicographical_compare(first.ranks.begin(), first.ranks.end(), second.ranks.begin(), second.ranks.end()))
        return -1;
    if (std::lexicographical_compare(second.ranks.begin(), second.ranks.end(), first.ranks.begin(), first.ranks.end()))
        return 1;
    return 0;
}

std::vector<CardInfo> chiOf(std::span<const CardInfo> hand, std::size_t chi) {
    // The chi number is checked first because it indexes chiStart. A hand of 7 cards yields two
    // cards for the middle chi and none for the last.
    if (chi >= 3 || hand.size() <= chiStart[chi])
        return {};
    const std::size_t end = std::min(hand.size(), chiStart[chi] + chiSize[chi]);
    return {hand.begin() + std::ptrdiff_t(chiStart[chi]), hand.begin() + std::ptrdiff_t(end)};
}

bool inOrder(std::span<const CardInfo> hand) {
    const auto first = chiOf(hand, 0);
    const auto second = chiOf(hand, 1);
    const auto third = chiOf(hand, 2);
    return compareChi(second, first) <= 0 && compareChi(third, second) <= 0;
}

// The checks run from the highest special hand to the lowest and the first match is returned. The
// dragons and colours depend on the 13 cards alone, while the later ones also depend on how they
// are laid out in chi.
std::int32_t getSpecialGroupCard(std::span<const CardInfo> pList) {
    if (pList.size() != handSize)
        return NO_SPECIAL;
    std::vector<CardInfo> sorted(pList.begin(), pList.end());
    sortBy(sorted, SortCardNormal);
    std::int32_t sameSuits = 0;
    std::int32_t rises = 0;
    for (std::size_t i = 1; i < sorted.size(); ++i) {
        sameSuits += sorted[i].typeCard == sorted[i - 1].typeCard ? 1 : 0;
        rises += sorted[i].numberCard == sorted[i - 1].numberCard + 1 ? 1 : 0;
    }
    // Twelve rises among 13 sorted cards mean every rank from ace to king once. Twelve equal
    // neighbours in suit then mean a single suit.
    if (rises == 12)
        return sameSuits == 12 ? SUITED_DRAGON : DRAGON;
    const auto firstColour = std::int32_t(
        std::count_if(sorted.begin(), sorted.end(), [](const CardInfo& card) { return card.typeCard <= 1; }));
    // The larger of the two colour counts, so either colour qualifies: 1 card of the first colour
    // means 12 of the other.
    const std::int32_t colour = std::max(firstColour, 13 - firstColour);
    if (colour == 13)
        return THIRTEEN_OF_A_COLOUR;
    if (colour == 12)
        return TWELVE_OF_A_COLOUR;

    const RankCounts counts = countRanks(sorted);
    std::int32_t pairs = 0;
    std::int32_t threes = 0;
    for (const std::int32_t count : counts) {
        // Four of a rank counts as two pairs, so 6 pairs leave one odd card, and 5 pairs with a
        // three use up all 13.
        pairs += count == 2 ? 1 : count == 4 ? 2 : 0;
        threes += count == 3 ? 1 : 0;
    }
    std::int32_t level[3];
    for (std::size_t chi = 0; chi < 3; ++chi)
        level[chi] = getLevelByPoint(getPointCard(chiOf(pList, chi)));
    if (pairs == 6 || (pairs == 5 && threes == 1)) {
        // Having the pairs is not enough: the chi must also show one of these triples of ChiLevel
        // values. {3, 3, 2} is two pairs, two pairs, one pair.
        constexpr std::int32_t shown[][3] = {{3, 3, 2}, {7, 3, 2}, {8, 8, 2}, {8, 8, 4}, {8, 7, 2}, {8, 3, 2}};
        for (const auto& each : shown)
            if (level[0] == each[0] && level[1] == each[1] && level[2] == each[2])
                return SIX_PAIRS;
    }

    std::int32_t flushes = 0;
    std::int32_t straights = 0;
    for (std::size_t chi = 0; chi < 2; ++chi) {
        const std::int32_t point = getPointCard(chiOf(pList, chi));
        // Flush and straight are read off the score, and a straight flush counts as both. This
        // serves just the two chi of five, because getPointCard never finds a straight or flush in
        // three cards.
        const bool isFlush = point >= bandStraightFlush || (point >= bandFlush && point < bandFullHouse);
        const bool isStraight = point >= bandStraightFlush || (point >= bandStraight && point < bandFlush);
        flushes += isFlush ? 1 : 0;
        straights += isStraight ? 1 : 0;
    }
    std::vector<CardInfo> last = chiOf(pList, 2);
    sortBy(last, SortCardNormal);
    if (flushes == 2 && sameSuit(last))
        flushes = 3;
    // The last chi gets its own test in both ace positions, so A-2-3 and Q-K-A both run.
    bool runs = risesByOne(ranksOf(last, false));
    if (!runs) {
        sortBy(last, SortCardQKA);
        runs = risesByOne(ranksOf(last, true));
    }
    if (straights == 2 && runs)
        straights = 3;
    // A hand that meets both conditions is reported as three flushes.
    if (flushes == 3)
        return THREE_FLUSHES;
    if (straights == 3)
        return THREE_STRAIGHTS;
    return NO_SPECIAL;
}

std::vector<std::int32_t> checkSmallCard(std::span<const CardInfo> pListCard) {
    std::vector<std::int32_t> positions;
    // Both tests need five cards; three suited or consecutive cards in the last chi fall through
    // to the rank counts and give no positions unless ranks repeat.
    if (pListCard.size() == 5 && (fiveInARow(pListCard) || sameSuit(pListCard))) {
        for (std::int32_t i = 0; i < 5; ++i)
            positions.push_back(i);
        return positions;
    }
    const RankCounts counts = countRanks(pListCard);
    for (std::size_t i = 0; i < pListCard.size(); ++i) {
        const std::int32_t rank = pListCard[i].numberCard;
        if (rank >= 1 && rank <= 13 && counts[std::size_t(rank)] > 1)
            positions.push_back(std::int32_t(i));
    }
    return positions;
}

} // namespace orvex::MauBinhAglothrim
