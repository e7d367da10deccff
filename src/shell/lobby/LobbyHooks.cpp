/*
 * Fills the shared hook table with functions that lead to the lobby scene, the mini-game host and
 * the loaded game bundles, so that callers need only the table to reach them.
 */
#include "shell/lobby/LobbyHooks.h"

#include "shell/lobby/GameBundleLoader.h"
#include "shell/lobby/MainScene.h"
#include "shell/minigames/TopGameLayer.h"
#include "shell/overlay/ShellHooks.h"

namespace orvex {

void installLobbyHooks() {
    ShellHooks& hooks = shellHooks();
    // The lobby is looked up at each call and not captured, so the hook does nothing while there
    // is no lobby and finds the new one after a scene change.
    hooks.lobbyCheckLogin = [] {
        if (const Ref<MainScene> lobby = MainScene::InstanceRaw())
            lobby->checkLogin();
    };
    hooks.detachNoticeLayer = [] {
        if (const Ref<MainScene> lobby = MainScene::InstanceRaw())
            lobby->detachNoticeLayer();
    };
    hooks.primeTournamentBox = [] {
        if (const Ref<MainScene> lobby = MainScene::InstanceRaw())
            lobby->primeTournamentBox();
    };
    // The login opens Sicbo on its way to the lobby, before the lobby's mini-game host has loaded.
    hooks.showGame = [](std::int64_t gameId) { TopGameLayer::openWhenReady(gameId); };
    hooks.gameResource = [](std::int64_t gameId) { return GameBundleLoader::getPathResource(gameId); };
    hooks.gameTemplate = [](std::string_view resource, std::string_view name) {
        return GameBundleLoader::LoadAssetOf(resource, name);
    };
}

} // namespace orvex
