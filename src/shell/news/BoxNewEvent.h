#pragma once
/// The lobby's event pictures: the server's current events (72), one picture a page with page dots and next and
/// previous buttons; a tap on a picture opens the event's link. The lobby opens it once after the first nickname
/// and from its events button. With no events it hides itself and disables the button. Main thread.

#include "lists/BaseBox.h"

#include <cstdint>
#include <string>
#include <vector>

namespace orvex {

class Button;
class NimoFrameCache;
class Sprite;

struct ItemNewEventStruct {
    std::string _image;
    std::string _url;
};

class ItemPicEvent : public BaseItem<ItemNewEventStruct> {
public:
    static void describe(Type<ItemPicEvent>& type);

    /// Shows the placeholder, then the downloaded picture.
    void setInfo(ItemNewEventStruct info) override;
    /// Opens the event's link.
    void onlick();

    std::string spriteDefault;
    Ref<Sprite> _sprite;
};

class BoxNewEvent : public BaseBox<BoxNewEvent, ItemPicEvent, ItemNewEventStruct> {
public:
    static void describe(Type<BoxNewEvent>& type);

    /// Asks the server for the events.
    void progressLoadEvent();
    /// Fills the pictures and the dots; no events hides the box and disables the lobby's button.
    void executeInfos(std::vector<ItemNewEventStruct> infos) override;
    /// The event list reply: the page dots made again, then the pictures.
    void executeInfoEvent(const KxMessage& msg);
    void nextPage();
    void previousPage();

    [[nodiscard]] std::int32_t page() const { return currentPage; }

    /// The page dot: frame 0 another page, frame 1 this one.
    Ref<NimoFrameCache> pageTemplate;
    Ref<Node> gridPage;
    Ref<Node> btnNext, btnPrevious;
    Ref<Button> btnEvent;

protected:
    void onEnable() override;
    void onExecuteMessage(const KxMessage& msg) override;

private:
    void updatePage();
    void closeBox();

    std::vector<Ref<NimoFrameCache>> pages;
    std::vector<Ref<ItemPicEvent>> _items;
    std::int32_t currentPage = 0;
};

} // namespace orvex
