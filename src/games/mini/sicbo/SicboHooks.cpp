#include "games/mini/sicbo/SicboHooks.h"

#include "engine/core/Node.h"
#include "net/ids/GameConfig.h"
#include "net/ids/SicboMessages.h"
#include "net/message/ConnectSupoort.h"
#include "net/session/UserInfo.h"
#include "shell/games/GameRegistry.h"
#include "shell/minigames/TopGameLayer.h"

namespace orvex {
namespace {

/// The overlay of a table on the host of the run, opened or not yet.
Node* overlayOf(std::int64_t gameId) {
    const Ref<TopGameLayer> host = TopGameLayer::InstanceRaw();
    return host ? host->overlayOf(gameId) : nullptr;
}

/// A table's match state: the result (state 2) settles the balance.
HiddenNotice stateNotice(std::int32_t variant) {
    using namespace SicboDefine;
    return {.type = std::uint16_t(baseOf(variant) + MSG_CHANGE_STATE_NTF),
            .balance = [](const KxMessage& message) -> std::optional<std::int64_t> {
                if (ConnectSupoort::getInt(message.getAt(mChangeStateNTF::STATE)) != RESULT)
                    return std::nullopt;
                return ConnectSupoort::getLong(message.getAt(mChangeStateNTF::CURRENT_MONEY));
            }};
}

} // namespace

void registerSicbo() {
    GameRegistry& games = gameRegistry();
    // A table that was never opened counts as closed: its results reach the balance all the same.
    games.add({.id = GameConfig::GMINI_SICBO,
               .opens = GameOpening::Overlay,
               .resource = "sicbo",
               .jackpotResource = "common",
               .model = 0,
               .hostField = "sicbo",
               .overlay = [] { return overlayOf(GameConfig::GMINI_SICBO); },
               .hears = {stateNotice(NORMAL)}});
    games.add({.id = GameConfig::GMINI_SICBO_MD5,
               .opens = GameOpening::Overlay,
               .hostField = "sicboMD5",
               .comingSoon = [] { return UserInfo::Instance().IsHaveMD5() != 1; },
               .overlay = [] { return overlayOf(GameConfig::GMINI_SICBO_MD5); },
               .hears = {stateNotice(MD5)}});
}

} // namespace orvex
