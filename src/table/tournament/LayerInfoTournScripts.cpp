/*
 * Shows the details of a tournament, its pages of registered players and a live countdown, and
 * loads the rules text for a separate box. `OnUpdateInfoTourn` is the centre: it copies the
 * details into the labels and fields, wakes `update`, lets `changeState` arrange the buttons and
 * may ask for a player page. The reply to that request comes back through `onExecuteMessage`.
 * `update` runs the countdown, asks the sign-in layer to reload when it ends, then rests until new
 * details or a new opening wake it.
 */
#include "table/tournament/LayerInfoTournScripts.h"
#include "engine/widgets/Widget.h"
#include "table/events/TableVariables.h"
#include "table/tournament/TournamentAssets.h"
#include "ui/widgets/NimoFrameCache.h"

#include "engine/base/Log.h"
#include "engine/core/Node.h"
#include "engine/core/Time.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/ScrollView.h"
#include "framework/util/StringUtils.h"
#include "framework/util/Texts.h"
#include "net/connection/ConnectManager.h"
#include "net/session/SupportScripts.h"
#include "shell/overlay/TopLayer.h"
#include "table/tournament/TournamentsSceneScripts.h"

#include <fmt/format.h>

#include <algorithm>

namespace orvex {
namespace {

/// The fewest rows the player list shows; a shorter page is padded with empty, numbered rows.
constexpr std::size_t fewestRows = 7;

void setLabelShown(const Ref<Label>& label, bool shown) {
    if (label)
        label->node().setActive(shown);
}
std::string twoDigits(std::int64_t value) {
    return fmt::format("{:02}", value);
}

} // namespace

void LayerInfoTournScripts::describe(Type<LayerInfoTournScripts>& type) {
    type.field("ScrollListPlayer", &LayerInfoTournScripts::ScrollListPlayer)
        .field("LbNameTour", &LayerInfoTournScripts::LbNameTour)
        .field("LbCountPlayer", &LayerInfoTournScripts::LbCountPlayer)
        .field("LbRule", &LayerInfoTournScripts::LbRule)
        .field("LbGift", &LayerInfoTournScripts::LbGift)
        .field("LbState", &LayerInfoTournScripts::LbState)
        .field("LbState1", &LayerInfoTournScripts::LbState1)
        .field("LbTime", &LayerInfoTournScripts::LbTime)
        .field("LbTextButton", &LayerInfoTournScripts::LbTextButton)
        .field("LbPage", &LayerInfoTournScripts::LbPage)
        .field("BtnSignIn", &LayerInfoTournScripts::BtnSignIn)
        .field("BtnCheckIn", &LayerInfoTournScripts::BtnCheckIn)
        .field("BtnNext", &LayerInfoTournScripts::BtnNext)
        .field("BtnBack", &LayerInfoTournScripts::BtnBack)
        .field("signIn", &LayerInfoTournScripts::signIn)
        .action("OnNextPage", &LayerInfoTournScripts::OnNextPage)
        .action("OnPreviousPage", &LayerInfoTournScripts::OnPreviousPage)
        .action("ShowRule", &LayerInfoTournScripts::ShowRule);
}

void LayerInfoTournScripts::onEnable() {
    // Updates may have been put to rest by an earlier countdown, so they are woken on each
    // opening. The positive start value of `_nTime` keeps `update` from treating the time as run
    // out before the details arrive.
    restUpdates(false);
    _nTime = 100;
    oldTimer = 0;
    _nIsSignIn = 0;
    BaseBox::onEnable();
}

void LayerInfoTournScripts::onExecuteMessage(const KxMessage& msg) {
    if (msg.msgType() == TournamentsMessage::TournamentMsg::MSG_GET_LIST_REGISTER_ACK)
        OnUpdateLoadListPlayer(msg);
}

void LayerInfoTournScripts::ResetInfo() {
    setTextOf(LbNameTour, "");
    setTextOf(LbRule, "");
    setTextOf(LbCountPlayer, "###");
    setTextOf(LbGift, uiText("tournament/none"));
    setLabelShown(LbTime, false);
}

// Order matters here: `_nIsSignIn` must be set before `changeState`, which reads it for the
// sign-up button, and the time label is shown before `changeState`, which hides it again for a
// finished tournament. Updates are woken because a new time may have come in after the last one
// ran out.
void LayerInfoTournScripts::OnUpdateInfoTourn(const TournamentDetails& details, std::int32_t isReload) {
    TournamentsSceneScripts& screen = TournamentsSceneScripts::Instance();
    setTextOf(LbCountPlayer, std::to_string(details.qualified));
    setTextOf(LbNameTour, details.name);
    screen.setGameID(details.gameId);
    setTextOf(LbRule, details.condition);
    setTextOf(LbGift, StringUtils::addDotMoney(details.totalReward));
    _nIsSignIn = details.registered ? 1 : 0;
    screen.setSubState(details.subState);
    _nState = details.state;
    UrlWeb = details.rule;
    _nTime = TournamentStages::countdownFrom(details.timeLeft);
    setLabelShown(LbTime, _nTime > 0);
    restUpdates(false);
    changeState(_nState);
    // 0 scrolls to the top and asks for the first page; 2 asks for the last known page. A value
    // outside 0 to 2 leaves the player list alone.
    switch (isReload) {
    case 0:
        if (ScrollListPlayer)
            ScrollListPlayer->resetPosition();
        ProgressLoadListPlayer(0);
        break;
    case 1:
        if (_nPage >= _nTotalPage)
            ProgressLoadListPlayer(_nPage);
        break;
    case 2: ProgressLoadListPlayer(_nTotalPage - 1); break;
    default: break;
    }
}

// With 5 pages, a request for page 9 becomes index 4, and -1 becomes 0. The label adds 1, so index
// 4 reads "5".
void LayerInfoTournScripts::ProgressLoadListPlayer(std::int32_t page) {
    // Pages count from 0 and there is always one; before the first reply the count is not known yet.
    _nPage = std::clamp(page, 0, std::max(_nTotalPage - 1, 0));
    ConnectManager::Instance().sendMess(listRegisterRequest(TournamentsSceneScripts::Instance().TournID(), _nPage));
    setTextOf(LbPage, std::to_string(_nPage + 1));
}

// Does nothing until a reply has brought the page count, as 0 < -1 is false.
void LayerInfoTournScripts::OnNextPage() {
    if (_nPage < _nTotalPage - 1)
        ProgressLoadListPlayer(_nPage + 1);
}

void LayerInfoTournScripts::OnPreviousPage() {
    if (_nPage > 0)
        ProgressLoadListPlayer(_nPage - 1);
}

// Needs both the top layer and a rule address from the details; otherwise the tap has no effect.
void LayerInfoTournScripts::ShowRule() {
    if (const Ref<TopLayer> top = TopLayer::InstanceRaw(); top && !UrlWeb.empty())
        top->openUrlNewTab(UrlWeb);
}

// During registration only the sign-up button shows, and it can be pressed only by a player who
// has not signed up yet. In later states `BtnCheckIn` takes its place and serves three purposes by
// its caption: results once the tournament is over, check-in in that state, and the chat room in
// the rest. The state is also passed to the tournament screen.
void LayerInfoTournScripts::changeState(std::int32_t state) {
    _nState = state;
    TournamentsSceneScripts::Instance().setState(state);
    if (TournamentStages::isRegistration(state)) {
        setShown(BtnSignIn, true);
        if (Button* button = BtnSignIn ? BtnSignIn->get<Button>() : nullptr)
            button->setIsEnabled(_nIsSignIn == 0);
        if (Node* caption = BtnSignIn ? BtnSignIn->find("label") : nullptr; caption && caption->get<Label>())
            caption->get<Label>()->setText(uiText(_nIsSignIn != 0 ? "tournament/signed_up" : "tournament/sign_up"));
        setShown(BtnCheckIn, false);
    } else {
        setShown(BtnSignIn, false);
        setShown(BtnCheckIn, true);
        if (TournamentStages::isOver(state)) {
            setTextOf(LbTextButton, uiText("tournament/results"));
            setLabelShown(LbTime, false);
        } else {
            setTextOf(LbTextButton,
                      uiText(state == TournamentState::STATE_CHECKIN ? "tournament/check_in" : "tournament/chat_room"));
        }
    }
    setTextOf(LbState, SupportScripts::GetNameRound(state));
    setTextOf(LbState1, SupportScripts::GetNameState(state));
}

// Shows the two largest units that fit and drops the rest: 90061 gives 01 day and 01 hour, 3725
// gives 01 hour and 02 minutes, 125 gives 02 minutes and 05 seconds.
std::string LayerInfoTournScripts::countdownText(std::int64_t secs) {
    if (secs >= 86400)
        return uiText("tournament/days_hours", {twoDigits(secs / 86400), twoDigits(secs % 86400 / 3600)});
    if (secs >= 3600)
        return uiText("tournament/hours_minutes", {twoDigits(secs / 3600), twoDigits(secs % 3600 / 60)});
    return uiText("tournament/minutes_seconds", {twoDigits(secs / 60), twoDigits(secs % 60)});
}

// Up to 9 seconds is "loss", 10 to 299 is "accent", and 300 or more is "gain".
const char* LayerInfoTournScripts::countdownRole(std::int64_t secs) {
    return secs < 10 ? "loss" : secs < 300 ? "accent" : "gain";
}

void LayerInfoTournScripts::update() {
    // With nothing left to count the panel rests until the next details.
    if (_nState > TournamentState::ENDED) {
        restUpdates(true);
        return;
    }
    if (_nTime > 0) {
        _nTime -= frameClock().deltaTime;
        const auto secs = std::int32_t(std::max(_nTime, 0.0f));
        // The label is rewritten only when the whole second changes, not on each frame; `oldTimer`
        // holds the second last written.
        if (secs != oldTimer && LbTime) {
            oldTimer = secs;
            LbTime->setText(countdownText(secs));
            LbTime->setRole(countdownRole(secs));
        }
        return;
    }
    // A label still visible at this point means the countdown has just run out. Hiding it below
    // makes the reload happen once, and a label hidden beforehand causes no reload.
    if (LbTime && LbTime->node().activeInScene()) {
        // The layer is looked up only when none is bound or found yet; if it does not exist, the
        // reload is skipped.
        if (!signIn)
            signIn = LayerSignInTournamentsScripts::InstanceRaw();
        if (signIn)
            signIn->OnLoadListTourn();
        LbTime->node().setActive(false);
    }
    restUpdates(true);
}

void LayerInfoTournScripts::OnUpdateLoadListPlayer(const KxMessage& msg) {
    cacheInfo.clear();
    const RegisteredPlayers page = readRegisteredPlayers(msg);
    _nTotalPage = page.totalPage;
    if (!page.names)
        return;
    // Three names give 7 rows, the last four with an empty name; ten names give 10 rows. The
    // number is the row's place on this page, starting from 1.
    const std::size_t rows = std::max(fewestRows, page.names->size());
    for (std::size_t i = 0; i < rows; ++i)
        cacheInfo.push_back({i < page.names->size() ? (*page.names)[i] : "", std::int32_t(i + 1)});
    executeInfos(cacheInfo);
}

ORVEX_TYPE(LayerInfoTournScripts, ListBox);

// --- The rules box ---

void BoxRuleTourn::describe(Type<BoxRuleTourn>& type) {
    type.field("LbRule", &BoxRuleTourn::LbRule).action("OnShowRule", &BoxRuleTourn::OnShowRule);
}

void BoxRuleTourn::onEnable() {
    OnShowRule();
}

// A download still running is stopped before the next begins, so two of them never compete to
// write `LbRule`.
void BoxRuleTourn::OnShowRule() {
    loading.stop();
    loading = startRoutine(download());
}

// Each failure ends the routine with a log entry and leaves the label's text as it was. The first
// guard catches exceptions thrown while the request is being built; a failed call is reported
// through `ok()` after the wait.
Routine BoxRuleTourn::download() {
    HttpRequest get;
    try {
        get = SupportScripts::baseGetApi(ConnectManager::Instance().url_connect +
                                         "/api/v1/Public/GetTournamentRules?nGameId=" +
                                         std::to_string(TournamentsSceneScripts::Instance().GameID()));
    } catch (const std::exception& wrong) {
        logInfo("WWW Error: {}", wrong.what());
        co_return;
    }
    get.headers = {{"Content-Type", "application/json"}};
    get.timeout = std::chrono::seconds(15);
    const auto call = SupportScripts::callApi(std::move(get));
    co_await call;
    if (!call->ok()) {
        // When the call has no error text of its own, the status is logged instead, for example
        // "HTTP 404".
        logInfo("WWW Error: {}", call->error().empty() ? "HTTP " + std::to_string(call->status()) : call->error());
        co_return;
    }
    setTextOf(LbRule, std::string(call->body()));
}

ORVEX_TYPE(BoxRuleTourn, Component);

} // namespace orvex
