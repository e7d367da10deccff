/*
 * Draws the tournament tabs and keeps the chosen tournament's details current by sending requests
 * and handling their replies. A list reply fills the rows, rebuilds the reminders and redraws the
 * tabs; the redraw chooses a row through `loadInfo`, which sends the details request. A details
 * reply goes to the information panel and starts the timer for the next request, so the cycle
 * keeps itself going while replies succeed. The chosen tournament's id lives in the shared
 * tournament screen, and it must be set there before a details or sign-up request is built.
 */
#include "table/tournament/LayerSignInTournamentsScripts.h"
#include "engine/widgets/ScrollView.h"
#include "engine/widgets/Widget.h"

#include "engine/core/Node.h"
#include "engine/services/Services.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/Label.h"
#include "framework/util/Texts.h"
#include "net/connection/ConnectManager.h"
#include "net/session/UserInfo.h"
#include "shell/notify/Notification.h"
#include "shell/overlay/BoxDialogScripts.h"
#include "shell/overlay/TopLayer.h"
#include "table/events/TableVariables.h"
#include "table/tournament/LayerInfoTournScripts.h"
#include "table/tournament/TournamentAssets.h"
#include "table/tournament/TournamentsSceneScripts.h"
#include "ui/widgets/EventOnDataItem.h"
#include "ui/widgets/NimoFrameCache.h"
#include "ui/widgets/NimoGroupTabWidget.h"
#include "ui/widgets/NimoTabWidget.h"

