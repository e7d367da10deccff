#pragma once
/// The rules of Cao thấp that need no scene: the money a match needs, the guesses a card allows, how an outcome
/// ends a guess, how amounts and cards are written, the match deadline, and the lobby tile's pick of jackpots.

#include "engine/services/TimeZone.h"
#include "shell/lobby/BtnGame.h"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace orvex {

/// The overlay's state.
enum class STATE_LONGSHORT : std::int32_t { IDLE = 0, PLAYING = 1, RESULT = 2 };

/// A guess, as the service reads "action".
enum class TYPE_CHOOSEGATE : std::int32_t { SHORT = 1, LONG = 2 };

/// The outcome of a guess, as the service writes "state".
enum class TYPE_RESULT : std::int32_t {
    NORMAL = 0,
    LOSE = 1,
    WIN = 2,
    TIE = 3,
    BINGO = 4,
    BINGOWIN = 5,
    BINGOLOSE = 6
};

/// The rank of the ace, the highest card.
inline constexpr std::int32_t longShortAce = 12;

/// Whether the scene is a card table whose match bet holds money back ("maubinh", "samloc").
[[nodiscard]] bool isCardTableScene(std::string_view scene);

/// What the balance must hold to start a match on a level of `stake`: at a card table whose match is on
/// (`tableBet` not 0), 25 times the table bet more.
[[nodiscard]] std::int64_t longShortRequirement(std::int64_t stake, std::string_view scene, std::int64_t tableBet);

/// Whether the outcome keeps the match going.
[[nodiscard]] bool keepsPlaying(std::int32_t state);
/// Whether the outcome is one of the jackpot's.
[[nodiscard]] bool isBingo(std::int32_t state);

/// A running prize: the short form from 1,000,000, else with dots.
[[nodiscard]] std::string longShortPrizeText(std::int64_t amount);

/// The deck picture of a card ("cards/N_S" of the shared deck, whose ace is 1 and whose suits run spades, clubs,
/// diamonds, hearts), or "" for a rank or suit out of range.
[[nodiscard]] std::string longShortCardPicture(std::int32_t rank, std::int32_t suit);

/// The deadline of a match as Unix seconds: "yyyy-MM-ddTHH:mm:ss" (or with a blank for the "T"), read in the local
/// zone of `zone` unless it ends in "Z" or a "+hh:mm" or "-hh:mm" offset; fractions of a second are ignored.
/// Nothing for another text.
[[nodiscard]] std::optional<std::int64_t> parseTimeEnd(std::string_view text, const TimeZone& zone);

/// The three jackpots a lobby tile shows from the service's list (`id` the level's stake, `value` its jackpot):
/// the last entry, the middle one and the first. Empty for an empty list.
template <class Entry>
[[nodiscard]] std::vector<CacheBetInfo> tileJackpots(const std::vector<Entry>& items) {
    std::vector<CacheBetInfo> picked;
    if (items.empty())
        return picked;
    for (const std::size_t i : {items.size() - 1, items.size() / 2, std::size_t(0)})
        picked.push_back({static_cast<std::int32_t>(items[i].betAmount), items[i].bingoValue});
    return picked;
}

} // namespace orvex
