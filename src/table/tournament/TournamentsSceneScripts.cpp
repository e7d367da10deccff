/*
 * Runs the tournament screen, which shows one of three layers at a time: sign-in, waiting and
 * group. The shell opens it through the hooks set in install(), which must run before they are
 * used, and the message layer asks it for the game id. The tournament's state decides which layer
 * the buttons lead to. While enabled, the screen listens for money changes and the back button,
 * and disabling it ends both.
 */
#include "table/tournament/TournamentsSceneScripts.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/ScrollView.h"
#include "engine/widgets/Widget.h"
#include "ui/widgets/NimoFrameCache.h"

#include "engine/base/Log.h"
#include "engine/core/Node.h"
#include "engine/widgets/Label.h"
#include "framework/util/StringUtils.h"
#include "framework/util/Texts.h"
#include "net/connection/ConnectManager.h"
#include "net/connection/ShellPorts.h"
#include "shell/overlay/ShellHooks.h"
#include "shell/overlay/TopLayer.h"
#include "table/events/TableVariables.h"
#include "table/tournament/TournamentAssets.h"
#include "table/tournament/TournamentProtocol.h"
#include "ui/widgets/UIElement.h"

namespace orvex {
namespace {

bool shown(const Ref<Node>& node) {
    return node && node->activeSelf();
}

/// The message layer reads the game of the tournament on the screen through this.
class ScreenPort final : public TournamentPort {
public:
    [[nodiscard]] std::int64_t GameID() const override {
        const Ref<TournamentsSceneScripts> screen = TournamentsSceneScripts::InstanceRaw();
        return screen ? screen->GameID() : 0;
    }
};

} // namespace

void TournamentsSceneScripts::describe(Type<TournamentsSceneScripts>& type) {
    type.field("moneyLabel", &TournamentsSceneScripts::moneyLabel)
        .field("LayerSignIn", &TournamentsSceneScripts::LayerSignIn)
        .field("LayerWait", &TournamentsSceneScripts::LayerWait)
        .field("LayerGroup", &TournamentsSceneScripts::LayerGroup)
        .field("nTournID", &TournamentsSceneScripts::nTournID)
        .field("nState", &TournamentsSceneScripts::nState)
        .field("nSubState", &TournamentsSceneScripts::nSubState)
        .field("nTableID", &TournamentsSceneScripts::nTableID)
        .field("nGameID", &TournamentsSceneScripts::nGameID)
        .action("OnJoinCheckInLayer", &TournamentsSceneScripts::OnJoinCheckInLayer)
        .action("OnJoinGroubTableLayer", &TournamentsSceneScripts::OnJoinGroubTableLayer)
        .action("btnBack", &TournamentsSceneScripts::btnBack)
        .action("OnCheckOutTourn", &TournamentsSceneScripts::OnCheckOutTourn)
        .action("OnQuickJoinTable", &TournamentsSceneScripts::OnQuickJoinTable)
        .action("openBox", &TournamentsSceneScripts::openBox);
}

void TournamentsSceneScripts::install() {
    shellPorts().tournaments = std::make_unique<ScreenPort>();
    // Kind 1 is the check-in call, which opens the screen in registration; kind 0 the lobby after a tournament
    // table, which keeps the state and takes the game of the table the player comes from.
    shellHooks().showTournament = [](std::int32_t kind, std::int32_t tournamentId) {
        TournamentsSceneScripts& screen = TournamentsSceneScripts::Instance();
        // The kind itself is stored as the state here, so kind 1 sets state 1; the path for 0
        // leaves out setState to keep the old one.
        if (kind != 0) {
            screen.onShowBox(kind, tournamentId);
            return;
        }
        // Both ids are set before the screen is shown, so whatever runs on showing finds the new
        // tournament and game.
        screen.setTournID(tournamentId);
        screen.setGameID(UserInfo::Instance().GameId());
        screen.showScreen();
    };
    shellHooks().openCheckIn = [] { TournamentsSceneScripts::Instance().OnJoinCheckInLayer(); };
}

// A bound variable wins over the own copy, which serves only while none is bound. The setter
// writes both, so the value holds either way; sub-state, table id and game id work alike.
std::int32_t TournamentsSceneScripts::State() const {
    return nState ? nState->value() : ownState;
}
void TournamentsSceneScripts::setState(std::int32_t state) {
    ownState = state;
    if (nState)
        nState->setValue(state);
}
std::int32_t TournamentsSceneScripts::SubState() const {
    return nSubState ? nSubState->value() : ownSubState;
}
void TournamentsSceneScripts::setSubState(std::int32_t subState) {
    ownSubState = subState;
    if (nSubState)
        nSubState->setValue(subState);
}
std::int64_t TournamentsSceneScripts::TableID() const {
    return nTableID ? nTableID->value() : ownTableId;
}
void TournamentsSceneScripts::setTableID(std::int64_t tableId) {
    ownTableId = tableId;
    if (nTableID)
        nTableID->setValue(tableId);
}
std::int64_t TournamentsSceneScripts::GameID() const {
    return nGameID ? nGameID->value() : ownGameId;
}
void TournamentsSceneScripts::setGameID(std::int64_t gameId) {
    ownGameId = gameId;
    if (nGameID)
        nGameID->setValue(gameId);
}

void TournamentsSceneScripts::onEnable() {
    showLayer(LayerSignIn.get());
    UserInfo& user = UserInfo::Instance();
    if (moneyLabel)
        moneyLabel->setText(StringUtils::addDotMoney(user.Money()));
    NmEventManager::AddListener<UserInfoEvent>(*this);
    user.setIsJoinTourn(1);
    TopLayer::Instance().addListenerBack(*this);
}

void TournamentsSceneScripts::onDisable() {
    NmEventManager::RemoveListener<UserInfoEvent>(*this);
    // The top layer may not exist when this runs, hence InstanceRaw and the test.
    if (const Ref<TopLayer> top = TopLayer::InstanceRaw())
        top->removeLisnterBack(*this);
}

// Hides the other layers before it shows the wanted one, so two do not overlap, and leaves the
// wanted one alone in the loop so that it is not switched off and on again. Null hides all three.
void TournamentsSceneScripts::showLayer(Node* layer) {
    for (const Ref<Node>& each : {LayerSignIn, LayerWait, LayerGroup})
        if (each && each.get() != layer)
            each->setActive(false);
    if (layer)
        layer->setActive(true);
}

// The search begins at the screen's own node and climbs through its parents, so the nearest
// UIElement wins; null means that there is none on the way up.
UIElement* TournamentsSceneScripts::box() const {
    for (Node* at = &node(); at; at = at->parent())
        if (UIElement* element = at->get<UIElement>())
            return element;
    return nullptr;
}

void TournamentsSceneScripts::showScreen() {
    node().setActive(true);
    if (UIElement* element = box())
        element->show();
}

void TournamentsSceneScripts::onShowBox(std::int32_t stateID, std::int32_t tournId) {
    nTournID = tournId;
    setState(stateID);
    showScreen();
}

void TournamentsSceneScripts::OnJoinCheckInLayer() {
    // isOver holds for a state past THE_FINALS: a finished tournament skips the waiting layer and
    // goes straight to the group layer.
    showLayer(TournamentStages::isOver(State()) ? LayerGroup.get() : LayerWait.get());
}

void TournamentsSceneScripts::OnJoinGroubTableLayer() {
    showLayer(LayerGroup.get());
}

// Goes back one layer per call and closes the screen only from the sign-in layer, where it also
// sends the request to leave the chat room. With no layer shown it does nothing.
void TournamentsSceneScripts::btnBack() {
    if (shown(LayerSignIn)) {
        if (UIElement* element = box())
            element->close();
        else
            node().setActive(false);
        OnCheckOutTourn();
    } else if (shown(LayerWait)) {
        showLayer(LayerSignIn.get());
    } else if (shown(LayerGroup)) {
        // Mirrors OnJoinCheckInLayer: that skips the waiting layer once the tournament is over, so
        // going back must skip it too.
        showLayer(TournamentStages::isOver(State()) ? LayerSignIn.get() : LayerWait.get());
    }
}

void TournamentsSceneScripts::OnCheckOutTourn() {
    ConnectManager::Instance().sendMess(exitChatRoomRequest(nTournID));
}

void TournamentsSceneScripts::OnQuickJoinTable() {
    // A table id of 0 stands for no table; the player gets a message and no join is tried.
    if (TableID() == 0) {
        TopLayer::toast(uiText("tournament/no_table"), 4);
        return;
    }
    if (const Ref<TopLayer> top = TopLayer::InstanceRaw())
        top->JoinGame(TableID(), GameID());
}

void TournamentsSceneScripts::OnNmEvent(const UserInfoEvent& event) {
    if (event.propertyChanged != UserProperties::Money || !moneyLabel)
        return;
    // The event's value can hold other types; get_if gives null for them and the label keeps its
    // text.
    if (const auto* money = std::get_if<std::int64_t>(&event.value))
        moneyLabel->setText(StringUtils::convertMoneyAndAddDot(*money));
}

void TournamentsSceneScripts::openBox(std::string path) {
    Node* box = node().find(path);
    if (!box) {
        logError("{} has no box {}", node().path(), path);
        return;
    }
    // A box with a UIElement is opened through its own show(); a plain node is just switched on.
    if (UIElement* element = box->get<UIElement>())
        element->show();
    else
        box->setActive(true);
}

ORVEX_TYPE(TournamentsSceneScripts, Component);

} // namespace orvex
