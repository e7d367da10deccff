/*
 * Follows a table join from the tap to the table's scene: the request goes out, the reply is held
 * along with what arrives after it, missing bundles are downloaded, and the scene loads. Join
 * covers requests, refusals and timeouts with no download, while JoinDownload adds a bundle server
 * that answers only when a test calls serve, so a test can stop a download halfway. The state
 * under test is shared by the overlay, the connection's hold list and the wait dialog. A join that
 * ends in any way but a loaded table has to clear all of it, or the next join is blocked.
 */
#include "../engine/assets/ZipFixture.h"
#include "framework/util/Texts.h"
#include "shell/games/StandInGames.h"
#include "shell/overlay/OverlayFixture.h"
#include "support/FakeHttp.h"

#include "engine/assets/BundleCache.h"
#include "engine/assets/BundleManifest.h"
#include "engine/services/Preferences.h"
#include "net/ids/GameConfig.h"
#include "net/ids/MainMessages.h"
#include "net/ids/TableMessages.h"
#include "net/message/ConnectSupoort.h"
#include "shell/lobby/GameBundleLoader.h"
#include "shell/lobby/LoadGameBehavior.h"
#include "shell/start/SplashScene.h"
#include "table/join/TableJoin.h"

#include <gmock/gmock.h>

namespace orvex {
namespace {

using ::testing::ElementsAre;
using ::testing::HasSubstr;

// A message id is the game's base plus an offset common to the games, so the same request has a
// different id for each of the two.
constexpr std::uint16_t samJoin = 13568 + GameBaseMsg::JOIN_TABLE_REQ;
constexpr std::uint16_t chanJoin = 12800 + GameBaseMsg::JOIN_TABLE_REQ;

KxMessagePtr joinReply(std::int64_t code, std::uint16_t request = samJoin) {
    // A reply's id is the request's id plus one, so a test that joins another game must pass that
    // game's request here. Code 0 accepts the join; other codes carry a text for the player.
    auto message = std::make_shared<KxMessage>(std::uint16_t(request + 1));
    message->setAt(FieldTag::at(0), KxObject::fromNumber(code));
    if (code != 0)
        message->setAt(FieldTag::at(1), KxObject::fromString("Bàn không tồn tại"));
    return message;
}

class Join : public testing::OverlayFixture {
protected:
    Join() {
        testing::registerTableGames();
        TableJoin::install();
    }
    static bool joining() { return top().joiningGame; }
    static bool holding() { return ConnectManager::Instance().isHoldingMess(); }
    /// Nothing of a join is left to block the next one.
    static void expectIdle() {
        // The flag, the hold switch, the held messages and the dialog's awaited requests are
        // separate state, so each is checked: a hold left on, for instance, would keep later
        // messages from being delivered.
        EXPECT_FALSE(joining());
        EXPECT_FALSE(holding());
        EXPECT_TRUE(ConnectManager::Instance().getHoldMess().empty());
        EXPECT_TRUE(top().BoxDialog().waiting().empty());
    }
};

TEST_F(Join, TappingTwiceSendsOneRequestWithTheWholeTableId) {
    // 2^31 + 5 is 2147483653, just over the 32-bit signed limit; an id narrowed on its way would
    // come out as -2147483643.
    const std::int64_t tableId = (std::int64_t(1) << 31) + 5;
    top().JoinGame(tableId, 8);
    top().JoinGame(tableId, 8);
    ASSERT_THAT(socket().sentTypes(), ElementsAre(samJoin));
    EXPECT_EQ(ConnectSupoort::getLong(socket().sent[0]->getAt(mJoinTableBaseREQ::TABLE_ID)), tableId);
    EXPECT_EQ(UserInfo::Instance().TableId(), tableId);
    EXPECT_THAT(dialog().waiting(), ElementsAre(samJoin));
}

TEST_F(Join, ATableOfAGameWithNoTableHereIsNotJoinedAndSaysSo) {
    // Mậu binh: its bundles may hold a scene, but no table of it plays here.
    top().JoinGame(7, GameConfig::GAME_MAUBINH);
    EXPECT_TRUE(socket().sent.empty());
    EXPECT_EQ(message(), uiText(notOpenText));
    expectIdle();
    // The turned down join must not leave the joining flag set, and a game that has a table proves
    // it by going through.
    top().JoinGame(7, 8);
    EXPECT_THAT(socket().sentTypes(), ElementsAre(samJoin));
}

TEST_F(Join, ARefusedJoinLeavesNothingHeldAndTheNextJoinGoes) {
    top().JoinGame(7, 8);
    // A refusal shows the text that came with the reply, where the game without a table above
    // shows the client's own text.
    arrives(joinReply(1));
    expectIdle();
    EXPECT_EQ(message(), "Bàn không tồn tại");
    EXPECT_TRUE(dialog().waiting().empty());
    top().JoinGame(7, 8);
    EXPECT_THAT(socket().sentTypes(), ElementsAre(samJoin, samJoin));
}

TEST_F(Join, AJoinThatCannotBeSentOrIsNeverAnsweredDoesNotBlockTheNext) {
    // With the socket closed nothing is sent and so no answer can ever come; the join has to be
    // undone at once instead of by the timeout.
    socket().current = WebSocketState::Closed;
    top().JoinGame(7, 8);
    EXPECT_TRUE(socket().sent.empty());
    expectIdle();

    socket().current = WebSocketState::Open;
    top().JoinGame(7, 8);
    EXPECT_TRUE(joining());
    SceneManageState::Instance().setCurrentScene("login");
    // No reply arrives, so only the time limit can end this join, and it has to do so within these
    // 15.5 seconds.
    wait(15.5f);
    expectIdle();
    top().JoinGame(7, 8);
    // The closed socket took nothing, so the two are the unanswered join and the one after it.
    EXPECT_EQ(socket().sent.size(), 2u);
}

TEST_F(Join, AJoinedTableHoldsTheReplyAndWhatFollowsWhileItsSceneLoads) {
    // Reports the scene as already loaded, which takes the download out of this case.
    tableJoin().loadedScene = [](std::int64_t) { return std::optional<std::string>("samloc"); };
    top().JoinGame(7, 8);
    arrives(joinReply(0));
    // This arrives after the reply but before the table exists to handle it, so it has to queue
    // behind the reply in order of arrival.
    socket().receive(std::make_shared<KxMessage>(std::uint16_t(13570)));
    frames();
    EXPECT_TRUE(holding());
    const auto held = ConnectManager::Instance().getHoldMess();
    ASSERT_EQ(held.size(), 2u);
    EXPECT_EQ(held[0]->msgType(), samJoin + 1);
    EXPECT_EQ(held[1]->msgType(), 13570);
    EXPECT_EQ(SceneManageState::Instance().CurrentScene(), "samloc");
    EXPECT_TRUE(joining()) << "until the table's manager takes the reply";
}

TEST_F(Join, ARefusedRejoinOfTheTableOnScreenGoesToTheLobby) {
    // The table's scene is on screen before the rejoin, so a refusal has to move the player away
    // from a table that will not have him.
    SceneManageState::Instance().loadScene("samloc");
    wait(0.5f);
    tableJoin().rejoin(7, 8);
    arrives(joinReply(2));
    expectIdle();
    EXPECT_EQ(SceneManageState::Instance().CurrentScene(), "main");
}

/// Joins of tables whose bundles are missing: the overlay's loader, from the overlay's scene, fetches them from a
/// bundle server that the test answers by hand.
class JoinDownload : public Join {
protected:
    JoinDownload() {
        http = &services().http.install<testing::FakeHttp>();
        setBundleCache(std::make_unique<BundleCache>(folder / "cache", *http));
        ConnectManager::Instance().uri_asset_bundle = "https://127.0.0.1:9/bundles/Android/";
        // An empty optional says that no bundle with the game's scene is loaded, which sends every
        // join of this fixture through the download.
        tableJoin().loadedScene = [](std::int64_t) { return std::optional<std::string>(); };
    }
    // The cache works in `folder`, and members are destroyed after this body runs, so the cache is
    // put away while its folder still exists.
    ~JoinDownload() override { setBundleCache(nullptr); }

