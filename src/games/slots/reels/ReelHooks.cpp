#include "games/slots/reels/ReelHooks.h"

#include "net/ids/ReelMessages.h"
#include "shell/games/GameRegistry.h"

namespace orvex {

void registerReels() {
    // Games 769 and 770 come with bundles of their own, whose scene bundle holds the scene. Games 772 to 774 have
    // no bundle name: their scenes are in the lobby's base bundle, so that their tiles open them at once.
    GameRegistry& games = gameRegistry();
    games.add({.id = Reels::GAME_250, .opens = GameOpening::Scene, .bundle = "3x5", .resource = "3x5", .scene = "3x5"});
    games.add({.id = Reels::GAME_200,
               .opens = GameOpening::Scene,
               .bundle = "dong200",
               .resource = "dong200",
               .scene = "dong200"});
    games.add({.id = Reels::GAME_251, .opens = GameOpening::Scene, .scene = "dong252"});
    games.add({.id = Reels::GAME_202, .opens = GameOpening::Scene, .scene = "dong202"});
    games.add({.id = Reels::GAME_203, .opens = GameOpening::Scene, .scene = "dong203"});
}

} // namespace orvex
