/*
 * Adds Poker mini to the game registry as an overlay game, with its bundle, its template and the
 * play reply whose balance field the registry is told of.
 */
#include "games/slots/poker/PokerMiniHooks.h"

#include "engine/core/Node.h"
#include "games/slots/poker/PokerMiniManager.h"
#include "net/ids/GameConfig.h"
#include "net/ids/PokerMiniMessages.h"
#include "shell/games/GameRegistry.h"

namespace orvex {

void registerPokerMini() {
    gameRegistry().add({.id = GameConfig::GMINI_POKER,
                        .opens = GameOpening::Overlay,
                        .bundle = "poker_mini",
                        .resource = "poker_mini",
                        .model = 1,
                        .overlayTemplate = "GamePoker",
                        .overlayNode = "Container",
                        .hostField = "poker",
                        .overlay =
                            [] {
                                // Looked up at each call, since a machine exists only once its
                                // awake has run; until then the answer is null.
                                const Ref<PokerMiniManager> machine = PokerMiniManager::InstanceRaw();
                                return machine ? &machine->node() : nullptr;
                            },
                        .hears = {playReplyNotice(PokerMiniMsg::MSG_PLAY_ACK, PokerMiniMsg::mPlayACK::CURRENT_MONEY)}});
}

} // namespace orvex
