/*
 * Checks the lobby's game tiles, from the jackpots they show to what a tap on them does. Jackpot
 * replies arrive as messages and time is stepped by hand, so a label can be read before, during
 * and after its count. Taps are followed to an overlay, to a dialog or to a bundle download, whose
 * requests a fake web client records and then fails. The downloads need the game registered and
 * the web client and bundle cache in place before the tap. The tests at the end cover paths, file
 * names, the login format, the theme icon and shader lookup without a lobby.
 */
#include "shell/lobby/LobbyFixture.h"

#include "engine/assets/BundleCache.h"
#include "engine/services/DataFolder.h"
#include "engine/services/Preferences.h"
#include "net/ids/MainMessages.h"
#include "shell/games/GameRegistry.h"
#include "shell/lobby/BtnGame.h"
#include "shell/lobby/CheckFormat.h"
#include "shell/lobby/IconEventScripts.h"
#include "shell/lobby/LoadGameBehavior.h"
#include "shell/overlay/ShellHooks.h"
#include "shell/start/SplashScene.h"
#include "support/FakeHttp.h"
#include "support/TempFolder.h"
#include "ui/widgets/NimoFrameCache.h"

#include <gmock/gmock.h>

namespace orvex {
namespace {

using ::testing::ElementsAre;

class Tile : public testing::LobbyFixture {
protected:
    // Searches the grid's present tiles on each call, so it also works after the grid was built
    // again, when a reference taken earlier should no longer be used. An id without a tile throws,
    // which fails the test.
    static BtnGame& tile(std::int64_t id) {
        for (const Ref<Node>& node : grid().tiles())
            if (node->get<BtnGame>()->gameId() == id)
                return *node->get<BtnGame>();
        throw std::logic_error("no tile");
    }
    static std::string amount(BtnGame& view, std::size_t i) { return view.labels[i]->text(); }
    /// A jackpot reply with one row per game: id, then three amounts.
    void jackpots(std::int64_t code, std::vector<std::array<std::int64_t, 4>> rows) {
        auto table = std::make_shared<KxTable>();
        // In the row {513, 960500, 8125000, 52400000} column 0 is the game id and columns 1 to 3
        // are the amounts. The tile shows them in another order: label 2 takes the first amount
        // and label 0 the last.
        for (std::uint32_t r = 0; r < rows.size(); ++r)
            for (std::uint32_t c = 0; c < 4; ++c)
                table->setAt(r, c, KxObject::fromNumber(rows[r][c]));
        auto message = std::make_shared<KxMessage>(MSG_LOAD_BINGO_FUNC_ACK);
        message->setAt(mACKBaseParam::ERRCODE, KxObject::fromNumber(code));
        message->setAt(mLoadBingoFundACK::LIST_BINGO_FUND, table);
        arrives(message);
    }
};

TEST_F(Tile, TheFirstJackpotsShowAtOnceAndTheNextCountUpToTheirExactAmount) {
    openLobby();
    BtnGame& highLow = tile(513);
    // The label is hidden until a reply comes, so finding it active further down shows that the
    // reply switched it on.
    EXPECT_FALSE(highLow.labels[0]->node().activeSelf());
    jackpots(0, {{513, 960500, 8125000, 52400000}});
    EXPECT_EQ(amount(highLow, 0), "52.400.000") << "label 0 takes the third column";
    EXPECT_EQ(amount(highLow, 2), "960.500");
    EXPECT_TRUE(highLow.labels[0]->node().activeSelf());

    jackpots(7, {{513, 1, 1, 1}});
    EXPECT_EQ(amount(highLow, 0), "52.400.000") << "a refused reply changes nothing";

    // Past 32 bits and past what a float or a double holds exactly.
    constexpr std::int64_t huge = 9007199254740993;
    // The amount is 2^53 + 1, the first whole number a double cannot hold. A count that ended on a
    // floating point value would land on 9.007.199.254.740.992 instead.
    jackpots(0, {{513, 960500, 8125000, huge}, {768, 1, 2, 3}});
    // The count lasts 2.9 s: 1.4 s falls inside it, and the further 1.6 s makes 3.0 s, just past
    // its end.
    wait(1.4f);
    const std::string midway = amount(highLow, 0);
    EXPECT_NE(midway, "52.400.000");
    EXPECT_NE(midway, "9.007.199.254.740.993");
    wait(1.6f);
    EXPECT_EQ(amount(highLow, 0), "9.007.199.254.740.993");
    EXPECT_EQ(highLow.shownAmount(0), huge);
    EXPECT_EQ(amount(tile(768), 2), "1") << "another game's first reply shows at once";
}

TEST_F(Tile, AReplyInMidCountTakesOverAndARebuiltGridKeepsShowingTheAmounts) {
    openLobby();
    jackpots(0, {{513, 960500, 8125000, 52400000}});
    // The first reply was shown at once, so this one starts a count from 52,400,000 towards
    // 90,000,000, and the next wait stops in the middle of it.
    jackpots(0, {{513, 960500, 8125000, 90000000}});
    wait(1);
    // A reply between polls, lower than where the count is heading: the count turns to it and lands on it.
    jackpots(0, {{513, 700000, 8125000, 60000000}});
    wait(0.2f);
    EXPECT_LT(tile(513).shownAmount(0), 90000000);
    wait(3);
    EXPECT_EQ(amount(tile(513), 0), "60.000.000");
    EXPECT_EQ(amount(tile(513), 2), "700.000");

    // The list is built again (its game list came, or the player chose the first tab): the new tiles show the
    // last amounts at once, with no poll answered since.
    grid().OnChangeListGame(0);
    frames(2);
    ASSERT_TRUE(tile(513).labels[0]->node().activeInScene());
    EXPECT_EQ(amount(tile(513), 0), "60.000.000");
    EXPECT_EQ(amount(tile(513), 2), "700.000");
    // Longer than a whole count, so a label hidden late by the rebuilt tile would be noticed.
    wait(5);
    EXPECT_TRUE(tile(513).labels[0]->node().activeInScene()) << "and they stay";
    jackpots(0, {{513, 700000, 8125000, 61000000}});
    wait(3);
    EXPECT_EQ(amount(tile(513), 0), "61.000.000") << "counting on from what they show";
}

TEST_F(Tile, AnUnmovedAmountStepsNoFramesAndASmallGrowthWakesOnlyForItsSteps) {
    openLobby();
    jackpots(0, {{513, 960500, 8125000, 52400000}});
    jackpots(0, {{513, 960500, 8125000, 52400000}});
    // idleFor tells how long the world can go without a frame. A value above zero means that no
    // running count is asking for the next one.
    EXPECT_GT(world().idleFor(), 0) << "the same amounts again: nothing to count";
    // Two units over the count's 2.9 s: each shows at its time, and the frames between are not wanted.
    jackpots(0, {{513, 960500, 8125000, 52400002}});
    EXPECT_EQ(amount(tile(513), 0), "52.400.000");
    // Two units spread evenly over 2.9 s are about 1.45 s apart, so the world may sleep well past
    // half a second. The wait of 1.6 s then lands after the first step, and 3.1 s in all lies
    // after the last.
    EXPECT_GT(world().idleFor(), 0.5);
    wait(1.6f);
    EXPECT_EQ(amount(tile(513), 0), "52.400.001");
    wait(1.5f);
    EXPECT_EQ(amount(tile(513), 0), "52.400.002");
}

TEST_F(Tile, AModelWithoutAnchorsHidesTheJackpotsAndAListFillsOnlyItsEntries) {
    openLobby();
    // Game 2 gets amounts like any other game, yet its labels stay hidden.
    jackpots(0, {{2, 5, 6, 7}});
    for (const Ref<Label>& slot : tile(2).labels)
        EXPECT_FALSE(slot->node().activeSelf());
    BtnGame& slot3x3 = tile(768);
    // That reply ended the tiles' first showing, so these count up.
    slot3x3.OnLoadBingoByApi({{1, 4500}, {2, 7700}});
    wait(3);
    // List positions count from 1 and labels from 0: {1, 4500} fills label 0 and {2, 7700} label
    // 1. The third label has no entry and stays off.
    EXPECT_EQ(amount(slot3x3, 0), "4.500");
    EXPECT_EQ(amount(slot3x3, 1), "7.700");
    EXPECT_FALSE(slot3x3.labels[2]->node().activeSelf());
}

TEST_F(Tile, AGameWithoutBundlesOpensAtOnceAndOneWithoutAnAreaSaysItHasNotOpened) {
    openLobby();
    // Registered without a bundle name, game 256 has nothing to download, so the tap goes straight
    // to showGame. Game 1280 is not registered and gets the dialog instead.
    gameRegistry().add({.id = 256, .opens = GameOpening::Overlay, .resource = "sicbo"});
    int overlays = 0;
    shellHooks().showGame = [&overlays](std::int64_t id) { overlays += id == 256; };
    tile(256).onClickBtnGame(256);
    EXPECT_EQ(overlays, 1);
    EXPECT_FALSE(tile(256).IsDownloading());
    tile(1280).onClickBtnGame(1280);
    EXPECT_EQ(message(), "Chức năng này chưa được mở. Mời bạn quay lại sau.");
}

/// The lobby with a bundle cache and a web client that fails every request as it comes, so that a tap's download
/// runs to its end and shows what it asked for.
class BundleVersions : public Tile {
protected:
    // asked() cuts this prefix off by its length, so it must stay equal to the address given to
    // ConnectManager, with the closing slash.
    static constexpr std::string_view address = "https://127.0.0.1:9/bundles/Android/";

