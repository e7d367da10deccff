#pragma once
/// The waiting room of a tournament: the check-in as it opens (the server answers whether the player may play or
/// only watch), then the summary every 5 s: the information lines, a grid of texts, the total reward, the game's
/// icon and the stage caption with a live countdown. Its ranking is `BoxWaitPlayer`. A tournament that has ended
/// sends the player back to the list.

#include "engine/base/Ref.h"
#include "engine/base/Signal.h"
#include "engine/core/Component.h"
#include "engine/core/Routine.h"
#include "framework/core/Singleton.h"
#include "net/message/KxMessage.h"

#include <cstdint>
#include <string>
#include <vector>

namespace orvex {

class Button;
class GameData;
class Label;
class Node;
template <class>
class Type;

/// One line of the summary's grid: a text a cell.
struct RowTouramentWaitInfo {
    std::vector<std::string> cols;
};

/// The summary as the server last sent it.
struct TouramentWaitInfo {
    std::vector<std::string> rows;
    std::vector<RowTouramentWaitInfo> rowInfos;
    float timeLeft = 0;
    std::int64_t totalReward = 0;
};

/// One grid line of the layer: a label a cell.
struct RowLabel {
    static void describe(Type<RowLabel>& type);
    std::vector<Ref<Label>> labels;
};

class LayerWaitScripts : public Singleton<LayerWaitScripts> {
public:
    static void describe(Type<LayerWaitScripts>& type);

    /// Checks in to the tournament of the room.
    void OnCheckinTourn();
    /// Asks for the summary, and again 5 s later while the room is open.
    void OnLoadInfo();
    void onExecuteMessage(const KxMessage& msg);
    /// The quick-play button: tells a player who may not play why.
    void OnQuickJoin();
    void ProgressLoadReward();
    /// Draws `tourInfo`.
    void updateTourInfo();
    /// The caption's colour for `seconds` left and the time text, as the countdown label shows them.
    [[nodiscard]] static std::string countdownText(std::int32_t seconds);

    Ref<Label> lblreward;
    Ref<Label> LbTitleTime;
    std::vector<Ref<Label>> lblInfos;
    std::vector<RowLabel> rowInfos;
    Ref<Button> BtnListTable;
    std::vector<Ref<Node>> tabs;
    Ref<Node> attachmentIcon;
    bool isDebug = false;

    float _nTime = 0;
    std::int32_t oldTimer = 0;
    std::int32_t _nTournIdNow = 0;
    std::string prefixString;
    std::int32_t _nIsQualified = 0;
    bool _isFirstLoad = false;
    TouramentWaitInfo tourInfo;

protected:
    void onEnable() override;
    void onDisable() override;
    void update() override;

private:
    void onCheckIn(const KxMessage& msg);
    void onSummary(const KxMessage& msg);
    Routine reloadLater();
    /// The tournament setup of the game on the screen, or null.
    [[nodiscard]] const GameData* setup() const;
    void showTabs();
    void showIcon();

    Subscription listening;
    std::int64_t iconGame = 0;
    RoutineHandle timeLoad;
};

} // namespace orvex
