/*
 * Checks that a chosen avatar id reaches the shared user record, the request to the server and the
 * pictures on screen. The fixture registers small pictures and mounts the lobby's scenes; a test
 * then places a scene or builds a node by hand and reads the outcome from UserInfo, from the
 * sprites and from the messages sent. UserInfo is shared state, so the avatar id is set before a
 * view that shows it is placed.
 */
#include "shell/overlay/OverlayFixture.h"

#include "engine/widgets/Button.h"
#include "engine/widgets/Pictures.h"
#include "engine/widgets/Sprite.h"
#include "net/ids/MainMessages.h"
#include "net/message/ConnectSupoort.h"
#include "shell/avatars/AvatarLoader.h"
#include "shell/avatars/BoxLoadAvaShop.h"
#include "ui/widgets/NimoTabWidget.h"

#include <gmock/gmock.h>

namespace orvex {
namespace {

class Avatars : public testing::OverlayFixture {
protected:
    // Registers ava/0 to ava/11 before a scene is placed, so 9 is an id with a picture and 40 is
    // one without.
    Avatars() {
        for (int n = 0; n < 12; ++n)
            pictures().add("ava/" + std::to_string(n), Image(2, 2));
        assets().mount(FolderSource::open(ORVEX_SOURCE_DIR "/assets/asset_lobby"));
    }

    // The active flag is set while the scene is still detached, so it joins main-root already in
    // the wanted state. The tree owns the node; the caller only gets a reference.
    Node& place(std::string_view name, bool active = true) {
        auto made = makeScene(name);
        made->setActive(active);
        return world().find("main-root")->adopt(std::move(made));
    }

    // Looks at the newest connection only, so a request sent over an earlier one would not be
    // counted.
    [[nodiscard]] std::vector<KxMessagePtr> changes() const {
        std::vector<KxMessagePtr> found;
        for (const auto& message : connections.back()->sent)
            if (message->msgType() == MSG_CHANGE_AVATAR_REQ)
                found.push_back(message);
        return found;
    }
};

TEST_F(Avatars, ConfirmingWithoutAChoiceKeepsTheAvatar) {
    UserInfo::Instance().setAvaID(3);
    Node& chooser = place("lobby/avatars");
    BoxLoadAvaShop& box = *chooser.get<BoxLoadAvaShop>();
    // Confirming without a tap still sends one request, with the unchanged id 3 in field 1.
    box.done();
    EXPECT_EQ(UserInfo::Instance().AvaID(), 3);
    ASSERT_EQ(changes().size(), 1u);
    EXPECT_EQ(ConnectSupoort::getInt(changes()[0]->getAt(FieldTag::at(1))), 3);
}

TEST_F(Avatars, TheChooserMarksTheAvatarInUseAndEveryOwnViewFollowsTheChoice) {
    UserInfo::Instance().setAvaID(3);
    Node& profile = place("lobby/profile");
    const Sprite& face = *profile.find("avatar/face")->get<Sprite>();
    EXPECT_EQ(face.pictureName(), "ava/3");

    Node& chooser = place("lobby/avatars");
    BoxLoadAvaShop& box = *chooser.get<BoxLoadAvaShop>();
    // Stops the test before items[7] is indexed if the scene made fewer items than there are
    // pictures.
    ASSERT_GE(box.items.size(), 12u);
    EXPECT_TRUE(box.items[3]->node().get<NimoTabWidget>()->Pressed());
    EXPECT_FALSE(box.items[0]->node().get<NimoTabWidget>()->Pressed());

    // A tap on the eighth avatar chooses it through the tab group.
    (void)box.items[7]->node().get<Button>()->activate();
    box.done();
    EXPECT_EQ(UserInfo::Instance().AvaID(), 7);
    EXPECT_EQ(face.pictureName(), "ava/7");
    ASSERT_EQ(changes().size(), 1u);
    EXPECT_EQ(ConnectSupoort::getString(changes()[0]->getAt(FieldTag::at(0))), "phiên-1");
    EXPECT_EQ(ConnectSupoort::getInt(changes()[0]->getAt(FieldTag::at(1))), 7);
}

TEST_F(Avatars, AnotherPlayersViewStartsWithOnesOwnAndTakesTheirsWhileAnOwnViewIgnoresIt) {
    UserInfo::Instance().setAvaID(2);
    Node& seat = world().find("main-root")->addChild("seat");
    Sprite& picture = seat.add<Sprite>();
    AvatarLoader& other = seat.add<AvatarLoader>();
    other.isMe = false;
    // isMe is set after the component was added, so the node is switched off and on to activate it
    // again with the flag already false.
    seat.setActive(false);
    seat.setActive(true);
    EXPECT_EQ(picture.pictureName(), "ava/2");
    other.OnChangeAva(9, "");
    EXPECT_EQ(picture.pictureName(), "ava/9");
    other.OnChangeAva(40, "");
    EXPECT_EQ(picture.pictureName(), "ava/9") << "an id past the pictures changes nothing";
    // The player's own id moves to 5, and a view with isMe false must not follow it.
    UserInfo::Instance().setAvaID(5);
    EXPECT_EQ(picture.pictureName(), "ava/9");

    Node& own = world().find("main-root")->addChild("own");
    Sprite& mine = own.add<Sprite>();
    AvatarLoader& me = own.add<AvatarLoader>();
    // An own view is handed 9 but keeps to UserInfo, which holds 5 by now.
    me.OnChangeAva(9, "");
    EXPECT_EQ(mine.pictureName(), "ava/5");
}

} // namespace
} // namespace orvex
