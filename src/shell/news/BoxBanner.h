#pragma once
/// The daily promotion pop-up of the overlay: one full-width page a banner, each a picture with an optional button
/// and link, with page dots, back and next buttons, and a switch with which the player asks not to see it again
/// that day. It fetches the banners each time it opens and closes itself when there is nothing to show. The
/// overlay decides when it opens. Its subtree is laid out 1920 wide. Main thread.

#include "lists/BaseBox.h"

#include <cstdint>
#include <string>
#include <vector>

namespace orvex {

class Button;
class NimoGroupTabWidget;
class Sprite;
class Toggle;

struct ItemBannerInfo {
    std::string imageUrl;
    /// The link of the page's button; no button when empty.
    std::string redirectUrl;
    /// The button's own picture; the template's when empty.
    std::string btnUrl;
    std::int32_t imagePositionX = 0, imagePositionY = 0;
    std::int32_t buttonPositionX = 0, buttonPositionY = 0;
};

class ItemBanner : public BaseItem<ItemBannerInfo> {
public:
    static void describe(Type<ItemBanner>& type);

    void setInfo(ItemBannerInfo info) override;
    void OnClickRedirectUrl();

    Ref<Sprite> imageTexture;
    Ref<Node> btnDetail;
};

class BoxBanner : public BaseBox<BoxBanner, ItemBanner, ItemBannerInfo> {
public:
    /// The width of a page, in the subtree's units.
    static constexpr float pageWidth = 1920;

    static void describe(Type<BoxBanner>& type);

    /// Builds the pages of an answer of the banner service; a failed or empty one closes the box.
    void executeGetBanner(std::string_view answer);
    void OnShowToday(bool value);
    void OnChange(std::int32_t page);
    void OnNextPage();
    void OnBackPage();
    void OnChangePage(std::int32_t step);

    /// The player asked not to see the banner again today (preference "isNotShow").
    [[nodiscard]] static bool isShowToday();
    static void setIsShowToday(bool value);
    [[nodiscard]] std::int32_t pageNow() const { return nPageNow; }
    [[nodiscard]] std::size_t pageCount() const { return pInfoBanner.size(); }

    Ref<Toggle> showToogle;
    Ref<NimoGroupTabWidget> groupEvent;
    Ref<Button> btnBack, btnNext;

protected:
    /// Replaces the list screen's step: the box does not listen to the game socket.
    void onEnable() override;

private:
    void LoadListBanner();
    void close();

    std::int32_t nPageNow = 0;
    std::vector<ItemBannerInfo> pInfoBanner;
};

} // namespace orvex
