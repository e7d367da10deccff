/*
 * Fills one channel row and picks what stands for the channel: a frame from the row's cache, its
 * code as text, or a downloaded picture. `setInfo` decides between the first two at once, and
 * `LoadLogo` works later from the `_info` it stored, so it must come after.
 */
#include "wallet/ItemBank.h"

#include "engine/core/Node.h"
#include "engine/draw/Texture.h"
#include "engine/types/Type.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/Sprite.h"
#include "shell/news/RemotePicture.h"
#include "ui/widgets/NimoFrameCache.h"
#include "ui/widgets/NimoTabWidget.h"

namespace orvex {

void ItemBank::describe(Type<ItemBank>& type) {
    type.field("LbName", &ItemBank::LbName)
        .required()
        .field("LbCode", &ItemBank::LbCode)
        .required()
        .field("image2dSpr", &ItemBank::image2dSpr)
        .field("logoPrefix", &ItemBank::logoPrefix)
        .field("imageTexture", &ItemBank::imageTexture)
        .action("LoadLogo", &ItemBank::LoadLogo);
}
ORVEX_TYPE(ItemBank, RowItem);

void ItemBank::setInfo(ItemBankInfo info) {
    BaseItem::setInfo(std::move(info));
    LbName->setText(_info.name);
    LbCode->setText(_info.code);
    // A result of 1 is taken as "frame found"; any other leaves the code's label showing instead
    // of the picture.
    const bool logo = image2dSpr && image2dSpr->setFrameIndexByname(logoPrefix + _info.code) == 1;
    if (image2dSpr)
        image2dSpr->node().setActive(logo);
    if (imageTexture)
        imageTexture->node().setActive(false);
    LbCode->node().setActive(!logo);
}

void ItemBank::LoadLogo() {
    // The answer comes later, so the row is reached through a `Ref` and tested before use.
    downloadPicture(*this, _info.urlImage, [row = Ref<ItemBank>(this)](std::shared_ptr<const Picture> texture) {
        if (!row || !row->imageTexture)
            return;
        Sprite& logo = *row->imageTexture;
        if (!texture) {
            logo.node().setActive(false);
            return;
        }
        // The size is read before the next line moves `texture` away; after the move the pointer
        // is empty.
        const Vec2 size = texture->pixels;
        logo.setSharedPicture(std::move(texture));
        logo.setSize(size);
        logo.node().setActive(true);
        row->LbName->node().setActive(false);
        row->LbCode->node().setActive(false);
    });
}

NimoTabWidget* ItemBank::tab() const {
    // Null for a row whose node has no tab, so callers test it.
    return node().get<NimoTabWidget>();
}

} // namespace orvex
