/*
 * Adds the Liêng entry to the game registry, which ties the game id to its bundle, resource and
 * table scene.
 */
#include "games/cards2/lieng/LiengGame.h"

#include "net/ids/GameConfig.h"
#include "shell/games/GameRegistry.h"

namespace orvex {

void registerLieng() {
    gameRegistry().add({.id = GameConfig::GAME_LIENG,
                        .opens = GameOpening::Table,
                        .bundle = "lieng",
                        .resource = "lieng",
                        .model = 6,
                        .scene = "lieng"});
}

} // namespace orvex
