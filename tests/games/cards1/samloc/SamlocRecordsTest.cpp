/*
 * Checks two records of the Sam Loc table: how a status list becomes a player's flags, and how the
 * chosen cards are added and removed. Each status case starts from a new player, while the card
 * test changes one list step by step.
 */
#include "games/cards1/samloc/SamlocRecords.h"

#include <gtest/gtest.h>

namespace orvex {
namespace {

using namespace SamLocGame;

struct StatusCase {
    std::vector<std::int32_t> statuses;
    StateSam sam;
    bool skipped, oneCard, inMatch;
};

TEST(SamlocRecords, TheSnapshotStatusesSetThePlayersFlags) {
    // In the second row NOTICE_SAM comes before NOT_NOTICE_SAM and the state stays BAOSAM, so the
    // later refusal does not override the call.
    const StatusCase cases[] = {
        {{}, StateSam::NORMAL, false, false, false},
        {{GAMING, NOTICE_SAM, NOT_NOTICE_SAM}, StateSam::BAOSAM, false, false, true},
        {{GAMING, NOT_NOTICE_SAM}, StateSam::SKIPSAM, false, false, true},
        {{GAMING, SKIPPED, NOTICE_ONE_CARD}, StateSam::NORMAL, true, true, true},
        {{NOT_PLAY}, StateSam::NORMAL, false, false, false},
    };
    for (const StatusCase& each : cases) {
        SamlocUserInfo player;
        // Starts true so that the empty list and NOT_PLAY prove that setStatusList clears the
        // flag.
        player.isInGame = true;
        player.setStatusList(each.statuses);
        EXPECT_EQ(player.stateSam, each.sam) << each.statuses.size();
        EXPECT_EQ(player.skipTurn, each.skipped);
        EXPECT_EQ(player.left1Card, each.oneCard);
        EXPECT_EQ(player.isInGame, each.inMatch);
    }
}

TEST(SamlocRecords, TheChosenCardsKeepTheOrderAndDropEveryCopyOfACard) {
    PutCardEventVariable chosen;
    const CardInfo nine = *CardInfo::fromCode(8, true), ten = *CardInfo::fromCode(9, true);
    chosen.addCard(ten);
    chosen.addCard(nine);
    chosen.addCard(ten);
    ASSERT_EQ(chosen.ListCard().size(), 3u);
    EXPECT_EQ(chosen.ListCard()[1], nine);
    // The same number and suit, whatever code it came with.
    chosen.removeCard(CardInfo(ten.numberCard, ten.typeCard));
    // Three cards were held and one call removed both tens, leaving the nine.
    ASSERT_EQ(chosen.ListCard().size(), 1u);
    EXPECT_EQ(chosen.ListCard()[0], nine);
    // Removing a card that is no longer held leaves the list as it is.
    chosen.removeCard(ten);
    EXPECT_EQ(chosen.ListCard().size(), 1u);
}

} // namespace
} // namespace orvex
