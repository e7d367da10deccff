/*
 * Checks the lobby scene as a whole: what it sends and shows on entry, how the back key, the daily
 * banner and the game areas behave, and how the settings box drives the sound. What the scene
 * reads while it starts, such as the session, the theme and the shell hooks, is set before
 * openLobby. A test then acts on the lobby and looks at the sent messages, the dialog, the node
 * tree and the preferences. The overlay outlives the lobby, so a test can leave the lobby and open
 * it again in one session.
 */
#include "shell/lobby/LobbyFixture.h"

#include "engine/input/InputSystem.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/Sprite.h"
#include "net/ids/MainMessages.h"
#include "shell/lobby/BoxSetup.h"
#include "shell/overlay/ShellHooks.h"
#include "ui/sound/SoundManager.h"
#include "ui/widgets/ToogleSlider.h"

#include <fmt/format.h>
#include <gmock/gmock.h>

namespace orvex {
namespace {

using ::testing::Contains;
using ::testing::HasSubstr;
using ::testing::Not;

class Lobby : public testing::LobbyFixture {
protected:
    /// Ends the lobby's roots, as a change of scene does; the overlay stays.
    void leaveLobby() {
        // A root that is not there is passed over. The others are destroyed at once, so the frames
        // that follow already run without the lobby.
        for (const char* root : {"main", "GameTop"})
            if (Node* node = world().find(root))
                node->destroyImmediate();
        frames();
    }
};

TEST_F(Lobby, StartsOnTheGridWithTheEntryMessagesAndFollowsTheBalance) {
    openLobby();
    EXPECT_THAT(sent(), Contains(MSG_GET_LIST_GAME_REQ));
    EXPECT_THAT(sent(), Contains(MSG_JOIN_LOBBY_REQ));
    EXPECT_EQ(lobby().moneyLabel->text(), "1.250.000");
    EXPECT_TRUE(lobby().LobbyArena->activeInScene());
    EXPECT_EQ(lobby().GridListGame->localPosition(), Vec3(0, MainScene::gridY, 0));
    // No frame is stepped between the change and the check, so the label must follow the balance
    // immediately. The amount is also too large for 32 bits.
    UserInfo::Instance().setMoney(9876543210123);
    EXPECT_EQ(lobby().moneyLabel->text(), "9.876.543.210.123");
}

TEST_F(Lobby, AFirstLoginWithoutANameWaitsForTheNicknameAndUntilThenBackLogsOutAtOnce) {
    int asked = 0;
    // Set before the lobby opens, because the lobby asks for the name while it starts. The counter
    // shows that it asks exactly once.
    shellHooks().showUpdateName = [&asked] { ++asked; };
    UserInfo::Instance().setFullname("");
    UserInfo::Instance().afterLogin = true;
    openLobby();
    EXPECT_EQ(asked, 1);
    EXPECT_FALSE(lobby().isStartted);
    // The nickname reply still finds the session just after its login.
    EXPECT_TRUE(UserInfo::Instance().afterLogin);

    inputSystem().key(Key::Back);
    frames();
    EXPECT_THAT(sent(), Contains(MSG_LOGOUT_REQ));
    EXPECT_NE(message().find("đăng xuất"), 0u) << "no question first";
    // The change to the login scene takes a moment, and the session id is gone by the time it is
    // done.
    wait(0.5f);
    EXPECT_EQ(world().sceneName(), "login");
    EXPECT_EQ(UserInfo::Instance().SessionID(), "");
}

TEST_F(Lobby, WithANameTheBackKeyAsksBeforeLoggingOut) {
    UserInfo::Instance().afterLogin = true;
    openLobby();
    EXPECT_TRUE(lobby().isStartted);
    EXPECT_FALSE(UserInfo::Instance().afterLogin);
    inputSystem().key(Key::Back);
    frames();
    EXPECT_TRUE(dialogUp());
    EXPECT_EQ(message(), "Bạn có muốn đăng xuất khỏi Orvex không?");
    EXPECT_THAT(sent(), Not(Contains(MSG_LOGOUT_REQ)));
}

TEST_F(Lobby, TheLogoutQuestionStillOpenWhenTheLobbyGoesDoesNothing) {
    // A cut connection takes the player back to the login form; the overlay's dialog stays.
    openLobby();
    inputSystem().key(Key::Back);
    frames();
    ASSERT_TRUE(dialogUp());
    leaveLobby();
    // Answers the dialog that outlived the lobby. Its answer belongs to a lobby that no longer
    // exists, so no logout may be sent.
    inputSystem().key(Key::Submit);
    frames();
    EXPECT_THAT(sent(), Not(Contains(MSG_LOGOUT_REQ)));
}

TEST_F(Lobby, TheFirstLobbyAfterALoginOpensTheDailyBannerUnlessItWasPutAwayThatDay) {
    // Finds the banner again on each call, since leaving the lobby destroys its nodes and a kept
    // reference would dangle.
    const auto bannerUp = [] { return world().find("main/BoxBanner")->activeSelf(); };
    UserInfo::Instance().afterLogin = true;
    openLobby();
    EXPECT_FALSE(bannerUp()) << "put away on this day";

    leaveLobby();
    // The fixture stores day 1 with the banner put away, and its clock stands on that day. A day
    // later the stored 1 no longer matches, so the banner opens, 2 is stored and isNotShow goes
    // back to 0.
    static_cast<ManualClock&>(*services().clock).advance(std::chrono::hours(24));
    // Starting the lobby with a name clears this flag, so it has to be raised again to stand for a
    // new login.
    UserInfo::Instance().afterLogin = true;
    openLobby();
    EXPECT_TRUE(bannerUp()) << "the next day";
    EXPECT_EQ(services().preferences->getInt("BDay"), 2);
    EXPECT_EQ(services().preferences->getInt("isNotShow"), 0);

    // Back from a table the lobby starts again, but no login came before it.
    leaveLobby();
    openLobby();
    EXPECT_FALSE(bannerUp());
}

// One theme and the names of the children expected to be active under AnimTourn and AnimBar.
struct ThemeCase {
    int theme;
    const char* tournament;
    const char* bar;
};

class LobbyTheme : public testing::LobbyFixture, public ::testing::WithParamInterface<ThemeCase> {};

TEST_P(LobbyTheme, ShowsItsLooks) {
    const ThemeCase& c = GetParam();
    ConnectManager::Instance().nThemeId = c.theme;
    openLobby();
    // Compares every child of both holders, so a look left on by mistake fails as well as a
    // missing one. Theme 1, for example, must show Noel in the first holder and Noel1 in the
    // second, and nothing else.
    for (const auto& [holder, look] : {std::pair{lobby().AnimTourn, c.tournament}, {lobby().AnimBar, c.bar}})
        for (Node* child : holder->children())
            EXPECT_EQ(child->activeSelf(), child->name() == look) << child->name();
    // The seasonal decorations show with any theme but none.
    EXPECT_EQ(world().find("main/bottom/events/decor")->activeSelf(), c.theme != 0);
}

// Theme 3 has the same looks as theme 0 and differs from it only by the decorations.
INSTANTIATE_TEST_SUITE_P(Themes, LobbyTheme,
                         ::testing::Values(ThemeCase{0, "Giaidau", "Normal"}, ThemeCase{1, "Noel", "Noel1"},
                                           ThemeCase{2, "Tet", "Normal"}, ThemeCase{3, "Giaidau", "Normal"}));

TEST_F(Lobby, AnAreaThatHasNotOpenedSaysSoAndTheLobbyStaysOnTheGrid) {
    openLobby();
    lobby().goTableArena(2);
    EXPECT_EQ(message(), "Chức năng này chưa được mở. Mời bạn quay lại sau.");
    EXPECT_EQ(UserInfo::Instance().GameId(), 0);
    EXPECT_TRUE(lobby().LobbyArena->activeInScene());

    // Once the table arena holds its lists, a table game goes there and the back button returns to the grid.
    lobby().RoomArena->addChild("rooms");
    // An area counts as open once its node has a child, so one empty node is enough to let the
    // lobby go there.
    lobby().goTableArena(2);
    EXPECT_EQ(UserInfo::Instance().GameId(), 2);
    EXPECT_TRUE(lobby().RoomArena->activeInScene());
    // The grid is moved aside while the table arena shows, and the way back must restore its exact
    // place.
    EXPECT_EQ(lobby().GridListGame->localPosition().x, MainScene::gridAway);
    lobby().btnBack();
    EXPECT_EQ(UserInfo::Instance().GameId(), 0);
    EXPECT_TRUE(lobby().LobbyArena->activeInScene());
    EXPECT_EQ(lobby().GridListGame->localPosition(), Vec3(0, MainScene::gridY, 0));
}

TEST_F(Lobby, TheHotLineIsACallLink) {
    EXPECT_THAT(MainScene::hotlineText("19001234"), HasSubstr("[url=tel://19001234]"));
    EXPECT_THAT(BoxSetup::hotlineText("19001234"), HasSubstr("[FFFF00]19001234[-]"));
}

TEST_F(Lobby, TheSupportButtonIsGreyedOutWhileNoHotLineIsKnown) {
    openLobby();
    lobby().OnShowSetup();
    frames();
    auto& box = *world().findObject<BoxSetup>();
    ASSERT_TRUE(box.hotline);
    EXPECT_FALSE(box.hotline->isEnabled());
    box.close();
    // Closing hides the box without destroying it, so the same reference serves for the second
    // opening, which takes up the new number.
    UserInfo::Instance().setHotLine("19001234");
    lobby().OnShowSetup();
    frames();
    EXPECT_TRUE(box.hotline->isEnabled());
}

TEST_F(Lobby, TheSettingsSwitchesDriveTheStoredSoundSwitches) {
    openLobby();
    lobby().OnShowSetup();
    frames(30);
    auto& box = *world().findObject<BoxSetup>();
    const auto icon = [&](std::string_view row) {
        return box.node().find(fmt::format("box/{}/icon", row))->get<Sprite>()->pictureName();
    };
    EXPECT_TRUE(box.sound->Value());
    EXPECT_EQ(icon("sound"), "themeicons/speaker");
    // The sound switch acts at once, on SoundManager and on the stored preference. The preference
    // is read with a default of 1, so getting 0 proves that it was written.
    box.sound->turnValue();
    EXPECT_FALSE(SoundManager::Instance().SfxOn());
    EXPECT_EQ(services().preferences->getInt("Sound", 1), 0);
    EXPECT_EQ(icon("sound"), "themeicons/silenced") << "the icon follows the switch at once";
    // The music switch only changes its own position here; close() is what carries it over to
    // SoundManager.
    box.music->setValue(false);
    EXPECT_EQ(icon("music"), "themeicons/music") << "music is still on until the box applies it";
    box.close();
    EXPECT_FALSE(SoundManager::Instance().MusicOn());
    EXPECT_FALSE(box.node().activeSelf());
    // Opening the box again sets the switches and icons from the stored state, so the music icon
    // now shows what was applied on closing.
    lobby().OnShowSetup();
    frames();
    EXPECT_FALSE(box.sound->Value());
    EXPECT_FALSE(box.music->Value());
    EXPECT_EQ(icon("music"), "themeicons/silenced");
    box.sound->turnValue();
    EXPECT_EQ(icon("sound"), "themeicons/speaker");
}

} // namespace
} // namespace orvex
