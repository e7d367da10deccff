/*
 * Fetches the list of banners whenever the box is enabled and shows them as pages side by side,
 * with a tab dot for each page as far as the dots reach. The reply passes from `LoadListBanner` to
 * `executeGetBanner`, which fills `pInfoBanner`, builds the rows and returns to the first page.
 * Every page change ends in `OnChange`, which slides the holder and sets the arrow buttons. A
 * failed request, or an answer with no usable banner, closes the box.
 */
#include "shell/news/BoxBanner.h"

#include "engine/core/Node.h"
#include "engine/services/Preferences.h"
#include "engine/services/Services.h"
#include "engine/values/Json.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/Sprite.h"
#include "engine/widgets/Toggle.h"
#include "framework/actions/RootMotionController.h"
#include "framework/actions/ValueActions.h"
#include "net/connection/ConnectManager.h"
#include "net/session/SupportScripts.h"
#include "shell/news/RemotePicture.h"
#include "shell/overlay/TopLayer.h"
#include "ui/widgets/NimoGroupTabWidget.h"
#include "ui/widgets/NimoTabWidget.h"
#include "ui/widgets/UIElement.h"

#include <algorithm>

namespace orvex {
namespace {

constexpr std::string_view bannerPath = "/api/v1/Public/GetBanner";
constexpr float moveSeconds = 0.3f;

/// A text member; null, absent or of another kind gives "".
std::string textOf(const Json& item, const char* key) {
    const auto found = item.find(key);
    return found != item.end() && found->is_string() ? found->get<std::string>() : std::string();
}

// Anything but a whole JSON number gives 0, so 12.5 or the text "12" puts the element at 0 on that
// axis.
std::int32_t numberOf(const Json& item, const char* key) {
    const auto found = item.find(key);
    return found != item.end() && found->is_number_integer() ? found->get<std::int32_t>() : 0;
}

/// "errorCode" 0, as a number or as its decimal text.
bool succeeded(const Json& answer) {
    const auto code = answer.find("errorCode");
    // An answer without the code counts as failed.
    if (code == answer.end())
        return false;
    if (code->is_number_integer())
        return code->get<std::int64_t>() == 0;
    return code->is_string() && code->get<std::string>() == "0";
}

} // namespace

// --- One page ---

void ItemBanner::describe(Type<ItemBanner>& type) {
    type.field("imageTexture", &ItemBanner::imageTexture)
        .required()
        .field("btnDetail", &ItemBanner::btnDetail)
        .required()
        .action("OnClickRedirectUrl", &ItemBanner::OnClickRedirectUrl);
}
ORVEX_TYPE(ItemBanner, RowItem);

void ItemBanner::setInfo(ItemBannerInfo info) {
    // Must come first: `info` is moved away here, and everything below reads the stored `_info`.
    BaseItem::setInfo(std::move(info));
    // Pages stand side by side, one page width apart; the box moves their holder.
    node().setLocalPosition(Vec3(BoxBanner::pageWidth * float(_indexItem), 0, 0));
    Node& picture = imageTexture->node();
    // A failed download hides this node, so it is shown again for the new banner.
    picture.setActive(true);
    picture.setLocalPosition(Vec3(float(_info.imagePositionX), float(_info.imagePositionY), 0));
    // The callback holds a reference to the sprite rather than to this row, and tests it because
    // the sprite may be gone by the time the picture arrives.
    downloadPicture(*this, _info.imageUrl, [sprite = imageTexture](std::shared_ptr<const Picture> texture) {
        if (!sprite)
            return;
        if (!texture) {
            sprite->node().setActive(false);
            return;
        }
        // The size is read before the next line moves the pointer away.
        sprite->setSize(texture->pixels);
        sprite->setSharedPicture(std::move(texture));
    });
    btnDetail->setActive(!_info.redirectUrl.empty());
    btnDetail->setLocalPosition(Vec3(float(_info.buttonPositionX), float(_info.buttonPositionY), 0));
    // The button's picture is fetched only when there is a link, since the button is hidden
    // otherwise. With a link but no picture address, the button keeps the look it has in the
    // scene.
    if (!_info.redirectUrl.empty() && !_info.btnUrl.empty())
        downloadPicture(*this, _info.btnUrl, [button = btnDetail](std::shared_ptr<const Picture> texture) {
            if (!button)
                return;
            if (!texture) {
                button->setActive(false);
                return;
            }
            if (Sprite* face = button->get<Sprite>()) {
                face->setSize(texture->pixels);
                face->setSharedPicture(std::move(texture));
            }
        });
}

void ItemBanner::OnClickRedirectUrl() {
    if (!_info.redirectUrl.empty())
        TopLayer::Instance().openUrlNewTab(_info.redirectUrl);
}

// --- The box ---

void BoxBanner::describe(Type<BoxBanner>& type) {
    type.field("showToogle", &BoxBanner::showToogle)
        .field("groupEvent", &BoxBanner::groupEvent)
        .required()
        .field("btnBack", &BoxBanner::btnBack)
        .field("btnNext", &BoxBanner::btnNext)
        .action("OnShowToday", &BoxBanner::OnShowToday)
        .action("OnChange", &BoxBanner::OnChange)
        .action("OnNextPage", &BoxBanner::OnNextPage)
        .action("OnBackPage", &BoxBanner::OnBackPage);
}
ORVEX_TYPE(BoxBanner, ListBox);

bool BoxBanner::isShowToday() {
    // The key and the method's name point opposite ways, yet the value passes straight through: a
    // stored 1 is true, and a missing key gives false.
    return services().preferences->getInt("isNotShow", 0) == 1;
}

void BoxBanner::setIsShowToday(bool value) {
    services().preferences->setInt("isNotShow", value ? 1 : 0);
}

void BoxBanner::onEnable() {
    // The dots stay hidden until the reply tells how many pages there are.
    for (const Ref<NimoTabWidget>& tab : groupEvent->GroupTab())
        if (tab)
            tab->node().setActive(false);
    // Set silently, so that restoring the saved choice is not taken for a change made by the
    // player.
    if (showToogle)
        showToogle->setValueSilently(isShowToday());
    LoadListBanner();
}

void BoxBanner::LoadListBanner() {
    HttpRequest request;
    try {
        request = SupportScripts::baseSendApi(ConnectManager::Instance().url_connect + std::string(bannerPath), "{}");
    } catch (const std::invalid_argument&) {
        // No request can be built from this address, so the box closes just as it does on a
        // network error.
        close();
        return;
    }
    SupportScripts::callApi(*this, std::move(request), [this](const HttpCall& call) {
        if (!call.error().empty()) {
            close();
            return;
        }
        executeGetBanner(call.body());
    });
}

void BoxBanner::executeGetBanner(std::string_view text) {
    // Cleared before the answer is checked, so a bad reply leaves no pages of the previous list to
    // move through.
    pInfoBanner.clear();
    // Text that does not parse becomes a null value, which the object test below turns away before
    // `data` is dereferenced.
    const Json answer = parseJson(text).value_or(Json());
    const auto data = answer.is_object() ? answer.find("data") : answer.end();
    if (!answer.is_object() || !succeeded(answer) || data == answer.end() || !data->is_array() || data->empty()) {
        close();
        return;
    }
    auto& tabs = groupEvent->GroupTab();
    // A reload may bring fewer banners than before, and the dots of the longer list must not
    // remain.
    for (const Ref<NimoTabWidget>& tab : tabs)
        if (tab)
            tab->node().setActive(false);
    for (std::size_t i = 0; i < data->size(); ++i) {
        const Json& item = (*data)[i];
        if (!item.is_object())
            continue;
        pInfoBanner.push_back({textOf(item, "imageUrl"), textOf(item, "redirectUrl"), textOf(item, "buttonUrl"),
                               numberOf(item, "imagePositionX"), numberOf(item, "imagePositionY"),
                               numberOf(item, "buttonPositionX"), numberOf(item, "buttonPositionY")});
        // More banners than dots: the later pages have none, rather than a dot that is not there.
        if (i < tabs.size() && tabs[i])
            tabs[i]->node().setActive(true);
    }
    // The array was not empty, but it may have held nothing except entries that are not objects.
    if (pInfoBanner.empty()) {
        close();
        return;
    }
    executeInfos(pInfoBanner);
    groupEvent->node().sendMessage("Reposition");
    groupEvent->reloadTabs();
    // A new list starts on its first page, whatever page the last one was left on.
    nPageNow = 0;
    if (!tabs.empty())
        groupEvent->changeTab(0);
    // Called directly as well, because without tabs nothing above would move the holder or set the
    // arrows.
    OnChange(0);
}

void BoxBanner::OnShowToday(bool value) {
    setIsShowToday(value);
}

// Accepts any page number and clamps it to the pages that have both a row and a banner. With three
// pages, a call with 5 gives page 2: the holder slides to -2 page widths, back is enabled and next
// is disabled. With no pages the result is page 0 and both arrows are off.
void BoxBanner::OnChange(std::int32_t page) {
    const std::int32_t count = std::int32_t(items.size() < pInfoBanner.size() ? items.size() : pInfoBanner.size());
    nPageNow = std::clamp(page, 0, std::max(0, count - 1));
    if (attachMent)
        RootMotionController::runAction(attachMent.get(),
                                        {NimoMove::to(Vec3(-pageWidth * float(nPageNow), 0, 0), moveSeconds, true)});
    if (btnBack)
        btnBack->setIsEnabled(nPageNow > 0);
    if (btnNext)
        btnNext->setIsEnabled(nPageNow < count - 1);
}

void BoxBanner::OnNextPage() {
    const std::int32_t count = std::int32_t(std::min(items.size(), pInfoBanner.size()));
    if (count >= 2 && nPageNow < count - 1)
        OnChangePage(1);
}

void BoxBanner::OnBackPage() {
    if (nPageNow > 0)
        OnChangePage(-1);
}

void BoxBanner::OnChangePage(std::int32_t step) {
    const std::int32_t next = nPageNow + step;
    // Pages past the last dot skip the tab change but still slide. With five tabs and seven
    // banners, page 5 has no tab to choose, and `OnChange` alone moves there.
    if (std::size_t(next) < groupEvent->GroupTab().size())
        groupEvent->changeTab(next);
    OnChange(next);
}

void BoxBanner::close() {
    // Closing goes through the enclosing `UIElement` where there is one; otherwise the node is
    // just switched off.
    if (UIElement* element = node().getInParents<UIElement>())
        element->close();
    else
        node().setActive(false);
}

} // namespace orvex
