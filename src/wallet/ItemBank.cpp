#include "wallet/ItemBank.h"

#include "engine/core/Node.h"
#include "engine/types/Type.h"
#include "engine/widgets/Label.h"
#include "ui/widgets/NimoFrameCache.h"
#include "ui/widgets/NimoTabWidget.h"

namespace orvex {

void ItemBank::describe(Type<ItemBank>& type) {
    type.field("LbName", &ItemBank::LbName)
        .required()
        .field("LbCode", &ItemBank::LbCode)
        .required()
        .field("image2dSpr", &ItemBank::image2dSpr)
        .field("logoPrefix", &ItemBank::logoPrefix);
}
ORVEX_TYPE(ItemBank, RowItem);

void ItemBank::setInfo(ItemBankInfo info) {
    BaseItem::setInfo(std::move(info));
    LbName->setText(_info.name);
    LbCode->setText(_info.code);
    const bool logo = image2dSpr && image2dSpr->setFrameIndexByname(logoPrefix + _info.code) == 1;
    if (image2dSpr)
        image2dSpr->node().setActive(logo);
    LbCode->node().setActive(!logo);
}

NimoTabWidget* ItemBank::tab() const {
    return node().get<NimoTabWidget>();
}

} // namespace orvex
