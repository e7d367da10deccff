#include "games/mini/sicbo/SicboHooks.h"

#include "engine/core/Node.h"
#include "shell/minigames/TopGameLayer.h"
#include "shell/overlay/ShellHooks.h"

namespace orvex {
namespace {

/// The overlay of a table on the host of the run, opened or not yet.
Node* overlayOf(std::int64_t gameId) {
    const Ref<TopGameLayer> host = TopGameLayer::InstanceRaw();
    return host ? host->overlayOf(gameId) : nullptr;
}

} // namespace

void installSicboHooks() {
    ShellHooks& hooks = shellHooks();
    // A table that was never opened counts as closed: its results reach the balance all the same.
    hooks.sicboNode = [] { return overlayOf(TopGameLayer::GAME_SICBO); };
    hooks.sicboMd5Node = [] { return overlayOf(TopGameLayer::GAME_SICBO_MD5); };
}

} // namespace orvex
