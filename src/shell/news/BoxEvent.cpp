/*
 * Turns each entry's Unix time into date and clock labels, and hands the list a fresh set of
 * entries on every enable, once the base class has done its own part.
 */
#include "shell/news/BoxEvent.h"

#include "engine/core/Node.h"
#include "engine/types/Type.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/ScrollView.h"
#include "framework/util/TimeExtension.h"

#include <fmt/format.h>

namespace orvex {

void ItemEvent::describe(Type<ItemEvent>& type) {
    type.field("title", &ItemEvent::title).field("date", &ItemEvent::date).field("time", &ItemEvent::time);
}
ORVEX_TYPE(ItemEvent, RowItem);

void ItemEvent::setInfo(EventInfo info) {
    // The argument is moved into the base, so everything below reads `_info` and no longer `info`.
    BaseItem::setInfo(std::move(info));
    const LocalDateTime at = TimeExtension::UnixTimeStampToDateTime(_info.dateTime);
    // The remainder alone would show midnight and noon as 0, so 0 becomes 12: hour 0 gives 12, 12
    // gives 12 and 15 gives 3.
    const int hour12 = at.hour % 12 == 0 ? 12 : at.hour % 12;
    setTextOf(title, _info.title);
    setTextOf(date, fmt::format("{:02}/{:02}/{:04}", at.day, at.month, at.year));
    setTextOf(time, fmt::format("{:02}:{:02}", hour12, at.minute));
}

void BoxEvent::describe(Type<BoxEvent>& type) {
    type.field("categoryEvent", &BoxEvent::categoryEvent);
}
ORVEX_TYPE(BoxEvent, ListBox);

void BoxEvent::onEnable() {
    BaseBox::onEnable();
    std::vector<EventInfo> entries;
    for (int i = 0; i < 10; ++i)
        entries.push_back({"Su kien" + std::to_string(i), 1528689876});
    executeInfos(std::move(entries));
    if (ScrollView* view = _scrollView.get())
        view->resetPosition();
}

} // namespace orvex
