/*
 * Adds one entry to the game registry; the designated initializers must stay in the order in which
 * the entry's struct declares its fields.
 */
#include "games/cards2/baucua/BauCuaGame.h"

#include "net/ids/GameConfig.h"
#include "shell/games/GameRegistry.h"

namespace orvex {

void registerBauCua() {
    gameRegistry().add({.id = GameConfig::GAME_BAUCUA,
                        .opens = GameOpening::Table,
                        .bundle = "baucua",
                        .resource = "baucua",
                        .model = 11,
                        .scene = "baucua"});
}

} // namespace orvex
