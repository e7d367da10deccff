/*
 * Builds the game tabs of a wallet's provider and passes the chosen one to the transfer screen.
 * `liveGameTabs` reduces the lobby list to distinct categories, `OnGetListGame` draws them and
 * picks the opening tab, and `ChageGame` writes a tab's category and game into `LayerWMTransfer`.
 * `tabRows` and the tab group are filled side by side, so one index must mean the same tab in
 * both.
 */
#include "wallet/providers/BoxChooseGameLive.h"

#include "engine/core/Node.h"
#include "engine/types/Type.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/ScrollView.h"
#include "ui/widgets/NimoFrameCache.h"
#include "ui/widgets/NimoGroupTabWidget.h"
#include "ui/widgets/NimoTabWidget.h"
#include "wallet/providers/LayerWMTransfer.h"
#include "wallet/providers/ProviderService.h"

#include <algorithm>

namespace orvex {
namespace {

/// The lobby's own games, as against an outside provider's category.
constexpr std::int32_t ownGames = 100;

/// A lobby entry of a category of every provider: it names none (0 or the main wallet's 1) or all of them.
bool forEveryProvider(std::int32_t provider) {
    return provider <= providers::mainWallet || provider == providers::allProviders;
}

} // namespace

// The first lobby entry of a category fixes the place of its tab, and later ones add nothing. With
// entries of categories 3, 100, 3 and 5 open to every provider, `gameType` 5 and `gameID` 42, the
// result is a tab for 3 with game -1, then a tab for 5 with game 42.
std::vector<ChooseGameLiveInfo> liveGameTabs(const std::vector<InfoGame>& lobby, std::int32_t provider,
                                             std::int64_t gameID, std::int32_t gameType) {
    std::vector<ChooseGameLiveInfo> tabs;
    // The main wallet opens no game.
    if (provider == providers::firstRow || provider == providers::mainWallet)
        return tabs;
    for (const InfoGame& game : lobby) {
        if (game._nGameType == ownGames || game._nGameType < 0)
            continue;
        if (game._sProvider != provider && !forEveryProvider(game._sProvider))
            continue;
        const auto same = [&](const ChooseGameLiveInfo& tab) { return tab.gameType == game._nGameType; };
        if (std::any_of(tabs.begin(), tabs.end(), same))
            continue;
        // The constructor takes the game first, unlike the order of the struct's fields.
        tabs.emplace_back(game._nGameType == gameType ? gameID : -1, provider, game._nGameType);
    }
    return tabs;
}

// --- A tab ---

void ItemChooseGameLive::describe(Type<ItemChooseGameLive>& type) {
    type.field("picture", &ItemChooseGameLive::picture)
        .required()
        .field("framePrefix", &ItemChooseGameLive::framePrefix)
        .field("LbName", &ItemChooseGameLive::LbName);
}
ORVEX_TYPE(ItemChooseGameLive, RowItem);

// Null when the row's node has no tab widget; `OnGetListGame` leaves such a row out.
NimoTabWidget* ItemChooseGameLive::tab() const {
    return node().get<NimoTabWidget>();
}

// The record is moved into the base first, so what follows reads `_info`. A prefix of `live_` and
// category 3 give the frame name `live_3`.
void ItemChooseGameLive::setInfo(ChooseGameLiveInfo info) {
    BaseItem::setInfo(std::move(info));
    (void)picture->setFrameIndexByname(framePrefix + std::to_string(_info.gameType));
    if (LbName)
        LbName->setText(providers::categoryCaption(_info.gameType));
}

// --- The tabs ---

void BoxChooseGameLive::describe(Type<BoxChooseGameLive>& type) {
    type.field("tabChooseGame", &BoxChooseGameLive::tabChooseGame)
        .required()
        .action("OnGetListGame", &BoxChooseGameLive::OnGetListGame)
        .action("ChageGame", &BoxChooseGameLive::ChageGame);
}
ORVEX_TYPE(BoxChooseGameLive, ListBox);

void BoxChooseGameLive::OnGetListGame(std::int32_t provider, std::int64_t gameID) {
    _indexNow = 0;
    const LayerWMTransfer* transfer = LayerWMTransfer::InstanceRaw();
    const std::int32_t launchType = transfer ? std::int32_t(transfer->_indexType) : -1;
    const std::vector<ChooseGameLiveInfo> tabs =
        liveGameTabs(UserInfo::Instance()._lstGameBase, provider, gameID, launchType);
    // Both lists refer to the rows of the previous call, so they are emptied before the rows are
    // filled again.
    tabRows.clear();
    tabChooseGame->groupTab.clear();
    executeInfos(tabs);
    // With `tabRows` left empty, `ChageGame` ignores any index, and the transfer screen keeps the
    // launch it had.
    if (tabs.empty())
        return;
    std::int32_t byGame = -1, byType = -1;
    for (std::size_t i = 0; i < tabs.size() && i < items.size(); ++i) {
        auto* row = dynamic_cast<ItemChooseGameLive*>(items[i].get());
        if (!row || !row->tab())
            continue;
        // Counts the rows kept, not the rows visited: if the second of three rows has no tab, the
        // third gets index 1.
        const auto index = std::int32_t(tabRows.size());
        // Tabs that name no game hold -1, so without the test on `gameID` a call naming no game
        // would match the first of them.
        if (byGame == -1 && gameID != -1 && row->info().gameID == gameID)
            byGame = index;
        if (byType == -1 && row->info().gameType == launchType)
            byType = index;
        tabRows.emplace_back(row);
        tabChooseGame->groupTab.emplace_back(row->tab());
    }
    // The named game wins over the launch category; when neither is found, `max(-1, 0)` gives the
    // first tab.
    _indexNow = byGame != -1 ? byGame : std::max(byType, 0);
    tabChooseGame->reloadTabs();
    tabChooseGame->changeTab(_indexNow);
    if (_scrollView)
        _scrollView->resetPosition();
}

void BoxChooseGameLive::ChageGame(std::int32_t index) {
    if (tabRows.empty() || index < 0 || std::size_t(index) >= tabRows.size() || !tabRows[std::size_t(index)])
        return;
    _indexNow = index;
    const ChooseGameLiveInfo& chosen = tabRows[std::size_t(index)]->info();
    // The game the screen was opened for belongs to its own category's tab; another category launches that
    // category's page, so that no game is sent with a category it is not in.
    LayerWMTransfer& transfer = *LayerWMTransfer::Instance();
    transfer._indexType = chosen.gameType;
    transfer._indexGame = chosen.gameID;
}

} // namespace orvex
