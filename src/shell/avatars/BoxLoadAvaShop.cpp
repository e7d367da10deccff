#include "shell/avatars/BoxLoadAvaShop.h"

#include "engine/core/Node.h"
#include "engine/types/Type.h"
#include "engine/widgets/Sprite.h"
#include "net/connection/ConnectManager.h"
#include "net/message/Request.h"
#include "net/session/UserInfo.h"
#include "shell/avatars/AvatarLoader.h"
#include "ui/widgets/NimoGroupTabWidget.h"
#include "ui/widgets/NimoTabWidget.h"
#include "ui/widgets/UIElement.h"

namespace orvex {
namespace {

struct mChangeAvatarREQ {
    enum TAG : std::uint8_t { AVATAR_ID = 1 };
};

} // namespace

void ItemAvaChoose::describe(Type<ItemAvaChoose>& type) {
    type.field("_sprite", &ItemAvaChoose::_sprite).required();
}
ORVEX_TYPE(ItemAvaChoose, RowItem);

void ItemAvaChoose::awake() {
    frameDefaults = AvatarLoader::defaultPictures();
}

void ItemAvaChoose::setInfo(std::int32_t id) {
    BaseItem::setInfo(id);
    if (frameDefaults.empty())
        frameDefaults = AvatarLoader::defaultPictures();
    const std::size_t index = id < 0 ? 0 : std::size_t(id);
    if (index < frameDefaults.size())
        _sprite->setPicture(frameDefaults[index]);
}

void ItemAvaChoose::onResult(std::shared_ptr<Texture> texture) {
    if (texture)
        _sprite->setTexture(std::move(texture));
}

void BoxLoadAvaShop::describe(Type<BoxLoadAvaShop>& type) {
    type.field("listAvaDefault", &BoxLoadAvaShop::listAvaDefault)
        .field("group", &BoxLoadAvaShop::group)
        .required()
        .field("MSG_CHANGE_AVATAR_REQ", &BoxLoadAvaShop::MSG_CHANGE_AVATAR_REQ)
        .action("chooseIndex", &BoxLoadAvaShop::chooseIndex)
        .action("done", &BoxLoadAvaShop::done);
}
ORVEX_TYPE(BoxLoadAvaShop, ListBox);

void BoxLoadAvaShop::onEnable() {
    BaseBox::onEnable();
    executeInfos(listAvaDefault);
}

void BoxLoadAvaShop::executeInfos(std::vector<std::int32_t> ids) {
    const std::size_t count = ids.size();
    BaseBox::executeInfos(std::move(ids));
    // Until the player picks, confirming keeps the avatar that is on.
    cacheInde = UserInfo::Instance().AvaID();
    if (!group)
        return;
    auto& tabs = group->GroupTab();
    tabs.clear();
    for (std::size_t i = 0; i < count && i < items.size(); ++i)
        if (items[i])
            if (NimoTabWidget* tab = items[i]->node().get<NimoTabWidget>())
                tabs.push_back(tab);
    group->reloadTabs();
    // An avatar that the chooser does not offer selects no tab.
    if (const std::int32_t current = UserInfo::Instance().AvaID(); current >= 0 && std::size_t(current) < tabs.size())
        group->changeTab(current);
}

void BoxLoadAvaShop::chooseIndex(std::int32_t id) {
    cacheInde = id;
}

void BoxLoadAvaShop::done() {
    UserInfo& user = UserInfo::Instance();
    user.setAvaID(cacheInde);
    // The panel that opened the chooser closes it: its own, or the box it sits in.
    if (UIElement* element = node().getInParents<UIElement>())
        element->close();
    else
        node().setActive(false);
    ConnectManager::Instance().sendMess(
        request(std::uint16_t(MSG_CHANGE_AVATAR_REQ), {{mChangeAvatarREQ::AVATAR_ID, user.AvaID()}}));
}

} // namespace orvex
