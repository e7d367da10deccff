/*
 * Draws the table's three small views from values handed to them. The two row items pass their
 * record to BaseItem::setInfo first and then draw from _info, so that base call has to stay ahead
 * of the drawing. The coin keeps no record and places itself around a position stored in awake.
 */
#include "games/mini/xocdia/FantanItems.h"

#include "engine/core/Node.h"
#include "engine/services/Random.h"
#include "engine/services/Services.h"
#include "engine/types/Type.h"
#include "engine/widgets/Label.h"
#include "framework/util/StringUtils.h"
#include "ui/widgets/NimoFrameCache.h"

#include <fmt/core.h>

namespace orvex {

void ChooseBetFantan::describe(Type<ChooseBetFantan>& type) {
    type.field("lblNumber", &ChooseBetFantan::lblNumber).required().field("highlight", &ChooseBetFantan::highlight);
}
ORVEX_TYPE(ChooseBetFantan, RowItem);

void ChooseBetFantan::setInfo(Pos pInfo) {
    BaseItem::setInfo(pInfo);
    lblNumber->setText(StringUtils::convertMoneyAndAddText2(_info.y));
}

void ChooseBetFantan::setEnable(bool chosen) {
    setShown(highlight, chosen);
}

void DiceFantan::describe(Type<DiceFantan>& type) {
    type.action("Setinfo", &DiceFantan::Setinfo);
}
ORVEX_TYPE(DiceFantan, Component);

void DiceFantan::awake() {
    home = node().localPosition();
}

void DiceFantan::Setinfo(std::int32_t value) {
    if (NimoFrameCache* faces = node().get<NimoFrameCache>())
        faces->setFrameIndexUnPixelPerfect(value);
    Random& random = services().random;
    // The offset is added to home and not to the current position, so repeated shows do not let
    // the coin drift away.
    node().setLocalPosition(home + Vec3(float(random.intIn(-10, 11)), float(random.intIn(-10, 11)), 0));
}

void ResultFantanItem::describe(Type<ResultFantanItem>& type) {
    type.field("face", &ResultFantanItem::face)
        .required()
        .field("lbPoint", &ResultFantanItem::lbPoint)
        .field("itemNew", &ResultFantanItem::itemNew);
}
ORVEX_TYPE(ResultFantanItem, RowItem);

void ResultFantanItem::setInfo(ShortResultFantan pInfo) {
    BaseItem::setInfo(std::move(pInfo));
    // Any result other than 1 draws frame 0.
    face->setFrameIndexUnPixelPerfect(_info.result == 1 ? 1 : 0);
    if (lbPoint) {
        // A point of -1 switches the label's node off, though its text and style are still
        // written.
        lbPoint->node().setActive(_info.point != -1);
        lbPoint->setText(fmt::format("{}", _info.point));
        lbPoint->setStyle(_info.result == 1 ? "strong/s" : "dark/s");
    }
}

void ResultFantanItem::ShowNew(bool shown) {
    setShown(itemNew, shown);
}

} // namespace orvex
