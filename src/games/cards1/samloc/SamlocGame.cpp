/*
 * Adds one entry to the game registry, under `GAME_SAM`, naming how the game opens and the bundle,
 * resource and scene it uses.
 */
#include "games/cards1/samloc/SamlocGame.h"

#include "net/ids/GameConfig.h"
#include "shell/games/GameRegistry.h"

namespace orvex {

void registerSamloc() {
    gameRegistry().add({.id = GameConfig::GAME_SAM,
                        .opens = GameOpening::Table,
                        .bundle = "sam",
                        .resource = "sam",
                        .model = 10,
                        .scene = "samloc"});
}

} // namespace orvex
