#include "shell/avatars/AvatarLoader.h"

#include "engine/core/Node.h"
#include "engine/services/Services.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/Pictures.h"
#include "engine/widgets/Sprite.h"
#include "net/connection/ConnectManager.h"
#include "ui/widgets/NimoFrameCache.h"

#include <fmt/core.h>

namespace orvex {

// --- The avatar view ---

void AvatarLoader::describe(Type<AvatarLoader>& type) {
    type.field("sprite", &AvatarLoader::sprite)
        .field("isMe", &AvatarLoader::isMe)
        .field("isRandom", &AvatarLoader::isRandom)
        .field("frameAvas", &AvatarLoader::frameAvas)
        .action("RandomAva", &AvatarLoader::RandomAva);
}
ORVEX_TYPE(AvatarLoader, Component);

std::vector<std::string> AvatarLoader::defaultPictures() {
    std::vector<std::string> names;
    for (int n = 0;; ++n) {
        std::string name = fmt::format("ava/{}", n);
        if (!pictures().contains(name))
            return names;
        names.push_back(std::move(name));
    }
}

void AvatarLoader::findSprite() {
    if (!sprite)
        sprite = node().get<Sprite>();
}

void AvatarLoader::loadFrames() {
    if (frameAvas.empty())
        frameAvas = defaultPictures();
}

void AvatarLoader::show(std::int32_t id) {
    if (!sprite || id < 0 || std::size_t(id) >= frameAvas.size())
        return;
    sprite->setPicture(frameAvas[std::size_t(id)]);
    shownId = id;
}

void AvatarLoader::awake() {
    findSprite();
    loadFrames();
}

void AvatarLoader::onEnable() {
    findSprite();
    show(UserInfo::Instance().AvaID());
    if (isRandom)
        RandomAva();
    NmEventManager::AddListener<UserInfoEvent>(*this);
}

void AvatarLoader::onDisable() {
    NmEventManager::RemoveListener<UserInfoEvent>(*this);
}

void AvatarLoader::OnNmEvent(const UserInfoEvent& event) {
    if (event.propertyChanged != UserProperties::AvaID || !isMe)
        return;
    loadFrames();
    show(UserInfo::Instance().AvaID());
}

void AvatarLoader::OnChangeAva(std::int32_t id, std::string fbLink) {
    if (isMe)
        return;
    _strFbId = std::move(fbLink);
    findSprite();
    loadFrames();
    show(id);
}

void AvatarLoader::RandomAva() {
    findSprite();
    loadFrames();
    show(std::int32_t(services().random.intIn(0, 10)));
}

void AvatarLoader::callBackk(std::shared_ptr<Texture> texture) {
    if (sprite && texture)
        sprite->setTexture(std::move(texture));
}

// --- The profile header ---

void BoxAva::describe(Type<BoxAva>& type) {
    type.field("name", &BoxAva::name).field("id", &BoxAva::id).field("IconBox", &BoxAva::IconBox);
}
ORVEX_TYPE(BoxAva, Component);

void BoxAva::awake() {
    if (name)
        name->setText(UserInfo::Instance().Fullname());
    if (IconBox)
        IconBox->setFrameIndex(ConnectManager::Instance().nThemeId);
}

void BoxAva::onEnable() {
    NmEventManager::AddListener<UserInfoEvent>(*this);
}

void BoxAva::onDisable() {
    NmEventManager::RemoveListener<UserInfoEvent>(*this);
}

void BoxAva::OnNmEvent(const UserInfoEvent& event) {
    if (event.propertyChanged != UserProperties::FullName || !name)
        return;
    if (const auto* text = std::get_if<std::string>(&event.value))
        name->setText(*text);
}

void AvatarItem::describe(Type<AvatarItem>&) {}
ORVEX_TYPE(AvatarItem, Component);

} // namespace orvex
