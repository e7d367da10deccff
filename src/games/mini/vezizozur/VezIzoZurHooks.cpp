/*
 * Registers two callbacks with the game registry for the draw's change-of-state notice. One reads
 * the balance from a notice that announces a result and gives nothing for other states; the other
 * supplies the screen's node.
 */
#include "games/mini/vezizozur/VezIzoZurHooks.h"

#include "engine/core/Node.h"
#include "games/mini/vezizozur/VezIzoZurManager.h"
#include "net/message/Cells.h"
#include "net/message/ConnectSupoort.h"
#include "shell/games/GameRegistry.h"

namespace orvex {

using namespace VezIzoZurMsg;

void registerVezIzoZur() {
    gameRegistry().hear({.type = MSG_CHANGE_STATE_NTF,
                         .balance = [](const KxMessage& message) -> std::optional<std::int64_t> {
                             // Only a draw settles a balance; the start of a match carries none.
                             if (cells::number(message.getAt(mChangeStateWhosLuckyNTF::STATE)) !=
                                 std::int64_t(StateGameVezIzoZur::RESULT))
                                 return std::nullopt;
                             return ConnectSupoort::numberOf(message.getAt(mChangeStateWhosLuckyNTF::CURRENT_MONEY));
                         },
                         .overlay =
                             [] {
                                 // The screen is looked up on each call rather than captured, so
                                 // registration can come before the screen exists; until then the
                                 // node is null.
                                 VezIzoZurManager* screen = VezIzoZurManager::InstanceRaw();
                                 return screen ? &screen->node() : nullptr;
                             }});
}

} // namespace orvex
