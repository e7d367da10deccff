/*
 * Checks how the top layer fetches, shows and hides the big win and jackpot pop-ups of a game. The
 * hooks set in the fixture play the part of the loaded bundles: one turns a game id into a
 * resource name, the other turns resource and name into a template. Every lookup is recorded, so
 * the tests can tell a fresh copy from a kept one.
 */
#include "shell/overlay/OverlayFixture.h"

#include "shell/games/GameRegistry.h"
#include "shell/overlay/ShellHooks.h"
#include "shell/overlay/WinPopups.h"

#include <gmock/gmock.h>

namespace orvex {
namespace {

/// Two games with bundles ("maubinh" for game 2, "sicbo" for 256, whose jackpot is kept in "common") whose loaded
/// templates are counted as asked.
class Popups : public testing::OverlayFixture {
protected:
    Popups() {
        gameRegistry().add({.id = 256, .resource = "sicbo", .jackpotResource = "common"});
        shellHooks().gameResource = [](std::int64_t game) {
            return game == 2 ? "maubinh" : game == 256 ? "sicbo" : "";
        };
        shellHooks().gameTemplate = [this](std::string_view resource, std::string_view name) -> const Node* {
            asked.push_back(std::string(resource) + "/" + std::string(name));
            // The request is recorded before this answer, so a template that is not loaded still
            // shows up in the list.
            return resource == "sicbo" ? nullptr : &shape;
        };
        // An offset that a new node would not have by default, so the copy's place must come from
        // the template.
        shape.setLocalPosition({0, 120, 0});
    }
    static WinPopups& popups() { return *top().node().get<WinPopups>(); }
    // Makes a new root on each call, so a test keeps the reference it gets.
    static Node& backdrop() { return world().createRoot("backdrop"); }

    Node shape{"bigwin"};
    std::vector<std::string> asked;
};

TEST_F(Popups, APopUpIsCopiedOnceShownForItsGameAndHiddenOnlyByIt) {
    Node* shown = top().showBigwin(2);
    ASSERT_TRUE(shown);
    EXPECT_TRUE(shown->activeSelf());
    EXPECT_EQ(shown->localPosition().y, 120) << "where the template stands";
    EXPECT_EQ(shown->parent(), top().node().find("popups"));

    top().hideBigWin(256);
    EXPECT_TRUE(shown->activeSelf()) << "another game's hide leaves it up";
    Node& dark = backdrop();
    popups().blackBG = &dark;
    top().hideCurrent();
    EXPECT_FALSE(shown->activeSelf());
    EXPECT_FALSE(dark.activeSelf()) << "the backdrop goes with it";

    EXPECT_EQ(top().showBigwin(2), shown) << "the copy is kept";
    EXPECT_THAT(asked, ::testing::ElementsAre("maubinh/bigwin"));
}

TEST_F(Popups, AJackpotIsLookedUpWhereItsGameKeepsItAndAGameWithoutBundlesShowsNothing) {
    EXPECT_TRUE(top().showBingo(256));
    EXPECT_FALSE(top().showBigwin(256)) << "its own bundle has no big win loaded";
    // Game 5 has an empty resource name, and the list below shows that no template was even asked
    // for.
    EXPECT_FALSE(top().showBigwin(5)) << "a game without bundles";
    EXPECT_THAT(asked, ::testing::ElementsAre("common/bingo", "sicbo/bigwin"));
}

} // namespace
} // namespace orvex
