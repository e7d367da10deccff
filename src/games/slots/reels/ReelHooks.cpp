#include "games/slots/reels/ReelHooks.h"

#include "net/ids/ReelMessages.h"
#include "shell/games/GameRegistry.h"

namespace orvex {

void registerReels() {
    // Game 769 comes with bundles of its own; its scene is the scene bundle's.
    gameRegistry().add({.id = Reels::GAME_250,
                        .opens = GameOpening::Scene,
                        .bundle = "3x5",
                        .resource = "3x5",
                        .model = 1,
                        .scene = "3x5"});
}

} // namespace orvex
