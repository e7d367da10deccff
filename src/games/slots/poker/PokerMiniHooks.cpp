#include "games/slots/poker/PokerMiniHooks.h"

#include "engine/core/Node.h"
#include "games/slots/poker/PokerMiniManager.h"
#include "shell/overlay/ShellHooks.h"

namespace orvex {

void installPokerMiniHooks() {
    shellHooks().pokerMiniNode = [] {
        const Ref<PokerMiniManager> machine = PokerMiniManager::InstanceRaw();
        return machine ? &machine->node() : nullptr;
    };
}

} // namespace orvex
