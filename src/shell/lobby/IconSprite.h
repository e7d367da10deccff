#pragma once
/// The game-icon table and the picture that shows a game's icon from it, and an empty box maker.

#include "engine/base/Ref.h"
#include "engine/core/Component.h"
#include "engine/types/Type.h"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace orvex {

class Sprite;

/// One game's icon picture.
struct IconConfigStruct {
    std::int32_t gameID = 0;
    std::string iconSprite;

    static void describe(Type<IconConfigStruct>& type);
};

/// The icons of the games, written in the scene.
class IconConfig : public Component {
public:
    static void describe(Type<IconConfig>& type);

    [[nodiscard]] const std::vector<IconConfigStruct>& Infos() const { return infos; }
    /// The first entry for that game; none when the table has no entry for it.
    [[nodiscard]] std::optional<IconConfigStruct> getInfo(std::int32_t pGameID) const;

    std::vector<IconConfigStruct> infos;
};

/// Shows the icon of a game on the sprite of its node.
class IconSprite : public Component {
public:
    static void describe(Type<IconSprite>& type);

    /// Shows the game's icon; a game that the table lacks leaves the picture as it was.
    void setID(std::int64_t pGameID);
    /// The sprite on its own node, looked up again when missing.
    [[nodiscard]] Sprite* Sprite2D();

    Ref<IconConfig> config;

private:
    Ref<Sprite> _sprite;
};

/// Makes nothing: a box that scenes name where a box maker is expected.
class InstantialBox : public Component {
public:
    static void describe(Type<InstantialBox>& type);

    void Instantiate(Ref<Node> templateNode, Ref<Node> parent);
};

} // namespace orvex
