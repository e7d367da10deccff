#pragma once
/// The pay-lines of the five-reel slots and the rules over them: the two fixed tables (25 lines for the bonus
/// machines, 20 for the free-spin family), the server's result grid, the won lines it sends, and which cells of a
/// won line light up. Plain functions over values; nothing here knows a scene.
///
/// A pay-line row r on reel c is the reel's element r + 2, which shows grid row 2 - r: grid row 0 is the top row.

#include "net/ids/ReelMessages.h"
#include "net/message/KxObject.h"

#include <array>
#include <cstdint>
#include <span>
#include <vector>

namespace orvex {

/// One pay-line: the row (0-2) it crosses on each reel, leftmost first.
struct LineInfo {
    std::array<std::int32_t, 5> posLine{};
    bool isRight = false;

    constexpr LineInfo() = default;
    constexpr explicit LineInfo(std::array<std::int32_t, 5> rows) : posLine(rows) {}
    [[nodiscard]] constexpr LineInfo right() const {
        LineInfo marked = *this;
        marked.isRight = true;
        return marked;
    }
};

/// A won line as the server sends it: the pay-line id and the symbol it paid for.
struct ResultLine {
    std::int32_t id = 0;
    std::int32_t itemID = 0;
    constexpr ResultLine() = default;
    constexpr ResultLine(std::int32_t id, std::int32_t itemID) : id(id), itemID(itemID) {}
    friend bool operator==(const ResultLine&, const ResultLine&) = default;
};

/// The 25 pay-lines of games 769 and 772.
struct LineConfig {
    static const std::array<LineInfo, 25> Info;
};
/// The 20 pay-lines of games 770, 773 and 774.
struct LineConfigLKF {
    static const std::array<LineInfo, 20> Info;
};

/// The result grid, [row][reel], row 0 on top.
using ReelGrid = std::array<std::array<std::int32_t, Reels::REELS>, Reels::ROWS>;

/// The grid of a reply's 15 values, row by row; missing values are symbol 0, extra ones are dropped, and a value
/// that is no symbol (negative, or past 32 bits) is symbol 0 too.
[[nodiscard]] ReelGrid reelGrid(std::span<const std::int64_t> values);

/// A cell of a line, as (reel, line row).
struct LineCell {
    std::int32_t reel = 0, row = 0;
    friend bool operator==(const LineCell&, const LineCell&) = default;
};

/// The won lines of a reply's table (column 0 the line id, column 1 the symbol), in order. A value that is no
/// table is no won line; a row whose id lies outside `lineCount` is dropped, since no drawn line stands for it.
[[nodiscard]] std::vector<ResultLine> resultLines(const KxValue& table, std::int32_t lineCount);

/// The lit cells of a won line on the 25 lines: the run of matching cells (the symbol, or the wild for any symbol
/// but 0) that the walk ends on. A run of three or more ends the walk; a shorter one is dropped at a miss, and
/// one still open after the last reel stays lit whatever its length.
[[nodiscard]] std::vector<LineCell> litCellsRun(const ReelGrid& grid, ResultLine line);
/// The lit cells of a won line on the 20 lines: every reel whose cell holds exactly the symbol.
[[nodiscard]] std::vector<LineCell> litCellsPlain(const ReelGrid& grid, ResultLine line);

/// The symbol at a line's row on a reel.
[[nodiscard]] inline std::int32_t cellSymbol(const ReelGrid& grid, std::int32_t reel, std::int32_t row) {
    return grid[std::size_t(2 - row)][std::size_t(reel)];
}

} // namespace orvex
