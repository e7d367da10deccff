#include "games/slots/roll3x3/Roll3x3Hooks.h"

#include "engine/core/Node.h"
#include "games/slots/roll3x3/Roll3x3Manager.h"
#include "shell/overlay/ShellHooks.h"

namespace orvex {

void installRoll3x3Hooks() {
    shellHooks().roll3x3Node = [] {
        const Ref<Roll3x3Manager> machine = Roll3x3Manager::InstanceRaw();
        return machine ? &machine->node() : nullptr;
    };
}

} // namespace orvex
