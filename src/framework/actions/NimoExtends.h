#pragma once

#include "engine/types/DataAsset.h"

#include <string>
#include <vector>

namespace orvex {

template <class>
class Type;

/// A data asset that holds one record of `T`, made by hand in a data file and named by scenes with "@name".
template <class T>
class NimoExtends : public DataAsset {
public:
    T value{};
};

/// One frame of a sprite sheet: the picture shown and how long it stays, in seconds.
struct AnimateSprite {
    AnimateSprite() = default;
    AnimateSprite(std::string sprite, float duration) : _sprite(std::move(sprite)), _duration(duration) {}

    std::string _sprite;
    float _duration = 0;

    static void describe(Type<AnimateSprite>& type);
};

/// The frames of a sprite sheet, in order.
struct SpriteAnimationInfoExtends {
    std::vector<AnimateSprite> _spriteSheets;

    static void describe(Type<SpriteAnimationInfoExtends>& type);
};

/// A sprite sheet kept as data; no action plays one, and nothing reads it while the app runs.
class SpriteAnimationExtends : public NimoExtends<SpriteAnimationInfoExtends> {
public:
    static void describe(Type<SpriteAnimationExtends>& type);
};

} // namespace orvex
