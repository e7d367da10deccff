/*
 * Holds the two pay-line tables and turns the numbers of a reply into plain values: a grid of
 * symbols, a list of won lines, and the cells that a won line lights. A line id is an index into
 * one of the tables, so each lighting rule looks it up in its own table, and an id outside that
 * table lights nothing. The functions keep no state between calls.
 */
#include "games/slots/reels/LineRules.h"

#include "net/message/Cells.h"

#include <limits>

namespace orvex {

// Rows count from the bottom here: row 2 is grid row 0, the top one, so id 1 runs along the top
// and id 2 along the bottom. The position in the table is the id itself, so reordering entries
// would change which line a reply lights.
const std::array<LineInfo, 25> LineConfig::Info = {
    LineInfo({1, 1, 1, 1, 1}),         LineInfo({2, 2, 2, 2, 2}),         LineInfo({0, 0, 0, 0, 0}),
    LineInfo({0, 1, 2, 1, 0}).right(), LineInfo({2, 1, 0, 1, 2}).right(), LineInfo({1, 2, 2, 2, 1}).right(),
    LineInfo({1, 0, 0, 0, 1}),         LineInfo({2, 2, 1, 0, 0}),         LineInfo({0, 0, 1, 2, 2}),
    LineInfo({1, 0, 1, 2, 1}),         LineInfo({1, 2, 1, 0, 1}).right(), LineInfo({2, 1, 1, 1, 2}).right(),
    LineInfo({0, 1, 1, 1, 0}).right(), LineInfo({2, 1, 2, 1, 2}),         LineInfo({0, 1, 0, 1, 0}),
    LineInfo({1, 1, 2, 1, 1}).right(), LineInfo({1, 1, 0, 1, 1}),         LineInfo({2, 2, 0, 2, 2}).right(),
    LineInfo({0, 0, 2, 0, 0}).right(), LineInfo({2, 0, 0, 0, 2}),         LineInfo({0, 2, 2, 2, 0}),
    LineInfo({1, 2, 0, 2, 1}).right(), LineInfo({1, 0, 2, 0, 1}),         LineInfo({2, 0, 2, 0, 2}).right(),
    LineInfo({0, 2, 0, 2, 0}).right(),
};

// The order differs from the 25-line table: id 3 starts at the top and dips here, but starts at
// the bottom and rises there. An id has a meaning only together with its table.
const std::array<LineInfo, 20> LineConfigLKF::Info = {
    LineInfo({1, 1, 1, 1, 1}),         LineInfo({2, 2, 2, 2, 2}),         LineInfo({0, 0, 0, 0, 0}),
    LineInfo({2, 1, 0, 1, 2}).right(), LineInfo({0, 1, 2, 1, 0}).right(), LineInfo({1, 2, 1, 2, 1}).right(),
    LineInfo({1, 0, 1, 0, 1}).right(), LineInfo({2, 2, 1, 0, 0}),         LineInfo({0, 0, 1, 2, 2}),
    LineInfo({1, 0, 1, 2, 1}),         LineInfo({1, 2, 1, 0, 1}),         LineInfo({2, 1, 1, 1, 2}).right(),
    LineInfo({0, 1, 1, 1, 0}).right(), LineInfo({2, 1, 2, 1, 2}).right(), LineInfo({0, 1, 0, 1, 0}),
    LineInfo({1, 1, 2, 1, 1}),         LineInfo({1, 1, 0, 1, 1}).right(), LineInfo({2, 2, 0, 2, 2}),
    LineInfo({0, 0, 2, 0, 0}).right(), LineInfo({2, 0, 0, 0, 2}).right(),
};

ReelGrid reelGrid(std::span<const std::int64_t> values) {
    ReelGrid grid{};
    for (std::size_t k = 0; k < values.size() && k < std::size_t(Reels::RESULT_SIZE); ++k) {
        const std::int64_t value = values[k];
        const bool symbol = value >= 0 && value <= std::numeric_limits<std::int32_t>::max();
        // With five reels to a row, value 7 lands in row 1, reel 2 (7 / 5 and 7 % 5).
        grid[k / Reels::REELS][k % Reels::REELS] = symbol ? std::int32_t(value) : 0;
    }
    return grid;
}

std::vector<ResultLine> resultLines(const KxValue& value, std::int32_t lineCount) {
    std::vector<ResultLine> lines;
    const auto rows = cells::table(value);
    if (!rows)
        return lines;
    for (std::uint32_t row = 0; row < rows->getRowCount(); ++row) {
        const std::int64_t id = cells::number(*rows, row, 0);
        const std::int64_t symbol = cells::number(*rows, row, 1);
        // The ranges are tested on the 64-bit values, before the casts, so an oversized number
        // can't wrap into a valid id or symbol.
        if (id < 0 || id >= lineCount || symbol < 0 || symbol > std::numeric_limits<std::int32_t>::max())
            continue;
        lines.emplace_back(std::int32_t(id), std::int32_t(symbol));
    }
    return lines;
}

namespace {

template <std::size_t N>
const LineInfo* lineOf(const std::array<LineInfo, N>& table, std::int32_t id) {
    return id >= 0 && std::size_t(id) < N ? &table[std::size_t(id)] : nullptr;
}

} // namespace

std::vector<LineCell> litCellsRun(const ReelGrid& grid, ResultLine line) {
    std::vector<LineCell> run;
    const LineInfo* info = lineOf(LineConfig::Info, line.id);
    if (!info)
        return run;
    for (std::int32_t reel = 0; reel < Reels::REELS; ++reel) {
        const std::int32_t row = info->posLine[std::size_t(reel)];
        const std::int32_t symbol = cellSymbol(grid, reel, row);
        if (symbol == line.itemID || (symbol == Reels::WILD && line.itemID != 0)) {
            run.push_back({reel, row});
            continue;
        }
        if (run.size() > 2)
            break;
        run.clear();
    }
    return run;
}

// Gaps don't matter here: a line paying 4 over cells 4 9 4 4 2 lights reels 0, 2 and 3.
std::vector<LineCell> litCellsPlain(const ReelGrid& grid, ResultLine line) {
    std::vector<LineCell> lit;
    const LineInfo* info = lineOf(LineConfigLKF::Info, line.id);
    if (!info)
        return lit;
    for (std::int32_t reel = 0; reel < Reels::REELS; ++reel) {
        const std::int32_t row = info->posLine[std::size_t(reel)];
        if (cellSymbol(grid, reel, row) == line.itemID)
            lit.push_back({reel, row});
    }
    return lit;
}

} // namespace orvex
