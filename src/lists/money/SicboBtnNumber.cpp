/*
 * Draws a chip from its `Pos` record and reports taps. The amount in `y` picks both the caption
 * and the face's picture; a tap goes to the row event and then to `chosen`.
 */
#include "lists/money/SicboBtnNumber.h"

#include "engine/core/Node.h"
#include "engine/types/Type.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/Sprite.h"
#include "framework/util/StringUtils.h"

namespace orvex {

void SicboBtnNumber::describe(Type<SicboBtnNumber>& type) {
    type.field("lblNumber", &SicboBtnNumber::lblNumber)
        .required()
        .field("frame", &SicboBtnNumber::frame)
        .field("face", &SicboBtnNumber::face)
        .field("pictures", &SicboBtnNumber::pictures)
        .action("onExecuteFirst", &SicboBtnNumber::onExecuteFirst);
}
ORVEX_TYPE(SicboBtnNumber, RowItem);

std::string SicboBtnNumber::caption(std::int32_t amount) {
    switch (amount) {
    case ALL_IN: return "ALL";
    case THOUSANDS: return "000";
    case BLANK: return {};
    default: return StringUtils::convertMoneyAndAddText2(amount);
    }
}

int SicboBtnNumber::frameOf(std::int32_t amount) {
    // -3 gives 2 and -1 gives 1; "000" (-2) shares frame 0 with the plain amounts.
    return amount == ALL_IN ? 2 : (amount == BLANK ? 1 : 0);
}

void SicboBtnNumber::awake() {
    // A button bound by the scene wins over the node's own.
    if (!frame)
        frame = node().get<Button>();
}

void SicboBtnNumber::setInfo(Pos pInfo) {
    BaseItem::setInfo(pInfo);
    const auto picture = std::size_t(frameOf(_info.y));
    // With two pictures, "ALL" (frame 2) finds none, so a refilled chip keeps the picture of its
    // last record.
    if (face && picture < pictures.size())
        face->setPicture(pictures[picture]);
    lblNumber->setText(caption(_info.y));
}

void SicboBtnNumber::setEnable(bool enabled) {
    if (frame)
        frame->setIsEnabled(enabled);
}

void SicboBtnNumber::onExecuteFirst() {
    BaseItem::onExecuteFirst();
    chosen(_info);
}

} // namespace orvex
