/*
 * Builds two tournament room scenes from the mounted bundles, fills their components with fixed
 * data, draws them with a software device and saves one PNG each. A test first makes its scene and
 * runs frames, then fills the fields and calls the update methods, and takes the shot last. The
 * pictures are compared with nothing, so a wrong layout shows only to someone who looks at them;
 * the expectations cover a few node states and one text.
 */
#include "PackedBundles.h"
#include "support/Fresh.h"

#include "engine/draw/SoftwareDevice.h"
#include "engine/types/SceneFile.h"
#include "engine/widgets/Canvas.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/Sprite.h"
#include "framework/util/Texts.h"
#include "net/session/UserInfo.h"
#include "table/tournament/TournamentsSceneScripts.h"
#include "table/tournament/rooms/BoxWaitPlayer.h"
#include "table/tournament/rooms/LayerChatInTourn.h"
#include "table/tournament/rooms/LayerGroupRoundScripts.h"
#include "table/tournament/rooms/LayerWaitScripts.h"

#include <gtest/gtest.h>

#include <filesystem>

namespace orvex {
namespace {

namespace fs = std::filesystem;

/// The tournament rooms from the packed bundles, filled as the service fills them, drawn as a window shows them.
class TourRoomsShot : public testing::Fresh {
protected:
    void SetUp() override {
        // A fatal failure inside a helper ends just that helper, so the macro is needed to stop
        // the set-up here too.
        ASSERT_NO_FATAL_FAILURE(testing::mountPackedBundles({"core", "common", "comon_card", "asset_lobby"}));
        EXPECT_EQ(loadTextTables(assets()), "");
        // The same name stands third in the waiting list below, which is why row 2 is expected to
        // be framed.
        UserInfo::Instance().setFullname("Minh Anh");
        root.add<UIRoot>();
    }
    Node& make(const char* name) {
        std::vector<SceneError> errors;
        auto made = SceneFiles(assets()).instantiate(name, errors);
        // Scene errors are non-fatal here, so one run reports them all.
        for (const SceneError& error : errors)
            ADD_FAILURE() << error.text();
        return root.adopt(std::move(made));
    }
    void shot(const char* name) {
        frames(3);
        SoftwareDevice device(1280, 720);
        canvas().drawSettled(device);
        // The folder "shots" lies beside the build folder: with a build in work/build the picture
        // goes to work/shots.
        EXPECT_TRUE(savePng(device.readPixels(), fs::path(ORVEX_BUILD_DIR).parent_path() / "shots" / name));
    }

    Node& root = world().createRoot("ui");
};

TEST_F(TourRoomsShot, TheWaitingRoomShowsItsSummaryRankingAndChat) {
    Node& wait = make("tourroom/wait");
    frames();
    auto& layer = *wait.get<LayerWaitScripts>();
    layer.tourInfo = {
        {"Game: Sâm lốc", "Người chơi: 24 / 32", "Vé vào: miễn phí", "Giải nhất: [FFD75E]2.000.000[-]"},
        {{{"Hạng 1", "50%", "1.000.000"}}, {{"Hạng 2", "30%", "600.000"}}, {{"Hạng 3", "20%", "400.000"}}},
        312,
        2'000'000};
    layer.prefixString = "[FF5DED]Bắt đầu sau: [-]";
    layer.updateTourInfo();
    auto& ranking = *wait.find("ranking")->get<BoxWaitPlayer>();
    PlayerTournDatas page;
    const char* names[] = {"Lan", "Huy", "Minh Anh", "Tú", "Quang Vinh Nguyễn Trần Long", "Mai"};
    // Points fall by 150 a row, from 1200 to 450. The last row gets 2 as its fourth value, and its
    // point label is expected to be hidden.
    for (int i = 0; i < 6; ++i)
        page.datas.push_back({names[i], "", "", i == 4 ? 1 : i == 5 ? 2 : 0, i + 1, 1200 - i * 150});
    page.totalPage = 3;
    ranking.setPlayersWait(page);
    wait.find("chat")->get<LayerChatInTourn>()->executeInfos(
        {{"Lan", "Chúc mọi người may mắn #05"}, {"Minh Anh", "Vào thôi!"}});
    shot("tourroom-wait.png");

    EXPECT_TRUE(ranking.item(2)->stroke->activeSelf()) << "the own row is framed";
    EXPECT_FALSE(ranking.item(5)->LbPoint->node().activeSelf());
    EXPECT_EQ(layer.lblInfos[3]->text(), "Giải nhất: [FFD75E]2.000.000[-]");
}

TEST_F(TourRoomsShot, TheBracketPlacesEachStage) {
    TournamentsSceneScripts::Instance().setGameID(8);
    Node& rounds = make("tourroom/rounds");
    frames();
    auto& layer = *rounds.get<LayerGroupRoundScripts>();
    std::vector<GroupTableInfo> tables;
    const char* players[] = {"Lan", "Huy", "Minh Anh", "Tú", "Mai", "Bình", "Hùng", "Vy"};
    // The modulo keeps the second index in range: table 6 pairs player 6 with player (6 + 3) % 8 =
    // 1.
    for (int i = 0; i < 8; ++i)
        tables.emplace_back(10, i,
                            std::vector<PlayerInfoInGroup>{{players[i], 30, 0, 10}, {players[(i + 3) % 8], 12, 2, 10}},
                            1, 100 + i);
    for (int i = 0; i < 4; ++i)
        tables.emplace_back(13, i, std::vector<PlayerInfoInGroup>{{players[i], 18, 0, 13}, {players[i + 4], 9, 0, 13}},
                            0, 200 + i);
    // These fields are set before the three update calls, so that those work on the complete data.
    layer.containerGroup = tables;
    layer._nState = 13;
    layer._nTimeStart = 185;
    layer.updateTime();
    layer.updateUI();
    layer.updateContainer();
    shot("tourroom-bracket.png");

    EXPECT_TRUE(rounds.find("bracket")->activeSelf());
    EXPECT_FALSE(rounds.find("group")->activeSelf());
}

} // namespace
} // namespace orvex
