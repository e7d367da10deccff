#pragma once
/// The 3x3 slot's reading of a play reply, as plain functions: the grid and the two factors of `LIST_RESULT`, and
/// the winning lines of `LIST_LINES`. Both refuse what does not fit, so nothing the server sends indexes a reel
/// out of range.

#include "net/ids/Roll3x3Messages.h"
#include "net/message/KxObject.h"

#include <array>
#include <cstdint>
#include <optional>
#include <vector>

namespace orvex {

struct Roll3x3Result {
    /// grid[reel][row]: entry row * 3 + reel of the reply.
    std::array<std::array<std::int32_t, Roll3x3::ROWS>, Roll3x3::REELS> grid{};
    std::array<std::int32_t, Roll3x3::FACTORS> factors{};
};

/// A line: the row it crosses on each symbol reel, in reel order.
using Roll3x3Line = std::array<std::int32_t, Roll3x3::REELS>;

/// The result of eleven symbols; none for another count or a negative symbol.
[[nodiscard]] std::optional<Roll3x3Result> roll3x3Result(const std::vector<std::int64_t>& symbols);
/// The lines of a reply's vector of vectors; none when it is no vector, or a line is no vector of three rows 0-2.
[[nodiscard]] std::optional<std::vector<Roll3x3Line>> roll3x3Lines(const KxValue& lines);

} // namespace orvex
