/*
 * Shows the tables of a tournament's current round and keeps them fresh. onLoadListTable asks for
 * the list and starts a timer that asks again 5 s later; the reply goes through
 * OnExecuteLoadListTable to apply, which stores the time left, the stage and the tables. From
 * these updateUI picks the layer and labels, and updateContainer fills the list, the bracket or
 * the single final. Meanwhile update counts the time down and asks for the list at its end. Layer
 * and content must be chosen by the same stage and kind, which is why both use groupListShows.
 */
#include "table/tournament/rooms/LayerGroupRoundScripts.h"

#include "engine/base/Log.h"
#include "engine/core/Node.h"
#include "engine/core/Time.h"
#include "engine/types/Type.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/ScrollView.h"
#include "framework/util/Texts.h"
#include "net/connection/ConnectManager.h"
#include "net/ids/MainMessages.h"
#include "net/ids/TournamentMessages.h"
#include "net/session/SupportScripts.h"
#include "net/session/UserInfo.h"
#include "shell/overlay/TopLayer.h"
#include "table/tournament/TournamentAssets.h"
#include "table/tournament/TournamentProtocol.h"
#include "table/tournament/TournamentsSceneScripts.h"

#include <fmt/format.h>

#include <algorithm>
#include <exception>

namespace orvex {

ORVEX_TYPE(LayerGroupRoundScripts, ListBox);

using namespace TournamentsMessage;

namespace {

// Both kinds use the list before the knockout starts. An UNLIMIT tournament has no bracket and
// keeps the list up to the finals, so a stage between the two gives true for UNLIMIT and false for
// NORMAL.
bool groupListShows(std::int32_t s, TouramentType t) {
    return s < TournamentState::STARTING_KNOCKOUT_STATE ||
           (t == TouramentType::UNLIMIT && s < TournamentState::STARTING_THE_FINALS);
}

} // namespace

TouramentType LayerGroupRoundScripts::kindOfShown() {
    const std::int64_t game = TournamentsSceneScripts::Instance().GameID();
    const SceneNodeConfig* config = SceneNodeConfig::Instance();
    // Both a missing configuration and a game without a record end in the NORMAL kind, so callers
    // need no case for an unknown kind.
    const GameData* record = config ? config->find(game) : nullptr;
    if (!record) {
        logInfo("No tournament setup for game {}; its tournament shows a bracket", game);
        return TouramentType::NORMAL;
    }
    return record->type();
}

void LayerGroupRoundScripts::describe(Type<LayerGroupRoundScripts>& type) {
    type.field("ScrollListTable", &LayerGroupRoundScripts::ScrollListTable)
        .field("progress", &LayerGroupRoundScripts::progress)
        .field("lstTableKnockOut", &LayerGroupRoundScripts::lstTableKnockOut)
        .field("lstTableQuarter", &LayerGroupRoundScripts::lstTableQuarter)
        .field("lstTableSemiFinal", &LayerGroupRoundScripts::lstTableSemiFinal)
        .field("lstTableFinal", &LayerGroupRoundScripts::lstTableFinal)
        .field("GroupLayer", &LayerGroupRoundScripts::GroupLayer)
        .field("FinalLayer", &LayerGroupRoundScripts::FinalLayer)
        .field("UnlimitFinalLayer", &LayerGroupRoundScripts::UnlimitFinalLayer)
        .field("LbRoundName", &LayerGroupRoundScripts::LbRoundName)
        .field("BtnQuickPlay", &LayerGroupRoundScripts::BtnQuickPlay)
        .field("LbTime", &LayerGroupRoundScripts::LbTime)
        .field("LbState", &LayerGroupRoundScripts::LbState)
        .field("isDebug", &LayerGroupRoundScripts::isDebug)
        .field("groupStatePlace", &LayerGroupRoundScripts::groupStatePlace)
        .field("groupTimePlace", &LayerGroupRoundScripts::groupTimePlace)
        .field("bracketStatePlace", &LayerGroupRoundScripts::bracketStatePlace)
        .field("bracketTimePlace", &LayerGroupRoundScripts::bracketTimePlace)
        .action("onLoadListTable", &LayerGroupRoundScripts::onLoadListTable)
        .action("onJoinTable", &LayerGroupRoundScripts::onJoinTable);
}

void LayerGroupRoundScripts::onEnable() {
    // The id is taken once per opening, before the first request, and the repeated requests use
    // this copy rather than the screen's present value.
    _nTournIdNow = TournamentsSceneScripts::Instance().TournID();
    BaseBox::onEnable();
    if (ScrollListTable)
        ScrollListTable->resetPosition();
    onLoadListTable();
    // Draws the stage known so far without waiting for the reply, which draws it again if it
    // carries a stage.
    updateUI();
}

void LayerGroupRoundScripts::onDisable() {
    BaseBox::onDisable();
    timeLoad = {};
}

void LayerGroupRoundScripts::onLoadListTable() {
    // The timer is stopped first because this method is also reached from onEnable, from the end
    // of the countdown and as a scene action. Without that, each such call would start a further 5
    // s cycle beside the running one.
    stopRoutine(timeLoad);
    ConnectManager::Instance().sendMess(listTableRequest(_nTournIdNow));
    timeLoad = startRoutine(reloadLater());
}

Routine LayerGroupRoundScripts::reloadLater() {
    co_await seconds(5);
    onLoadListTable();
}

void LayerGroupRoundScripts::onExecuteMessage(const KxMessage& msg) {
    if (msg.msgType() == TournamentMsg::MSG_GET_LIST_TABLE_ACK)
        OnExecuteLoadListTable(msg);
}

void LayerGroupRoundScripts::onJoinTable(Ref<DataItem> info) {
    if (!info)
        return;
    // Data of another type gives null here and is ignored.
    if (const auto* table = info->as<GroupTableInfo>())
        joinRoundTable(*table);
}

void LayerGroupRoundScripts::OnExecuteLoadListTable(const KxMessage& msg) {
    try {
        apply(msg);
    } catch (const std::exception& failure) {
        logError("The round tables could not be read, the last ones stay: {}", failure.what());
    }
    // Runs after a success, a refused reply and an exception alike, so the progress sign does not
    // outlive the answer it waits for.
    setShown(progress, false);
}

// Turns a reply into the layer's state. The checks and the reading come before the stored tables
// are touched, so a reply that is refused or fails to read leaves the last tables on screen. After
// that come the time, the group round, the stage and last the tables, as updateContainer places
// them by the stage just stored.
void LayerGroupRoundScripts::apply(const KxMessage& msg) {
    using F = mGetListTableACK;
    // In debug mode the message is not read; the layer is redrawn from the values it already
    // holds.
    if (isDebug) {
        updateTime();
        updateUI();
        updateContainer();
        return;
    }
    if (!msg.getAt(mACKBaseParam::ERRCODE)) {
        logError("A round-tables reply without its result code is not applied");
        return;
    }
    // A refusal by the server is shown to the player, with a general text if it brought none, and
    // nothing of the reply is applied.
    if (const TournReplyStatus status = readReplyStatus(msg); !status.ok()) {
        if (TopLayer* top = TopLayer::InstanceRaw().get())
            top->ShowDialogFromSever(status.code, status.text.empty() ? uiText("rooms/unknown_error") : status.text);
        return;
    }
    const RoundTables reply = readRoundTables(msg);
    std::vector<GroupTableInfo> tables;
    const std::string& self = UserInfo::Instance().Fullname();
    for (const TournamentRound& round : reply.rounds)
        for (const RoundTable& table : round.tables) {
            // Each player gets the stage of the round around the table, since the rows need it to
            // decide on medals and see only their own data.
            std::vector<PlayerInfoInGroup> players;
            for (const RoundPlayer& player : table.players) {
                // The own table of the round listed last wins.
                if (player.name == self)
                    TournamentsSceneScripts::Instance().setTableID(table.tableId);
                players.push_back({player.name, player.points, player.status, round.state});
            }
            tables.emplace_back(round.state, table.number, std::move(players), table.status, table.tableId);
        }
    containerGroup.clear();
    // Each of the three applies only when the reply carries it.
    if (msg.getAt(F::TAG_TIME_LEFT)) {
        // The time left is held between 0 and one year, 86,400 * 365 = 31,536,000 s, before it is
        // converted. A negative value thus counts as no time left.
        _nTimeStart = TournamentStages::countdownFrom(std::clamp<std::int64_t>(reply.timeLeft, 0, 86'400 * 365));
        updateTime();
    }
    // The group round is stored before the stage, whose drawing names the round.
    if (msg.getAt(F::TAG_SUB_STATE))
        TournamentsSceneScripts::Instance().setSubState(std::max(reply.subState, 0));
    if (msg.getAt(F::TAG_STATE)) {
        _nState = reply.state;
        updateUI();
    }
    containerGroup = std::move(tables);
    updateContainer();
}

void LayerGroupRoundScripts::updateTime() {
    // Restarts the countdown from the stored start. At 0 the label is hidden, which also keeps
    // update from taking the countdown as just ended.
    _nTime = _nTimeStart;
    if (LbTime)
        LbTime->node().setActive(_nTime > 0);
}

void LayerGroupRoundScripts::updateUI() {
    const std::int32_t s = _nState;
    const TouramentType t = kindOfShown();
    const bool group = groupListShows(s, t);
    setShown(GroupLayer, group);
    // The bracket belongs to NORMAL and the single final to UNLIMIT, so at most one of these two
    // layers is shown.
    setShown(FinalLayer, t == TouramentType::NORMAL && s > TournamentState::ENDING_GROUP_STATE);
    setShown(UnlimitFinalLayer, t == TouramentType::UNLIMIT && s > TournamentState::ENDING_SEMI_FINAL);
    if (group) {
        // The state and time labels are shared by the list and the bracket and are moved to the
        // place of whichever is shown.
        if (LbState)
            LbState->node().setLocalPosition(groupStatePlace);
        if (LbTime)
            LbTime->node().setLocalPosition(groupTimePlace);
        // The two preliminary stages have a name of their own; the other stages of the list show
        // the group round counted from 1, so a stored 0 reads as 1.
        const bool preliminary = s == TournamentState::STARTING_PRE_STATE || s == TournamentState::PRE_STATE;
        setTextOf(LbRoundName,
                  preliminary
                      ? uiText("rooms/pre_round")
                      : uiText("rooms/group_round",
                               {std::to_string(std::int64_t(TournamentsSceneScripts::Instance().SubState()) + 1)}));
    }
    setTextOf(LbState, SupportScripts::GetNameState(s));
    if (t == TouramentType::NORMAL && s > TournamentState::ENDING_GROUP_STATE) {
        if (LbState)
            LbState->node().setLocalPosition(bracketStatePlace);
        if (LbTime)
            LbTime->node().setLocalPosition(bracketTimePlace);
    }
    if (UnlimitFinalLayer && t == TouramentType::UNLIMIT && s > TournamentState::ENDING_SEMI_FINAL) {
        // One layer serves the final and the time after it: `table` is shown until the finals are
        // over, then `history` takes its place.
        const bool over = s > TournamentState::THE_FINALS;
        if (Node* history = UnlimitFinalLayer->find("history"))
            history->setActive(over);
        if (Node* table = UnlimitFinalLayer->find("table"))
            table->setActive(!over);
    }
    if (LbTime) {
        // Past the finals the time is hidden even if some is left. Before that this step only
        // shows the label; hiding it at 0 is left to updateTime and update.
        if (s > TournamentState::THE_FINALS)
            LbTime->node().setActive(false);
        else if (_nTime > 0)
            LbTime->node().setActive(true);
    }
    if (BtnQuickPlay && t == TouramentType::NORMAL) {
        const bool over = s > TournamentState::THE_FINALS;
        BtnQuickPlay->node().setActive(!over);
        // Quick play needs an own table, and a table id of 0 means there is none.
        if (!over)
            BtnQuickPlay->setIsEnabled(TournamentsSceneScripts::Instance().TableID() != 0);
    }
}

void LayerGroupRoundScripts::updateContainer() {
    const std::int32_t s = _nState;
    const TouramentType t = kindOfShown();
    if (groupListShows(s, t)) {
        executeInfos(containerGroup);
        return;
    }
    if (t == TouramentType::UNLIMIT) {
        // The reply may list earlier rounds as well, so the first table at or past the start of
        // the finals is taken. If there is none, the view keeps what it shows.
        const auto final = std::ranges::find_if(containerGroup, [](const GroupTableInfo& table) {
            return table._nState >= TournamentState::STARTING_THE_FINALS;
        });
        if (final == containerGroup.end() || !UnlimitFinalLayer)
            return;
        if (auto* view = UnlimitFinalLayer->getInChildren<GroupTableScripts>(true))
            view->setInfo(*final);
        return;
    }
    TableObjectIndex knockOut{&lstTableKnockOut}, quarter{&lstTableQuarter}, semi{&lstTableSemiFinal},
        final{&lstTableFinal};
    // Every slot is emptied before any is filled, as a stage may now have fewer tables than before
    // and its spare slots would go on showing old players.
    for (TableObjectIndex* stage : {&knockOut, &quarter, &semi, &final})
        for (const Ref<Node>& slot : *stage->tabls)
            if (slot)
                if (auto* view = slot->get<GroupTableScripts>())
                    view->emptyItem();
    for (const GroupTableInfo& table : containerGroup) {
        // The limits are tested in rising order, so a table falls into the first stage whose
        // successor has not started. A table in the quarter-final start stage fails the first
        // test, passes the second and goes to the quarter-final slots. Within a stage the order of
        // the reply decides the slot.
        TableObjectIndex& stage = table._nState < TournamentState::STARTING_QUARTER_FINAL ? knockOut
                                  : table._nState < TournamentState::STARTING_SEMI_FINAL  ? quarter
                                  : table._nState < TournamentState::STARTING_THE_FINALS  ? semi
                                                                                          : final;
        // A stage with more tables than the bracket has slots shows the first ones.
        if (stage.currentIndex >= stage.tabls->size()) {
            logError("A bracket stage lists more than its {} tables; table {} of stage {} is left out",
                     stage.tabls->size(), table._nTableId, table._nState);
            continue;
        }
        // The index moves on even if the slot is unbound: that table is passed over and the next
        // one takes the slot after it.
        const Ref<Node>& slot = (*stage.tabls)[stage.currentIndex++];
        if (!slot)
            continue;
        slot->setActive(true);
        if (auto* view = slot->get<GroupTableScripts>()) {
            view->setInfo(table);
            view->_onData = actionWithData;
        }
    }
}

void LayerGroupRoundScripts::update() {
    if (_nState > TournamentState::ENDED)
        return;
    if (_nTime > 0) {
        _nTime -= frameClock().deltaTime;
        // The last step can take the time below 0, so it is held at 0 before it is cut to whole
        // seconds.
        const auto n = std::int32_t(std::max(_nTime, 0.0f));
        // The label is rewritten only when the whole second changes, not on every frame: 41.9 and
        // 41.2 both give 41.
        if (n == oldTimer)
            return;
        oldTimer = n;
        if (!LbTime)
            return;
        // Green down to 120 s, yellow from 119 to 10 and red from 9 on.
        const Color colour = n >= 120  ? Color{0, 1, 0, 1}
                             : n >= 10 ? Color{1, 235.0f / 255, 4.0f / 255, 1}
                                       : Color{1, 0, 0, 1};
        // From one hour on the label shows hours and minutes, below that minutes and seconds: 3725
        // gives 01 and 02, 125 gives 02 and 05.
        if (n >= 3600)
            LbTime->setText(fmt::format("{:02}{}{:02}{}", n / 3600, uiText("rooms/hours_dash"), (n % 3600) / 60,
                                        uiText("rooms/minutes")));
        else
            LbTime->setText(
                fmt::format("{:02}{}{:02}{}", n / 60, uiText("rooms/minutes_dash"), n % 60, uiText("rooms/seconds")));
        LbTime->setColor(colour);
        return;
    }
    // The visible label marks a countdown that has just run out. Hiding it below makes this branch
    // run once rather than on every frame, until a reply brings a new time. The layers give way to
    // the progress sign while the next stage is asked for.
    if (LbTime && LbTime->node().activeInScene()) {
        if (ScrollListTable)
            ScrollListTable->resetPosition();
        onLoadListTable();
        setShown(GroupLayer, false);
        setShown(FinalLayer, false);
        setShown(UnlimitFinalLayer, false);
        LbTime->node().setActive(false);
        setShown(progress, true);
    }
}

} // namespace orvex