    /// Answers the requests for the bundles whose names start with `prefix` ("sam_", "chan_") as they come: with
    /// the bundle or its manifest, or with a failure for those that start with `failing`; the loader sees each
    /// answer before the next request goes.
    void serve(std::string_view prefix, std::string_view failing = {}) {
        // One answer can lead to the next request, as a manifest leads to its bundle and the scene
        // bundle to the assets. Several rounds with frames between them let that chain run to its
        // end within one call.
        for (int round = 0; round < 8; ++round) {
            for (std::size_t i = 0; i < http->calls.size(); ++i) {
                // Cuts the query and then the path, so a request ending in "/sam_scene.manifest?x"
                // is matched as "sam_scene.manifest".
                std::string name = http->sent[i].url.substr(0, http->sent[i].url.find('?'));
                name = name.substr(name.rfind('/') + 1);
                // Requests answered in an earlier round or an earlier call are passed over, and
                // those of another prefix stay open for a later call.
                if (http->calls[i]->done() || !name.starts_with(prefix))
                    continue;
                // This is a prefix too, so failing "sam_scene" also fails its manifest, whichever
                // the loader asks for first.
                if (!failing.empty() && name.starts_with(failing)) {
                    http->calls[i]->finish(0, "", "no network");
                    continue;
                }
                const bool manifest = name.ends_with(".manifest");
                // 9 is the length of ".manifest". The manifest's size and hash are taken from the
                // same bytes that the bundle request gets, since a mismatch would look like a
                // damaged download.
                const std::string stem = manifest ? name.substr(0, name.size() - 9) : name;
                const std::string bytes = bundleBytes(stem);
                http->calls[i]->finish(200, manifest ? BundleManifest{stem, bytes.size(), BundleHash::of(bytes)}.write()
                                                     : bytes);
            }
            frames(3);
        }
    }
    /// A bundle as the server publishes it: a scene bundle holds the game's table scene.
    static std::string bundleBytes(const std::string& name) {
        if (name == "sam_scene")
            return testing::makeZip({{"scenes/samloc.xml", "<scene/>"}});
        if (name == "chan_scene")
            return testing::makeZip({{"scenes/Chan.xml", "<scene/>"}});
        return testing::makeZip({{"art/" + name + ".txt", name}});
    }
    static std::string scene() { return SceneManageState::Instance().CurrentScene(); }
    /// Joins table 7 of the game from the scene `from`, and the join is accepted.
    void joined(std::string_view from, std::int64_t gameId = 8, std::uint16_t request = samJoin) {
        // The scene is set before the tap because the join behaves differently from the login,
        // where the ping waits for the table.
        SceneManageState::Instance().setCurrentScene(std::string(from));
        top().JoinGame(7, gameId);
        arrives(joinReply(0, request));
    }

