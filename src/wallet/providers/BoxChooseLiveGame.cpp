/*
 * Shows a provider's games as picture tiles, loaded page by page, and launches a game from its
 * tile. The `paging` routine looks at the state once a frame and requests the first page of a new
 * filter, then further pages as the player scrolls; `ExcuteLoadGame` appends each answer and
 * redraws the whole list. `filters` numbers the filter in force, so a late answer to an earlier
 * one can be told apart. A tile's `LoadMoneyNow` reads the provider's wallet, then launches the
 * game or, with nothing in the wallet, opens the transfer screen.
 */
#include "wallet/providers/BoxChooseLiveGame.h"

#include "engine/base/Log.h"
#include "engine/core/Node.h"
#include "engine/core/Routine.h"
#include "engine/types/Type.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/ScrollView.h"
#include "engine/widgets/Sprite.h"
#include "framework/util/Texts.h"
#include "net/session/SupportScripts.h"
#include "shell/lobby/MainScene.h"
#include "shell/news/RemotePicture.h"
#include "shell/overlay/BoxDialogScripts.h"
#include "shell/overlay/TopLayer.h"
#include "ui/widgets/NimoFrameCache.h"

#include <cmath>

namespace orvex {

// Ends only the dialog filed under `providerArenaWait`. Each outcome of a filter choice has to
// reach it: filter already shown, request not buildable, or answer received.
void endArenaWait() {
    if (const Ref<TopLayer> top = TopLayer::InstanceRaw())
        top->BoxDialog().onHideDialog(providerArenaWait);
}

// --- A tile ---

void BtnChooseGameLive::describe(Type<BtnChooseGameLive>& type) {
    type.field("icon", &BtnChooseGameLive::icon)
        .required()
        .field("placeholder", &BtnChooseGameLive::placeholder)
        .field("iconFrames", &BtnChooseGameLive::iconFrames)
        .field("iconPrefix", &BtnChooseGameLive::iconPrefix)
        .field("loadingMark", &BtnChooseGameLive::loadingMark)
        .field("lbBaotri", &BtnChooseGameLive::lbBaotri)
        .field("LbName", &BtnChooseGameLive::LbName)
        .action("LoadMoneyNow", &BtnChooseGameLive::LoadMoneyNow)
        .action("OnQuickPlay", &BtnChooseGameLive::OnQuickPlay);
}
ORVEX_TYPE(BtnChooseGameLive, RowItem);

// `shown` is empty until a picture has arrived, so on a redraw a tile whose download failed asks
// again, while one with its picture skips the load.
void BtnChooseGameLive::setInfo(BtnChooseGameLiveInfo info) {
    BaseItem::setInfo(std::move(info));
    if (LbName)
        LbName->setText(_info.name);
    if (iconFrames)
        (void)iconFrames->setFrameIndexByname(iconPrefix + std::to_string(_info.gameType));
    // A page appended gives every tile its record again: a picture already on show stays.
    if (!shown.empty() && shown == _info.urlImage)
        return;
    LoadImage();
}

// The old picture goes first, so a reused tile does not show another game's image while the new
// one loads.
void BtnChooseGameLive::LoadImage() {
    shown.clear();
    icon->setSharedPicture(nullptr);
    icon->node().setActive(false);
    if (_info.urlImage.empty()) {
        showPlaceholder(false);
        return;
    }
    showPlaceholder(true);
    // A copy, because `_info` may hold another game when the download ends; the callback compares
    // the two.
    const std::string address = _info.urlImage;
    downloadPicture(*this, address, [this, address](std::shared_ptr<const Picture> texture) {
        if (address != _info.urlImage)
            return; // the tile shows another game by now
        if (!texture) {
            logInfo("A game picture did not come: {}", address);
            showPlaceholder(false);
            return;
        }
        shown = address;
        icon->setSharedPicture(std::move(texture));
        icon->node().setActive(true);
        if (placeholder)
            placeholder->setActive(false);
    });
}

// The placeholder stands both for a picture on its way and for one that is missing; only the
// loading mark tells them apart.
void BtnChooseGameLive::showPlaceholder(bool loading) {
    if (placeholder)
        placeholder->setActive(true);
    if (loadingMark)
        loadingMark->setActive(loading);
}

// The request is built before the progress display opens, so arguments refused with an exception
// leave no display behind.
void BtnChooseGameLive::LoadMoneyNow() {
    HttpRequest request;
    try {
        request = providers::oneWallet(_info.gameProvider);
    } catch (const std::invalid_argument&) {
        return;
    }
    if (const Ref<TopLayer> top = TopLayer::InstanceRaw())
        top->OnShowProgress();
    SupportScripts::callApi(*this, std::move(request), [this](const HttpCall& call) { ExecuteSetInfo(call); });
}

// The progress display is closed before anything is tested, so the early returns cannot leave it
// open.
void BtnChooseGameLive::ExecuteSetInfo(const HttpCall& call) {
    TopLayer::closeDialog();
    const providers::Reply reply = providers::readReply(call);
    if (!reply.granted() || !reply.hasData)
        return;
    const std::optional<providers::ItemWalletGameInfo> wallet = providers::readOneWallet(reply.data);
    if (!wallet)
        return;
    // Kept in the member because `OnQuickPlay` sends it with the launch. A balance of 0.5 launches
    // at once; 0 leads to the transfer screen and the toast.
    nBalance = wallet->balance;
    if (nBalance > Decimal(0)) {
        OnQuickPlay();
        return;
    }
    openTransfer();
    TopLayer::toast(uiText("providers/wallet_empty"), 5);
}

void BtnChooseGameLive::openTransfer() const {
    if (const Ref<MainScene> lobby = MainScene::InstanceRaw())
        lobby->OnOpenBoxWM(_info.gameId, _info.gameProvider, _info.gameType);
}

// Also bound as an action of its own, in which case it sends `nBalance` as it stands, without
// reading the wallet first.
void BtnChooseGameLive::OnQuickPlay() {
    HttpRequest request;
    try {
        request = providers::launch(_info.gameProvider, _info.gameType, nBalance, _info.gameId);
    } catch (const std::invalid_argument&) {
        return;
    }
    if (const Ref<TopLayer> top = TopLayer::InstanceRaw())
        top->OnShowProgress();
    SupportScripts::callApi(*this, std::move(request), [this](const HttpCall& call) { showGameWM(call); });
}

void BtnChooseGameLive::showGameWM(const HttpCall& call) {
    TopLayer::closeDialog();
    const providers::Reply reply = providers::readReply(call);
    if (!reply.readable) {
        // The answer may carry a launch token: its status only goes to the log.
        logInfo("WWW Error: the launch answered with status {}", call.status());
        TopLayer::dialog(uiText("providers/launch_down"), ERR_LOCAL_SUCCESS);
        return;
    }
    if (reply.errorCode != 0) {
        // Code 1 brings the message alone; any other refusal opens the transfer screen first and
        // then shows the message.
        if (reply.errorCode != 1)
            openTransfer();
        TopLayer::dialog(reply.message);
        return;
    }
    (void)providers::openGame(reply);
}

// --- The tiles ---

void BoxChooseLiveGame::describe(Type<BoxChooseLiveGame>& type) {
    type.field("liveArena", &BoxChooseLiveGame::liveArena)
        .required()
        .field("failedState", &BoxChooseLiveGame::failedState)
        .action("OnLoadLobbyV2", &BoxChooseLiveGame::OnLoadLobbyV2)
        .action("retryPage", &BoxChooseLiveGame::retryPage);
}
ORVEX_TYPE(BoxChooseLiveGame, ListBox);

// On page 1 the threshold is 0, so page 2 is due at once, before any scrolling; on page 2 the next
// is due after one `pageHeight`, on page 3 after two. Nothing is due once `pageNow` reaches
// `totalPage`.
bool BoxChooseLiveGame::nextPageDue(float y, std::int32_t pageNow, std::int32_t totalPage) {
    return y >= float(pageNow - 1) * pageHeight && totalPage > pageNow;
}

void BoxChooseLiveGame::onEnable() {
    // In place of the list screen's activation: the tiles hear no server message.
    lstGameLiveInfo.clear();
    liveArena->resetPosition();
    setFailed(false);
    (void)startRoutine(paging());
}

// With the type at -1, `paging` has nothing to request, and choosing the same filter again counts
// as new. `isLoading` must be cleared here, because the answer still on its way will be dropped by
// its filter number and cannot clear it.
void BoxChooseLiveGame::onDisable() {
    nGameType = -1;
    isLoading = false;
    ++filters;
}

// Sends nothing itself: it resets the state, and `paging` makes the request. A repeat of the
// current filter keeps the tiles and only ends the wait.
void BoxChooseLiveGame::OnLoadLobbyV2(std::int32_t provider, std::int32_t gameType) {
    if (gameType == nGameType && provider == nProVider) {
        endArenaWait();
        return;
    }
    // A new filter: the tiles, the pages and any failure of the one before go, and its late answers with them.
    ++filters;
    nProVider = provider;
    nGameType = gameType;
    nPageNow = 0;
    // -1 means that no page has been received yet, which makes `paging` start at page 1.
    nTotalPage = -1;
    nPageLoaded = 0;
    isLoading = false;
    setFailed(false);
    lstGameLiveInfo.clear();
    executeInfos({});
    liveArena->resetPosition();
}

// Lowering the flag is enough: the failure has already set the page counters back, so `paging`
// makes the request again.
void BoxChooseLiveGame::retryPage() {
    setFailed(false);
}

void BoxChooseLiveGame::setFailed(bool value) {
    failed = value;
    if (failedState)
        failedState->setActive(value);
}

Routine BoxChooseLiveGame::paging() {
    while (true) {
        // One request at a time, none after a failure until the player retries, and none without a
        // filter.
        if (!isLoading && !failed && nGameType != -1) {
            if (nTotalPage == -1) {
                nPageNow = 1;
                LoadLobbyV2();
            } else {
                const Rect view = liveArena->viewBounds();
                const std::optional<Rect> content = liveArena->contentBounds();
                // The distance between the upper edges of the content and the view, which is how
                // far the list has been scrolled; 0 while there is no content.
                const float y = content ? std::fabs(content->max.y - view.max.y) : 0.0f;
                if (nextPageDue(y, nPageNow, nTotalPage)) {
                    ++nPageNow;
                    LoadLobbyV2();
                }
            }
        }
        co_await nextFrame();
    }
}

// `nPageLoaded` is the last page requested, not the last received, so the same page is not asked
// for twice.
void BoxChooseLiveGame::LoadLobbyV2() {
    if (nPageLoaded >= nPageNow) {
        nPageNow = nPageLoaded;
        return;
    }
    HttpRequest request;
    try {
        request = providers::gameList(nPageNow, nGameType, nProVider);
    } catch (const std::invalid_argument&) {
        endArenaWait();
        setFailed(true);
        return;
    }
    isLoading = true;
    nPageLoaded = nPageNow;
    // The loading state shows only while there are no tiles; later pages load behind those on
    // show.
    setLoading(lstGameLiveInfo.empty());
    const std::uint32_t filter = filters;
    SupportScripts::callApi(*this, std::move(request),
                            [this, filter](const HttpCall& call) { ExcuteLoadGame(call, filter); });
}

// The filter number is tested before anything is touched, since `isLoading` and the counters may
// already belong to a newer filter.
void BoxChooseLiveGame::ExcuteLoadGame(const HttpCall& call, std::uint32_t filter) {
    if (filter != filters)
        return;
    isLoading = false;
    setLoading(false);
    endArenaWait();
    const providers::Reply reply = providers::readReply(call);
    if (!reply.granted() || !reply.hasData) {
        // The page may be asked again, once the player says so.
        nPageLoaded = nPageNow - 1;
        // Follows the line above, which needs the page number unchanged. If page 3 fails, both
        // counters become 2 and a retry asks for page 3; if page 1 fails, both become 0 and
        // `paging` starts at page 1 again.
        nPageNow = std::max(nPageNow - 1, 0);
        setFailed(true);
        // The server's own message is used only if the reply could be read and names an error;
        // otherwise the maintenance text appears.
        TopLayer::dialog(reply.readable && reply.errorCode != 0 && !reply.message.empty()
                             ? reply.message
                             : uiText("providers/maintenance"));
        return;
    }
    providers::GamePage page = providers::readGamePage(reply.data);
    // Taken anew from each page. A total of 0 simply ends the paging, as only -1 asks for a first
    // page.
    nTotalPage = page.totalPage;
    for (BtnChooseGameLiveInfo& game : page.games)
        lstGameLiveInfo.push_back(std::move(game));
    executeInfos(lstGameLiveInfo);
    // A first page starts at the top, wherever the tiles of the filter before had been scrolled to.
    if (nPageNow == 1)
        liveArena->resetPosition();
}

} // namespace orvex
