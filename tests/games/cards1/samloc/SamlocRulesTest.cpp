/*
 * Tests the Sam Loc rules at three levels: classifying a set of cards, ordering two cards, and
 * suggesting a play against the desk. Fixed tables spell out the expected answers, with hands and
 * desks written as text and parsed by cards(). A randomized test then deals hands and desks and
 * checks each suggestion against the classification from analyzeCardSet, so the suggestion tests
 * rest on the classification being right.
 */
#include "games/cards1/samloc/SamlocRules.h"

#include "table/CardText.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <random>
#include <string>

namespace orvex::samloc {
namespace {

using orvex::testing::cards;

/// The numbers of the cards in the order of the desk, the ace high: "6 7 8".
std::string numbersOf(std::vector<CardInfo> set) {
    // Indexed by numberCard - 1, so 1 gives A and 13 gives K; at() throws for a number outside
    // that range.
    static const std::string numbers = "A23456789TJQK";
    // The ace sorts last but the two sorts first, so a pair of twos reads "2 2" and a straight to
    // the ace ends in A.
    std::sort(set.begin(), set.end(), [](const CardInfo& a, const CardInfo& b) { return qkaCompare(a, b) < 0; });
    std::string text;
    for (const CardInfo& card : set)
        text += (text.empty() ? "" : " ") + std::string(1, numbers.at(std::size_t(card.numberCard - 1)));
    return text;
}

CardSetInfo classified(const std::string& text) {
    auto set = cards(text);
    return analyzeCardSet(set);
}

// The expected point is 0 wherever the type is NONE.
struct SetCase {
    const char* cards;
    CardSetType type;
    std::int32_t point;
};

TEST(SamlocRules, ClassifiesSets) {
    using enum CardSetType;
    // A two counts 15 in singles and groups but 2 in straights: "2s 2h" scores 15, while "As 2d
    // 3h" is a straight scoring 3, its top card. It cannot follow the ace, so Q K A 2 is no set.
    const SetCase cases[] = {
        {"", NONE, 0},
        {"2s", RAC, 15},
        {"Ad", RAC, 14},
        {"3h", RAC, 3},
        {"9s 9h", DOI, 9},
        {"2s 2h", DOI, 15},
        {"9s Th", NONE, 0},
        {"Ks Kd Kh", SAMCO, 13},
        {"As Ad Ah Ac", TUQUY, 14},
        {"5s 5d 5h 6c", NONE, 0},
        // Two fours: the higher of the two rank values, a two counting 15.
        {"9s 9d 9h 9c Ks Kd Kh Kc", HAITUQUY, 13},
        {"3s 3d 3h 3c 2s 2d 2h 2c", HAITUQUY, 15},
        {"As Ad Ah Ac Ks Kd Kh Kc", HAITUQUY, 14},
        // Straights: the top card's rank value, the two counting low where it begins one.
        {"5s 3d 4h", SANH, 5},
        {"Qs Ad Kh", SANH, 14},
        {"Ts Jd Qh Kc Ad", SANH, 14},
        {"4s 2d 3h", SANH, 4},
        {"As 2d 3h", SANH, 3},
        {"As 2d 3h 4c 5s", SANH, 5},
        {"3s 4d 5h 6c 7s 8d 9h Tc", SANH, 10},
        {"Ks Ad 2h", NONE, 0},
        {"Qs Kd Ah 2c", NONE, 0},
        {"3s 4d 4h 5c", NONE, 0},
        {"3s 4d 6h", NONE, 0},
        {"5s 5d 5h 5c 6s 6d 6h", NONE, 0},
    };
    // Type and point are compared together, so a right type with a wrong point still fails.
    for (const SetCase& c : cases)
        EXPECT_EQ(classified(c.cards), (CardSetInfo{c.type, c.point})) << c.cards;
}

TEST(SamlocRules, ComparersOrderAsTheTableSorts) {
    // Only the sign of a comparer's result matters here, so any negative or positive value is
    // reduced to -1 or 1.
    const auto sign = [](int value) { return (value > 0) - (value < 0); };
    struct Case {
        const char* pair;
        int number, ka2, btzc, qka;
    };
    // The four orders differ in where the ace and two stand. By number the ace is lowest; ka2 and
    // btzc run from 3 up to K, A, 2; qka runs from 2 up to K, A. Only btzc separates equal
    // numbers, putting 5h above 5s.
    const Case cases[] = {
        {"As 2s", -1, -1, -1, 1}, {"2s 3s", -1, 1, 1, -1},   {"Ks As", 1, -1, -1, -1},
        {"5h 5s", 0, 0, 1, 0},    {"3s Kd", -1, -1, -1, -1},
    };
    for (const Case& c : cases) {
        const auto pair = cards(c.pair);
        EXPECT_EQ(sign(sortNumber(pair[0], pair[1])), c.number) << c.pair;
        EXPECT_EQ(sign(sortKA2(pair[0], pair[1])), c.ka2) << c.pair;
        EXPECT_EQ(sign(sortBTZC_KA2(pair[0], pair[1])), c.btzc) << c.pair;
        EXPECT_EQ(sign(sortQKA(pair[0], pair[1])), c.qka) << c.pair;
        EXPECT_EQ(sign(qkaCompare(pair[0], pair[1])), c.qka) << c.pair;
    }
}

// An empty desk text means a free lead, and an empty suggestion means there is nothing to play.
// The what text appears only in failure messages.
struct PlayCase {
    const char* what;
    const char* hand;
    const char* desk;
    bool noticeOne;
    const char* suggested;
};

TEST(SamlocRules, SuggestsAgainstTheDesk) {
    // Two rows with the same hand and a different noticeOne show what pressing changes: 5 5 5 5 9
    // leads three fives normally and all four when pressed. Against a desk the type must match,
    // except that a four also beats a single two.
    const PlayCase cases[] = {
        // Free leads.
        {"the lowest straight, as long as it runs", "3s 4s 5d 6h 8s 9c Td", "", false, "3 4 5 6"},
        {"a run too short for a straight is dropped at the gap", "3s 4d 6s 7h 8c", "", false, "6 7 8"},
        {"a straight runs up to the ace", "5d Ts Jd Qh Kc As", "", false, "T J Q K A"},
        {"twos do not lead straights", "Ks As 2d", "", false, "K"},
        {"threes before pairs", "5s 5d 5h 9s 9d", "", false, "5 5 5"},
        {"a four is led as three without the pressing case", "5s 5d 5h 5c 9s", "", false, "5 5 5"},
        {"a four is led when someone has one card left", "5s 5d 5h 5c 9s", "", true, "5 5 5 5"},
        {"two fours are led first when pressed", "5s 5d 5h 5c 9s 9d 9h 9c Kd", "", true, "5 5 5 5 9 9 9 9"},
        {"twos are held back in a large hand", "2s 2d 2h 5c 9d", "", false, "5"},
        {"the weakest pair", "4s 4d 7h 9c 9s", "", false, "4 4"},
        {"the weakest lone card when no set", "7s Jd 2h", "", false, "7"},
        {"a two and one other card: lead the two", "2s 9d", "", false, "2"},
        {"two twos left: lead the pair", "2s 2d", "", false, "2 2"},
        {"pressed, the strongest single", "7s Jd Ac", "", true, "A"},
        {"an empty hand", "", "", false, ""},
        // Singles.
        {"a lone card before a broken pair", "8s 8d 9h Kc", "7s", false, "9"},
        {"the weakest card when none is lone", "8s 8d 9h 9c", "7s", false, "8"},
        {"pressed, the strongest single", "8s 8d 9h Kc", "7s", true, "K"},
        {"nothing beats the desk's single", "4s 6d 7h", "Kd", false, ""},
        {"a four beats a single two", "6s 6d 6h 6c 9s As", "2h", false, "6 6 6 6"},
        {"nothing but a four beats a single two", "9s As 3d", "2h", false, ""},
        // Groups of one number.
        {"a pair from a number held twice first", "5s 5d 5h 9s 9d Kc", "4s 4d", false, "9 9"},
        {"then a pair from a three", "5s 5d 5h Kc", "4s 4d", false, "5 5"},
        {"a pair must beat the desk's", "5s 5d 9s 9d", "7s 7d", false, "9 9"},
        {"a pair of twos is never beaten", "As Ad Kc Kd", "2c 2h", false, ""},
        {"a higher three", "5s 5d 5h 8s 8d 8h", "7s 7d 7h", false, "8 8 8"},
        {"a higher four", "5s 5d 5h 5c 9s 9d 9h 9c", "7s 7d 7h 7c", false, "9 9 9 9"},
        {"two higher fours", "4s 4d 4h 4c As Ad Ah Ac", "3s 3d 3h 3c Ks Kd Kh Kc", false, "4 4 4 4 A A A A"},
        {"fours of threes and twos count as twos", "As Ad Ah Ac Ks Kd Kh Kc", "3s 3d 3h 3c 2s 2d 2h 2c", false, ""},
        {"no bomb over a pair", "6s 6d 6h 6c 3s", "Ks Kd", false, ""},
        // Straights.
        {"the lowest beating window of the length", "4s 5s 6s 7d 8d 9h", "5c 6c 7c", false, "6 7 8"},
        {"a straight of the desk's length only", "7s 8d 9h", "5c 6c 7c 8s", false, ""},
        {"two-three-four beats ace-two-three", "2s 3d 4h Ks", "Ah 2h 3c", false, "2 3 4"},
        {"nothing beats queen-king-ace", "Js Qd Kh As 2d 3h 4c", "Qc Kc Ac", false, ""},
        {"the lowest beating window of four", "Ts Jd Qh Kc As", "9s Tc Jc Qc", false, "T J Q K"},
        {"a window up to the ace", "Jd Qh Kc As", "Ts Jc Qc Kd", false, "J Q K A"},
    };
    for (const PlayCase& c : cases) {
        auto hand = cards(c.hand);
        auto desk = cards(c.desk);
        auto deskCopy = desk;
        // The classification runs on a copy, so the desk passed to getCardPlay keeps its order
        // whatever the analysis does to its argument.
        const CardSetInfo deskSet = analyzeCardSet(deskCopy);
        const auto suggestion = getCardPlay(hand, c.noticeOne, deskSet, desk, false);
        // Only the sorted numbers are compared, so a row does not fix which suits are picked or
        // the order they come in.
        EXPECT_EQ(numbersOf(suggestion), c.suggested) << c.what << ": " << c.hand << " against " << c.desk;
    }
}

/// Every suggestion is a set of distinct cards of the hand that beats the desk by the table's rules; a free lead is
/// never empty while the hand has cards.
TEST(SamlocRules, SuggestionsAreHandCardsThatBeatTheDesk) {
    // The fixed seed makes a failing round repeatable with the same standard library; std::shuffle
    // may deal differently under another.
    std::mt19937 random(20261228);
    std::vector<CardInfo> deck;
    for (std::int64_t code = 0; code < 52; ++code)
        deck.push_back(*CardInfo::fromCode(code));
    int beaten = 0;
    for (int round = 0; round < 3000; ++round) {
        std::shuffle(deck.begin(), deck.end(), random);
        // Gives 1 to 10 cards, so the hand is never empty and a free lead must always find
        // something.
        const std::size_t handSize = 1 + random() % 10;
        std::vector<CardInfo> hand(deck.begin(), deck.begin() + std::ptrdiff_t(handSize));
        // A desk drawn from the rest: the classification of a few of them, often no set at all.
        const std::size_t deskSize = random() % 5;
        // Starts at the eleventh card, past the largest possible hand, so hand and desk never
        // share a card. With at most 4 cards, the desk can never hold two fours.
        std::vector<CardInfo> desk(deck.begin() + 10, deck.begin() + 10 + std::ptrdiff_t(deskSize));
        auto deskCopy = desk;
        const CardSetInfo deskSet = analyzeCardSet(deskCopy);
        // Cards that form no set could not have been played, so the round becomes a free lead;
        // deskSet is already NONE.
        if (deskSet.m_cardSetType == CardSetType::NONE)
            desk.clear();
        const bool noticeOne = random() % 4 == 0;

        // Taken before the call, so the membership check below uses the hand as dealt even if
        // getCardPlay reorders its argument.
        const auto original = hand;
        const auto suggestion = getCardPlay(hand, noticeOne, deskSet, desk, false);
        for (std::size_t i = 0; i < suggestion.size(); ++i) {
            EXPECT_NE(std::find(original.begin(), original.end(), suggestion[i]), original.end());
            // A count of 1 rules out a suggestion that uses the same card twice.
            EXPECT_EQ(std::count(suggestion.begin(), suggestion.end(), suggestion[i]), 1);
        }
        auto copy = suggestion;
        const CardSetInfo played = analyzeCardSet(copy);
        if (desk.empty()) {
            EXPECT_FALSE(suggestion.empty());
            EXPECT_NE(played.m_cardSetType, CardSetType::NONE);
        } else if (!suggestion.empty()) {
            ++beaten;
            // A lone two scores 15, the highest point a single can have, so only a four can beat
            // it.
            const bool bombOverTwo = deskSet.m_cardSetType == CardSetType::RAC && deskSet.m_nPoint == 15 &&
                                     played.m_cardSetType == CardSetType::TUQUY;
            // The point must be strictly higher. Length is checked only for straights, since the
            // other types have a fixed size: 6 7 8 beats 4 5 6 by 8 to 6, but 5 6 7 8 does not.
            const bool higher = played.m_cardSetType == deskSet.m_cardSetType && played.m_nPoint > deskSet.m_nPoint &&
                                (played.m_cardSetType != CardSetType::SANH || suggestion.size() == desk.size());
            EXPECT_TRUE(bombOverTwo || higher) << numbersOf(suggestion) << " against " << numbersOf(desk);
        }
    }
    // Passing is accepted whenever the desk holds a set, so without this floor a getCardPlay that
    // always passed would satisfy the loop.
    EXPECT_GT(beaten, 100);
}

} // namespace
} // namespace orvex::samloc