namespace orvex {
namespace {

constexpr float refreshSeconds = 10;

TournamentsSceneScripts& screen() {
    return TournamentsSceneScripts::Instance();
}

// Turns a remaining time into a fixed moment, so the stored value stays right however much later
// it is read.
std::chrono::system_clock::time_point secondsFromNow(std::int64_t seconds) {
    return services().clock->now() + std::chrono::seconds(seconds);
}

} // namespace

// --- Rows ---

void ItemTournaments::describe(Type<ItemTournaments>& type) {
    type.field("SprState", &ItemTournaments::SprState)
        .field("Background", &ItemTournaments::Background)
        .field("LbGameName", &ItemTournaments::LbGameName)
        .field("stateGame", &ItemTournaments::stateGame)
        .field("nameTuorn", &ItemTournaments::nameTuorn)
        .action("OnEnableTab", &ItemTournaments::OnEnableTab);
}

void ItemTournaments::setInfo(ItemTournamentsInfo info) {
    BaseItem::setInfo(std::move(info));
    setTextOf(nameTuorn, _info._strName);
    setTextOf(LbGameName, _info._strName);
    // The row's picture: its own frame switcher, or that of its picture node.
    NimoFrameCache* picture = node().get<NimoFrameCache>();
    // The row's own switcher wins; `SprState` is used when the row has none, and with neither the
    // picture is left alone.
    if (!picture)
        picture = SprState.get();
    if (picture)
        picture->setFrameIndexUnPixelPerfect(_info._nDayId);
    const std::int32_t state = _info._nStateId;
    // The order of the tests matters: sign-up states are picked out first, then whatever lies
    // below `ENDED` counts as running, and `ENDED` or above as over.
    setTextOf(stateGame, uiText(TournamentStages::isRegistration(state) ? "tournament/open"
                                : state < TournamentState::ENDED        ? "tournament/running"
                                                                        : "tournament/over"));
}

void ItemTournaments::OnEnableTab(bool isEnable) {
    if (Background)
        Background->setFrameIndex(isEnable ? 1 : 0);
}

ORVEX_TYPE(ItemTournaments, RowItem);

void ItemSignInTourn::describe(Type<ItemSignInTourn>& type) {
    type.field("LbName", &ItemSignInTourn::LbName).field("Bg", &ItemSignInTourn::Bg);
}

void ItemSignInTourn::setInfo(SignInInfo info) {
    BaseItem::setInfo(std::move(info));
    // Rows are matched by full name, as `SignInInfo` carries no player id. An empty name is ruled
    // out first, or a nameless row would count as the player's own whenever the session's name is
    // empty too.
    const bool own = !_info._strName.empty() && _info._strName == UserInfo::Instance().Fullname();
    setTextOf(LbName, own ? "[41FF00]" + _info._strName : _info._strName);
}

ORVEX_TYPE(ItemSignInTourn, RowItem);

// --- The layer ---

void LayerSignInTournamentsScripts::describe(Type<LayerSignInTournamentsScripts>& type) {
    type.field("cacheInfo", &LayerSignInTournamentsScripts::cacheInfo)
        .field("LayerShow", &LayerSignInTournamentsScripts::LayerShow)
        .field("LbGift", &LayerSignInTournamentsScripts::LbGift)
        .field("isDebug", &LayerSignInTournamentsScripts::isDebug)
        .field("btnRule", &LayerSignInTournamentsScripts::btnRule)
        .field("info", &LayerSignInTournamentsScripts::info)
        .action("OnLoadListTourn", &LayerSignInTournamentsScripts::OnLoadListTourn)
        .action("OnLoadInfoTourn", &LayerSignInTournamentsScripts::OnLoadInfoTourn)
        .action("OnRegisterTourn", &LayerSignInTournamentsScripts::OnRegisterTourn);
}

// The reference is to the live storage, which `clearRows` and `addRow` change; copy it if it must
// outlast a refill.
const std::vector<ItemTournamentsInfo>& LayerSignInTournamentsScripts::rows() const {
    return cacheInfo ? cacheInfo->all() : ownRows;
}

// The first successful lookup is kept in `info`. The result can still be null when no panel is
// found, so callers test it.
LayerInfoTournScripts* LayerSignInTournamentsScripts::panel() {
    if (!info)
        info = LayerInfoTournScripts::InstanceRaw();
    return info.get();
}

void LayerSignInTournamentsScripts::onEnable() {
    BaseBox::onEnable();
    OnLoadListTourn();
    screen().setTableID(0);
    if (cacheInfo)
        listening = cacheInfo->onAdd([this](const ItemTournamentsInfo&) {
            // Rows added from elsewhere redraw the tabs at once, while a list reply's own rows are
            // skipped here and drawn together at its end.
            if (!filling)
                updateCollectionTourInfo();
        });
}

void LayerSignInTournamentsScripts::onDisable() {
    BaseBox::onDisable();
    // The callback captures a bare `this`, so the subscription is given up with the layer's
    // showing and made anew in `onEnable`.
    listening.reset();
}

void LayerSignInTournamentsScripts::OnLoadListTourn() {
    ConnectManager::Instance().sendMess(tournamentListRequest());
}

void LayerSignInTournamentsScripts::OnLoadInfoTourn(Ref<DataItem> item) {
    if (const ItemTournamentsInfo* row = item ? item->as<ItemTournamentsInfo>() : nullptr)
        loadInfo(*row);
}

void LayerSignInTournamentsScripts::loadInfo(const ItemTournamentsInfo& row) {
    TournamentsSceneScripts& on = screen();
    // Choosing the tournament already on the screen, as a list reload does when it picks the same
    // tab again, leaves the tab position and `timeStartTour` as they were. A different id replaces
    // both, and must reach the screen before the request below reads it.
    if (row._nTournId == on.TournID()) {
        _isReload = 1;
    } else {
        _nTabIdNow = row._nTabId;
        _isReload = 0;
        on.setTournID(row._nTournId);
        UserInfo::Instance().setTournId(row._nTournId);
        timeStartTour = secondsFromNow(row.timeleft);
    }
    ProgressLoadInfoTour();
}

void LayerSignInTournamentsScripts::ProgressLoadInfoTour() {
    // A request sent by hand replaces the waiting timed one, so two refresh cycles never run side
    // by side. `_isReload` is left alone here: callers set it beforehand.
    timeLoadRoomCount.stop();
    ConnectManager::Instance().sendMess(tournamentDetailsRequest(screen().TournID()));
}

void LayerSignInTournamentsScripts::OnRegisterTourn() {
    // The waiting box is opened under the request's message type; the sign-up reply closes it by
    // the same key, before its result is handled.
    if (const Ref<TopLayer> top = TopLayer::InstanceRaw())
        top->BoxDialog().OnShowProcess(TournamentsMessage::TournamentMsg::MSG_REGISTER_REQ);
    ConnectManager::Instance().sendMess(registerRequest(screen().TournID()));
}

void LayerSignInTournamentsScripts::onExecuteMessage(const KxMessage& msg) {
    using Msg = TournamentsMessage::TournamentMsg;
    switch (msg.msgType()) {
    case Msg::MSG_GET_TOURNAMENTS_ACK: OnExecuteLoadListTourn(msg); break;
    case Msg::MSG_GET_TOURANMENT_DETAILS_ACK: OnExecuteLoadInfoTourn(msg); break;
    case Msg::MSG_REGISTER_ACK:
        if (const Ref<TopLayer> top = TopLayer::InstanceRaw())
            top->BoxDialog().onHideDialog(Msg::MSG_REGISTER_REQ);
        OnExecuteRegister(msg);
        break;
    default: break;
    }
}

// Both stores are emptied, so rows kept before a collection was bound do not linger.
void LayerSignInTournamentsScripts::clearRows() {
    if (cacheInfo)
        cacheInfo->clear();
    ownRows.clear();
}

void LayerSignInTournamentsScripts::addRow(ItemTournamentsInfo row) {
    if (cacheInfo)
        cacheInfo->add(std::move(row));
    else
        ownRows.push_back(std::move(row));
}

void LayerSignInTournamentsScripts::OnExecuteLoadListTourn(const KxMessage& msg) {
    if (isDebug && isDebug->value())
        return;
    TournamentList list = readTournamentList(msg);
    if (!list.status.ok()) {
        if (const Ref<TopLayer> top = TopLayer::InstanceRaw())
            top->ShowDialogFromSever(list.status.code, list.status.text);
        // On failure the stored rows and reminders stay untouched; just the panel is emptied and
        // `LayerShow` hidden.
        if (LayerInfoTournScripts* shown = panel())
            shown->ResetInfo();
        if (LayerShow)
            LayerShow->setActive(false);
        return;
    }
    // The list is drawn once it is whole, so that the chosen tab asks for its details once; an empty list is
    // drawn as empty, with no reminders.
    clearRows();
    filling = true;
    for (ItemTournamentsInfo& row : list.rows)
        addRow(std::move(row));
    filling = false;
    // Reminders are built from `rows()`, so this has to follow the filling.
    rescheduleReminders();
    updateCollectionTourInfo();
}

void LayerSignInTournamentsScripts::rescheduleReminders() {
    const Ref<TopLayer> top = TopLayer::InstanceRaw();
    if (!top)
        return;
    auto& reminders = top->scheduleNotifi();
    // Cancelling needs the ids held in the list, so it comes before the clearing. A signed-up row
    // with `timeleft` 600 then gets a reminder ten minutes from now.
    for (const auto& reminder : reminders)
        Notification::cancelNotificationChanel(reminder.id);
    reminders.clear();
    for (const ItemTournamentsInfo& row : rows())
        if (row.signed_ == 1)
            reminders.push_back({secondsFromNow(row.timeleft), row._nTournId});
}

void LayerSignInTournamentsScripts::updateCollectionTourInfo() {
    // A copy, so the row handed to `loadInfo` below stays valid even if the collection changes
    // meanwhile.
    const std::vector<ItemTournamentsInfo> shownRows = rows();
    executeInfos(shownRows);
    const bool any = !shownRows.empty();
    if (LayerShow)
        LayerShow->setActive(any);
    if (btnRule)
        btnRule->setActive(any);
    if (any) {
        setTextOf(LbGift, uiText("tournament/rewards_caption"));
    } else {
        if (LayerInfoTournScripts* shown = panel())
            shown->ResetInfo();
        startRefresh();
    }
    // A tap marks the tournament's tab and chooses the tournament.
    NimoGroupTabWidget* tabs = tabShownRows("ItemTournaments");
    if (!tabs)
        return;
    const auto count = std::int32_t(tabs->GroupTab().size());
    if (count == 0)
        return;
    // A position that no longer exists falls back to the first tab: with three tabs, 2 stays 2,
    // while 3 or the initial -1 becomes 0.
    const std::int32_t chosen = _nTabIdNow < 0 || _nTabIdNow >= count ? 0 : _nTabIdNow;
    tabs->changeTab(chosen);
    // The position was checked against the tabs, not the rows, so it is checked again before it is
    // used as a row index.
    if (std::size_t(chosen) < shownRows.size())
        loadInfo(shownRows[std::size_t(chosen)]);
}

void LayerSignInTournamentsScripts::OnExecuteLoadInfoTourn(const KxMessage& msg) {
    if (isDebug && isDebug->value())
        return;
    const TournamentDetails details = readTournamentDetails(msg);
    if (details.status.ok()) {
        if (LayerInfoTournScripts* shown = panel())
            shown->OnUpdateInfoTourn(details, _isReload);
        startRefresh();
        return;
    }
    if (const Ref<TopLayer> top = TopLayer::InstanceRaw())
        top->ShowDialogFromSever(details.status.code, details.status.text);
    if (LayerInfoTournScripts* shown = panel())
        shown->ResetInfo();
    // No refresh is left waiting after a failed reply; the cycle resumes when a later request
    // succeeds.
    timeLoadRoomCount.stop();
}

void LayerSignInTournamentsScripts::OnExecuteRegister(const KxMessage& msg) {
    const TournReplyStatus status = readReplyStatus(msg);
    const Ref<TopLayer> top = TopLayer::InstanceRaw();
    if (!status.ok()) {
        // The details are asked for after a refusal too, so the panel catches up with the
        // service's state; `_isReload` keeps its value then.
        ProgressLoadInfoTour();
        if (top)
            top->ShowDialogFromSever(status.code, status.text);
        return;
    }
    // Set before the request, so that the reply reaches the panel marked as following a sign-up.
    _isReload = 2;
    ProgressLoadInfoTour();
    if (!top)
        return;
    const std::int32_t id = screen().TournID();
    auto& reminders = top->scheduleNotifi();
    // One reminder per tournament: an existing entry gets the new time instead of a second entry.
    // `timeStartTour` was fixed at the choice, so with `timeleft` 600 and a sign-up 60 s later the
    // reminder is still due 540 s ahead.
    const auto found = std::ranges::find_if(reminders, [id](const auto& reminder) { return reminder.id == id; });
    if (found != reminders.end())
        found->tourStart = timeStartTour;
    else
        reminders.push_back({timeStartTour, id});
    top->ShowDialogFromClient(ERR_LOCAL_DEFAULT, uiText("tournament/registered"));
}

void LayerSignInTournamentsScripts::startRefresh() {
    // The old timer is stopped before its handle is overwritten, since the handle is the means of
    // stopping it.
    timeLoadRoomCount.stop();
    timeLoadRoomCount = startRoutine(refreshAfter(refreshSeconds));
}

Routine LayerSignInTournamentsScripts::refreshAfter(float seconds) {
    co_await orvex::seconds(seconds);
    // This stops `timeLoadRoomCount`, the handle of this very routine, so it stays the last step.
    // The next wait begins when the reply arrives.
    ProgressLoadInfoTour();
}

ORVEX_TYPE(LayerSignInTournamentsScripts, ListBox);

} // namespace orvex
