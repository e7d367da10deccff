#include "shell/games/GameRegistry.h"

#include "engine/base/Log.h"
#include "engine/base/RunLocal.h"
#include "net/ids/GameConfig.h"
#include "net/ids/MainMessages.h"
#include "net/ids/TableMessages.h"
#include "net/message/ConnectSupoort.h"

#include <algorithm>

namespace orvex {

HiddenNotice playReplyNotice(std::uint16_t type, FieldTag balance) {
    return {.type = type, .balance = [balance](const KxMessage& message) -> std::optional<std::int64_t> {
                // A refused play carries no balance; reading it as 0 would empty the shown one.
                if (ConnectSupoort::getLong(message.getAt(mACKBaseParam::ERRCODE)) != 0)
                    return std::nullopt;
                return ConnectSupoort::getLong(message.getAt(balance));
            }};
}

GameRegistry& gameRegistry() {
    return runLocal<GameRegistry>();
}

void GameRegistry::add(GameEntry entry) {
    if (entry.opens == GameOpening::Table && !entry.joinReply)
        if (const auto base = GameConfig::StartDefineMsg(entry.id))
            entry.joinReply = std::uint16_t(*base + GameBaseMsg::JOIN_TABLE_ACK);
    for (HiddenNotice& heard : entry.hears) {
        if (!heard.overlay)
            heard.overlay = entry.overlay;
        hear(heard);
    }
    games.insert_or_assign(entry.id, std::move(entry));
}

void GameRegistry::hear(HiddenNotice notice) {
    if (!notice.balance) {
        logError("The notice {} says no balance; it is not heard", notice.type);
        return;
    }
    const std::uint16_t type = notice.type;
    notices.insert_or_assign(type, std::move(notice));
}

const GameEntry* GameRegistry::find(std::int64_t id) const {
    const auto found = games.find(id);
    return found == games.end() ? nullptr : &found->second;
}

bool GameRegistry::isJoinReply(std::uint16_t type) const {
    return std::any_of(games.begin(), games.end(), [type](const auto& game) {
        return game.second.opens == GameOpening::Table && game.second.joinReply == type;
    });
}

bool GameRegistry::isTableMessage(std::uint16_t type, std::uint16_t offset) const {
    return std::any_of(games.begin(), games.end(), [type, offset](const auto& game) {
        const auto base = GameConfig::StartDefineMsg(game.first);
        return game.second.opens == GameOpening::Table && base && type == *base + offset;
    });
}

const HiddenNotice* GameRegistry::notice(std::uint16_t type) const {
    const auto found = notices.find(type);
    return found == notices.end() ? nullptr : &found->second;
}

std::vector<Node*> GameRegistry::overlays() const {
    std::vector<Node*> found;
    const auto take = [&found](const std::function<Node*()>& hook) {
        if (Node* node = hook ? hook() : nullptr; node && std::find(found.begin(), found.end(), node) == found.end())
            found.push_back(node);
    };
    for (const auto& [id, game] : games)
        take(game.overlay);
    for (const auto& [type, heard] : notices)
        take(heard.overlay);
    return found;
}

} // namespace orvex
