#pragma once
/// The game tabs of the provider wallet transfer: the outside categories of the lobby's game list that the chosen
/// wallet's provider may open, each a tab with its category picture. Choosing one sets the category (and the game)
/// of the transfer screen's launch; the tab of the game the screen was opened for is chosen first.

#include "lists/BaseBox.h"
#include "net/session/UserInfo.h"

#include <cstdint>
#include <string>
#include <vector>

namespace orvex {

class Label;
class NimoFrameCache;
class NimoGroupTabWidget;
class NimoTabWidget;
template <class>
class Type;

/// One game tab: the provider it launches at, its category and the game it names (-1: the category's own page).
struct ChooseGameLiveInfo {
    std::int32_t provider = -1;
    std::int32_t gameType = -1;
    std::int64_t gameID = -1;

    ChooseGameLiveInfo() = default;
    ChooseGameLiveInfo(std::int64_t gameID, std::int32_t provider, std::int32_t gameType)
        : provider(provider), gameType(gameType), gameID(gameID) {}
    bool operator==(const ChooseGameLiveInfo&) const = default;
};

/// The tabs for `provider`: one per outside category of `lobby`, in its order, skipping entries of another provider;
/// none for the main wallet. The tab of category `gameType` names `gameID`; the others name no game.
[[nodiscard]] std::vector<ChooseGameLiveInfo> liveGameTabs(const std::vector<InfoGame>& lobby, std::int32_t provider,
                                                           std::int64_t gameID, std::int32_t gameType);

class ItemChooseGameLive : public BaseItem<ChooseGameLiveInfo> {
public:
    static void describe(Type<ItemChooseGameLive>& type);

    void setInfo(ChooseGameLiveInfo info) override;
    [[nodiscard]] NimoTabWidget* tab() const;
    [[nodiscard]] const ChooseGameLiveInfo& info() const { return _info; }

    /// The category's picture, named `framePrefix` + the category.
    Ref<NimoFrameCache> picture;
    std::string framePrefix;
    Ref<Label> LbName;
};

class BoxChooseGameLive : public BaseBox<BoxChooseGameLive, ItemChooseGameLive, ChooseGameLiveInfo> {
public:
    static void describe(Type<BoxChooseGameLive>& type);

    /// Lists the tabs of `provider` and chooses the one of `gameID`, else the one of the launch category the
    /// transfer screen holds.
    void OnGetListGame(std::int32_t provider, std::int64_t gameID);
    /// The tab choice: its category and game become the transfer screen's launch.
    void ChageGame(std::int32_t index);

    Ref<NimoGroupTabWidget> tabChooseGame;
    std::int32_t _indexNow = 0;

private:
    std::vector<Ref<ItemChooseGameLive>> tabRows;
};

} // namespace orvex
