#pragma once
/// Sâm lốc's card rules as plain functions over cards: the kinds of set and their strength, the orders the table
/// sorts by, the search for a set of the hand that beats the desk, and the quick-choose suggestion. They keep no
/// state; the server alone decides whether a put is legal.
///
/// A card's rank value is its strength in Sâm lốc order: three 3 up to king 13, ace 14, two 15.

#include "table/model/CardInfo.h"

#include <cstdint>
#include <vector>

namespace orvex::samloc {

enum class CardSetType : std::int32_t {
    /// Not a playable set, or no cards.
    NONE = 0,
    /// One card.
    RAC = 1,
    /// A pair.
    DOI = 2,
    /// Three of a kind.
    SAMCO = 3,
    /// Four of a kind.
    TUQUY = 4,
    /// Two fours of a kind (eight cards).
    HAITUQUY = 5,
    /// Three fours of a kind; never the result of a classification.
    BATUQUY = 6,
    /// Three or more cards of consecutive numbers, one of each.
    SANH = 7,
};

/// A classified set. Sets of one kind compare by point; straights also need the same length.
struct CardSetInfo {
    CardSetType m_cardSetType = CardSetType::NONE;
    std::int32_t m_nPoint = 0;
    friend bool operator==(const CardSetInfo&, const CardSetInfo&) = default;
};

/// 3..13 as they are, the ace 14, the two 15.
[[nodiscard]] std::int32_t rankValue(const CardInfo& card);

// Comparers: negative, zero or positive, as a sort comparison.
/// By number, the ace lowest.
[[nodiscard]] int sortNumber(const CardInfo& pCard1, const CardInfo& pCard2);
/// By rank value.
[[nodiscard]] int sortKA2(const CardInfo& pCard1, const CardInfo& pCard2);
/// By rank value, then by suit.
[[nodiscard]] int sortBTZC_KA2(const CardInfo& pCard1, const CardInfo& pCard2);
/// By number with the ace highest (so the two lowest).
[[nodiscard]] int sortQKA(const CardInfo& pCard1, const CardInfo& pCard2);
/// The order of `sortQKA`; lays out the desk.
[[nodiscard]] int qkaCompare(const CardInfo& c1, const CardInfo& c2);

/// The kind and point of a set. Reorders `lstCard`: it is left in the last order the classification sorted by.
/// A straight's point is the rank value of its top card, with the two counting low where it begins one
/// (two-three-four 4, ace-two-three 3); king-ace-two is none.
[[nodiscard]] CardSetInfo analyzeCardSet(std::vector<CardInfo>& lstCard);

/// Cards of the hand that make a set of `wish`'s kind with a greater point and, when `size` is not 0, exactly
/// `size` cards; empty when there is none. Pairs, threes and fours are searched from the weakest number up, a pair
/// first among numbers held exactly twice; without a size, a straight is the lowest one, as long as it runs. A
/// beating straight may reorder the hand.
[[nodiscard]] std::vector<CardInfo> getCardSet(std::vector<CardInfo>& lstCardOnHand, CardSetInfo wish,
                                               std::int32_t size);

/// The quick-choose suggestion against the desk (`lastCardSet` classifies `lstLastCardSet`), or a lead on an
/// empty desk; sorts the hand by `sortBTZC_KA2`. `bExistPlayNoticeOne`: someone in the match has one card left,
/// which (like a last two with one other card) lets the suggestion lead fours or the strongest card. A free lead
/// yields a card whenever the hand has one. `bIsFinish` changes nothing.
[[nodiscard]] std::vector<CardInfo> getCardPlay(std::vector<CardInfo>& lstCardOnHand, bool bExistPlayNoticeOne,
                                                CardSetInfo lastCardSet, const std::vector<CardInfo>& lstLastCardSet,
                                                bool bIsFinish);

} // namespace orvex::samloc
