#pragma once
/// The game-icon table (`IconConfig`) and the picture that shows a game's icon by its id (`IconSprite`).

#include "engine/base/Ref.h"
#include "engine/core/Component.h"
#include "engine/types/Type.h"

#include <cstdint>
#include <string>
#include <vector>

namespace orvex {

class Sprite;

/// One game's icon: a picture name.
struct IconConfigStruct {
    std::int32_t gameID = 0;
    std::string iconSprite;

    static void describe(Type<IconConfigStruct>& type) {
        type.field("gameID", &IconConfigStruct::gameID).field("iconSprite", &IconConfigStruct::iconSprite);
    }
};

class IconConfig : public Component {
public:
    static void describe(Type<IconConfig>& type);

    /// The first entry for that game, or null.
    [[nodiscard]] const IconConfigStruct* getInfo(std::int32_t pGameID) const;
    [[nodiscard]] const std::vector<IconConfigStruct>& Infos() const { return infos; }

    std::vector<IconConfigStruct> infos;
};

class IconSprite : public Component {
public:
    static void describe(Type<IconSprite>& type);

    /// Shows the icon of the game; a game that the table lacks leaves the picture as it is.
    void setID(std::int32_t pGameID);
    /// The sprite of its own node, looked up again when missing.
    [[nodiscard]] Sprite* Sprite2D();

    Ref<IconConfig> config;

protected:
    void awake() override { (void)Sprite2D(); }

private:
    Ref<Sprite> _sprite;
};

} // namespace orvex
