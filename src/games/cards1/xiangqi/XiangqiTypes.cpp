/*
 * Builds either starting army from one shared layout, with only the rows, colour and owner
 * depending on the side.
 */
#include "games/cards1/xiangqi/XiangqiTypes.h"

namespace orvex {

std::vector<ItemChessInfo> defaultArmy(bool mine) {
    using T = mTypeChess;
    constexpr T backRank[] = {T::XE, T::MA, T::TINH, T::SI, T::TUONG, T::SI, T::TINH, T::MA, T::XE};
    const std::int32_t side = std::int32_t(mine ? mColorChess::BLACK : mColorChess::RED);
    const std::int32_t owner = mine ? 0 : 1;
    const std::int32_t back = mine ? 9 : 0;
    const std::int32_t cannons = mine ? 7 : 2;
    const std::int32_t soldiers = mine ? 6 : 3;
    std::vector<ItemChessInfo> army;
    const auto add = [&](std::int32_t x, std::int32_t y, T type) {
        // The type is passed as both true and base type, so no piece of a starting army counts as
        // face down.
        army.emplace_back(x, y, std::int32_t(type), std::int32_t(type), side, owner);
    };
    for (std::int32_t x = 0; x < 9; ++x)
        add(x, back, backRank[x]);
    add(1, cannons, T::PHAO);
    add(7, cannons, T::PHAO);
    // Columns 0, 2, 4, 6 and 8: five soldiers, which with nine back-rank pieces and two cannons
    // make sixteen.
    for (std::int32_t x = 0; x < 9; x += 2)
        add(x, soldiers, T::TOT);
    return army;
}

} // namespace orvex
