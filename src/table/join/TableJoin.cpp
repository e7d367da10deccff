#include "table/join/TableJoin.h"

#include "engine/assets/Assets.h"
#include "engine/base/Log.h"
#include "engine/base/RunLocal.h"
#include "net/connection/ConnectManager.h"
#include "net/ids/GameConfig.h"
#include "net/ids/MainMessages.h"
#include "net/ids/TableMessages.h"
#include "net/message/Cells.h"
#include "net/message/Request.h"
#include "net/session/UserInfo.h"
#include "shell/games/GameRegistry.h"
#include "shell/lobby/GameBundleLoader.h"
#include "shell/lobby/LoadGameBehavior.h"
#include "shell/overlay/BoxDialogScripts.h"
#include "shell/overlay/ShellHooks.h"
#include "shell/overlay/TopLayer.h"
#include "shell/scenes/SceneManageState.h"
#include "shell/start/SplashScene.h"

namespace orvex {
namespace {

/// How long a join request may go unanswered before it no longer blocks the next one.
constexpr float joinTimeout = 15;

TopLayer* overlay() {
    return TopLayer::InstanceRaw().get();
}

bool inScene(std::string_view part) {
    return SceneManageState::currentName().find(part) != std::string::npos;
}

} // namespace

TableJoin& tableJoin() {
    return runLocal<TableJoin>();
}

void TableJoin::install() {
    ShellHooks& hooks = shellHooks();
    hooks.joinGame = [](std::int64_t tableId, std::int64_t gameId) { tableJoin().JoinGame(tableId, gameId); };
    hooks.joinReply = [](const KxMessagePtr& reply) { tableJoin().ExecuteJoinTable(reply); };
}

std::string TableJoin::sceneName(std::int64_t gameId) {
    const GameEntry* game = gameRegistry().find(gameId);
    return game && game->opens == GameOpening::Table ? game->scene : std::string();
}

bool TableJoin::playable(std::int64_t gameId) {
    const GameEntry* game = gameRegistry().find(gameId);
    return game && game->opens == GameOpening::Table && !game->scene.empty();
}

void TableJoin::rejoin(std::int64_t tableId, std::int64_t gameId) {
    JoinGame(tableId, gameId);
    TopLayer* top = overlay();
    rejoining = top && top->joiningGame;
}

void TableJoin::JoinGame(std::int64_t tableId, std::int64_t gameId) {
    TopLayer* top = overlay();
    if (!top || top->joiningGame)
        return;
    ConnectManager& connection = ConnectManager::Instance();
    connection.clearHoldMess();
    rejoining = false;
    const auto base = GameConfig::StartDefineMsg(gameId);
    if (!base)
        return;
    if (!playable(gameId)) {
        logInfo("No join of table {}: game {} has no table here", tableId, gameId);
        showNotOpen();
        return;
    }
    // A request that cannot leave would hold every later join back.
    if (!ConnectManager::Instance().isOpen()) {
        logInfo("No join of table {}: the game socket is not open", tableId);
        return;
    }
    top->joiningGame = true;
    UserInfo& session = UserInfo::Instance();
    session.setGameId(gameId);
    session.setTableId(tableId);
    const auto id = std::uint16_t(*base + GameBaseMsg::JOIN_TABLE_REQ);
    connection.sendMess(request(id, {{mJoinTableBaseREQ::TABLE_ID, tableId}}), true);

    const std::uint64_t join = ++joinNumber;
    replied = false;
    SceneManageState::Instance().delayAction(joinTimeout, [this, join, id] {
        TopLayer* top = overlay();
        if (join != joinNumber || replied || !top || !top->joiningGame)
            return;
        logInfo("The join request {} was not answered", id);
        top->joiningGame = false;
        top->BoxDialog().onHideDialog(id);
        rejoining = false;
    });
}

void TableJoin::ExecuteJoinTable(const KxMessagePtr& reply) {
    if (!reply)
        return;
    TopLayer* top = overlay();
    if (!top)
        return;
    replied = true;
    const std::string noted = SceneManageState::currentName();
    const std::int64_t gameId = UserInfo::Instance().GameId();
    const auto base = GameConfig::StartDefineMsg(gameId);
    const std::int64_t code = cells::number(reply->getAt(mACKBaseParam::ERRCODE));
    if (code != 0) {
        top->joiningGame = false;
        if (base)
            top->BoxDialog().onHideDialog(std::uint16_t(*base + GameBaseMsg::JOIN_TABLE_REQ));
        top->ShowDialogFromSever(code, cells::text(reply->getAt(mACKBaseParam::ERRDES)));
        // The table on screen is gone for this player.
        if (std::exchange(rejoining, false))
            SceneManageState::Instance().loadScene("main");
        return;
    }
    rejoining = false;
    const std::string scene = sceneName(gameId);
    if (scene.empty())
        return;
    ConnectManager& connection = ConnectManager::Instance();
    connection.addHoldMess(reply);
    connection.registerHoldMess(true);

    const bool fromLogin = noted.find("login") != std::string::npos;
    const auto ready = loadedScene
                           ? loadedScene(gameId)
                           : (assets().contains("scenes/" + scene + ".xml") ? std::optional(scene) : std::nullopt);
    if (ready || connection.offline) {
        loadGameScene(ready ? *ready : scene, fromLogin);
        return;
    }
    if (!fetchBundles(gameId)) {
        fail("the overlay has no loader of game bundles");
        return;
    }
    // The overlay loads the scene when the bundles are in, at once when they were at hand; a download that
    // failed as it began has let the join go already.
    if (fromLogin && top->joiningGame)
        startPing();
}

bool TableJoin::fetchBundles(std::int64_t gameId) {
    TopLayer* top = overlay();
    LoadGameBehavior* loader = top ? top->gameLoader() : nullptr;
    if (!loader)
        return false;
    // Only this join lets go when the download fails, and only while it waits: it may have ended since (a return
    // to the login), or another download of the same bundles may have brought its scene already.
    downloadFailed = loader->failed.connect([this, join = joinNumber, gameId](std::int64_t failedId) {
        const TopLayer* top = overlay();
        if (join == joinNumber && failedId == gameId && top && top->joiningGame && !inScene(sceneName(gameId)))
            fail("the game's bundles did not download");
    });
    // The versions that the scene's tiles ask for, so that copies cached at them open without the bundle server;
    // the overlay's template can name no data file of its own.
    if (!loader->currentAssetHandle)
        if (const Ref<SplashScene> splash = SplashScene::InstanceRaw())
            loader->currentAssetHandle = splash->currentAssetVersion;
    loader->gameID = gameId;
    loader->onClick();
    return true;
}

void TableJoin::loadGameScene(const std::string& scene, bool fromLogin) {
    SceneManageState::Instance().loadScene(scene);
    if (fromLogin)
        startPing();
}

void TableJoin::startPing() {
    TopLayer* top = overlay();
    if (!top)
        return;
    if (inScene("login"))
        top->planePing = true;
    else
        top->ProgressPing();
}

void TableJoin::fail(const std::string& why) {
    logError("The table join failed: {}", why);
    ConnectManager& connection = ConnectManager::Instance();
    connection.registerHoldMess(false);
    connection.clearHoldMess();
    TopLayer* top = overlay();
    if (!top)
        return;
    top->joiningGame = false;
    top->planePing = false;
    // The join's request is not awaited any more; left in the list, it would keep the next join's dialog up.
    if (const auto base = GameConfig::StartDefineMsg(UserInfo::Instance().GameId()))
        top->BoxDialog().onHideDialog(std::uint16_t(*base + GameBaseMsg::JOIN_TABLE_REQ));
    top->ShowDialogFromClient(ERR_LOCAL_CONNECT_FAILED);
    if (std::exchange(rejoining, false))
        SceneManageState::Instance().loadScene("main");
}

} // namespace orvex
