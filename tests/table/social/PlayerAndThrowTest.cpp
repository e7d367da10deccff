/*
 * Checks the player pop-up and the item throwing, which live in one template: the throw layer,
 * with the pop-up as its child "player". The pop-up tests open it for a user, feed it info replies
 * and look at which kick requests leave. The throw tests call the handlers directly and step time
 * with wait() to check the lock on the buttons and the life of the flying copies.
 */
#include "table/social/SocialFixture.h"

#include "engine/widgets/Button.h"
#include "engine/widgets/Sprite.h"
#include "net/ids/MainMessages.h"
#include "net/ids/TableMessages.h"
#include "table/social/player/BoxPlayerInfo.h"
#include "table/social/throw/ThrowItemScripts.h"

#include <gmock/gmock.h>

namespace orvex::testing {
namespace {

constexpr std::uint16_t base = 13568;

class PlayerAndThrow : public SocialFixture {
protected:
    // Both components need the base before the layer joins the scene, and each has its own field
    // for it. layer must stay the first member, since the other two references are looked up
    // through it.
    PlayerAndThrow()
        : layer(open("social/throw",
                     [](Node& made) {
                         made.get<ThrowItemScripts>()->StartDefineMsg = base;
                         made.find("player")->get<BoxPlayerInfo>()->GameMsgDefine = base;
                     })),
          throws(*layer.get<ThrowItemScripts>()), popup(*layer.find("player")->get<BoxPlayerInfo>()) {}

    // The reply names no user name, just a full name, so the pop-up cannot tell from these fields
    // whom it asked about.
    static KxMessagePtr info(std::string name, std::int64_t gold, std::int64_t code = 0) {
        return from(MSG_GET_INFO_ACK, {{mACKBaseParam::ERRCODE, code},
                                       {mGetInfoACK::FULLNAME, name},
                                       {mGetInfoACK::GOLD_BALANCE, gold},
                                       {mGetInfoACK::AVATAR_ID, 4}});
    }
    // Activates the pop-up first because a kick or a failed reply leaves it inactive.
    void openFor(std::string user, bool host) {
        popup.node().setActive(true);
        popup.onLoadInfo(std::move(user), host);
        frames();
    }
    std::string shownName() const { return label(layer, "player/box/name"); }
    std::vector<std::string> kicked() {
        std::vector<std::string> users;
        for (const KxMessagePtr& kick : sentOf(base + GameBaseMsg::KICK_REQ))
            users.push_back(ConnectSupoort::getString(kick->getAt(mKickUserBaseREQ::TAG_USERNAME)));
        return users;
    }
    // Finished throws may remain as inactive children, so a child counts when it is both named
    // "flying" and active.
    int flying() const {
        int count = 0;
        for (const Node* child : layer.children())
            count += child->name() == "flying" && child->activeSelf();
        return count;
    }