    testing::TempFolder folder;
    testing::FakeHttp* http = nullptr;
};

TEST_F(JoinDownload, TheOverlaysLoaderFetchesTheTableAndTheOverlayLoadsItsScene) {
    ASSERT_NE(top().gameLoader(), nullptr) << "the overlay's scene gives it a loader";
    joined("main");
    EXPECT_EQ(top().gameLoader()->gameID, 8);
    EXPECT_TRUE(holding());
    // Only the scene bundle is answered; the assets request stays open, which holds the download
    // halfway for the checks below.
    serve("sam_scene");
    socket().receive(std::make_shared<KxMessage>(std::uint16_t(13570)));
    frames(2);
    EXPECT_TRUE(dialogUp()) << "the join's wait dialog stays while the bundles download";
    EXPECT_EQ(text("dialog/box/body/info/progress/reason"), "Đang tải dữ liệu Game...");
    EXPECT_EQ(text("dialog/box/body/info/progress/percent"), "00%");
    EXPECT_EQ(scene(), "main");

    serve("sam_assets");
    EXPECT_EQ(scene(), "samloc");
    const auto held = ConnectManager::Instance().getHoldMess();
    ASSERT_EQ(held.size(), 2u) << "the reply, then what came while the bundles downloaded";
    EXPECT_EQ(held[0]->msgType(), samJoin + 1);
    EXPECT_EQ(held[1]->msgType(), 13570);
    EXPECT_TRUE(holding());
    EXPECT_TRUE(joining()) << "until the table's manager takes the reply";
}

TEST_F(JoinDownload, AsksTheVersionsOfTheScenesSplashTable) {
    AssetBundleConfigJsonVariable versions;
    // The splash's variable names the wanted versions, and the preferences below record the same
    // ones as already known.
    versions.setValue({.assets = {{.name = "sam_scene", .version = 40}, {.name = "sam_assets", .version = 41}}});
    world().createRoot("splash").add<SplashScene>().currentAssetVersion = &versions;
    for (const auto& [name, version] : {std::pair("sam_scene", 40), std::pair("sam_assets", 41)}) {
        // What is remembered of a bundle is kept under its full URL: "_vs" for the version and
        // "_hash" for the content. The hash has to be that of the served bytes for the bundle to
        // be accepted without a manifest.
        const std::string key = ConnectManager::Instance().uri_asset_bundle + name;
        services().preferences->setInt(key + "_vs", version);
        services().preferences->setString(key + "_hash", BundleHash::of(bundleBytes(name)).text());
    }
    joined("login");
    serve("sam_");
    std::vector<std::string> asked;
    for (const HttpRequest& request : http->sent) {
        const std::string url = request.url.substr(0, request.url.find('?'));
        asked.push_back(url.substr(url.rfind('/') + 1));
    }
    EXPECT_THAT(asked, ElementsAre("sam_scene", "sam_assets")) << "no manifest at the remembered versions";
    EXPECT_EQ(scene(), "samloc");
}

TEST_F(JoinDownload, AJoinFromTheLoginStartsThePingAsItsDownloadedTableLoads) {
    joined("login");
    EXPECT_TRUE(top().planePing);
    EXPECT_THAT(socket().sentTypes(), ElementsAre(samJoin)) << "no ping while the login is on screen";
    serve("sam_");
    EXPECT_EQ(scene(), "samloc");
    // The ping follows the join and is sent once, when the table's scene has replaced the login;
    // planePing is the note that it is still owed.
    EXPECT_THAT(socket().sentTypes(), ElementsAre(samJoin, MSG_PING_REQ));
    EXPECT_FALSE(top().planePing);
}

/// Either of the two bundles fails to download.
class FailedDownload : public JoinDownload, public ::testing::WithParamInterface<const char*> {};

TEST_P(FailedDownload, LeavesNothingHeldSaysSoAndTheNextJoinGoes) {
    const std::string failing = GetParam();
    joined("login");
    // When "sam_assets" is the one that fails, the scene bundle has already arrived, so this also
    // covers a game that is only half downloaded.
    serve("sam_", failing);
    expectIdle();
    EXPECT_FALSE(top().planePing);
    EXPECT_TRUE(dialogUp());
    EXPECT_THAT(text("toast/label"), HasSubstr("Không tải được dữ liệu trò chơi"));
    EXPECT_EQ(scene(), "login");
    EXPECT_FALSE(GameBundleLoader::loadAsset()["sam"]) << "the next join downloads again";

    top().BoxDialog().OnHideBoxDialog();
    joined("login");
    // No ping stands between the two requests: the failed join dropped the one it owed, and the
    // second has not loaded its table yet.
    EXPECT_THAT(socket().sentTypes(), ElementsAre(samJoin, samJoin));
    serve("sam_");
    EXPECT_EQ(scene(), "samloc");
}

INSTANTIATE_TEST_SUITE_P(EitherBundle, FailedDownload, ::testing::Values("sam_scene", "sam_assets"));

/// The login gives up a join whose bundles download, and rejoins another table; the first download then ends.
class GivenUpJoin : public JoinDownload, public ::testing::WithParamInterface<bool> {};

TEST_P(GivenUpJoin, ChangesNothingForTheJoinThatFollows) {
    joined("main");
    // The return to the login ends the holding, and the login clears the join in flight before it rejoins the
    // table that the player still sits at.
    ConnectManager::Instance().registerHoldMess(false);
    top().joiningGame = false;
    joined("login", GameConfig::GAME_CHAN, chanJoin);
    // True lets the abandoned download succeed and false makes it fail. Neither end may load its
    // scene, show through the new join's flag or release the new join's hold.
    serve("sam_", GetParam() ? "" : "sam_");
    EXPECT_EQ(scene(), "login");
    EXPECT_TRUE(joining());
    EXPECT_TRUE(holding());
    // The first join's reply was dropped with its hold, so only the second join's reply is
    // waiting.
    ASSERT_EQ(ConnectManager::Instance().getHoldMess().size(), 1u);
    EXPECT_EQ(ConnectManager::Instance().getHoldMess()[0]->msgType(), chanJoin + 1);
    EXPECT_TRUE(top().planePing);

    serve("chan_");
    EXPECT_EQ(scene(), "Chan");
    EXPECT_TRUE(holding());
    // One ping in all: the first join began in the lobby and owed none, and the end of its
    // download must not send the one that the second owes.
    EXPECT_THAT(socket().sentTypes(), ElementsAre(samJoin, chanJoin, MSG_PING_REQ));
}

INSTANTIATE_TEST_SUITE_P(FirstDownloadArrivesOrFails, GivenUpJoin, ::testing::Bool());

} // namespace
} // namespace orvex
