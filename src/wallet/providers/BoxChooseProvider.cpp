/*
 * Loads the provider list of a game category, turns it into tabs and passes the chosen provider
 * and category to boxLive, which shows the games. OnSetGameType starts the chain: the old rows and
 * tabs go, then either the list is asked or, for a category without tabs, boxLive loads at once.
 * Two counters keep late work out: lists numbers the list requests, choices numbers the tab
 * choices. ChageProvider may be called before the list is there, because LoadGame waits for
 * isLoad.
 */
#include "wallet/providers/BoxChooseProvider.h"

#include "engine/core/Node.h"
#include "engine/core/Routine.h"
#include "engine/types/Type.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/ScrollView.h"
#include "framework/util/Texts.h"
#include "net/session/SupportScripts.h"
#include "shell/overlay/TopLayer.h"
#include "ui/widgets/NimoFrameCache.h"
#include "ui/widgets/NimoGroupTabWidget.h"
#include "ui/widgets/NimoTabWidget.h"
#include "wallet/providers/BoxChooseLiveGame.h"

namespace orvex {

void BtnChooseProvider::describe(Type<BtnChooseProvider>& type) {
    type.field("LbNameProvider", &BtnChooseProvider::LbNameProvider).required();
}
ORVEX_TYPE(BtnChooseProvider, RowItem);

void BtnChooseProvider::setInfo(BtnChooseProviderInfo info) {
    BaseItem::setInfo(std::move(info));
    LbNameProvider->setText(_info.name);
}

NimoTabWidget* BtnChooseProvider::tab() const {
    return node().get<NimoTabWidget>();
}

void BoxChooseProvider::describe(Type<BoxChooseProvider>& type) {
    // The fields marked required are used without a null test further down, while icoTypeGame and
    // LbGameName are tested first. Making a required field optional needs such a test wherever it
    // is used.
    type.field("boxLive", &BoxChooseProvider::boxLive)
        .required()
        .field("icoTypeGame", &BoxChooseProvider::icoTypeGame)
        .field("LbGameName", &BoxChooseProvider::LbGameName)
        .field("iconPrefix", &BoxChooseProvider::iconPrefix)
        .field("tabGame", &BoxChooseProvider::tabGame)
        .required()
        .action("OnSetGameType", &BoxChooseProvider::OnSetGameType)
        .action("OnSetProvider", &BoxChooseProvider::OnSetProvider)
        .action("ChageProvider", &BoxChooseProvider::ChageProvider);
}
ORVEX_TYPE(BoxChooseProvider, ListBox);

void BoxChooseProvider::OnSetGameType(std::int32_t nGameType) {
    gameType = nGameType;
    if (icoTypeGame)
        (void)icoTypeGame->setFrameIndexByname(iconPrefix + std::to_string(nGameType));
    // A category without a caption leaves the text of the one before.
    if (const std::string caption = providers::categoryCaption(nGameType); LbGameName && !caption.empty())
        LbGameName->setText(caption);
    OnLoadProvider();
}

void BoxChooseProvider::OnLoadProvider() {
    lstProviderInfo.clear();
    executeInfos({});
    tabGame->groupTab.clear();
    tabGame->reloadTabs();
    isLoad = false;
    // Raising choices ends a LoadGame still waiting for the old list, and raising lists makes the
    // old list's answer count as late. If request 4 is open when the category changes, lists
    // becomes 5 and answer 4 is dropped.
    ++choices;
    const std::uint32_t asked = ++lists;
    if (!hasProviderTabs(gameType)) {
        provider = providers::allProviders;
        boxLive->OnLoadLobbyV2(providers::allProviders, gameType);
        return;
    }
    HttpRequest request;
    try {
        request = providers::providerList(gameType);
    } catch (const std::invalid_argument&) {
        // No request goes out here, so no answer would come to end the wait.
        endArenaWait();
        return;
    }
    SupportScripts::callApi(*this, std::move(request),
                            [this, asked](const HttpCall& call) { ExcuteLoadProvider(call, asked); });
}

void BoxChooseProvider::ExcuteLoadProvider(const HttpCall& call, std::uint32_t asked) {
    if (asked != lists)
        return;
    const providers::Reply reply = providers::readReply(call);
    if (!reply.granted() || !reply.hasData) {
        // Every way out ends the lobby's wait, before its watchdog would end the session.
        endArenaWait();
        TopLayer::dialog(reply.readable && reply.errorCode != 0 && !reply.message.empty()
                             ? reply.message
                             : uiText("providers/maintenance"));
        return;
    }
    lstProviderInfo = providers::readProviders(reply.data, provider);
    executeInfos(lstProviderInfo);
    tabGame->groupTab.clear();
    // Bounded by both sizes, since the number of row items need not match the records.
    for (std::size_t i = 0; i < lstProviderInfo.size() && i < items.size(); ++i)
        if (auto* row = dynamic_cast<BtnChooseProvider*>(items[i].get()); row && row->tab())
            tabGame->groupTab.emplace_back(row->tab());
    tabGame->reloadTabs();
    if (_scrollView)
        _scrollView->resetPosition();
    isLoad = true;
    // Without a tab there is nothing to choose, so the games of all providers are shown instead.
    if (tabGame->groupTab.empty()) {
        endArenaWait();
        boxLive->OnLoadLobbyV2(providers::allProviders, gameType);
        return;
    }
    // The first tab's games come with the list, "ALL" among them.
    tabGame->changeTab(0);
}

void BoxChooseProvider::ChageProvider(std::int32_t nIndex) {
    (void)startRoutine(LoadGame(nIndex, ++choices));
}

Routine BoxChooseProvider::LoadGame(std::int32_t index, std::uint32_t choice) {
    // Tries again each frame until the list is in and holds the index. An index beyond the list
    // keeps waiting too, until a newer tab choice or a new category raises choices.
    while (!isLoad || index < 0 || std::size_t(index) >= lstProviderInfo.size()) {
        if (choice != choices)
            co_return;
        co_await nextFrame();
    }
    // Tested again because the loop can be left, or never entered, without the test inside it.
    if (choice != choices)
        co_return;
    provider = lstProviderInfo[std::size_t(index)].gameProvider;
    // The same filter only ends the wait; another one loads its own tiles.
    boxLive->OnLoadLobbyV2(provider, gameType);
}

} // namespace orvex
