/*
 * Builds parts of the lobby from packed templates, fills them with made-up data and saves a
 * picture of each arrangement. The tests share one path: place() puts a template into the world,
 * frames let it start and lay itself out, and shoot() checks the sprites and writes the PNG. The
 * checks cover template errors, missing pictures and the saving of the file; how the result looks
 * is left to whoever opens it.
 */
#include "PackedBundles.h"
#include "support/Fresh.h"

#include "engine/assets/Assets.h"
#include "engine/assets/Bundle.h"
#include "engine/draw/GlyphCache.h"
#include "engine/draw/SoftwareDevice.h"
#include "engine/services/Services.h"
#include "engine/types/SceneFile.h"
#include "engine/widgets/Canvas.h"
#include "engine/widgets/Panel.h"
#include "engine/widgets/Pictures.h"
#include "engine/widgets/ScrollView.h"
#include "engine/widgets/Sprite.h"
#include "net/session/UserInfo.h"
#include "platform/SdlGlyphSource.h"
#include "platform/SdlPictureCodec.h"
#include "shell/avatars/BoxLoadAvaShop.h"
#include "shell/minigames/BtnMainMinigameScripts.h"
#include "shell/notices/NoticeLayer.h"
#include "shell/overlay/TopLayer.h"
#include "shell/tops/BoxTop.h"
#include "shell/tops/BoxTopSicbo.h"
#include "shell/tops/ItemTopHu.h"

#include <gtest/gtest.h>

#include <filesystem>

namespace orvex {
namespace {

namespace fs = std::filesystem;

/// The lobby's surrounding pieces from the packed bundles, over the plum ground, drawn headless into build/shots.
class LobbyPieces : public testing::Fresh {
protected:
    // The texts are read from the bundles, so mounting comes first, and a failed mount returns
    // here before the read is dereferenced. load() answers with an error text, where "" means
    // success.
    void SetUp() override {
        ASSERT_NO_FATAL_FAILURE(testing::mountPackedBundles({"core", "common", "asset_lobby"}));
        ASSERT_EQ(services().texts.load(*assets().read("texts/lobbybox.json")), "");
        UserInfo::Instance().setFullname("Minh Anh");
        UserInfo::Instance().setAvaID(0);
    }

    // Ownership passes to the parent, or to the world when there is none, so the returned
    // reference is good only as long as the node stays in that tree.
    Node& place(std::string_view name, Node* parent = nullptr) {
        SceneFiles scenes(assets());
        std::vector<SceneError> errors;
        auto made = scenes.instantiate(name, errors);
        for (const SceneError& error : errors)
            ADD_FAILURE() << error.text();
        return parent ? parent->adopt(std::move(made)) : world().addRoot(std::move(made));
    }

