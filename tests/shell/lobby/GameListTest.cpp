/*
 * Checks how a list of games becomes tiles in the lobby grid and how the tabs above it stay in
 * step with what is shown. A service answer goes in as text through ExcuteLoadGame, ends up in
 * UserInfo's game list and is judged by the ids there, the tiles and the dialog. The lobby must be
 * open first, because the grid and its tabs are looked up in the live scene.
 */
#include "shell/lobby/LobbyFixture.h"

#include "engine/widgets/Toggle.h"
#include "shell/lobby/BtnGame.h"
#include "ui/widgets/NimoGroupTabWidget.h"

#include <gmock/gmock.h>

namespace orvex {
namespace {

class GameList : public testing::LobbyFixture {
protected:
    // Reads the list stored in UserInfo and not the tiles, so it tells what an answer left behind
    // even if the grid was not built again.
    static std::vector<std::int64_t> ids() {
        std::vector<std::int64_t> found;
        for (const InfoGame& game : UserInfo::Instance()._lstGameBase)
            found.push_back(game._nGameId);
        return found;
    }
};

TEST_F(GameList, TheBuiltInListGivesFifteenTilesAndAPlaceholderAfterEachDoubleOne) {
    openLobby();
    ASSERT_EQ(grid().tiles().size(), 15u);
    std::size_t placeholders = 0;
    // Placeholders are the grid's inactive children. Of the 15 games, 2, 3, 4 and 8 take a single
    // cell, which leaves 11 double tiles with one placeholder each.
    for (Node* child : grid()._ObjGridGames->children())
        placeholders += !child->activeSelf();
    EXPECT_EQ(placeholders, 11u);
    for (const Ref<Node>& tile : grid().tiles()) {
        const BtnGame& view = *tile->get<BtnGame>();
        const bool single = view.gameId() == 2 || view.gameId() == 3 || view.gameId() == 4 || view.gameId() == 8;
        if (!single) {
            EXPECT_EQ(tile->localPosition().y, 0) << view.gameId() << " sits between the rows";
        }
        EXPECT_TRUE(view.model()) << view.gameId() << " has a model of its own";
    }
    // The table games pair up in the columns between the double tiles.
    EXPECT_EQ(grid().tiles()[3]->localPosition().x, grid().tiles()[4]->localPosition().x);
}

TEST_F(GameList, TheServiceAnswerReplacesTheListOrLeavesItWithADialog) {
    openLobby();
    // Text that is not JSON, or an answer without an error code, is passed over silently, while an
    // error code or a missing list brings a dialog. A code written as the text "0" counts as zero,
    // and a null entry is skipped, so the last answer gives games 1 and 9. It is the only one that
    // replaces the list and comes last, so the 15 games expected before it are the built-in ones.
    const struct {
        const char* answer;
        std::vector<std::int64_t> games; // empty: the built-in list stays
        const char* dialog;
    } cases[] = {
        {R"({"errorCode": 3, "msg": "Đang nâng cấp"})", {}, "Đang nâng cấp"},
        {R"({"errorCode": 0})", {}, "Hệ thống đang bảo trì. Vui lòng liên hệ CSKH để biết thêm chi tiết"},
        {"not json", {}, nullptr},
        {R"({"data": []})", {}, nullptr},
        {R"({"errorCode": "0", "data": [{"gameId": 1}, null, {"gameId": 9, "gameTypeId": 100}]})", {1, 9}, nullptr},
    };
    for (const auto& c : cases) {
        // Each round loads anew and puts the dialog away, with time for it to close, so that
        // dialogUp() speaks of this answer alone.
        grid().OnLoadLb();
        dialog().OnHideBoxDialog();
        wait(0.5f);
        grid().ExcuteLoadGame(c.answer, 1);
        frames();
        if (c.games.empty()) {
            EXPECT_EQ(ids().size(), 15u) << c.answer;
        } else {
            EXPECT_EQ(ids(), c.games) << c.answer;
        }
        EXPECT_EQ(dialogUp(), c.dialog != nullptr) << c.answer;
        if (c.dialog) {
            EXPECT_EQ(message(), c.dialog);
        }
    }
}

TEST_F(GameList, AnEntryTakesItsDefaultsAndAnEmptyListEmptiesTheGrid) {
    openLobby();
    // Unlike a null entry, an empty object counts as a game: it gets a tile and the default values
    // checked below.
    grid().ExcuteLoadGame(R"({"errorCode": 0, "data": [{"gameId": 257, "gameName": null}, {}]})", 1);
    frames();
    const auto& games = UserInfo::Instance()._lstGameBase;
    ASSERT_EQ(games.size(), 2u);
    EXPECT_EQ(UserInfo::Instance().IsHaveMD5(), 1);
    EXPECT_EQ(games[1]._nGameId, -1);
    EXPECT_EQ(games[1]._nGameType, 1) << "an outside category, whose tile opens the provider arena";
    EXPECT_EQ(games[1]._sProvider, -1);
    EXPECT_EQ(games[1]._nAniType, 0);
    EXPECT_EQ(grid().tiles().size(), 2u);

    // With error code 0 an empty list is a valid answer and clears the games. The same empty list
    // without a code, as in the test above, changes nothing.
    grid().ExcuteLoadGame(R"({"errorCode": 0, "data": []})", 1);
    EXPECT_TRUE(UserInfo::Instance()._lstGameBase.empty());
    // The "all" tab then falls back on the built-in list.
    grid().OnChangeListGame(0);
    EXPECT_EQ(grid().tiles().size(), 15u);
}

TEST_F(GameList, ACategoryWhoseArenaHasNotOpenedPutsTheAllTabBackOn) {
    openLobby();
    grid().OnChangeListGame(2);
    EXPECT_EQ(message(), "Chức năng này chưa được mở. Mời bạn quay lại sau.");
    EXPECT_TRUE(world().find("main/LobbyArena/GridListGame/tabs/all")->get<Toggle>()->value());
    EXPECT_TRUE(lobby().LobbyArena->activeInScene());
}

TEST_F(GameList, TheGridBackFromACategoryArenaHasTheAllTabOn) {
    openLobby();
    Toggle& all = *world().find("main/LobbyArena/GridListGame/tabs/all")->get<Toggle>();
    Toggle& slot = *world().find("main/LobbyArena/GridListGame/tabs/slot")->get<Toggle>();
    slot.setValue(true); // the player's tap, which opens the slot arena over the grid
    // Makes sure the tap moved the choice away from the first tab; otherwise the last checks would
    // pass without the return doing anything.
    ASSERT_FALSE(all.value());
    lobby().tabArena->changeTab(2);
    ASSERT_FALSE(lobby().LobbyArena->activeInScene());
    lobby().tabArena->changeTab(0);
    frames();
    // The grid shows every game again, and its tab says so.
    EXPECT_TRUE(all.value());
    EXPECT_FALSE(slot.value());
}

} // namespace
} // namespace orvex
