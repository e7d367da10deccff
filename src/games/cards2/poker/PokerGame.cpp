/*
 * Adds one entry under `GAME_POKER` to the game registry, opening as a table, with one name for
 * both bundle and resource.
 */
#include "games/cards2/poker/PokerGame.h"

#include "net/ids/GameConfig.h"
#include "shell/games/GameRegistry.h"

namespace orvex {

void registerPoker() {
    gameRegistry().add({.id = GameConfig::GAME_POKER,
                        .opens = GameOpening::Table,
                        .bundle = "poker_big",
                        .resource = "poker_big",
                        .model = 4,
                        .scene = "poker"});
}

} // namespace orvex
