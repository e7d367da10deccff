/*
 * Checks how a guide entry's number is turned into the key of its text.
 */
#include "games/slots/reels/SlotGuide.h"

#include <gtest/gtest.h>

namespace orvex {
namespace {

TEST(SlotGuide, EntriesPastTheThirdShareTheirTextsInPairsButNotOnTheFreeSpinPanel) {
    // From entry 3 on the id is 3 + (entry - 3) / 2, so entry 8 gives 5; the last check keeps 8 as
    // it is.
    const std::int32_t ids[13] = {0, 1, 2, 3, 3, 4, 4, 5, 5, 6, 6, 7, 7};
    for (std::int32_t entry = 0; entry < 13; ++entry)
        EXPECT_EQ(guideTextKey("2wing", entry, 1), "txt_guide_2wing_" + std::to_string(ids[entry]) + "_1") << entry;
    EXPECT_EQ(guideTextKey("virazedozavi", 8, 2), "txt_guide_virazedozavi_8_2");
}

} // namespace
} // namespace orvex
