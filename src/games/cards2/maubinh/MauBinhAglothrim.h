#pragma once
/// Mậu binh's hand evaluator as plain functions over cards. A hand of 13 cards is laid out in three rows, the chi:
/// chi 1 is cards 0-4, chi 2 cards 5-9, chi 3 cards 10-12. The evaluator scores a chi (a band per kind of hand, the
/// level being the band), tells whether one chi is stronger than another, finds the cards that make a chi's
/// combination, and recognises the special hands of all 13 cards. The server decides every result; these only show
/// the player what the arrangement is worth. No state; any thread.
///
/// A card's rank is its `numberCard` (1 the ace .. 13 the king); its high rank counts the ace as 14.

#include "table/model/CardInfo.h"

#include <cstdint>
#include <span>
#include <vector>

namespace orvex::MauBinhAglothrim {

/// Chi levels (`getLevelByPoint`).
enum ChiLevel : std::int32_t {
    HIGH_CARD = 1,
    ONE_PAIR = 2,
    TWO_PAIRS = 3,
    THREE_OF_A_KIND = 4,
    STRAIGHT = 5,
    FLUSH = 6,
    FULL_HOUSE = 7,
    FOUR_OF_A_KIND = 8,
    STRAIGHT_FLUSH = 9,
};

/// Special hands of the whole deal (`getSpecialGroupCard`); 0 is none.
enum SpecialLevel : std::int32_t {
    NO_SPECIAL = 0,
    THREE_STRAIGHTS = 12,
    THREE_FLUSHES = 13,
    SIX_PAIRS = 14,
    TWELVE_OF_A_COLOUR = 15,
    THIRTEEN_OF_A_COLOUR = 16,
    DRAGON = 17,
    SUITED_DRAGON = 18,
};

/// The positions of each chi in an arranged hand.
constexpr std::size_t chiStart[3] = {0, 5, 10};
constexpr std::size_t chiSize[3] = {5, 5, 3};
constexpr std::size_t handSize = 13;

[[nodiscard]] std::int32_t highRank(const CardInfo& card);

// Comparers: negative, zero or positive, as a sort comparison.
/// By rank, the ace lowest.
[[nodiscard]] int SortCardNormal(const CardInfo& pInfo1, const CardInfo& pInfo2);
/// By high rank, the ace highest.
[[nodiscard]] int SortCardQKA(const CardInfo& pInfo1, const CardInfo& pInfo2);
/// A card of the combination (`inGroup`) first; then by `SortCardNormal`.
[[nodiscard]] int SortInGroupNomal(const CardInfo& pInfo1, const CardInfo& pInfo2);

/// The score of a chi of 3 or 5 cards (0 for none): the band of its kind of hand plus its ranks. The score gives
/// the level; it does not order every pair of chi (a five-card high card outscores a three-card one with an ace),
/// so `compareChi` is what orders them.
[[nodiscard]] std::int32_t getPointCard(std::vector<CardInfo> lstCard);
/// The level 1..9 of a score (1 below 3.000.000, 0 included).
[[nodiscard]] std::int32_t getLevelByPoint(std::int32_t pPoint);

/// How strong a chi is: its level, then the ranks that decide between two chi of that level, most telling first
/// (the four, three or pairs before the cards beside them; a straight's top, where 5-high comes above king-high
/// and below ace-high).
struct ChiStrength {
    std::int32_t level = 0;
    std::vector<std::int32_t> ranks;
};
[[nodiscard]] ChiStrength chiStrength(std::span<const CardInfo> chi);
/// Negative when chi `a` is weaker than `b`, 0 when neither is stronger, positive when it is stronger. Ranks
/// compare one by one; when one list is a beginning of the other, the shorter is not the stronger.
[[nodiscard]] int compareChi(std::span<const CardInfo> a, std::span<const CardInfo> b);

/// Cards `start` .. `start + size` of an arranged hand (fewer when the hand is short).
[[nodiscard]] std::vector<CardInfo> chiOf(std::span<const CardInfo> hand, std::size_t chi);
/// Whether every chi of an arranged 13-card hand is no stronger than the chi before it.
[[nodiscard]] bool inOrder(std::span<const CardInfo> hand);

/// The special hand (12..18) of 13 cards in arrangement order, or 0.
[[nodiscard]] std::int32_t getSpecialGroupCard(std::span<const CardInfo> pList);
/// The positions, in the given chi, of the cards that make its combination: all five of a straight or a flush,
/// the cards of pairs, threes and fours otherwise; none for a high card.
[[nodiscard]] std::vector<std::int32_t> checkSmallCard(std::span<const CardInfo> pListCard);

} // namespace orvex::MauBinhAglothrim
