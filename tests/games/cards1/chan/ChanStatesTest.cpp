// The states of a Chắn table: the end of a match, drawn or won, and a new match that starts over its result.
#include "games/cards1/chan/ChanTableFixture.h"

namespace orvex::chantest {
namespace {

using namespace ChanMessage;

TEST_F(ChanTable, ADrawShowsTheBannerAndANewMatchOverTheResultStartsClean) {
    joinPlaying({5, 14, 5});
    UserInfo& session = UserInfo::Instance();
    session.setMoney(100'000);
    deliver(server(END_GAME_NTF,
                   {{mEndGameNTF::TAG_TIME_PURCHASE, number(20)},
                    {mEndGameNTF::TAG_IS_DRAW, number(1)},
                    {mEndGameNTF::TAG_LIST_PURCHASE, rows({{words("nguoichoi1"), number(-2000), number(98000)},
                                                           {words("binh88"), number(2000), number(52000)}})}}));
    EXPECT_EQ(manager->StateGame(), ChanState::END_GAME);
    EXPECT_TRUE(manager->textDraw->activeSelf());
    EXPECT_FALSE(resultBox->node().activeSelf()) << "a drawn match opens no result box";
    EXPECT_EQ(session.Money(), 98'000) << "the own change still counts";
    EXPECT_EQ(session.MoneyQueue(), 98'000);

    // The next match starts while the result is still up: the table resets first, then the piles are laid.
    wait(1);
    deliver(server(START_GAME_NTF,
                   {{mStartGameNTF::TAG_PLAYER_TURN, words("binh88")}, {mStartGameNTF::TAG_TIME, number(10)}}));
    EXPECT_EQ(manager->StateGame(), ChanState::STATE_PICK_DESK);
    EXPECT_FALSE(manager->textDraw->activeSelf());
    EXPECT_EQ(manager->pileCount(), 23);
    for (ChanAvatar* place : manager->seats()) {
        if (place->info()) {
            EXPECT_TRUE(place->info()->isInGame);
        }
    }
    wait(6);
    EXPECT_EQ(manager->StateGame(), ChanState::STATE_PICK_DESK);
    for (const Ref<Node>& pile : piles->docks5)
        EXPECT_TRUE(pile->activeSelf()) << "the new match's piles are laid";
}

} // namespace
} // namespace orvex::chantest
