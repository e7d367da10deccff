/*
 * Numbers the line markers when their box is enabled and turns a tap on a marker into a request to
 * the slot above it in the node tree.
 */
#include "games/slots/reels/BoxInstantNumber.h"

#include "engine/core/Node.h"
#include "engine/widgets/Label.h"
#include "games/slots/reels/ReelSlot.h"
#include "ui/widgets/NimoFrameCache.h"

#include <algorithm>

namespace orvex {

void ItemBoxNumber::describe(Type<ItemBoxNumber>& type) {
    type.field("_number", &ItemBoxNumber::_number)
        .field("_frameSkin", &ItemBoxNumber::_frameSkin)
        .action("setNumber", &ItemBoxNumber::setNumber)
        .action("showLine", &ItemBoxNumber::showLine);
}
ORVEX_TYPE(ItemBoxNumber, Component);

void ItemBoxNumber::setNumber(std::int32_t number) {
    if (_number)
        _number->setText(std::to_string(number));
    // Number 7 shows frame 6; the lower limit keeps number 0 on frame 0 instead of -1.
    if (_frameSkin)
        _frameSkin->setFrameIndex(std::max(number - 1, 0), false);
    indexLine = number;
}

void ItemBoxNumber::showLine() {
    if (ReelSlot* machine = node().getInParents<ReelSlot>())
        machine->showLine(indexLine - 1);
}

void BoxInstantNumber::describe(Type<BoxInstantNumber>& type) {
    type.field("items", &BoxInstantNumber::items).field("numbers", &BoxInstantNumber::numbers);
}
ORVEX_TYPE(BoxInstantNumber, Component);

void BoxInstantNumber::onEnable() {
    // Stops at the shorter list, so three markers with two numbers leave the third unchanged.
    for (std::size_t i = 0; i < items.size() && i < numbers.size(); ++i)
        if (items[i])
            items[i]->setNumber(numbers[i]);
}

} // namespace orvex
