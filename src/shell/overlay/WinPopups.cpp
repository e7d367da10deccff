#include "shell/overlay/WinPopups.h"

#include "engine/core/Node.h"
#include "shell/games/GameRegistry.h"
#include "shell/overlay/ShellHooks.h"

namespace orvex {
namespace {

/// The name a game's pop-ups are kept and looked up under; empty for a game without one.
std::string resourceOf(std::int64_t gameId, bool bingo) {
    const ShellHooks& hooks = shellHooks();
    std::string key = hooks.gameResource ? hooks.gameResource(gameId) : std::string();
    if (const GameEntry* game = gameRegistry().find(gameId); bingo && game && !game->jackpotResource.empty())
        key = game->jackpotResource;
    return key;
}

} // namespace

void WinPopups::describe(Type<WinPopups>& type) {
    type.field("attachMent", &WinPopups::attachMent).field("blackBG", &WinPopups::blackBG);
}
ORVEX_TYPE(WinPopups, Component);

Node* WinPopups::showPopup(Cache& cache, std::string_view templateName, std::int64_t gameId, std::int64_t& current,
                           bool bingo) {
    const ShellHooks& hooks = shellHooks();
    if (!hooks.gameResource || hooks.gameResource(gameId).empty())
        return nullptr;
    const std::string key = resourceOf(gameId, bingo);
    Ref<Node>& cached = cache[key];
    if (!cached) {
        const Node* shape = hooks.gameTemplate ? hooks.gameTemplate(key, templateName) : nullptr;
        if (!shape || !attachMent)
            return nullptr;
        Node& copy = shape->cloneUnder(attachMent.get());
        copy.setLocalPosition(shape->localPosition());
        cached = &copy;
    }
    cached->setActive(true);
    current = gameId;
    return cached.get();
}

void WinPopups::hidePopup(Cache& cache, std::int64_t gameId, std::int64_t& current, bool bingo) {
    if (gameId != current)
        return;
    if (const auto found = cache.find(resourceOf(gameId, bingo)); found != cache.end() && found->second) {
        found->second->setActive(false);
        if (blackBG)
            blackBG->setActive(false);
    }
    current = -1;
}

Node* WinPopups::showBigwin(std::int64_t gameId) {
    return showPopup(listBigWin, "bigwin", gameId, currentBigwin, false);
}

Node* WinPopups::showBingo(std::int64_t gameId) {
    return showPopup(listHu, "bingo", gameId, currentBingo, true);
}

void WinPopups::hideBigWin(std::int64_t gameId) {
    hidePopup(listBigWin, gameId, currentBigwin, false);
}

void WinPopups::hideBingo(std::int64_t gameId) {
    hidePopup(listHu, gameId, currentBingo, true);
}

void WinPopups::hideCurrent() {
    hideBingo(currentBingo);
    hideBigWin(currentBigwin);
}

} // namespace orvex
