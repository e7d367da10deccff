/*
 * Runs the waiting room as a chain of requests and answers. Opening it sends the check-in, an
 * accepted check-in starts the summary requests, and each summary is kept in tourInfo, passed on
 * to TournamentsSceneScripts and drawn. Between summaries update() counts _nTime down on its own,
 * so the caption moves every second while the server is asked less often. timeLoad holds the one
 * pending repeat and is stopped before each new request.
 */
#include "table/tournament/rooms/LayerWaitScripts.h"

#include "engine/assets/Assets.h"
#include "engine/base/Log.h"
#include "engine/core/Node.h"
#include "engine/core/Time.h"
#include "engine/types/SceneFile.h"
#include "engine/types/Type.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/Label.h"
#include "framework/util/StringUtils.h"
#include "framework/util/Texts.h"
#include "net/connection/ConnectManager.h"
#include "net/ids/TournamentMessages.h"
#include "net/session/SupportScripts.h"
#include "net/session/UserInfo.h"
#include "shell/overlay/BoxDialogScripts.h"
#include "shell/overlay/TopLayer.h"
#include "table/tournament/TournamentAssets.h"
#include "table/tournament/TournamentProtocol.h"
#include "table/tournament/TournamentsSceneScripts.h"

#include <fmt/format.h>

#include <algorithm>

