/*
 * Exercises the mini-game host, which builds overlays from registered templates and bundles, and
 * the menu button that opens over the lobby. The fixture registers one game that can be built, one
 * whose bundle is absent and one marked as coming soon, then creates the root. The cases follow an
 * overlay through creation, logout and return, and check which dialog answers when a game cannot
 * be shown.
 */
#include "shell/overlay/OverlayFixture.h"

#include "engine/assets/Assets.h"
#include "framework/core/BaseDontDestroy.h"
#include "shell/games/GameRegistry.h"
#include "shell/minigames/BtnMainMinigameScripts.h"
#include "shell/minigames/TopGameLayer.h"

#include <gmock/gmock.h>

namespace orvex {
namespace {

/// The mini-game root of the common bundle, and a Poker mini bundle with its overlay template.
class MiniGames : public testing::OverlayFixture {
protected:
    MiniGames() {
        auto bundle = std::make_shared<MemorySource>();
        // The bundle lives in memory, so the template is fully described here and no asset folder
        // is needed for it.
        bundle->files["templates/GamePoker.xml"] =
            R"(<template><node name="GamePoker"><node name="Container" active="false"/></node></template>)";
        poker = bundle;
        GameRegistry& games = gameRegistry();
        // hostField names the member of the host that is to refer to the overlay; the first test
        // reads it as host().poker.
        games.add({.id = TopGameLayer::GAME_POKER_MINI,
                   .overlayTemplate = "GamePoker",
                   .overlayNode = "Container",
                   .hostField = "poker"});
        // Cao thấp with a template of its own slot, whose bundle never came.
        games.add({.id = TopGameLayer::GAME_LONGSHORT, .overlayTemplate = "LongShort", .overlayNode = "Container"});
        // A comingSoon callback that returns true selects the "soon" message in place of an
        // overlay.
        games.add({.id = TopGameLayer::GAME_SICBO_MD5, .comingSoon = [] { return true; }});
        makeRoot();
    }
    static void makeRoot() {
        auto root = makeScene("gametop");
        world().addRoot(std::move(root));
        frames();
    }
    // The host is looked up on each call because a test may destroy the root and make another; a
    // reference kept across that would dangle.
    static TopGameLayer& host() { return TopGameLayer::Instance(); }

    std::shared_ptr<const AssetSource> poker;
};

TEST_F(MiniGames, ABundleMadeOverlayIsMadeOnceAndComesBackAfterALogoutFromTheRememberedBundle) {
    host().addGameID(TopGameLayer::GAME_POKER_MINI, poker);
    Node* first = host().overlayOf(TopGameLayer::GAME_POKER_MINI);
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(host().poker.get(), first) << "the host's own reference keeps it";
    // Adding the same game again must be harmless: the overlay stays the same node and the parent
    // still has one child.
    host().addGameID(TopGameLayer::GAME_POKER_MINI, poker);
    EXPECT_EQ(host().overlayOf(TopGameLayer::GAME_POKER_MINI), first);
    EXPECT_EQ(host().attachMent->childCount(), 1u);

    // Destroying the persistent root plays the part of a logout. Frames run before the next root
    // is made, so the old one is gone by then.
    BaseDontDestroy::getInstance("GameTop")->forceDestroy();
    frames();
    makeRoot();
    EXPECT_EQ(host().overlayOf(TopGameLayer::GAME_POKER_MINI), nullptr);
    // The bundle is not handed over again after the logout, so showGame can only build the overlay
    // from the one remembered earlier.
    host().showGame(TopGameLayer::GAME_POKER_MINI);
    ASSERT_NE(host().overlayOf(TopGameLayer::GAME_POKER_MINI), nullptr);
    EXPECT_TRUE(host().overlayOf(TopGameLayer::GAME_POKER_MINI)->activeInScene());
    EXPECT_FALSE(dialogUp());
}

TEST_F(MiniGames, AGameThatIsNotThereOrNotOpenAnswersWithADialog) {
    host().showGame(TopGameLayer::GAME_LONGSHORT);
    EXPECT_TRUE(dialogUp());
    EXPECT_EQ(message(), "Chức năng này chưa được mở. Mời bạn quay lại sau.");
    dialog().onHideDialog(0);
    // The dialog is switched off directly, without waiting for it to close, so the next check
    // starts with none showing.
    top().BoxDialog().node().setActive(false);
    host().showGame(TopGameLayer::GAME_SICBO_MD5);
    EXPECT_EQ(message(), "Game này sẽ được ra mắt trong thời gian sớm nhất.");
    dialog().onHideDialog(0);
    top().BoxDialog().node().setActive(false);
    host().showGame(769);
    EXPECT_FALSE(dialogUp()) << "an id that is no overlay is the tile's to answer";
}

TEST_F(MiniGames, TheMenuSpinsOpenAndShutAndATapWhileItMovesIsIgnored) {
    Node& button = *top().btnMiniGame;
    button.setActive(true);
    BtnMainMinigameScripts& mini = *button.get<BtnMainMinigameScripts>();
    Node& menu = *mini.BoxMain;
    mini.OnClickBtnMain();
    EXPECT_TRUE(menu.activeSelf());
    wait(0.2f);
    const Vec3 halfway = menu.localScale();
    // This tap lands 0.2 s into the opening. If it counted, the menu would turn back and the full
    // scale expected after another 0.4 s would not be reached.
    mini.OnClickBtnMain();
    wait(0.4f);
    EXPECT_GT(halfway.x, 0);
    EXPECT_LT(halfway.x, 1);
    EXPECT_EQ(menu.localScale(), Vec3(1));
    EXPECT_NEAR(menu.localEulerAngles().z, 0, 0.01);
    mini.OnClickBtnMain();
    wait(0.6f);
    EXPECT_EQ(menu.localScale(), Vec3(0));
    // Closing shrinks the menu to nothing but leaves its node active, so visibility has to be
    // judged by scale and not by activeSelf().
    EXPECT_TRUE(menu.activeSelf());
}

} // namespace
} // namespace orvex
