#pragma once
/// The row of a tournament player (a rank, a reward, a podium place): name, points or amount, the rank's colour,
/// the status marker, and the own row marked. Main thread.

#include "engine/base/Math.h"
#include "lists/BaseItem.h"
#include "table/tournament/TournamentProtocol.h"

#include <vector>

namespace orvex {

class Label;
class Node;
class Widget;

class ItemPlayerTourn : public BaseItem<PlayerTournInfo> {
public:
    static void describe(Type<ItemPlayerTourn>& type);
    /// A rank or a status the row has no colour or marker for takes the last one, or none, and is logged.
    void setInfo(PlayerTournInfo info) override;
    [[nodiscard]] const std::vector<Ref<Widget>>& ColorElements() const { return targetTopColors; }

    Ref<Label> LbName;
    Ref<Label> LbPoint;
    Ref<Label> lbIndex;
    Ref<Node> BoxBg;
    /// The own row's frame.
    Ref<Node> stroke;
    /// Coloured by rank: rank r takes `topColor[r - 1]`, ranks past the last colour the last one.
    std::vector<Ref<Widget>> targetTopColors;
    std::vector<Color> topColor;
    Ref<Label> loseInfo;
    /// Coloured by owner.
    std::vector<Ref<Widget>> targetColors;
    Color ColorSelf{1, 1, 1, 1};
    Color ColorOther{1, 1, 1, 1};
    /// One marker per status; status 2 also hides the points.
    std::vector<Ref<Node>> statusObjects;
};

} // namespace orvex
