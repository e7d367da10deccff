#pragma once
/// The games of one category and provider as tiles, asked of the provider gateway a page at a time as the player
/// scrolls. A tile tap reads the player's balance in that provider's wallet: with money there the game opens in the
/// browser, without it the wallet transfer opens preset with the game. A page that fails to come can be asked
/// again from its retry control; the lobby's wait (20292) ends on every answer, so its watchdog never fires.

#include "lists/BaseBox.h"
#include "wallet/providers/ProviderService.h"

#include <cstdint>
#include <vector>

namespace orvex {

class Label;
class NimoFrameCache;
class ScrollView;
class Sprite;
template <class>
class Type;

using providers::BtnChooseGameLiveInfo;

/// The wait of the lobby's provider arena.
inline constexpr std::uint16_t providerArenaWait = 20292;
/// Ends the provider arena's wait, when it is up.
void endArenaWait();

class BtnChooseGameLive : public BaseItem<BtnChooseGameLiveInfo> {
public:
    static void describe(Type<BtnChooseGameLive>& type);

    void setInfo(BtnChooseGameLiveInfo info) override;
    /// The tap: the wallet's balance, then the game or the transfer.
    void LoadMoneyNow();
    void OnQuickPlay();

    /// The game's own picture, shown once it has come.
    Ref<Sprite> icon;
    /// Stands in for the picture while it comes and when it does not: the category's picture
    /// (`iconFrames`, named `iconPrefix` + the category), with `loadingMark` while the download runs.
    Ref<Node> placeholder;
    Ref<NimoFrameCache> iconFrames;
    std::string iconPrefix;
    Ref<Node> loadingMark;
    Ref<Node> lbBaotri;
    Ref<Label> LbName;
    Decimal nBalance = Decimal(-1);

    /// The address of the picture on show; empty while the placeholder stands.
    [[nodiscard]] const std::string& shownPicture() const { return shown; }

private:
    void LoadImage();
    void showPlaceholder(bool loading);
    void ExecuteSetInfo(const HttpCall& call);
    void showGameWM(const HttpCall& call);
    void openTransfer() const;

    std::string shown;
};

class BoxChooseLiveGame : public BaseBox<BoxChooseLiveGame, BtnChooseGameLive, BtnChooseGameLiveInfo> {
public:
    static void describe(Type<BoxChooseLiveGame>& type);

    /// Scroll units of one page of tiles.
    static constexpr float pageHeight = 708;

    /// Shows the games of provider `provider` (1000: all) in category `gameType`; the filter shown already only
    /// ends the wait.
    void OnLoadLobbyV2(std::int32_t provider, std::int32_t gameType);
    /// Asks again the page that failed.
    void retryPage();

    std::vector<BtnChooseGameLiveInfo> lstGameLiveInfo;
    Ref<ScrollView> liveArena;
    /// Shown after a page failed, with its retry control.
    Ref<Node> failedState;
    std::int32_t nProVider = providers::allProviders;
    std::int32_t nGameType = -1;
    std::int32_t nPageNow = 0;
    std::int32_t nTotalPage = -1;
    std::int32_t nPageLoaded = 0;
    bool isLoading = false;

    /// Whether the next page is due: the scroll offset `y` has reached the start of page `pageNow` and there is a
    /// page after it.
    [[nodiscard]] static bool nextPageDue(float y, std::int32_t pageNow, std::int32_t totalPage);

protected:
    void onEnable() override;
    void onDisable() override;

private:
    Routine paging();
    void LoadLobbyV2();
    void ExcuteLoadGame(const HttpCall& call, std::uint32_t filter);
    void setFailed(bool failed);

    std::uint32_t filters = 0;
    bool failed = false;
};

} // namespace orvex