    // The order matters. The game is registered before the lobby opens, and the fake web client is
    // installed before the cache is built on it.
    BundleVersions() {
        // A table game whose published builds the lobby's data lists.
        gameRegistry().add({.id = 2, .opens = GameOpening::Table, .bundle = "maubinh", .resource = "maubinh"});
        openLobby();
        http = &services().http.install<testing::FakeHttp>();
        setBundleCache(std::make_unique<BundleCache>(folder / "cache", *http));
        ConnectManager::Instance().uri_asset_bundle = std::string(address);
    }
    // Drops the shared cache while the folder and the web client it was built on still exist,
    // since members and base classes are destroyed only after this body has run.
    ~BundleVersions() override { setBundleCache(nullptr); }

    /// Remembers a build of the bundle `fullName` fetched at `version`, as a download before this run left it.
    static void remember(std::string_view fullName, std::int32_t version) {
        // The version and the hash are stored as a pair under the bundle's full address, with the
        // endings _vs and _hash. The address must be the one the download uses, or the remembered
        // build would not be found.
        const std::string key = std::string(address) + std::string(fullName);
        services().preferences->setInt(key + "_vs", version);
        services().preferences->setString(key + "_hash", BundleHash::of(fullName).text());
    }
    /// Runs `tap` and the download it starts; the paths asked for, in order, below the bundle address.
    std::vector<std::string> asked(const std::function<void()>& tap) {
        // Requests made before the tap are left out by starting from this count, so one test can
        // call asked() several times.
        const std::size_t before = http->sent.size();
        tap();
        // Ending one request can lead the download to send another, so open calls are failed again
        // on each of 20 frames. A download that needed more frames would be cut short here.
        for (int frame = 0; frame < 20; ++frame) {
            for (const auto& call : http->calls)
                if (!call->done())
                    call->finish(0, "", "no network");
            frames();
        }
        std::vector<std::string> paths;
        for (std::size_t i = before; i < http->sent.size(); ++i) {
            const std::string& url = http->sent[i].url;
            // Keeps what stands between the bundle address and the query. Without a question mark,
            // find gives npos, the length stays huge and substr takes the rest of the address.
            paths.push_back(url.substr(address.size(), url.find('?') - address.size()));
        }
        return paths;
    }

