#pragma once
/// The provider arena's head: the category's icon and caption and, for fishing (3) and slots (7), one tab per
/// provider from the provider gateway, "ALL" first when there are several. The first tab's games load with the
/// list, and every tab chosen shows its own provider's games.

#include "lists/BaseBox.h"
#include "wallet/providers/ProviderService.h"

#include <cstdint>
#include <vector>

namespace orvex {

class BoxChooseLiveGame;
class Label;
class NimoFrameCache;
class NimoGroupTabWidget;
class NimoTabWidget;
template <class>
class Type;

using providers::BtnChooseProviderInfo;

class BtnChooseProvider : public BaseItem<BtnChooseProviderInfo> {
public:
    static void describe(Type<BtnChooseProvider>& type);

    void setInfo(BtnChooseProviderInfo info) override;
    [[nodiscard]] NimoTabWidget* tab() const;
    [[nodiscard]] const BtnChooseProviderInfo& info() const { return _info; }

    Ref<Label> LbNameProvider;
};

class BoxChooseProvider : public BaseBox<BoxChooseProvider, BtnChooseProvider, BtnChooseProviderInfo> {
public:
    static void describe(Type<BoxChooseProvider>& type);

    void OnSetGameType(std::int32_t nGameType);
    void OnSetProvider(std::int32_t nProvider) { provider = nProvider; }
    void ChageProvider(std::int32_t nIndex);

    /// Whether a category lists its providers as tabs.
    [[nodiscard]] static bool hasProviderTabs(std::int32_t gameType) { return gameType == 3 || gameType == 7; }

    std::int32_t provider = providers::allProviders;
    std::int32_t gameType = -1;
    Ref<BoxChooseLiveGame> boxLive;
    Ref<NimoFrameCache> icoTypeGame;
    /// Put before the category's number to name its icon's frame ("providers/" + "7").
    std::string iconPrefix;
    Ref<Label> LbGameName;
    bool isLoad = false;
    Ref<NimoGroupTabWidget> tabGame;
    std::vector<BtnChooseProviderInfo> lstProviderInfo;

protected:
    void onEnable() override {}

private:
    void OnLoadProvider();
    void ExcuteLoadProvider(const HttpCall& call, std::uint32_t asked);
    Routine LoadGame(std::int32_t index, std::uint32_t choice);

    std::uint32_t lists = 0;
    std::uint32_t choices = 0;
};

} // namespace orvex
