/*
 * Converts the server's point into a hand level, and a level into its caption text.
 */
#include "games/cards2/lieng/LiengRecords.h"

#include "framework/util/Texts.h"

#include <string>

namespace orvex {

std::int32_t liengLevel(std::int64_t point) {
    // Thresholds are tested from the highest down: 2'000'000 is Sáp, 1'999'999 still Liêng.
    if (point > 1'999'999)
        return LIENG_SAP;
    if (point > 999'999)
        return LIENG_LIENG;
    if (point > 199'999)
        return LIENG_DI;
    // Division drops the rest, so 95'000 gives 9; a negative point counts as 0.
    return point < 0 ? 0 : std::int32_t(point / 10'000);
}

std::string liengLevelCaption(std::int32_t level) {
    switch (level) {
    case LIENG_SAP: return uiText("lieng/level_sap");
    case LIENG_LIENG: return uiText("lieng/level_lieng");
    case LIENG_DI: return uiText("lieng/level_di");
    default: break;
    }
    if (level < 0 || level > 9)
        return {};
    return uiText("lieng/level_points", {std::to_string(level)});
}

} // namespace orvex
