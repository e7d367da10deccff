#pragma once
/// One row of a tournament ranking (`PlayerTournInfo`, as the protocol reads it): the rank, the name, the points and
/// the row's status marker, coloured by rank and by whether it is the player's own. The waiting room's ranking and the
/// reward list share it.

#include "engine/base/Math.h"
#include "engine/base/Ref.h"
#include "lists/BaseItem.h"
#include "table/tournament/TournamentProtocol.h"

#include <cstdint>
#include <string>
#include <vector>

namespace orvex {

class Label;
class Node;
class Sprite;
class Widget;
template <class>
class Type;

class ItemPlayerTourn : public BaseItem<PlayerTournInfo> {
public:
    static void describe(Type<ItemPlayerTourn>& type);

    void setInfo(PlayerTournInfo info) override;

    /// The status whose points are not shown.
    static constexpr std::int32_t statusWithoutPoints = 2;

    Ref<Label> LbName;
    Ref<Label> LbPoint;
    Ref<Label> lbIndex;
    Ref<Sprite> BoxBg;
    /// The frame of the player's own row; optional.
    Ref<Sprite> stroke;
    /// Coloured by rank from `topColor`: rank r takes colour r, ranks past the list its last colour.
    std::vector<Ref<Widget>> targetTopColors;
    std::vector<Color> topColor;
    Ref<Label> loseInfo;
    /// Coloured by whose row it is.
    std::vector<Ref<Widget>> targetColors;
    Color ColorSelf{0.37f, 0.88f, 0.54f, 1};
    Color ColorOther{1, 0.96f, 0.88f, 1};
    /// One marker per status; a status with no marker shows none.
    std::vector<Ref<Node>> statusObjects;

    [[nodiscard]] const std::vector<Ref<Widget>>& ColorElements() const { return targetTopColors; }
};

} // namespace orvex