namespace orvex {

using namespace TournamentsMessage;

void RowLabel::describe(Type<RowLabel>& type) {
    type.field("labels", &RowLabel::labels);
}
ORVEX_TYPE(RowLabel, RowLabel);

ORVEX_TYPE(LayerWaitScripts, Component);

void LayerWaitScripts::describe(Type<LayerWaitScripts>& type) {
    type.field("lblreward", &LayerWaitScripts::lblreward)
        .field("LbTitleTime", &LayerWaitScripts::LbTitleTime)
        .field("lblInfos", &LayerWaitScripts::lblInfos)
        .field("rowInfos", &LayerWaitScripts::rowInfos)
        .field("BtnListTable", &LayerWaitScripts::BtnListTable)
        .field("tabs", &LayerWaitScripts::tabs)
        .field("attachmentIcon", &LayerWaitScripts::attachmentIcon)
        .field("isDebug", &LayerWaitScripts::isDebug)
        .action("OnCheckinTourn", &LayerWaitScripts::OnCheckinTourn)
        .action("OnLoadInfo", &LayerWaitScripts::OnLoadInfo)
        .action("OnQuickJoin", &LayerWaitScripts::OnQuickJoin)
        .action("ProgressLoadReward", &LayerWaitScripts::ProgressLoadReward);
}

void LayerWaitScripts::onEnable() {
    // Listening starts before the check-in goes out, so its answer cannot be missed. The id must
    // be stored before it too, since OnCheckinTourn sends _nTournIdNow.
    listening =
        ConnectManager::onServerMessage(*this, [this](const KxMessagePtr& message) { onExecuteMessage(*message); });
    _nTime = 0;
    oldTimer = 0;
    _nTournIdNow = TournamentsSceneScripts::Instance().TournID();
    OnCheckinTourn();
    TournamentsSceneScripts::Instance().setTableID(0);
    showTabs();
    updateTourInfo();
}

void LayerWaitScripts::onDisable() {
    listening.reset();
    timeLoad = {};
}

void LayerWaitScripts::OnCheckinTourn() {
    // Drops a pending summary request; the loop starts again from onCheckIn once the server has
    // accepted.
    stopRoutine(timeLoad);
    ConnectManager::Instance().sendMess(joinChatRoomRequest(_nTournIdNow));
}

void LayerWaitScripts::OnLoadInfo() {
    // Without this, a call made while a repeat is waiting would leave two loops running side by
    // side.
    stopRoutine(timeLoad);
    ConnectManager::Instance().sendMess(summaryInfoRequest(TournamentsSceneScripts::Instance().TournID()));
    // On a hidden layer the request is sent once and no repeat is planned.
    if (node().activeInScene())
        timeLoad = startRoutine(reloadLater());
}

// Waits once and ends; OnLoadInfo starts a new routine for the next round, whether or not an
// answer came.
Routine LayerWaitScripts::reloadLater() {
    co_await seconds(5);
    OnLoadInfo();
}

void LayerWaitScripts::onExecuteMessage(const KxMessage& msg) {
    if (msg.msgType() == TournamentMsg::MSG_GET_TOURNAMENT_INFO_ACK)
        onSummary(msg);
    else if (msg.msgType() == TournamentMsg::MSG_JOIN_CHATROOM_ACK)
        onCheckIn(msg);
}

void LayerWaitScripts::onCheckIn(const KxMessage& msg) {
    const JoinChatRoom answer = readJoinChatRoom(msg);
    if (!answer.status.ok()) {
        // In debug mode a refusal passes without a dialog, and the summary loop is not started
        // either.
        if (isDebug)
            return;
        Ref<TopLayer> overlay = TopLayer::InstanceRaw();
        if (!overlay)
            return;
        overlay->ShowDialogFromClient(ERR_LOCAL_DEFAULT, uiText("rooms/not_found"), [overlay] {
            TournamentsSceneScripts::Instance().btnBack();
            if (overlay)
                overlay->BoxDialog().OnHideBoxDialog();
        });
        return;
    }
    _nIsQualified = answer.qualified ? 1 : 0;
    // The toast comes at most once in the life of this object, and not while UserInfo holds a
    // tournament id. _isFirstLoad turns true after the first toast, not before it.
    if (!_isFirstLoad && UserInfo::Instance().TournId() == 0) {
        _isFirstLoad = true;
        TopLayer::toast(uiText(_nIsQualified == 1 ? "rooms/checked_in" : "rooms/watch_only"), 4);
    }
    // Reached only after an accepted check-in, for players and watchers alike.
    OnLoadInfo();
}

void LayerWaitScripts::onSummary(const KxMessage& msg) {
    // The same message type carries other kinds of tournament info; only the summary is read here.
    if (tournamentInfoIndex(msg) != TournInfo::Summary)
        return;
    const WaitSummary summary = readWaitSummary(msg);
    // Leaves before anything is stored, so the final summary changes neither tourInfo nor the
    // shared state.
    if (TournamentStages::isOver(summary.state)) {
        TournamentsSceneScripts::Instance().btnBack();
        return;
    }
    // A negative time from the server counts as 0 before it is turned into a countdown.
    _nTime = TournamentStages::countdownFrom(std::max<std::int64_t>(summary.timeLeft, 0));
    TournamentsSceneScripts::Instance().setState(summary.state);
    TournamentsSceneScripts::Instance().setSubState(summary.subState);

    TouramentWaitInfo shown;
    shown.rows = summary.info;
    for (const std::vector<std::string>& line : summary.grid)
        shown.rowInfos.push_back({line});
    // updateTourInfo writes _nTime back from this field, so leaving it unset would reset the
    // countdown to 0.
    shown.timeLeft = _nTime;
    shown.totalReward = summary.reward;
    tourInfo = std::move(shown);
    updateTourInfo();

    prefixString = SupportScripts::GetNameState(summary.state);
    oldTimer = -1; // the caption is drawn again with the new stage at the next frame
    // The button is both disabled and hidden in stages whose tables cannot be viewed.
    const bool viewable = TournamentStages::tablesViewable(summary.state);
    if (BtnListTable) {
        BtnListTable->setIsEnabled(viewable);
        BtnListTable->node().setActive(viewable);
    }
}

void LayerWaitScripts::updateTourInfo() {
    // A label is shown again as soon as a later summary fills it: a short summary hides what it leaves empty only
    // until the next one.
    for (std::size_t i = 0; i < lblInfos.size(); ++i) {
        Label* label = lblInfos[i].get();
        if (!label)
            continue;
        // With five labels and three rows, labels 0 to 2 are filled and 3 and 4 hidden. Rows
        // beyond the last label are not shown.
        const bool filled = i < tourInfo.rows.size();
        label->node().setActive(filled);
        if (filled)
            label->setText(tourInfo.rows[i]);
    }
    for (std::size_t k = 0; k < rowInfos.size(); ++k) {
        // Visibility is decided for the whole grid line, not for each cell: a line the summary
        // lacks hides all its labels.
        const bool filled = k < tourInfo.rowInfos.size();
        const std::vector<Ref<Label>>& cellsOfLine = rowInfos[k].labels;
        for (std::size_t j = 0; j < cellsOfLine.size(); ++j) {
            Label* label = cellsOfLine[j].get();
            if (!label)
                continue;
            label->node().setActive(filled);
            if (filled) {
                const std::vector<std::string>& texts = tourInfo.rowInfos[k].cols;
                // A line of fewer cells than labels leaves the rest empty.
                label->setText(j < texts.size() ? texts[j] : std::string());
            }
        }
    }
    setTextOf(lblreward, StringUtils::convertMoneyAndAddText(tourInfo.totalReward));
    _nTime = tourInfo.timeLeft;
    showIcon();
}

// Null when there is no configuration or it has no record for the game. Callers then show nothing.
// Game id 0 is not logged.
const GameData* LayerWaitScripts::setup() const {
    const std::int64_t game = TournamentsSceneScripts::Instance().GameID();
    const SceneNodeConfig* config = SceneNodeConfig::Instance();
    const GameData* record = config ? config->find(game) : nullptr;
    if (!record && game != 0)
        logInfo("No tournament setup for game {}: the waiting room shows no tabs and no icon", game);
    return record;
}

void LayerWaitScripts::showTabs() {
    // Starts from all tabs hidden, so tabs of an earlier game do not stay when the new one has
    // other tabs or no record.
    for (const Ref<Node>& tab : tabs)
        setShown(tab, false);
    const GameData* record = setup();
    if (!record)
        return;
    for (const std::int32_t index : record->tabs()) {
        // A negative index becomes a huge unsigned number in the cast, so this one test turns away
        // both ends of the range.
        if (std::size_t(index) < tabs.size())
            setShown(tabs[std::size_t(index)], true);
        else
            logInfo("The waiting room has no tab {} to show", index);
    }
}

void LayerWaitScripts::showIcon() {
    if (!attachmentIcon)
        return;
    const std::int64_t game = TournamentsSceneScripts::Instance().GameID();
    // The icon is made again only when the game changes, which is all a new copy would show.
    if (game == iconGame && !attachmentIcon->children().empty())
        return;
    // Stored before loading. If no icon results, the empty attachment node makes the next summary
    // try again.
    iconGame = game;
    if (!attachmentIcon->children().empty())
        attachmentIcon->children().front()->destroy();
    const GameData* record = setup();
    if (!record || record->iconRigTourament.empty())
        return;
    std::vector<SceneError> errors;
    auto icon = SceneFiles(assets()).instantiate(record->iconRigTourament, errors);
    for (const SceneError& error : errors)
        logError("{}", error.text());
    if (icon)
        attachmentIcon->adopt(std::move(icon)).setLocalPosition(Vec3(0));
}

// Green from 120 s, yellow from 10 s, red below. From one hour on it shows hours and minutes,
// otherwise minutes and seconds: 3725 s gives a green 01 and 02, 95 s a yellow 01 and 35.
std::string LayerWaitScripts::countdownText(std::int32_t s) {
    const char* colour = s >= 120 ? "00FF00" : s >= 10 ? "FFEB04" : "FF0000";
    if (s >= 3600)
        return fmt::format("[{}]{:02}{}{:02}{}", colour, s / 3600, uiText("rooms/hours_dash"), (s % 3600) / 60,
                           uiText("rooms/minutes_close"));
    return fmt::format("[{}]{:02}{}{:02}{}", colour, s / 60, uiText("rooms/minutes_dash"), s % 60,
                       uiText("rooms/seconds_close"));
}

void LayerWaitScripts::update() {
    // Below zero there is no countdown and the stage name stands alone.
    if (_nTime < 0) {
        setTextOf(LbTitleTime, prefixString);
        return;
    }
    _nTime -= frameClock().deltaTime;
    // The step that takes _nTime below zero still counts as second 0; the next frame then drops
    // the time from the caption.
    const auto s = std::int32_t(std::max(_nTime, 0.0f));
    // Skips building the text on frames within the same second.
    if (s == oldTimer)
        return;
    oldTimer = s;
    setTextOf(LbTitleTime, prefixString + countdownText(s));
}

void LayerWaitScripts::OnQuickJoin() {
    // Until the check-in is answered the flag is 0, which counts as not qualified. A qualified
    // player gets no response from this method.
    if (_nIsQualified != 1)
        TopLayer::toast(uiText("rooms/not_qualified"), 4);
}

void LayerWaitScripts::ProgressLoadReward() {
    logInfo("send Load Reward");
}

} // namespace orvex
