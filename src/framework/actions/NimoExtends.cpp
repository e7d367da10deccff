/*
 * Binds the stored names of sprite sheet data to its members: an asset holds one record, which
 * lists frames.
 */
#include "framework/actions/NimoExtends.h"

#include "engine/types/Type.h"

namespace orvex {

void AnimateSprite::describe(Type<AnimateSprite>& type) {
    type.field("_sprite", &AnimateSprite::_sprite).field("_duration", &AnimateSprite::_duration);
}
ORVEX_TYPE(AnimateSprite, AnimateSprite);

void SpriteAnimationInfoExtends::describe(Type<SpriteAnimationInfoExtends>& type) {
    type.field("_spriteSheets", &SpriteAnimationInfoExtends::_spriteSheets);
}
ORVEX_TYPE(SpriteAnimationInfoExtends, SpriteAnimationInfoExtends);

void SpriteAnimationExtends::describe(Type<SpriteAnimationExtends>& type) {
    // `value` is declared in the template base, so the cast turns its member pointer into one of
    // the class being described.
    type.field("value",
               static_cast<SpriteAnimationInfoExtends SpriteAnimationExtends::*>(&SpriteAnimationExtends::value));
}
ORVEX_TYPE(SpriteAnimationExtends, DataAsset);

} // namespace orvex