    // Missing pictures are gathered over all roots before the check, so one run names every node
    // found with one. A sprite without a picture name asks for nothing and is skipped. The file
    // goes beside the build folder: with build/debug it would be build/shots/<name>.png.
    void shoot(const std::string& name) {
        std::vector<std::string> missing;
        for (Node* root : world().roots())
            root->walk(true, [&](const Node& node) {
                for (const Sprite* sprite : node.getAll<Sprite>())
                    if (!sprite->pictureName().empty() && !pictures().contains(sprite->pictureName()))
                        missing.push_back(node.path() + ": " + sprite->pictureName());
                return false;
            });
        EXPECT_TRUE(missing.empty()) << ::testing::PrintToString(missing);
        auto device = std::make_unique<SoftwareDevice>(1280, 720);
        canvas().drawSettled(*device);
        EXPECT_TRUE(savePng(device->readPixels(), fs::path(ORVEX_BUILD_DIR).parent_path() / "shots" / (name + ".png")));
    }
};

TEST_F(LobbyPieces, TheTickerTheMenuTheProfileAndTheBoards) {
    Node& lobby = world().createRoot("lobby");
    lobby.add<UIRoot>();
    place("ground", &lobby);
    place("lobby/profile", &lobby).setLocalPosition(Vec3(-480, 312, 0));
    Node& board = place("lobby/leaderboard", &lobby);
    board.setLocalPosition(Vec3(-250, -50, 0));
    // The overlay has no parent here and becomes a root of its own, separate from the lobby.
    Node& top = place("overlay");
    // The overlay has to have been through its first frames before TopLayer::Instance() is used
    // below.
    frames();

    TopLayer& overlay = TopLayer::Instance();
    overlay.noticeLayer->setActive(true);
    NoticeNystra& ticker = *overlay.noticeLayer->get<NoticeNystra>();
    ticker.panel->node().setLocalPosition(Vec3(1200, 0, 0));
    ticker.iconNoti->setLocalPosition(Vec3(230, 0, 0));
    ticker.addNewNotice("Chào mừng bạn đến với Orvex — Giải Sâm lốc tối thứ Bảy lúc 20:00", 1, 0, 0);
    overlay.showBtnMini();
    overlay.btnMiniGame->get<BtnMainMinigameScripts>()->OnClickBtnMain();

    // The amounts fall from row to row by integer division: 982450000123, then 491225000061, then
    // 327483333374. The first field runs 0, 3, 6, 9, 0, 3, and the longest name comes last to show
    // how a row copes with it.
    std::vector<TopInfo> leaders;
    const char* names[] = {"Hoàng Long", "Thu Trang", "Quốc Bảo", "Ngọc Ánh", "Đức Minh", "Nguyễn Thị Phương Linh"};
    for (int i = 0; i < 6; ++i)
        leaders.emplace_back(std::to_string((i * 3) % 12), "", names[i], 982'450'000'123 / (i + 1));
    BoxTop& rich = *board.find("rich")->get<BoxTop>();
    rich.executeInfos(leaders);
    frames();
    // The scroll position is reset only after the frames, when the six rows exist and have been
    // laid out.
    rich._scrollView->resetPosition();

    Node& jackpot = place("lobby/jackpotRow", &lobby);
    jackpot.setLocalPosition(Vec3(330, -300, 0));
    jackpot.get<ItemTopHu>()->setInfo({768, 120'300'000});
    // 120 steps of 1/30 give the moving parts four seconds of world time before the picture is
    // taken.
    for (int i = 0; i < 120; ++i)
        world().frame(1.0f / 30);
    (void)top;
    shoot("lobbybox");
}

TEST_F(LobbyPieces, TheSicboLeaderboardWithItsMedals) {
    // This board is drawn with asset_main mounted as well, which SetUp() leaves out.
    ASSERT_NO_FATAL_FAILURE(testing::mountPackedBundles({"core", "common", "asset_lobby", "asset_main"}));
    Node& lobby = world().createRoot("lobby");
    lobby.add<UIRoot>();
    place("ground", &lobby);
    Node& board = place("sicbo/leaderboard", &lobby);
    board.setActive(true);
    frames();
    // Each row is derived from i: the third value falls 12, 10, 8, 6, 4, and the fourth is
    // 48250000 divided by 1 to 5. The last value is 5000000, 2500000 and 1666666 for the first
    // three rows and 0 for the other two, so both cases appear in one picture.
    std::vector<TopSicboInfo> rows;
    const char* names[] = {"Hoàng Long", "Thu Trang", "Quốc Bảo", "Ngọc Ánh", "Nguyễn Thị Phương Linh"};
    for (int i = 0; i < 5; ++i)
        rows.emplace_back(i + 1, names[i], 12 - 2 * i, 48'250'000 / (i + 1), 18'240 + 31 * i, 18'251 + 29 * i,
                          i < 3 ? 5'000'000 / (i + 1) : 0);
    board.find("box/win")->get<BoxTopSicbo>()->executeInfos(rows);
    frames(30);
    shoot("sicbo-leaderboard-medals");
}

TEST_F(LobbyPieces, TheAvatarChooser) {
    Node& lobby = world().createRoot("lobby");
    lobby.add<UIRoot>();
    place("ground", &lobby);
    // The avatar is changed from the 0 of SetUp() before the chooser is placed, so the chooser
    // finds 3 when it starts.
    UserInfo::Instance().setAvaID(3);
    place("lobby/avatars", &lobby);
    frames(30);
    shoot("lobbybox-avatars");
}

} // namespace
} // namespace orvex
