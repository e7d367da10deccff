/*
 * Adds one entry to the game registry, whose two callbacks link the shell to this game: one hands
 * out the overlay's node, the other equips a lobby tile.
 */
#include "games/mini/caothap/LongShortHooks.h"

#include "engine/core/Node.h"
#include "games/mini/caothap/LoadListBingoScripts.h"
#include "games/mini/caothap/LongShortManager.h"
#include "net/ids/GameConfig.h"
#include "shell/games/GameRegistry.h"

namespace orvex {

void registerLongShort() {
    gameRegistry().add({.id = GameConfig::GMINI_LONGSHORT,
                        .opens = GameOpening::Overlay,
                        .bundle = "longshort",
                        .resource = "longshort",
                        .model = 1,
                        .overlayTemplate = "LongShort",
                        .overlayNode = "ContainerLongShort",
                        .hostField = "longshort",
                        .overlay =
                            [] {
                                // Gives null while there is no manager instance.
                                const Ref<LongShortManager> game = LongShortManager::InstanceRaw();
                                return game ? &game->node() : nullptr;
                            },
                        .tileMade =
                            [](Node& tile) {
                                // The check keeps one poller per tile when the hook meets a tile
                                // that already has it.
                                if (!tile.get<LoadListBingoScripts>())
                                    tile.add<LoadListBingoScripts>();
                            }});
}

} // namespace orvex