    Node& layer;
    ThrowItemScripts& throws;
    BoxPlayerInfo& popup;
};

TEST_F(PlayerAndThrow, ThePopUpNeverKicksAnotherPlayerThanTheOneItShows) {
    openFor("binh88", true);
    arrives(info("Bình", 80000));
    EXPECT_EQ(shownName(), "Bình");
    EXPECT_EQ(label(layer, "player/box/money/amount"), "80.000");

    // Another seat is tapped before its details come: the last player's details go and the kick waits.
    openFor("lan_tran", true);
    EXPECT_EQ(shownName(), "");
    EXPECT_FALSE(popup.kickReady());
    // With no details shown yet, the tap must send nothing, even though the player is host.
    popup.OnClickUser();
    EXPECT_TRUE(kicked().empty());

    // A late reply for Bình is not taken for Lan's.
    openFor("hungvn", true);
    // Two requests are open at this point, for lan_tran and then hungvn. Replies are matched by
    // order, so the first one answers the seat left behind and is skipped; the second fills the
    // pop-up and makes the kick ready.
    arrives(info("Lan", 2500000));
    EXPECT_EQ(shownName(), "");
    arrives(info("Hùng", 640000));
    EXPECT_EQ(shownName(), "Hùng");
    ASSERT_TRUE(popup.kickReady());
    popup.OnClickUser();
    EXPECT_THAT(kicked(), ::testing::ElementsAre("hungvn"));
    EXPECT_FALSE(popup.node().activeSelf()) << "closed before the server answers";
}

TEST_F(PlayerAndThrow, TheOwnSeatHasNoKickAndAFailedReplyClosesThePopUp) {
    // This is the user name the fixture logs in with, so being host does not bring up the kick.
    // For binh88 below it is the missing host right that hides it.
    openFor("nguoichoi1", true);
    EXPECT_FALSE(active(layer, "player/box/kick"));
    arrives(info("Minh Anh", 1234567));
    openFor("binh88", false);
    EXPECT_FALSE(active(layer, "player/box/kick"));
    arrives(info("", 0, 1));
    EXPECT_FALSE(popup.node().activeSelf());
}

TEST_F(PlayerAndThrow, AThrowLocksEveryItemForThreeSeconds) {
    throws.OnShowThrowItem("binh88", false, Vec3(100, 50, 0));
    EXPECT_TRUE(throws.menuOpen());
    // Only the item is passed here; the target is the one remembered from OnShowThrowItem, so the
    // menu has to be opened first.
    throws.onSendRqThrowItem(3);
    const auto sent = sentOf(base + GameBaseMsg::SEND_ICON_REQ);
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(ConnectSupoort::getString(sent[0]->getAt(mSendIconREQ::TAG_USERNAME_TO)), "binh88");
    EXPECT_EQ(ConnectSupoort::getLong(sent[0]->getAt(mSendIconREQ::TAG_ICON_IDX)), 3);
    EXPECT_FALSE(throws.menuOpen());
    for (const auto& button : throws.lstBtnThrow)
        EXPECT_FALSE(button->node().get<Button>()->isEnabled());
    // At 2.9 seconds the lock still runs and at 3.1 it has ended, which brackets the three seconds
    // without depending on an exact frame.
    wait(2.9f);
    EXPECT_TRUE(throws.lstBtnThrow[0]->timing());
    wait(0.2f);
    for (const auto& button : throws.lstBtnThrow) {
        EXPECT_TRUE(button->node().get<Button>()->isEnabled());
        EXPECT_FALSE(button->_timerCircle->node().activeSelf());
    }
}

TEST_F(PlayerAndThrow, ThrowsFlyOnTheirOwnAndEndAfterThreeSeconds) {
    throws.onThrowItem(1, Vec3(-400, -200, 0), Vec3(0, 250, 0));
    wait(0.5f);
    throws.onThrowItem(5, Vec3(400, 0, 0), Vec3(0, 250, 0));
    throws.onThrowItem(9, Vec3(400, 0, 0), Vec3(0, 250, 0));
    EXPECT_EQ(flying(), 2) << "an item without a picture flies nothing";
    // The first throw is now 1.1 seconds old and has reached its target height of 250 with its hit
    // picture on; the other is 0.6 seconds old.
    wait(0.6f);
    const Node* first = nullptr;
    for (const Node* child : layer.children())
        if (child->name() == "flying" && child->activeSelf() && !first)
            first = child;
    ASSERT_TRUE(first);
    EXPECT_NEAR(first->localPosition().y, 250, 0.5f);
    EXPECT_TRUE(first->find("hit1")->activeSelf());
    EXPECT_FALSE(first->find("amount")->activeSelf());
    // Brings the two to 3.8 and 3.3 seconds, so both are past their end although they began half a
    // second apart.
    wait(2.7f);
    EXPECT_EQ(flying(), 0);
}

} // namespace
} // namespace orvex::testing
