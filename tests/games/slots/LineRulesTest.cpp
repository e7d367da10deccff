#include "games/slots/reels/LineRules.h"

#include <gtest/gtest.h>

namespace orvex {
namespace {

/// A grid whose line `id` reads `symbols` from the left, every other cell 8.
template <std::size_t N>
ReelGrid gridAlong(const std::array<LineInfo, N>& table, std::int32_t id, std::array<std::int32_t, 5> symbols) {
    std::vector<std::int64_t> values(15, 8);
    for (std::int32_t reel = 0; reel < 5; ++reel) {
        const std::int32_t row = table[std::size_t(id)].posLine[std::size_t(reel)];
        values[std::size_t((2 - row) * 5 + reel)] = symbols[std::size_t(reel)];
    }
    return reelGrid(values);
}

std::vector<std::int32_t> reelsOf(const std::vector<LineCell>& cells) {
    std::vector<std::int32_t> reels;
    for (const LineCell& cell : cells)
        reels.push_back(cell.reel);
    return reels;
}

TEST(LineRules, TheRunRuleLightsTheRunTheWalkEndsOn) {
    struct Case {
        std::array<std::int32_t, 5> cells;
        std::int32_t item;
        std::vector<std::int32_t> lit;
    };
    const std::vector<Case> cases = {
        {{2, 2, 2, 5, 5}, 5, {0, 1, 2, 3, 4}}, // the wild stands in for 5
        {{2, 2, 2, 5, 5}, 0, {}},              // but never for 0
        {{5, 5, 3, 5, 5}, 5, {3, 4}},          // a short run still open at the end stays lit
        {{5, 5, 5, 3, 5}, 5, {0, 1, 2}},       // three end the walk
        {{3, 5, 5, 5, 5}, 5, {1, 2, 3, 4}},
    };
    for (const Case& c : cases) {
        const ReelGrid grid = gridAlong(LineConfig::Info, 9, c.cells);
        EXPECT_EQ(reelsOf(litCellsRun(grid, {9, c.item})), c.lit) << c.item;
    }
}

TEST(LineRules, ThePlainRuleLightsExactSymbolsOnItsOwnTable) {
    const ReelGrid grid = gridAlong(LineConfigLKF::Info, 5, {4, 2, 4, 1, 4});
    EXPECT_EQ(reelsOf(litCellsPlain(grid, {5, 4})), (std::vector<std::int32_t>{0, 2, 4}));
    // Line 3 crosses the rows the other way on the two tables.
    EXPECT_EQ(LineConfig::Info[3].posLine, (std::array<std::int32_t, 5>{0, 1, 2, 1, 0}));
    EXPECT_EQ(LineConfigLKF::Info[3].posLine, (std::array<std::int32_t, 5>{2, 1, 0, 1, 2}));
}

TEST(LineRules, TheGridIsReadRowByRowAndSafely) {
    std::vector<std::int64_t> values;
    for (std::int64_t k = 0; k < 15; ++k)
        values.push_back(k);
    const ReelGrid grid = reelGrid(values);
    // Line row 0 (element 2, the bottom row) holds grid row 2: values 10-14.
    EXPECT_EQ(cellSymbol(grid, 0, 0), 10);
    EXPECT_EQ(cellSymbol(grid, 4, 2), 4);
    // A short list leaves symbol 0; a value that is no symbol is 0 too.
    const ReelGrid shortGrid = reelGrid(std::vector<std::int64_t>{7, -1, std::int64_t(1) << 40});
    EXPECT_EQ(shortGrid[0][0], 7);
    EXPECT_EQ(shortGrid[0][1], 0);
    EXPECT_EQ(shortGrid[0][2], 0);
    EXPECT_EQ(shortGrid[2][4], 0);
}

TEST(LineRules, WonLinesOutsideTheTableAreDropped) {
    auto rows = std::make_shared<KxTable>();
    const std::int64_t data[][2] = {{0, 5}, {25, 3}, {-1, 3}, {24, 2}};
    for (std::uint32_t r = 0; r < 4; ++r) {
        rows->setAt(r, 0, std::make_shared<KxNumber>(data[r][0]));
        rows->setAt(r, 1, std::make_shared<KxNumber>(data[r][1]));
    }
    EXPECT_EQ(resultLines(rows, 25), (std::vector<ResultLine>{{0, 5}, {24, 2}}));
    EXPECT_EQ(resultLines(rows, 20), (std::vector<ResultLine>{{0, 5}}));
    EXPECT_TRUE(resultLines(std::make_shared<KxNumber>(std::int64_t(3)), 25).empty());
    EXPECT_TRUE(litCellsRun(ReelGrid{}, {30, 1}).empty());
}

} // namespace
} // namespace orvex
