/*
 * Adds one entry to the shared game registry, saying how the overlay is opened, how the running
 * machine's node is found and which reply field carries the balance.
 */
#include "games/slots/roll3x3/Roll3x3Hooks.h"

#include "engine/core/Node.h"
#include "games/slots/roll3x3/Roll3x3Manager.h"
#include "net/ids/GameConfig.h"
#include "net/ids/Roll3x3Messages.h"
#include "shell/games/GameRegistry.h"

namespace orvex {

void registerRoll3x3() {
    gameRegistry().add({.id = GameConfig::GAME_3x3,
                        .opens = GameOpening::Overlay,
                        .bundle = "3x3",
                        .resource = "3x3",
                        .model = 3,
                        .overlayTemplate = "layer3x3",
                        .overlayNode = "roll3x3",
                        .hostField = "razedivAvev",
                        .overlay =
                            [] {
                                // `InstanceRaw` creates nothing, so this gives null until a
                                // machine has awoken in the present run.
                                const Ref<Roll3x3Manager> machine = Roll3x3Manager::InstanceRaw();
                                return machine ? &machine->node() : nullptr;
                            },
                        .hears = {playReplyNotice(Roll3x3::MSG_PLAY_ACK, Roll3x3::mPlayACK::CURRENT_MONEY)}});
}

} // namespace orvex
