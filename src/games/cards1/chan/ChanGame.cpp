/*
 * Adds one entry to the game registry under GAME_CHAN, giving the bundle, resource, model number
 * and scene to open.
 */
#include "games/cards1/chan/ChanGame.h"

#include "net/ids/GameConfig.h"
#include "shell/games/GameRegistry.h"

namespace orvex {

void registerChan() {
    gameRegistry().add({.id = GameConfig::GAME_CHAN,
                        .opens = GameOpening::Table,
                        .bundle = "chan",
                        .resource = "chan",
                        .model = 8,
                        .scene = "Chan"});
}

} // namespace orvex