    testing::TempFolder folder;
    // Not owned here: it points to the client held by the services, and is set in the constructor.
    testing::FakeHttp* http = nullptr;
};

TEST_F(BundleVersions, ATileAsksForTheVersionsOfTheSplashTableAndABumpAsksTheManifestAgain) {
    const Ref<AssetBundleConfigJsonVariable> table = SplashScene::Instance().currentAssetVersion;
    ASSERT_TRUE(table) << "the lobby's splash component is bound to the shared table";
    const std::int32_t scene = table->value().versionOf("maubinh_scene");
    const std::int32_t assets = table->value().versionOf("maubinh_assets");
    EXPECT_GT(scene, 0) << "the data holds a published build";
    remember("maubinh_scene", scene);
    remember("maubinh_assets", assets);
    BtnGame& maubinh = tile(2);
    EXPECT_THAT(asked([&] { maubinh.onClickBtnGame(2); }), ElementsAre("maubinh_scene", "maubinh_assets"))
        << "at the remembered version the builds are asked for without their manifests";

    // The bump is made on a copy and takes effect only through setValue. Each version is then one
    // above the remembered one, so the download asks for the manifests first. As those requests
    // fail, the bundles themselves are not asked for.
    AssetBundleConfigJson bumped = table->value();
    for (AssetVerionMap& entry : bumped.assets)
        entry.version += 1;
    table->setValue(std::move(bumped));
    EXPECT_THAT(asked([&] { maubinh.onClickBtnGame(2); }),
                ElementsAre("maubinh_scene.manifest", "maubinh_assets.manifest"));
}

TEST_F(BundleVersions, AGameThatIsNotRegisteredSaysItHasNotOpenedAndDownloadsNothing) {
    BtnGame& highLow = tile(513);
    EXPECT_TRUE(asked([&] { highLow.onClickBtnGame(513); }).empty());
    EXPECT_FALSE(highLow.IsDownloading());
    EXPECT_EQ(message(), "Chức năng này chưa được mở. Mời bạn quay lại sau.");
    EXPECT_TRUE(GameBundleLoader::loadAsset().empty()) << "no bundle name was even asked for";
}

TEST_F(BundleVersions, TheOverlaysLoaderReadsItsOwnTableAndNotTheSplashOne) {
    AssetBundleConfigJsonVariable own;
    // The remembered versions match this table's 40 and 41, so requests without manifests show
    // that the loader compared against these numbers.
    own.setValue({.assets = {{.name = "maubinh_scene", .version = 40}, {.name = "maubinh_assets", .version = 41}}});
    remember("maubinh_scene", 40);
    remember("maubinh_assets", 41);
    auto& loader = world().createRoot("loader").add<LoadGameBehavior>();
    loader.gameID = 2;
    // The loader is given the address of a local variable, so the table has to live as long as the
    // loader may read it.
    loader.currentAssetHandle = &own;
    EXPECT_THAT(asked([&] { loader.onClick(); }), ElementsAre("maubinh_scene", "maubinh_assets"));

    loader.currentAssetHandle = nullptr;
    EXPECT_THAT(asked([&] { loader.onClick(); }), ElementsAre("maubinh_scene.manifest", "maubinh_assets.manifest"))
        << "without a table every bundle is asked for as version 0";
}

TEST(GameTable, TheBundleAddressEndsInItsPlatformFolder) {
    EXPECT_EQ(BtnGame::getPath("https://cdn/v1/Android/"), "https://cdn/v1/Android//Android/");
}

TEST(GameTable, ATextureIsSavedUnderAPlainFileNameOnly) {
    testing::TempFolder folder;
    setDataFolder(folder.path());
    EXPECT_TRUE(BtnGame::SaveTextureToFile("png", "banner.png"));
    EXPECT_EQ(testing::readFile(folder / "bundles/Android/banner.png"), "png");
    // Empty and dot names are refused, and so are names with a slash or a backslash, so a name can
    // choose neither another folder nor the folder itself.
    for (const char* name : {"", ".", "..", "../escape.png", "a/b.png", "/etc/passwd", "..\\up.png"})
        EXPECT_FALSE(BtnGame::SaveTextureToFile("x", name)) << name;
    // Joined to bundles/Android, the name ../escape.png would have ended up here, one folder
    // higher.
    EXPECT_FALSE(std::filesystem::exists(folder / "bundles/escape.png"));
    // The data folder is a global setting, so it is cleared before the temporary folder goes out
    // of scope.
    setDataFolder({});
}

TEST(CheckFormatTest, NamesAndPasswordsAnswerWithTheirKeys) {
    // The limits lie between six and seven characters for both fields: nguoi1 and 123456 fail,
    // nguoi12 and 1234567 pass. A space, an underscore or an accented letter spoils a name. An
    // empty password answers with the same key as an empty name, so callers can't tell the two
    // apart by the answer.
    const struct {
        const char* user;
        const char* pass;
        const char* answer;
    } cases[] = {
        {"", "matkhau99", "err_username_empty"},
        {"nguoi1", "matkhau99", "err_username_wrong_syntax"},
        {"nguoi12", "matkhau99", ""},
        {"nguoi 12", "matkhau99", "err_username_wrong_syntax"},
        {"nguoi_12", "matkhau99", "err_username_wrong_syntax"},
        {"người123", "matkhau99", "err_username_wrong_syntax"},
        {"nguoi12", "", "err_username_empty"},
        {"nguoi12", "123456", "err_password_wrong_syntax"},
        {"nguoi12", "1234567", ""},
    };
    for (const auto& c : cases)
        EXPECT_EQ(CheckFormat::checkFormatLogin(c.user, c.pass), c.answer) << c.user << " / " << c.pass;
}

class ThemeIcon : public testing::Fresh {};

TEST_F(ThemeIcon, ATheme0HidesItAndARoomPastTheFifthWrapsRoundTheTheme) {
    ConnectManager& manager = ConnectManager::Instance();
    manager.numbers_event_id = {3, 0, 4, 1, 2};
    Node& root = world().createRoot("rooms");
    Node& icon = root.addChild("icon");
    auto& frames = icon.add<NimoFrameCache>();
    frames.frameNamePrefix = "event/{0}";
    auto& decor = icon.add<IconEventScripts>();
    // Adding the component is enough to hide the icon; it waits for setTheme.
    EXPECT_FALSE(icon.activeSelf());

    manager.nThemeId = 2;
    decor.setTheme(1);
    EXPECT_TRUE(icon.activeSelf());
    EXPECT_EQ(frames.getFrameIndex(), 0 + 5);
    decor.setTheme(6); // the sixth room of a list
    EXPECT_EQ(frames.getFrameIndex(), 0 + 5);
    // Rooms 1 and 6 are five apart and share frame 5, but IdIcon returns the number as it was
    // given and not the wrapped one.
    EXPECT_EQ(decor.IdIcon(), 6);

    manager.nThemeId = 0;
    decor.setTheme(3);
    EXPECT_FALSE(icon.activeSelf());
    // The room is remembered even when theme 0 keeps the icon hidden.
    EXPECT_EQ(decor.IdIcon(), 3);
}

TEST(ShaderLookup, AShaderNameFindsTheEnginesEffectOrNone) {
    EXPECT_NE(GameBundleLoader::FindShader("Custom/Glow"), nullptr);
    EXPECT_EQ(GameBundleLoader::FindShader("Custom/Unheard"), nullptr);
}

} // namespace
} // namespace orvex
