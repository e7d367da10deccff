/*
 * Adds the lottery to the game registry as a lobby box; its opener does nothing when there is no
 * lobby scene.
 */
#include "games/mini/lottery/LotteryHooks.h"

#include "net/ids/GameConfig.h"
#include "shell/games/GameRegistry.h"
#include "shell/lobby/MainScene.h"

namespace orvex {

void registerLottery() {
    gameRegistry().add({.id = GameConfig::GAME_XOSO, .opens = GameOpening::LobbyBox, .openBox = [] {
                            if (const Ref<MainScene> lobby = MainScene::InstanceRaw())
                                lobby->onShowXoSo();
                        }});
}

} // namespace orvex
