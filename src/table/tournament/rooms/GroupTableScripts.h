#pragma once
/// One game table of a tournament round with its players and their points: a row of the group list, or a slot of
/// the bracket. Its button joins the table while it can still be joined.

#include "engine/base/Math.h"
#include "engine/base/Ref.h"
#include "lists/BaseItem.h"
#include "lists/BaseNormalBox.h"

#include <cstdint>
#include <string>
#include <vector>

namespace orvex {

class Label;
class NimoFrameCache;
class Node;
class Widget;
template <class>
class Type;

/// One player at a round table.
struct PlayerInfoInGroup {
    std::string name;
    std::int64_t point = 0;
    /// Below 2 the player is still in play.
    std::int32_t status = 0;
    /// The round's stage.
    std::int32_t state = 0;
};

/// One round table.
struct GroupTableInfo {
    GroupTableInfo() = default;
    GroupTableInfo(std::int32_t state, std::int32_t tableName, std::vector<PlayerInfoInGroup> players,
                   std::int32_t status, std::int64_t tableId)
        : _nTableName(tableName), _nStatus(status), _nTableId(tableId), _nState(state),
          _playerTable(std::move(players)) {}

    /// The table's number within its round, from 0.
    std::int32_t _nTableName = 0;
    /// 0 while it plays; another value once it has a result. Below 2 it can still be joined.
    std::int32_t _nStatus = 0;
    std::int64_t _nTableId = 0;
    std::int32_t _nState = 0;
    std::vector<PlayerInfoInGroup> _playerTable;
};

class ItemPlayerInGroup : public BaseItem<PlayerInfoInGroup> {
public:
    static void describe(Type<ItemPlayerInGroup>& type);

    void setInfo(PlayerInfoInGroup info) override;

    /// The medals of the first three rows of a final; frames 0 to 2.
    static constexpr std::int32_t medals = 3;

    Ref<Label> LbName;
    Ref<Label> LbPoint;
    Ref<NimoFrameCache> iconTop;
    std::vector<Ref<Widget>> targetColors;
    Color ColorSelf{0.37f, 0.88f, 0.54f, 1};
    Color ColorOther{1, 0.96f, 0.88f, 1};
    Ref<Node> bg;
};

/// The players of one round table.
class BoxPlayerInMatchTour : public BaseNormalBox<ItemPlayerInGroup, PlayerInfoInGroup> {
public:
    static void describe(Type<BoxPlayerInMatchTour>& type);
};

class GroupTableScripts : public BaseItem<GroupTableInfo> {
public:
    static void describe(Type<GroupTableScripts>& type);

    void setInfo(GroupTableInfo info) override;
    /// Shows no players; the slot keeps its shown or hidden state.
    void emptyItem();
    /// The table's own button: joins this table.
    void onJoinTable();

    Ref<BoxPlayerInMatchTour> boxplayer;
    Ref<Label> LbTableName;
    Ref<Node> iconPlaying;
    Ref<Node> iconEnd;
};

/// Joins the round table of `info`, or says that it is over when it has no id.
void joinRoundTable(const GroupTableInfo& info);

} // namespace orvex
