#pragma once
/// Where a tournament table stands, raised on the event bus for the in-table tournament panel: the countdown, the
/// match against the matches of the round, whether a match is in play, and at Poker the bet levels.

#include <cstdint>

namespace orvex {

struct InfoGiaiDau {
    InfoGiaiDau() = default;
    InfoGiaiDau(std::int32_t pTime, std::int32_t pCurrentMatch, std::int32_t pMaxMatch)
        : time(pTime), currentMatch(pCurrentMatch), maxMatch(pMaxMatch) {}

    /// A copy with the playing flag set to `flag`.
    [[nodiscard]] InfoGiaiDau playing(bool flag) const {
        InfoGiaiDau copy = *this;
        copy.isPlaying = flag;
        return copy;
    }

    std::int32_t time = 0;
    std::int32_t currentMatch = 0;
    /// A current match above it is an extra match.
    std::int32_t maxMatch = 0;
    bool isPlaying = false;
    std::int64_t nextBet = 0;
    std::int64_t currentBet = 0;
};

} // namespace orvex
