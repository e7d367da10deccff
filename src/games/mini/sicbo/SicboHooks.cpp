#include "games/mini/sicbo/SicboHooks.h"

#include "engine/core/Node.h"
#include "games/mini/sicbo/SicboManager.h"
#include "shell/overlay/ShellHooks.h"

namespace orvex {

void installSicboHooks() {
    ShellHooks& hooks = shellHooks();
    hooks.sicboNode = [] {
        const Ref<SicboManager> overlay = SicboManager::of(NORMAL);
        return overlay ? &overlay->node() : nullptr;
    };
    hooks.sicboMd5Node = [] {
        const Ref<SicboManager> overlay = SicboManager::of(MD5);
        return overlay ? &overlay->node() : nullptr;
    };
}

} // namespace orvex
