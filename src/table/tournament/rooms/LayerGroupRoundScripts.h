#pragma once
/// The round tables of a tournament: during the qualifying stages a scrolling list of the group's tables; from the
/// round of the last 16 on, the bracket of a normal tournament (last 16, quarter-final, semi-final, final), or the
/// final table of an unlimited one. It marks the player's own table for quick play, counts down to the next stage
/// and asks again every 5 s and when the countdown runs out.

#include "engine/base/Math.h"
#include "engine/base/Ref.h"
#include "engine/core/Routine.h"
#include "lists/BaseBox.h"
#include "table/tournament/TournamentAssets.h"
#include "table/tournament/rooms/GroupTableScripts.h"

#include <cstdint>
#include <vector>

namespace orvex {

class Button;
class Label;
class Node;
class ScrollView;

class LayerGroupRoundScripts : public BaseBox<LayerGroupRoundScripts, GroupTableScripts, GroupTableInfo> {
public:
    static void describe(Type<LayerGroupRoundScripts>& type);

    /// Asks for the round tables, and again 5 s later.
    void onLoadListTable();
    /// The group list's row action: joins the row's table.
    void onJoinTable(Ref<DataItem> info);
    /// Applies a round-tables reply.
    void OnExecuteLoadListTable(const KxMessage& msg);
    void updateTime();
    /// Shows the part that fits the stage and kind, with its captions and quick play.
    void updateUI();
    /// Draws the tables of the last reply into the list, the final table or the bracket.
    void updateContainer();

    /// The kind of the tournament on the screen, from its game's setup; without one a tournament is `NORMAL`.
    [[nodiscard]] static TouramentType kindOfShown();

    /// A bracket stage being filled: its slots and the next free one.
    struct TableObjectIndex {
        std::vector<Ref<Node>>* tabls = nullptr;
        std::size_t currentIndex = 0;
    };

    Ref<ScrollView> ScrollListTable;
    std::int32_t _nTournIdNow = -1;
    /// The stage of the last reply.
    std::int32_t _nState = 0;
    Ref<Node> progress;
    std::vector<Ref<Node>> lstTableKnockOut;
    std::vector<Ref<Node>> lstTableQuarter;
    std::vector<Ref<Node>> lstTableSemiFinal;
    std::vector<Ref<Node>> lstTableFinal;
    Ref<Node> GroupLayer;
    Ref<Node> FinalLayer;
    Ref<Node> UnlimitFinalLayer;
    Ref<Label> LbRoundName;
    Ref<Button> BtnQuickPlay;
    /// Seconds left from the last reply.
    float _nTimeStart = 0;
    float _nTime = 0;
    std::int32_t oldTimer = 0;
    Ref<Label> LbTime;
    Ref<Label> LbState;
    bool isDebug = false;
    /// Where the captions stand over the group list and over the bracket.
    Vec2 groupStatePlace{373, -294};
    Vec2 groupTimePlace{373, -329};
    Vec2 bracketStatePlace{0, -184};
    Vec2 bracketTimePlace{0, -224};
    /// The round tables of the last reply.
    std::vector<GroupTableInfo> containerGroup;

protected:
    void onEnable() override;
    void onDisable() override;
    void update() override;
    void onExecuteMessage(const KxMessage& msg) override;

private:
    void apply(const KxMessage& msg);
    Routine reloadLater();

    RoutineHandle timeLoad;
};

} // namespace orvex
