/*
 * Looks a game up in the icon table and shows its picture on the node's sprite, and registers a
 * box component whose one action does nothing.
 */
#include "shell/lobby/IconSprite.h"

#include "engine/core/Node.h"
#include "engine/widgets/Sprite.h"

#include <cstdint>

namespace orvex {

void IconConfigStruct::describe(Type<IconConfigStruct>& type) {
    type.field("gameID", &IconConfigStruct::gameID).field("iconSprite", &IconConfigStruct::iconSprite);
}
ORVEX_TYPE(IconConfigStruct, IconConfigStruct);

void IconConfig::describe(Type<IconConfig>& type) {
    type.field("infos", &IconConfig::infos);
}
ORVEX_TYPE(IconConfig, Component);

// Returns a copy of the entry, which stays valid when `infos` changes later.
std::optional<IconConfigStruct> IconConfig::getInfo(std::int32_t pGameID) const {
    for (const IconConfigStruct& info : infos)
        if (info.gameID == pGameID)
            return info;
    return std::nullopt;
}

void IconSprite::describe(Type<IconSprite>& type) {
    type.field("config", &IconSprite::config).action("setID", &IconSprite::setID);
}
ORVEX_TYPE(IconSprite, Component);

Sprite* IconSprite::Sprite2D() {
    if (!_sprite)
        _sprite = node().get<Sprite>();
    return _sprite.get();
}

void IconSprite::setID(std::int64_t pGameID) {
    Sprite* sprite = Sprite2D();
    // The range is checked before the cast to 32 bits: 4294967297 could otherwise narrow to 1 and
    // show the icon of game 1.
    if (!sprite || !config || pGameID < INT32_MIN || pGameID > INT32_MAX)
        return;
    if (const std::optional<IconConfigStruct> info = config->getInfo(std::int32_t(pGameID)))
        sprite->setPicture(info->iconSprite);
}

void InstantialBox::describe(Type<InstantialBox>& type) {
    type.action("Instantiate", &InstantialBox::Instantiate);
}
ORVEX_TYPE(InstantialBox, Component);

// The action can still be called by its name; both nodes are ignored.
void InstantialBox::Instantiate(Ref<Node>, Ref<Node>) {}

} // namespace orvex
