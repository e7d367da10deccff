#pragma once
/// One row of a tournament ranking: the rank, the name, the points and the row's status marker, coloured by rank
/// and by whether it is the player's own. The waiting room's ranking and the reward list share it.

#include "engine/base/Math.h"
#include "engine/base/Ref.h"
#include "lists/BaseItem.h"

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

/// One ranking row as the server lists it.
struct PlayerTournInfo {
    PlayerTournInfo() = default;
    PlayerTournInfo(std::int32_t index, std::string name, std::int32_t status, std::int64_t point, std::string show)
        : _strName(std::move(name)), _strShow(std::move(show)), _nStatus(status), _index(index), _nPoint(point) {}

    std::string _strName;
    std::string _strShow;
    /// A line under the name; empty when the record is made.
    std::string _loseInfo;
    /// Which of the row's status markers shows.
    std::int32_t _nStatus = 0;
    /// The rank, from 1.
    std::int32_t _index = 0;
    /// Points, or an amount in the reward list.
    std::int64_t _nPoint = 0;
};

/// The rows of one page and the number of pages.
struct PlayerTournDatas {
    std::vector<PlayerTournInfo> datas;
    std::int32_t totalPage = 0;
};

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
