/*
 * Checks how the table manager maps server seats onto the four local seats and keeps them current
 * as players come and go. A case hands the manager a whole table with seatPlayers, then changes it
 * by direct calls or by server messages, and compares the user names read back in local order. The
 * manager remembers the own seat between tables, so the order of calls within a case matters. The
 * last two cases check the cutting of names and the choice of the own identity.
 */
#include "table/TableFixture.h"

#include "net/ids/TableMessages.h"
#include "table/seats/SeatView.h"

#include <gmock/gmock.h>

namespace orvex::testing {
namespace {

using ::testing::ElementsAre;

class Seats : public TableFixture {
protected:
    // The position in the list is the local seat, and an empty seat gives an empty string, so one
    // comparison also proves which seats are free.
    std::vector<std::string> seated() const {
        std::vector<std::string> users;
        for (int i = 0; i < 4; ++i)
            users.push_back(seatedUser(i));
        return users;
    }
};

TEST_F(Seats, TheOwnPlayerSitsOnLocalSeatZeroAndTheOthersRotateWithIt) {
    // The own server seat is 2, so a local seat is the server seat minus 2, wrapped at 4: d goes
    // from 3 to 1, a from 0 to 2 and b from 1 to 3.
    seatPlayers({player("a", "A", 0), player("b", "B", 1), player("nguoichoi1", "Minh Anh", 2), player("d", "D", 3)});
    EXPECT_THAT(seated(), ElementsAre("nguoichoi1", "d", "a", "b"));
    EXPECT_EQ(manager->info()->_infoUsers[0]->posLocal, 2) << "a's server seat 0 is local seat 2";

    // A watcher without a seat sees the server's order rotated by the last own seat.
    seatPlayers({player("a", "A", 0), player("b", "B", 1)});
    EXPECT_THAT(seated(), ElementsAre("", "", "a", "b"));
}

TEST_F(Seats, ANewcomerTakesItsSeatAndOnlyTheOwnArrivalRedrawsEverySeat) {
    seatPlayers({player("a", "A", 0), player("b", "B", 1)});
    EXPECT_THAT(seated(), ElementsAre("a", "b", "", ""));
    manager->addMorePlayer(player("c", "C", 3));
    EXPECT_THAT(seated(), ElementsAre("a", "b", "", "c"));
    manager->addMorePlayer(player("c", "C", 2));
    EXPECT_THAT(seated(), ElementsAre("a", "b", "", "c")) << "a user name already seated changes nothing";
    manager->addMorePlayer(player("nguoichoi1", "Minh Anh", 2));
    // The own arrival at server seat 2 moves those already seated: c from local 3 to 1, a from 0
    // to 2, b from 1 to 3.
    EXPECT_THAT(seated(), ElementsAre("nguoichoi1", "c", "a", "b"));
    manager->removePlayer("a");
    EXPECT_THAT(seated(), ElementsAre("nguoichoi1", "c", "", "b"));
}

TEST_F(Seats, ASeatOffTheTableIsSkippedNotIndexed) {
    seatPlayers({player("a", "A", 0), player("x", "X", 7), player("y", "Y", -1)});
    EXPECT_THAT(seated(), ElementsAre("a", "", "", ""));
    manager->addMorePlayer(player("z", "Z", 4));
    EXPECT_THAT(seated(), ElementsAre("a", "", "", ""));
    // The three are a, x and y: a table handed over whole keeps its records off the table and only
    // leaves them unseated.
    EXPECT_EQ(manager->info()->_infoUsers.size(), 3u) << "the newcomer off the table is not kept";
}

TEST_F(Seats, JoinNoticesCountSeatsFromOneAndTheFirstPlayerAtAnEmptyTableHosts) {
    seatPlayers({});
    // Field 4 is the seat counted from one, so 2 on the wire is server seat 1; with no own seat
    // known yet, that is local seat 1 too.
    manager->executeMsg(server(13568 + GameBaseMsgNTF::JOIN_GAME_BASE_NTF,
                               {{2, words("lan")}, {3, words("Lan")}, {4, number(2)}, {5, number(50000)}}));
    EXPECT_THAT(seated(), ElementsAre("", "lan", "", ""));
    EXPECT_TRUE(seat(1).isKey());
    EXPECT_FALSE(seat(1).IsReady());
    manager->executeMsg(
        server(13568 + GameBaseMsgNTF::JOIN_GAME_BASE_NTF, {{2, words("binh")}, {3, words("Bình")}, {4, number(3)}}));
    EXPECT_FALSE(seat(2).isKey());
    EXPECT_EQ(seat(1).Money(), 50000);
    EXPECT_THAT(manager->gameMessages, ElementsAre(13570, 13570)) << "the game hears it after the framework";
}

TEST_F(Seats, AJoinWhoseSeatNoTableCanHaveSitsNobody) {
    seatPlayers({});
    // Zero becomes seat -1, the smallest 64-bit value cannot have one subtracted without overflow,
    // and 2^32 + 2 would pass for a valid 2 if it were narrowed to 32 bits before the range check.
    for (const std::int64_t wire :
         {std::int64_t(0), std::numeric_limits<std::int64_t>::min(), (std::int64_t(1) << 32) + 2})
        manager->executeMsg(server(13568 + GameBaseMsgNTF::JOIN_GAME_BASE_NTF,
                                   {{2, words("lan")}, {3, words("Lan")}, {4, number(wire)}}));
    manager->executeMsg(server(13568 + GameBaseMsg::JOIN_GAME_ACK,
                               {{1, number(0)}, {2, number(std::numeric_limits<std::int64_t>::min())}}));
    EXPECT_THAT(seated(), ElementsAre("", "", "", ""));
}

TEST_F(Seats, TheSecondPlayerRestartsTheAutoReadyCountdown) {
    seatPlayers({player("nguoichoi1", "Minh Anh", 0)});
    // 3 stands apart from the full 10 seconds, so a restart shows; the third player must leave the
    // running count alone.
    manager->currentCountDown = 3;
    manager->addMorePlayer(player("b", "B", 1));
    EXPECT_FLOAT_EQ(manager->currentCountDown, 10);
    manager->currentCountDown = 3;
    manager->addMorePlayer(player("c", "C", 2));
    EXPECT_FLOAT_EQ(manager->currentCountDown, 3);
}

TEST_F(Seats, NamesLongerThanTenLettersAreCut) {
    // Letters are counted, not bytes: this name has exactly ten letters but more bytes in UTF-8. A
    // longer name keeps nine letters before the dots.
    EXPECT_EQ(SeatView::shortName("Nguyễn Văn"), "Nguyễn Văn");
    EXPECT_EQ(SeatView::shortName("Nguyễn Văn A"), "Nguyễn Vă...");
}

TEST_F(Seats, TheDebugIdentityStandsOnlyWhileTheSwitchIsOnAndEachVariableIsSet) {
    BoolVariable debug;
    StringVariable user, name;
    IntVariable game;
    user.setValue("binh88");
    name.setValue("Bình");
    game.setValue(3);
    struct Case {
        bool present, on, variables;
        const char *user, *name;
        std::int64_t game;
    };
    // In order: no switch, switch off, switch on with the variables set, and switch on without
    // them. Only the third gives the debug identity; the others fall back to the UserInfo values
    // set by the fixture.
    for (const Case& each :
         {Case{false, false, true, "nguoichoi1", "Minh Anh", 8}, Case{true, false, true, "nguoichoi1", "Minh Anh", 8},
          Case{true, true, true, "binh88", "Bình", 3}, Case{true, true, false, "nguoichoi1", "Minh Anh", 8}}) {
        debug.setValue(each.on);
        manager->isDebug = each.present ? &debug : nullptr;
        manager->selfUsername = each.variables ? &user : nullptr;
        manager->selfFullname = each.variables ? &name : nullptr;
        manager->selfGameID = each.variables ? &game : nullptr;
        EXPECT_EQ(manager->SelfUsername(), each.user) << each.present << each.on << each.variables;
        EXPECT_EQ(manager->SelfFullname(), each.name);
        EXPECT_EQ(manager->SelfGameID(), each.game);
    }
    // The own seat follows the debug identity.
    manager->selfUsername = &user;
    // The last case left the switch present and on, so restoring the user and name pointers is
    // enough to make binh88 the own player.
    manager->selfFullname = &name;
    seatPlayers({player("nguoichoi1", "Minh Anh", 0), player("binh88", "Bình", 1)});
    EXPECT_EQ(seatedUser(0), "binh88");
}

} // namespace
} // namespace orvex::testing
