#include "games/cards1/samloc/SamlocRules.h"

#include <algorithm>
#include <array>
#include <functional>

namespace orvex::samloc {
namespace {

using Comparer = int (*)(const CardInfo&, const CardInfo&);
/// Counters per number: in rank-value order (index = rank value - 3), or by plain number (index = number - 1).
using RankCounts = std::array<std::int32_t, 13>;

void sortBy(std::vector<CardInfo>& cards, Comparer compare) {
    std::stable_sort(cards.begin(), cards.end(),
                     [compare](const CardInfo& a, const CardInfo& b) { return compare(a, b) < 0; });
}

[[nodiscard]] int rankIndex(const CardInfo& card) {
    return rankValue(card) - 3;
}
[[nodiscard]] std::int32_t numberOfRankIndex(int index) {
    const int value = index + 3;
    return value == 14 ? 1 : value == 15 ? 2 : value;
}

/// The counts of the hand at `index` of each card; a card whose index falls outside the counters is not counted.
[[nodiscard]] RankCounts countCards(const std::vector<CardInfo>& hand,
                                    const std::function<int(const CardInfo&)>& index) {
    RankCounts counts{};
    for (const CardInfo& card : hand) {
        const int i = index(card);
        if (i >= 0 && i < int(counts.size()))
            ++counts[std::size_t(i)];
    }
    return counts;
}

[[nodiscard]] std::int32_t countOf(const RankCounts& counts, int index) {
    return index >= 0 && index < int(counts.size()) ? counts[std::size_t(index)] : 0;
}

/// Up to `count` cards of `number`, scanning the hand from its last card towards its first.
[[nodiscard]] std::vector<CardInfo> takeCards(const std::vector<CardInfo>& hand, std::int32_t number, int count) {
    std::vector<CardInfo> taken;
    for (auto it = hand.rbegin(); it != hand.rend() && int(taken.size()) < count; ++it)
        if (it->numberCard == number)
            taken.push_back(*it);
    return taken;
}

/// The classification of a copy, leaving the order of `cards` alone.
[[nodiscard]] CardSetInfo classify(std::vector<CardInfo> cards) {
    return analyzeCardSet(cards);
}

/// Among the numbers whose count passes `held`, from the weakest up: the first `count` cards of one number that
/// beat `point`.
[[nodiscard]] std::vector<CardInfo> firstBeatingGroup(const std::vector<CardInfo>& hand, const RankCounts& counts,
                                                      const std::function<bool(std::int32_t)>& held, int count,
                                                      std::int32_t point) {
    for (int i = 0; i < int(counts.size()); ++i) {
        if (!held(counts[std::size_t(i)]))
            continue;
        auto group = takeCards(hand, numberOfRankIndex(i), count);
        if (classify(group).m_nPoint > point)
            return group;
    }
    return {};
}

/// Walks the numbers `first`..`last` (as indices of `counts`, `numberAt` giving the number) keeping a run of
/// consecutive numbers, one card each. Without a size, the first run of three or more that a gap ends is taken;
/// with one, the first window of `size` cards that beats `point`. At the end of the walk the run stands as it is.
[[nodiscard]] std::vector<CardInfo> searchStraight(const std::vector<CardInfo>& hand, const RankCounts& counts,
                                                   int last, const std::function<std::int32_t(int)>& numberAt,
                                                   std::int32_t point, std::int32_t size) {
    std::vector<CardInfo> run;
    for (int i = 0; i <= last; ++i) {
        if (counts[std::size_t(i)] > 0) {
            run.push_back(takeCards(hand, numberAt(i), 1).front());
            if (size != 0 && std::int32_t(run.size()) == size) {
                if (classify(run).m_nPoint > point)
                    return run;
                run.erase(run.begin());
            }
        } else {
            if (size == 0 && run.size() >= 3)
                return run;
            run.clear();
        }
    }
    return run;
}

/// The final check of a search: the cards stand only as a set of the wished kind, beating its point, of the size.
[[nodiscard]] std::vector<CardInfo> checked(std::vector<CardInfo> cards, CardSetInfo wish, std::int32_t size) {
    const CardSetInfo found = classify(cards);
    if (found.m_cardSetType != wish.m_cardSetType || found.m_nPoint <= wish.m_nPoint ||
        (size != 0 && std::int32_t(cards.size()) != size))
        return {};
    return cards;
}

/// The first card of the sorted hand that beats `point`, among those whose number it holds once when `lone`.
[[nodiscard]] std::vector<CardInfo> weakestBeating(const std::vector<CardInfo>& hand, const RankCounts& counts,
                                                   std::int32_t point, bool lone) {
    for (const CardInfo& card : hand)
        if (rankValue(card) > point && (!lone || countOf(counts, rankIndex(card)) == 1))
            return {card};
    return {};
}

[[nodiscard]] std::vector<CardInfo> strongestBeating(const std::vector<CardInfo>& hand, std::int32_t point) {
    if (!hand.empty() && rankValue(hand.back()) > point)
        return {hand.back()};
    return {};
}

[[nodiscard]] bool allOneNumber(const std::vector<CardInfo>& cards, std::size_t from, std::size_t count) {
    for (std::size_t i = from + 1; i < from + count; ++i)
        if (cards[i].numberCard != cards[from].numberCard)
            return false;
    return true;
}

/// Whether every card is one more than the one before, each valued by `value`.
[[nodiscard]] bool consecutive(const std::vector<CardInfo>& cards, const std::function<int(const CardInfo&)>& value) {
    for (std::size_t i = 1; i < cards.size(); ++i)
        if (value(cards[i]) != value(cards[i - 1]) + 1)
            return false;
    return true;
}

} // namespace

std::int32_t rankValue(const CardInfo& card) {
    switch (card.numberCard) {
    case 1: return 14;
    case 2: return 15;
    default: return card.numberCard;
    }
}

int sortNumber(const CardInfo& pCard1, const CardInfo& pCard2) {
    return pCard1.numberCard - pCard2.numberCard;
}

int sortKA2(const CardInfo& pCard1, const CardInfo& pCard2) {
    return rankValue(pCard1) - rankValue(pCard2);
}

int sortBTZC_KA2(const CardInfo& pCard1, const CardInfo& pCard2) {
    const int byRank = sortKA2(pCard1, pCard2);
    return byRank != 0 ? byRank : pCard1.typeCard - pCard2.typeCard;
}

int sortQKA(const CardInfo& pCard1, const CardInfo& pCard2) {
    if (pCard1.numberCard == pCard2.numberCard)
        return 0;
    if (pCard1.numberCard == 1)
        return 1;
    if (pCard2.numberCard == 1)
        return -1;
    return pCard1.numberCard - pCard2.numberCard;
}

int qkaCompare(const CardInfo& c1, const CardInfo& c2) {
    const auto high = [](const CardInfo& card) { return card.numberCard == 1 ? 14 : card.numberCard; };
    return high(c1) - high(c2);
}

CardSetInfo analyzeCardSet(std::vector<CardInfo>& lstCard) {
    sortBy(lstCard, sortKA2);
    const std::size_t n = lstCard.size();
    if (n == 0)
        return {};
    if (n == 1)
        return {CardSetType::RAC, rankValue(lstCard[0])};
    if (n == 2) {
        if (lstCard[0].numberCard == lstCard[1].numberCard)
            return {CardSetType::DOI, rankValue(lstCard[0])};
        return {};
    }
    if (n == 3 && allOneNumber(lstCard, 0, 3))
        return {CardSetType::SAMCO, rankValue(lstCard[0])};
    if (n == 4 && allOneNumber(lstCard, 0, 4))
        return {CardSetType::TUQUY, rankValue(lstCard[0])};
    if (n == 8 && allOneNumber(lstCard, 0, 4) && allOneNumber(lstCard, 4, 4))
        return {CardSetType::HAITUQUY, std::max(rankValue(lstCard[0]), rankValue(lstCard[4]))};

    sortBy(lstCard, sortQKA);
    if (consecutive(lstCard, [](const CardInfo& card) { return card.numberCard == 1 ? 14 : card.numberCard; }))
        return {CardSetType::SANH, rankValue(lstCard.back())};
    sortBy(lstCard, sortNumber);
    if (consecutive(lstCard, [](const CardInfo& card) { return card.numberCard; }))
        return {CardSetType::SANH, rankValue(lstCard.back())};
    return {};
}

std::vector<CardInfo> getCardSet(std::vector<CardInfo>& lstCardOnHand, CardSetInfo wish, std::int32_t size) {
    const RankCounts counts = countCards(lstCardOnHand, rankIndex);
    const std::int32_t point = wish.m_nPoint;
    std::vector<CardInfo> result;
    switch (wish.m_cardSetType) {
    case CardSetType::DOI:
        // A pair comes first from a number held exactly twice, so that no three or four is broken.
        result = firstBeatingGroup(
            lstCardOnHand, counts, [](std::int32_t held) { return held == 2; }, 2, point);
        if (result.empty())
            result = firstBeatingGroup(
                lstCardOnHand, counts, [](std::int32_t held) { return held >= 2; }, 2, point);
        break;
    case CardSetType::SAMCO:
        result = firstBeatingGroup(
            lstCardOnHand, counts, [](std::int32_t held) { return held >= 3; }, 3, point);
        break;
    case CardSetType::TUQUY:
        result = firstBeatingGroup(
            lstCardOnHand, counts, [](std::int32_t held) { return held == 4; }, 4, point);
        break;
    case CardSetType::HAITUQUY: {
        std::vector<std::int32_t> fours;
        for (int i = 0; i < int(counts.size()) && fours.size() < 2; ++i)
            if (counts[std::size_t(i)] == 4)
                fours.push_back(numberOfRankIndex(i));
        if (fours.size() == 2)
            for (const CardInfo& card : lstCardOnHand)
                if (card.numberCard == fours[0] || card.numberCard == fours[1])
                    result.push_back(card);
        break;
    }
    case CardSetType::SANH:
        // Ace high: threes up to aces; twos take no part.
        result = searchStraight(lstCardOnHand, counts, 11, numberOfRankIndex, point, size);
        break;
    case CardSetType::NONE:
    case CardSetType::RAC:
    case CardSetType::BATUQUY: break;
    }
    result = checked(std::move(result), wish, size);

    if (wish.m_cardSetType == CardSetType::SANH && point != 0 && result.empty()) {
        // Ace low, for straights such as ace-two-three and two-three-four: ace up to queen.
        sortBy(lstCardOnHand, sortNumber);
        const RankCounts plain = countCards(lstCardOnHand, [](const CardInfo& card) { return card.numberCard - 1; });
        result = searchStraight(
            lstCardOnHand, plain, 11, [](int index) { return index + 1; }, point, size);
        result = checked(std::move(result), wish, size);
    }
    return result;
}

std::vector<CardInfo> getCardPlay(std::vector<CardInfo>& lstCardOnHand, bool bExistPlayNoticeOne,
                                  CardSetInfo lastCardSet, const std::vector<CardInfo>& lstLastCardSet,
                                  bool /*bIsFinish*/) {
    auto& hand = lstCardOnHand;
    sortBy(hand, sortBTZC_KA2);
    const RankCounts counts = countCards(hand, rankIndex);
    const bool pressing = bExistPlayNoticeOne ||
                          (hand.size() == 2 && std::any_of(hand.begin(), hand.end(),
                                                           [](const CardInfo& card) { return card.numberCard == 2; }));
    const std::int32_t deskPoint = lastCardSet.m_nPoint;
    std::vector<CardInfo> found;
    const auto tryFind = [&found](std::vector<CardInfo> cards) {
        found = std::move(cards);
        return !found.empty();
    };

    switch (lastCardSet.m_cardSetType) {
    case CardSetType::NONE: {
        if (pressing && (tryFind(getCardSet(hand, {CardSetType::HAITUQUY, 0}, 0)) ||
                         tryFind(getCardSet(hand, {CardSetType::TUQUY, 0}, 0))))
            return found;
        if (tryFind(getCardSet(hand, {CardSetType::SANH, 0}, 0)))
            return found;
        // Threes and pairs of twos are held back while the hand is large.
        if (tryFind(getCardSet(hand, {CardSetType::SAMCO, 0}, 0)) && (classify(found).m_nPoint < 15 || hand.size() < 5))
            return found;
        if (tryFind(getCardSet(hand, {CardSetType::DOI, 0}, 0)) && (classify(found).m_nPoint < 15 || hand.size() < 4))
            return found;
        if (pressing && tryFind(strongestBeating(hand, deskPoint)))
            return found;
        if (tryFind(weakestBeating(hand, counts, deskPoint, true)))
            return found;
        return weakestBeating(hand, counts, deskPoint, false);
    }
    case CardSetType::RAC:
        if (deskPoint > 14 && tryFind(getCardSet(hand, {CardSetType::TUQUY, 0}, 0)))
            return found;
        if (pressing && tryFind(strongestBeating(hand, deskPoint)))
            return found;
        if (tryFind(weakestBeating(hand, counts, deskPoint, true)))
            return found;
        return weakestBeating(hand, counts, deskPoint, false);
    case CardSetType::DOI:
    case CardSetType::SAMCO:
    case CardSetType::TUQUY:
    case CardSetType::HAITUQUY: return getCardSet(hand, lastCardSet, 0);
    case CardSetType::SANH: return getCardSet(hand, lastCardSet, std::int32_t(lstLastCardSet.size()));
    case CardSetType::BATUQUY: break;
    }
    return {};
}

} // namespace orvex::samloc
