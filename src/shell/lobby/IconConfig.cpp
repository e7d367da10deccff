/*
 * Finds a game's icon by its id in a table and puts the named picture on the sprite of the
 * component's own node.
 */
#include "shell/lobby/IconConfig.h"

#include "engine/core/Node.h"
#include "engine/widgets/Sprite.h"

namespace orvex {

void IconConfig::describe(Type<IconConfig>& type) {
    type.field("infos", &IconConfig::infos);
}
ORVEX_TYPE(IconConfig, Component);
ORVEX_TYPE(IconConfigStruct, IconConfigStruct);

void IconSprite::describe(Type<IconSprite>& type) {
    type.field("config", &IconSprite::config).action("setID", &IconSprite::setID);
}
ORVEX_TYPE(IconSprite, Component);

// A scan from the front. The pointer leads into `infos`, so it holds only until that vector is
// changed.
const IconConfigStruct* IconConfig::getInfo(std::int32_t pGameID) const {
    for (const IconConfigStruct& info : infos)
        if (info.gameID == pGameID)
            return &info;
    return nullptr;
}

Sprite* IconSprite::Sprite2D() {
    if (!_sprite)
        _sprite = node().get<Sprite>();
    return _sprite.get();
}

void IconSprite::setID(std::int32_t pGameID) {
    Sprite* sprite = Sprite2D();
    // An unset `config` and an unlisted game both end as null here, and the picture stays.
    const IconConfigStruct* info = config ? config->getInfo(pGameID) : nullptr;
    if (sprite && info)
        sprite->setPicture(info->iconSprite);
}

} // namespace orvex
