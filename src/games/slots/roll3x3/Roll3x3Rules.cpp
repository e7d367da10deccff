/*
 * Turns the raw values of a play reply into fixed-size arrays, refusing the whole value at the
 * first entry that does not fit instead of returning a part.
 */
#include "games/slots/roll3x3/Roll3x3Rules.h"

#include "net/message/Cells.h"

namespace orvex {

std::optional<Roll3x3Result> roll3x3Result(const std::vector<std::int64_t>& symbols) {
    if (symbols.size() != std::size_t(Roll3x3::RESULT_SIZE))
        return std::nullopt;
    Roll3x3Result result;
    for (std::size_t e = 0; e < symbols.size(); ++e) {
        // The upper bound keeps the cast below from changing the number.
        if (symbols[e] < 0 || symbols[e] > INT32_MAX)
            return std::nullopt;
        const auto symbol = static_cast<std::int32_t>(symbols[e]);
        // Entry 5 goes to reel 5 % 3 = 2, row 5 / 3 = 1; entries 9 and 10 become factors 0 and 1.
        if (e < std::size_t(Roll3x3::REELS * Roll3x3::ROWS))
            result.grid[e % Roll3x3::REELS][e / Roll3x3::REELS] = symbol;
        else
            result.factors[e - Roll3x3::REELS * Roll3x3::ROWS] = symbol;
    }
    return result;
}

std::optional<std::vector<Roll3x3Line>> roll3x3Lines(const KxValue& lines) {
    const auto list = cells::vector(lines);
    if (!list)
        return std::nullopt;
    // An empty vector gives an empty list, which means no winning lines and differs from none.
    std::vector<Roll3x3Line> out;
    for (const auto& [index, item] : list->vector()) {
        const auto rows = cells::vector(item);
        if (!rows || rows->vector().size() != std::size_t(Roll3x3::REELS))
            return std::nullopt;
        Roll3x3Line line{};
        std::size_t reel = 0;
        for (const auto& [at, row] : rows->vector()) {
            const std::int64_t value = cells::number(row);
            if (value < 0 || value >= Roll3x3::ROWS)
                return std::nullopt;
            // `reel` stays in range because the size was checked above.
            line[reel++] = static_cast<std::int32_t>(value);
        }
        out.push_back(line);
    }
    return out;
}

} // namespace orvex
