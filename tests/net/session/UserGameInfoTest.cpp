/*
 * Checks which fields one player record takes over from another and how the small records of a
 * table start out.
 */
#include "net/session/UserGameInfo.h"

#include <gtest/gtest.h>

namespace orvex {
namespace {

TEST(UserGameInfo, CopiesAPlayerButKeepsItsOwnSeatOnScreenAndReadyFlag) {
    UserGameInfo from("Minh Anh", 25000, "7", "fb-1", true);
    // The picture number comes in as text: "7" is parsed to 7, while a word such as "bảy" makes
    // the constructor throw.
    EXPECT_EQ(from.avaID, 7);
    from.UserName = "nguoichoi1";
    from.posSever = 3;
    from.posLocal = 2;
    UserGameInfo seat;
    seat.posLocal = 0;
    seat.isReady = true;
    seat.setInfo(from);
    EXPECT_EQ(seat.fullName, "Minh Anh");
    EXPECT_EQ(seat.money, 25000);
    EXPECT_EQ(seat.UserName, "nguoichoi1");
    EXPECT_EQ(seat.posSever, 3);
    EXPECT_EQ(seat.posLocal, 0);
    EXPECT_TRUE(seat.isReady);
    EXPECT_THROW(UserGameInfo("x", 0, "bảy", "", false), std::invalid_argument);
}

TEST(UserGameInfo, SmallRecordsStartAsTheTablesExpect) {
    EXPECT_EQ(TouramentInfo().maxTouramentMatch, 10);
    GameCardEvent stored("deal_end", {});
    // The setter changes the stored event as well as the one it returns.
    const GameCardEvent copy = stored.setImediateLy(true);
    EXPECT_TRUE(stored.isDealImediately);
    EXPECT_TRUE(copy.isDealImediately);
}

} // namespace
} // namespace orvex
