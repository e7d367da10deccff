#pragma once
/// The player's transfers between the main wallet and the provider wallets, ten a page from the live-casino
/// service, whose pages count from 0. The page asked stays the page shown, and the last page is the service's count
/// over ten, rounded up; a page that fails keeps the rows shown and the buttons usable.

#include "lists/BaseBox.h"
#include "wallet/providers/ProviderService.h"

#include <cstdint>
#include <vector>

namespace orvex {

class Button;
class HttpCall;
class Label;
template <class>
class Type;

using providers::ItemHistoryProviderInfo;

class ItemHistoryProvider : public BaseItem<ItemHistoryProviderInfo> {
public:
    static void describe(Type<ItemHistoryProvider>& type);
    void setInfo(ItemHistoryProviderInfo info) override;

    Ref<Label> _stt, _fromWallet, _toWallet, _ammount, _time;
};

class LayerHistoryProvider : public BaseBox<LayerHistoryProvider, ItemHistoryProvider, ItemHistoryProviderInfo> {
public:
    static void describe(Type<LayerHistoryProvider>& type);

    void OnLoadInfoTransferOut(std::int32_t nIndex);
    void nextPage();
    void previousPage();
    void updatePage();
    void showPage(std::int32_t index);

    Ref<Label> currentPage;
    Ref<Button> btnPrevious, btnNext;
    /// The page asked when the screen becomes active.
    std::int32_t Index = 0;
    std::vector<ItemHistoryProviderInfo> cacheInfos;
    std::int32_t currentPageInt = 0;
    /// The service's count of transfers.
    std::int64_t nCountPage = 0;

protected:
    void onEnable() override;

private:
    void GetHistoryAPI(std::int32_t page);
    void ExecuteLoadHistoryTransferOut(const HttpCall& call, std::int32_t page, std::uint32_t asked);
    void showButtons();

    std::uint32_t requests = 0;
};

} // namespace orvex
