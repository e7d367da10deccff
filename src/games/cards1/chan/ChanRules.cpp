/*
 * Works out the rules and texts of Chắn that need no table: card names, the order of a hand, the
 * wording of an Ù call, and the index and angle sums for piles, seats and the fan of cards. The
 * functions hold no state, and each result depends on the arguments alone. Card codes run rank by
 * rank within a family, nine to a family, with code 27 as a single card of its own. A
 * combination's id is its position in the name table.
 */
#include "games/cards1/chan/ChanRules.h"

#include <algorithm>
#include <array>
#include <fmt/format.h>

namespace orvex::chan {
namespace {

// The position is the id that the functions below test by number, such as 13 to 17, so entries
// can't be reordered or inserted without changing those tests.
constexpr std::array<std::string_view, combinationCount> names = {"Suông",
                                                                  "Thông",
                                                                  "Trì",
                                                                  "Thiên Ù",
                                                                  "Địa Ù",
                                                                  "Chíu Ù",
                                                                  "Ù Bòn",
                                                                  "Bạch thủ",
                                                                  "Bạch thủ Chi",
                                                                  "Kính tứ Chi",
                                                                  "Thập thành",
                                                                  "Bạch Định",
                                                                  "Tám Đỏ",
                                                                  "Lèo",
                                                                  "Tôm",
                                                                  "Thiên khai",
                                                                  "Chíu",
                                                                  "Bòn",
                                                                  "Phá Thiên",
                                                                  "Cá lội Sân Đình",
                                                                  "Hoa rơi Cửa Phật",
                                                                  "Nhà lầu xe hơi, HRCP",
                                                                  "Ngư ông bắt cá"};

constexpr std::array<std::string_view, 9> numerals = {"Nhất", "Nhị", "Tam", "Tứ", "Ngũ", "Lục", "Thất", "Bát", "Cửu"};
constexpr std::array<std::string_view, 4> families = {"vạn", "văn", "sách", "chi"};

constexpr std::string_view bigU = "Ù";

// Lèo, Tôm, Thiên khai, Chíu and Bòn can be called more than once in one hand.
bool repeatable(std::int32_t id) {
    return id >= 13 && id <= 17;
}

bool inDeck(std::int32_t code) {
    return code >= 0 && code < codeCount;
}

} // namespace

BtnChooseBingoInfo::BtnChooseBingoInfo(std::int32_t id, std::int32_t count)
    : _nBingoId(id), _nIsChoose(count), _text(combinationName(id)) {}

// The id breaks ties of rank, so equal ranks always come out in the same order.
int sortChanNum(const CardInfo& a, const CardInfo& b) {
    if (a.chanNumber != b.chanNumber)
        return a.chanNumber < b.chanNumber ? -1 : 1;
    if (a.id != b.id)
        return a.id < b.id ? -1 : 1;
    return 0;
}

// Returns the same cards in a new order: identical cards first, then groups of one rank, then
// singles. Cards with codes outside the deck go last instead of being lost.
std::vector<CardInfo> arrangeHand(std::vector<CardInfo> cards) {
    std::stable_sort(cards.begin(), cards.end(),
                     [](const CardInfo& a, const CardInfo& b) { return sortChanNum(a, b) < 0; });
    std::vector<CardInfo> out;
    out.reserve(cards.size());
    std::vector<bool> taken(cards.size(), false);

    // Identical cards: two of two or three go out as a pair, four together.
    std::array<std::vector<std::size_t>, codeCount> byCode;
    for (std::size_t i = 0; i < cards.size(); ++i)
        if (inDeck(cards[i].numberCard))
            byCode[std::size_t(cards[i].numberCard)].push_back(i);
    for (const auto& bucket : byCode) {
        // Of three identical cards two go out as a pair, and the third stays for the grouping by
        // rank. One card, or more than four, sends none here.
        const std::size_t send = bucket.size() == 4 ? 4 : (bucket.size() == 2 || bucket.size() == 3) ? 2 : 0;
        for (std::size_t k = 0; k < send; ++k) {
            out.push_back(cards[bucket[k]]);
            taken[bucket[k]] = true;
        }
    }

    // What is left, by rank: pairs, threes, then any larger group (the deck may hold one), then singles.
    std::array<std::vector<std::size_t>, 9> byRank;
    std::vector<std::size_t> outside;
    for (std::size_t i = 0; i < cards.size(); ++i) {
        if (taken[i])
            continue;
        // A card of the deck must have a chanNumber from 0 to 8, as it indexes the nine ranks
        // directly.
        if (inDeck(cards[i].numberCard))
            byRank[std::size_t(cards[i].chanNumber)].push_back(i);
        else
            outside.push_back(i);
    }
    auto sendGroups = [&](auto fits) {
        for (const auto& bucket : byRank)
            if (fits(bucket.size()))
                for (const std::size_t i : bucket)
                    out.push_back(cards[i]);
    };
    // The four calls together cover every size a group can have, so no card is dropped. Within one
    // size the lower rank goes first.
    sendGroups([](std::size_t n) { return n == 2; });
    sendGroups([](std::size_t n) { return n == 3; });
    sendGroups([](std::size_t n) { return n > 3; });
    sendGroups([](std::size_t n) { return n == 1; });
    for (const std::size_t i : outside)
        out.push_back(cards[i]);
    return out;
}

bool isRedCard(std::int32_t code) {
    // By the naming below these are Thất vạn, Bát vạn, Cửu văn, Thất sách and Bát sách: code 17 is
    // 1 * 9 + 8, the ninth rank of the second family.
    return code == 6 || code == 7 || code == 17 || code == 24 || code == 25;
}

std::string cardName(std::int32_t code) {
    if (!inDeck(code))
        return {};
    // The general rule would make this "Nhất chi", since 27 % 9 is 0 and 27 / 9 is 3.
    if (code == 27)
        return "Chi chi";
    return fmt::format("{} {}", numerals[std::size_t(code % 9)], families[std::size_t(code / 9)]);
}

std::string_view combinationName(std::int32_t id) {
    return id >= 0 && id < combinationCount ? names[std::size_t(id)] : std::string_view();
}

std::int32_t maxChoices(std::int32_t id) {
    // Id 15 is tested first because it is repeatable as well and would otherwise stop at 4.
    return id == 15 ? 5 : repeatable(id) ? 4 : 1;
}

std::int32_t nextChoice(std::int32_t id, std::int32_t count) {
    // Each tap adds one and the tap after the limit clears the choice: Lèo goes 0, 1, 2, 3, 4, 0,
    // and a plain combination just switches between 0 and 1.
    return count < maxChoices(id) ? count + 1 : 0;
}

std::string callText(std::vector<BtnChooseBingoInfo> records) {
    // Adding 100 moves the repeatable combinations behind all the others, while each part stays in
    // id order.
    auto key = [](const BtnChooseBingoInfo& r) { return repeatable(r._nBingoId) ? r._nBingoId + 100 : r._nBingoId; };
    std::stable_sort(records.begin(), records.end(),
                     [&](const BtnChooseBingoInfo& a, const BtnChooseBingoInfo& b) { return key(a) < key(b); });
    std::string text;
    for (const BtnChooseBingoInfo& record : records) {
        if (record._nIsChoose > 1) {
            text += fmt::format("{} {} ", record._nIsChoose, record._text);
        } else if (record._nBingoId >= 15 && record._nBingoId <= 17) {
            text += "có " + record._text + " ";
        } else {
            // Several Ù combinations share one "Ù", at the end: the earlier one gives up its "Ù" and the blank after.
            if (record._text.find(bigU) != std::string::npos)
                if (const auto at = text.find(bigU); at != std::string::npos)
                    text.erase(at, std::min(bigU.size() + 1, text.size() - at));
            text += record._text + " ";
        }
    }
    return text;
}

std::string chosenLine(const std::vector<BtnChooseBingoInfo>& records) {
    std::string line;
    for (const BtnChooseBingoInfo& record : records)
        line += record._nIsChoose > 1 ? fmt::format(", {} {}", record._nIsChoose, record._text) : ", " + record._text;
    // Every entry was added with ", " before it, so the first two characters are cut, giving for
    // example "Thông, 2 Lèo".
    return line.empty() ? line : line.substr(2);
}

// A repeated id moves to the end with its new count: 13, 1, 13 gives id 1 once, then id 13 twice.
std::vector<BtnChooseBingoInfo> countChoices(const std::vector<std::int32_t>& ids) {
    std::vector<BtnChooseBingoInfo> records;
    for (const std::int32_t id : ids) {
        const auto found = std::find_if(records.begin(), records.end(),
                                        [id](const BtnChooseBingoInfo& r) { return r._nBingoId == id; });
        std::int32_t count = 1;
        if (found != records.end()) {
            // Read before the erase, which makes `found` invalid.
            count = found->_nIsChoose + 1;
            records.erase(found);
        }
        records.emplace_back(id, count);
    }
    return records;
}

std::string_view winTypeCaption(std::int64_t mode) {
    switch (mode) {
    case 0: return "Ù SUÔNG";
    case 1: return "Ù 3 ĐIỂM";
    case 2: return "Ù 4 ĐIỂM";
    default: return {};
    }
}

std::int32_t wrapIndex(std::int32_t value, std::int32_t count) {
    if (count < 1)
        return 0;
    const std::int32_t rest = value % count;
    // The remainder takes the sign of the value in C++, so -1 of 4 gives -1 and is lifted to 3.
    return rest < 0 ? rest + count : rest;
}

std::int32_t pileAmongFour(std::int32_t pickedDesk, std::int32_t pile) {
    // Piles behind the picked one move up by one: with pile 1 picked, pile 3 becomes 2 and pile 0
    // stays 0.
    return pickedDesk < pile ? pile - 1 : pile;
}

std::vector<PileTrip> pileTrips(std::int32_t pile, std::int32_t firstSeat) {
    std::vector<PileTrip> trips;
    // Piles count up while seats count down: pile 3 with first seat 0 gives the trips 3 to 0, 0 to
    // 3, 1 to 2 and 2 to 1.
    for (std::int32_t k = 0; k < 4; ++k)
        trips.push_back({wrapIndex(pile + k, 4), wrapIndex(firstSeat - k, 4)});
    return trips;
}

float fanAngle(std::int32_t index, std::int32_t count) {
    // Cards are 11.5 degrees apart and centred on zero: three cards stand at -11.5, 0 and 11.5.
    return 11.5f * float(index) - 11.5f * float(count - 1) / 2.0f;
}

std::int32_t dragSlot(float angle, std::int32_t count, std::int32_t slot) {
    for (std::int32_t k = 0; k < count; ++k)
        if (float(count - 1) * 5.75f - (float(k) + 0.5f) * 11.5f < angle)
            return count - 1 - k;
    return slot;
}

std::string twoDigits(std::int64_t value) {
    return fmt::format("{:02d}", value);
}

} // namespace orvex::chan
