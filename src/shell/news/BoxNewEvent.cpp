/*
 * Requests the events on every enable and pages through the pictures of the reply, one visible at
 * a time. A reply passes from onExecuteMessage to executeInfoEvent, which removes the old dots and
 * reads the rows, and on to executeInfos, which fills the pictures and clones a dot for each
 * event. `currentPage` indexes both `_items` and `pages`, so both are built in list order.
 * Whatever changes it must then call updatePage, which alone brings buttons, dots, pictures and
 * colliders into line.
 */
#include "shell/news/BoxNewEvent.h"

#include "engine/core/Node.h"
#include "engine/input/Collider.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/Sprite.h"
#include "net/connection/ConnectManager.h"
#include "net/ids/MainMessages.h"
#include "net/message/ConnectSupoort.h"
#include "net/message/Request.h"
#include "shell/news/RemotePicture.h"
#include "shell/overlay/TopLayer.h"
#include "ui/widgets/NimoFrameCache.h"
#include "ui/widgets/UIElement.h"

#include <algorithm>

namespace orvex {

void ItemPicEvent::describe(Type<ItemPicEvent>& type) {
    type.field("spriteDefault", &ItemPicEvent::spriteDefault)
        .field("_sprite", &ItemPicEvent::_sprite)
        .required()
        .action("onlick", &ItemPicEvent::onlick);
}
ORVEX_TYPE(ItemPicEvent, RowItem);

void ItemPicEvent::setInfo(ItemNewEventStruct info) {
    BaseItem::setInfo(std::move(info));
    if (!spriteDefault.empty())
        _sprite->setPicture(spriteDefault);
    // An empty `_image` calls back at once with null, and a picture may come much later, so the
    // placeholder has to be set before this call or it could cover the result. The lambda keeps
    // its own reference to the sprite and tests it when the answer comes.
    downloadPicture(*this, _info._image, [sprite = _sprite](std::shared_ptr<const Picture> texture) {
        // A picture that does not come leaves the placeholder.
        if (sprite && texture)
            sprite->setSharedPicture(std::move(texture));
    });
}

void ItemPicEvent::onlick() {
    if (!_info._url.empty())
        TopLayer::Instance().openUrlNewTab(_info._url);
}

void BoxNewEvent::describe(Type<BoxNewEvent>& type) {
    type.field("pageTemplate", &BoxNewEvent::pageTemplate)
        .required()
        .field("gridPage", &BoxNewEvent::gridPage)
        .required()
        .field("btnNext", &BoxNewEvent::btnNext)
        .field("btnPrevious", &BoxNewEvent::btnPrevious)
        .field("btnEvent", &BoxNewEvent::btnEvent)
        .action("progressLoadEvent", &BoxNewEvent::progressLoadEvent)
        .action("nextPage", &BoxNewEvent::nextPage)
        .action("previousPage", &BoxNewEvent::previousPage);
}
ORVEX_TYPE(BoxNewEvent, ListBox);

void BoxNewEvent::onEnable() {
    BaseBox::onEnable();
    progressLoadEvent();
}

void BoxNewEvent::progressLoadEvent() {
    // Until the reply comes there are no pages to turn to. `currentPage` is kept, so a box opened
    // again returns to the same picture if the new list is long enough.
    _items.clear();
    ConnectManager::Instance().sendMess(request(MSG_LOAD_EVENT_REQ));
}

void BoxNewEvent::onExecuteMessage(const KxMessage& msg) {
    if (msg.msgType() == MSG_LOAD_EVENT_ACK)
        executeInfoEvent(msg);
}

void BoxNewEvent::executeInfoEvent(const KxMessage& msg) {
    // executeInfos only appends dots, so the old ones must be gone before it runs; otherwise
    // `pages` would hold more dots than there are pictures, and the grid would lay out both sets.
    // Destroying them immediately takes them out of the grid before the new ones are cloned.
    for (auto it = pages.rbegin(); it != pages.rend(); ++it)
        if (*it)
            (*it)->node().destroyImmediate();
    pages.clear();
    std::vector<ItemNewEventStruct> events;
    const KxValue list = msg.getAt(mLoadEventACK::LIST_EVENT);
    // The error code counts only when no table came. A missing code reads as -1 and so as a
    // refusal, while code 0 without a table goes on with an empty list, which disables the button.
    if ((!list || list->getType() != KX_TABLE) &&
        ConnectSupoort::numberOf(msg.getAt(mACKBaseParam::ERRCODE)).value_or(-1) != 0) {
        // A refusal shows nothing now but keeps the button, so that the player can ask again; only a list that
        // holds no events puts the button out of use.
        closeBox();
        return;
    }
    if (list && list->getType() == KX_TABLE)
        for (const auto& [row, cells] : static_cast<const KxTable&>(*list).table()) {
            // A row may lack a column; the lookup then yields an empty value. Column 0 is the
            // picture's address and column 1 the link.
            const auto cell = [&cells](std::uint32_t column) {
                const auto found = cells.find(column);
                return found == cells.end() ? KxValue() : found->second;
            };
            events.push_back({ConnectSupoort::textOf(cell(0)), ConnectSupoort::textOf(cell(1))});
        }
    executeInfos(std::move(events));
}

void BoxNewEvent::executeInfos(std::vector<ItemNewEventStruct> infos) {
    if (infos.empty()) {
        if (btnEvent)
            btnEvent->setIsEnabled(false);
        closeBox();
        return;
    }
    if (btnEvent)
        btnEvent->setIsEnabled(true);
    // The count is taken here because the list is moved into the base below.
    const std::size_t count = infos.size();
    _items.clear();
    BaseBox::executeInfos(std::move(infos));
    // Only active rows become pages, so a row that is switched off takes no place in the paging.
    for (const Ref<RowItem>& row : items)
        if (row && row->node().activeSelf())
            if (auto* picture = dynamic_cast<ItemPicEvent*>(row.get()))
                _items.emplace_back(picture);
    for (std::size_t i = 0; i < count; ++i) {
        Node& dot = pageTemplate->node().cloneUnder(gridPage.get());
        dot.setLocalPosition(Vec3(0));
        dot.setActive(true);
        pages.emplace_back(dot.get<NimoFrameCache>());
    }
    // A shorter list than before keeps the page within it, so that a picture is always on show.
    currentPage = std::clamp(currentPage, 0, std::int32_t(_items.size()) - 1);
    gridPage->sendMessage("Reposition");
    updatePage();
    // A single picture needs no dots, so the grid shows from two events on.
    gridPage->setActive(count >= 2);
}

void BoxNewEvent::closeBox() {
    if (UIElement* element = node().getInParents<UIElement>())
        element->closeNow();
    else
        node().setActive(false);
}

// Rows stay active and are hidden by alpha alone. The size is cast to a signed number before 1 is
// subtracted, so an empty list gives -1 and no next button instead of a huge unsigned limit. With
// three pictures, page 0 offers only next, page 1 both and page 2 only previous.
void BoxNewEvent::updatePage() {
    if (btnNext)
        btnNext->setActive(currentPage < std::int32_t(_items.size()) - 1);
    if (btnPrevious)
        btnPrevious->setActive(currentPage > 0);
    for (std::size_t i = 0; i < pages.size(); ++i)
        if (pages[i])
            pages[i]->setFrameIndexUnPixelPerfect(std::int32_t(i) == currentPage ? 1 : 0);
    for (std::size_t i = 0; i < _items.size(); ++i)
        if (_items[i]) {
            const bool shown = std::int32_t(i) == currentPage;
            if (Sprite* picture = _items[i]->_sprite.get())
                picture->setAlpha(shown ? 1 : 0);
            // A picture out of sight takes no taps: the one on show opens its own link.
            if (Collider* hit = _items[i]->node().get<Collider>())
                hit->setEnabled(shown);
        }
}

void BoxNewEvent::nextPage() {
    if (currentPage < std::int32_t(_items.size()) - 1)
        ++currentPage;
    updatePage();
}

void BoxNewEvent::previousPage() {
    if (currentPage > 0)
        --currentPage;
    updatePage();
}

} // namespace orvex
