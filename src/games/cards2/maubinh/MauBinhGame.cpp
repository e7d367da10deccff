/*
 * Adds one entry to the game registry, giving the game's id, the way it opens, its bundle, its
 * resource and its scene.
 */
#include "games/cards2/maubinh/MauBinhGame.h"

#include "net/ids/GameConfig.h"
#include "shell/games/GameRegistry.h"

namespace orvex {

void registerMauBinh() {
    gameRegistry().add({.id = GameConfig::GAME_MAUBINH,
                        .opens = GameOpening::Table,
                        .bundle = "maubinh",
                        .resource = "maubinh",
                        .model = 9,
                        .scene = "maubinh"});
}

} // namespace orvex
