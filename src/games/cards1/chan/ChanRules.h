#pragma once
/// Chắn's rules as plain functions over values: the order of a hand (pairs, then rank groups, then single cards),
/// the names of the call's combinations and how often each may be chosen, the call text and the chosen line, the
/// red cards, the walk round the four piles and seats, the fan's angles and the slot a dragged card lands in.
/// They keep no state; the server alone judges a move or a call.
///
/// A card's code is 0 to 29: its rank is the code mod 9, its family the code div 9.

#include "table/model/CardInfo.h"

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace orvex::chan {

/// How many different card codes there are.
constexpr std::int32_t codeCount = 30;
/// How many combinations the call offers.
constexpr std::int32_t combinationCount = 23;

/// One combination of a call, with how many times it is chosen (0: not chosen).
struct BtnChooseBingoInfo {
    BtnChooseBingoInfo() = default;
    /// Looks the name up; an id outside 0..22 gets the empty name.
    BtnChooseBingoInfo(std::int32_t id, std::int32_t count);

    friend bool operator==(const BtnChooseBingoInfo&, const BtnChooseBingoInfo&) = default;

    std::int32_t _nBingoId = 0;
    std::int32_t _nIsChoose = 0;
    std::string _text;
};

// --- Cards ---

/// The hand order: by rank, then by deal position; 0 only for equal rank and position.
[[nodiscard]] int sortChanNum(const CardInfo& a, const CardInfo& b);
/// The hand arranged: identical pairs (and fours) by code, then same-rank pairs, then same-rank threes, then rank
/// groups of four or more, then single cards. Every card of the input comes out exactly once; a code outside the
/// deck goes last.
[[nodiscard]] std::vector<CardInfo> arrangeHand(std::vector<CardInfo> cards);
/// Cards of codes 6, 7, 17, 24 and 25.
[[nodiscard]] bool isRedCard(std::int32_t code);
/// The name a card's face carries, such as "Bát vạn"; empty outside the deck.
[[nodiscard]] std::string cardName(std::int32_t code);

// --- The call ---

/// The combination's name; empty outside 0..22.
[[nodiscard]] std::string_view combinationName(std::int32_t id);
/// How many times it may be chosen: Thiên khai 5, Lèo, Tôm, Chíu and Bòn 4, the others once.
[[nodiscard]] std::int32_t maxChoices(std::int32_t id);
/// The count after one more tap on a row: up by one to the maximum, then back to 0.
[[nodiscard]] std::int32_t nextChoice(std::int32_t id, std::int32_t count);
/// The call text: the records sorted (Lèo, Tôm, Thiên khai, Chíu and Bòn last), a count above 1 before its name,
/// "có " before Thiên khai, Chíu and Bòn once, one "Ù" for several Ù combinations; every word followed by a blank,
/// the last one included.
[[nodiscard]] std::string callText(std::vector<BtnChooseBingoInfo> records);
/// The chosen line: the records in order, joined by ", ", a count above 1 before its name.
[[nodiscard]] std::string chosenLine(const std::vector<BtnChooseBingoInfo>& records);
/// The records of a reported call, an id repeated once per count: a repeated id moves to the end with its count
/// up by one.
[[nodiscard]] std::vector<BtnChooseBingoInfo> countChoices(const std::vector<std::int32_t>& ids);
/// The win type's caption: "Ù SUÔNG", "Ù 3 ĐIỂM", "Ù 4 ĐIỂM"; empty for another value.
[[nodiscard]] std::string_view winTypeCaption(std::int64_t mode);

// --- The table ---

/// `value` mod `count`, never negative; 0 for a count below 1.
[[nodiscard]] std::int32_t wrapIndex(std::int32_t value, std::int32_t count);
/// The place among the four piles left of the pile picked for the first player: one less when it lies after the
/// draw pile in the five-pile numbering.
[[nodiscard]] std::int32_t pileAmongFour(std::int32_t pickedDesk, std::int32_t pile);
/// Where the piles go once the first player is known: entry k is the pile at `(pile + k) mod 4` and the seat at
/// `(firstSeat - k) mod 4`.
struct PileTrip {
    std::int32_t pile = 0;
    std::int32_t seat = 0;
    friend bool operator==(const PileTrip&, const PileTrip&) = default;
};
[[nodiscard]] std::vector<PileTrip> pileTrips(std::int32_t pile, std::int32_t firstSeat);
/// The angle of card `index` of a fan of `count`, in degrees from the up axis towards the right, 11.5 apart.
[[nodiscard]] float fanAngle(std::int32_t index, std::int32_t count);
/// The slot a card picked at `slot` of a fan of `count` lands in when seen at `angle` degrees (negative on the
/// left): past the right end the last slot, past the left end where it was.
[[nodiscard]] std::int32_t dragSlot(float angle, std::int32_t count, std::int32_t slot);
/// Two digits at the least: 5 gives "05".
[[nodiscard]] std::string twoDigits(std::int64_t value);

} // namespace orvex::chan
