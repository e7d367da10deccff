/*
 * Runs the lobby: it shows the player's money and id, switches between the game grid, the table
 * arena and the live arena, and answers the lobby's buttons. On start the user record decides
 * which area comes first, and the login check settles what the back key does. Content that is made
 * late is filled when its area or box is opened, and a "not open" notice takes its place if it
 * stays empty. `btnBack` undoes what the arena methods set, so the two sides must change together.
 */
#include "shell/lobby/MainScene.h"
#include "shell/widgets/SceneHelpers.h"

#include "engine/core/Node.h"
#include "engine/core/World.h"
#include "engine/services/CredentialStore.h"
#include "engine/services/Preferences.h"
#include "engine/services/Services.h"
#include "engine/types/ActionCall.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/Panel.h"
#include "engine/widgets/ScrollView.h"
#include "engine/widgets/Widget.h"
#include "framework/core/BaseDontDestroy.h"
#include "framework/util/StringUtils.h"
#include "framework/util/Texts.h"
#include "net/connection/ConnectManager.h"
#include "net/ids/MainMessages.h"
#include "net/message/Request.h"
#include "net/session/SupportScripts.h"
#include "shell/account/AccountDialogs.h"
#include "shell/account/OneTimeCodes.h"
#include "shell/lobby/GameBundleLoader.h"
#include "shell/lobby/LateContent.h"
#include "shell/notices/NoticeLayer.h"
#include "shell/overlay/BoxDialogScripts.h"
#include "shell/overlay/ShellHooks.h"
#include "shell/overlay/TopLayer.h"
#include "shell/scenes/SceneManageState.h"
#include "ui/sound/SoundBackgroundSub.h"
#include "ui/widgets/NimoGroupTabWidget.h"
#include "ui/widgets/UIElement.h"

#include <fmt/format.h>

namespace orvex {

void MainScene::describe(Type<MainScene>& type) {
    type.field("_ObjTabMore", &MainScene::_ObjTabMore)
        .field("moneyLabel", &MainScene::moneyLabel)
        .field("idplayer", &MainScene::idplayer)
        .field("BoxTourn", &MainScene::BoxTourn)
        .field("RoomArena", &MainScene::RoomArena)
        .field("GameLiveArena", &MainScene::GameLiveArena)
        .field("LobbyArena", &MainScene::LobbyArena)
        .field("BtnTransfer", &MainScene::BtnTransfer)
        .field("AnimTourn", &MainScene::AnimTourn)
        .field("AnimBar", &MainScene::AnimBar)
        .field("BoxTransferWM", &MainScene::BoxTransferWM)
        .field("GridListGame", &MainScene::GridListGame)
        .field("boxXoso", &MainScene::boxXoso)
        .field("boxSetup", &MainScene::boxSetup)
        .field("tabArena", &MainScene::tabArena)
        .field("BoxNewEvent", &MainScene::BoxNewEvent)
        .field("BoxBanner", &MainScene::BoxBanner)
        .field("btnTourn", &MainScene::btnTourn)
        .field("Bottom", &MainScene::Bottom)
        .action("btnBack", &MainScene::btnBack)
        .action("OnChangeArena", &MainScene::OnChangeArena)
        .action("onShowSicboMini", &MainScene::onShowSicboMini)
        .action("OnShowGiftCode", &MainScene::OnShowGiftCode)
        .action("OnShow777", &MainScene::OnShow777)
        .action("OnShowDaily", &MainScene::OnShowDaily)
        .action("OnRequestOTP", &MainScene::OnRequestOTP)
        .action("OnChangePassword", &MainScene::OnChangePassword)
        .action("OnCreatePIN", &MainScene::OnCreatePIN)
        .action("OnForgotPIN", &MainScene::OnForgotPIN)
        .action("OnForgotPassword", &MainScene::OnForgotPassword)
        .action("OnActivatePhone", &MainScene::OnActivatePhone)
        .action("OnCallHotline", &MainScene::OnCallHotline)
        .action("openUrlFanpage", &MainScene::openUrlFanpage)
        .action("openUrlTele", &MainScene::openUrlTele)
        .action("onClick_BtnMore", &MainScene::onClick_BtnMore)
        .action("OnShowBoxDeposit", &MainScene::OnShowBoxDeposit)
        .action("OnShowSetup", &MainScene::OnShowSetup)
        .action("OnShowTourn", &MainScene::OnShowTourn)
        .action("OnShowNotOpen", &MainScene::OnShowNotOpen)
        .action("openBox", &MainScene::openBox)
        .action("onShowXoSo", &MainScene::onShowXoSo)
        .action("OnOpenBoxWM", &MainScene::OnOpenBoxWM)
        .action("OnLogout", &MainScene::OnLogout);
}
ORVEX_TYPE(MainScene, Component);

namespace {

// Null while there is no overlay, so each caller tests the result before using it.
Ref<TopLayer> overlay() {
    return TopLayer::InstanceRaw();
}

void showClient(ErrorCodeClient code, std::string_view text, TopLayer::Action one = {}) {
    if (const Ref<TopLayer> top = overlay())
        top->ShowDialogFromClient(code, text, std::move(one));
}

} // namespace

std::string MainScene::hotlineText(std::string_view number) {
    return uiText("lobby/hotline", {number});
}

// Null counts as empty, so an unset area can be passed straight in. A true result also proves that
// the pointer is set, which `openBox` and `primeTournamentBox` rely on.
bool MainScene::holdsSomething(const Node* area) {
    return area && area->childCount() > 0;
}

void MainScene::onEnable() {
    services().preferences->setInt("isPlayingCard", 0);
    // Until `checkLogin` or `nicknameSet` sets this flag, the back key logs out at once instead of
    // going through `btnBack`.
    isStartted = false;
    NmEventManager::AddListener<UserInfoEvent>(*this);
    if (const Ref<TopLayer> top = overlay())
        top->addListenerBack(*this);
    // The ticker stays active in every scene after the login, so that a server notice sent at a table is heard
    // and seen; the lobby puts its band under the header.
    placeTicker("lobby");
    ConnectManager::Instance().clearHoldMess();
    setTheme();
}

void MainScene::onDisable() {
    // Undoes the two registrations of `onEnable`; a listener added there needs its removal here.
    NmEventManager::RemoveListener<UserInfoEvent>(*this);
    if (const Ref<TopLayer> top = overlay())
        top->removeLisnterBack(*this);
}

void MainScene::start() {
    if (SoundBackgroundSub* music = world().findObject<SoundBackgroundSub>())
        music->OnPlayBackgroundMusic("home");
    UserInfo& user = UserInfo::Instance();
    if (moneyLabel)
        moneyLabel->setText(StringUtils::addDotMoney(user.Money()));
    // Nothing sets the player id of the record; the account's id of the login reply stands in for it.
    const std::string& shownId = user.IdPlayer().empty() ? user.StrUserId() : user.IdPlayer();
    if (idplayer && !shownId.empty())
        idplayer->setText("ID: " + shownId);
    // Read before `checkLogin`, which clears the flag once the player has a name. Read afterwards,
    // it would be false and the daily banner would be skipped.
    const bool firstAfterLogin = user.afterLogin;
    checkLogin();
    if (const Ref<TopLayer> top = overlay(); top && firstAfterLogin && BoxBanner)
        top->showDailyBanner(BoxBanner.get());
    send(MSG_GET_LIST_GAME_REQ);
    placeGrid(true);
    // A game id left in the record brings the player back to its table arena, unless a tournament
    // is pending. Game 12 with `IsTourn` 0 opens the arena; game 12 with `IsTourn` 1 goes to the
    // lobby and the tournament box.
    if (user.GameId() != 0 && user.IsTourn() != 1) {
        goTableArena(user.GameId());
    } else {
        if (tabArena)
            tabArena->changeTab(0);
        send(MSG_JOIN_LOBBY_REQ);
        if (user.IsTourn() == 1) {
            // The box is shown only when it has content; the two hooks below are called either
            // way.
            if (fillTournamentBox())
                BoxTourn->setActive(true);
            if (shellHooks().showTournament)
                shellHooks().showTournament(0, user.TournId());
            if (shellHooks().openCheckIn)
                shellHooks().openCheckIn();
            // The request is used up here. Left at 1, it would open the tournament again at the
            // next start of the lobby.
            user.setIsTourn(0);
        }
    }
    if (BtnTransfer)
        BtnTransfer->setActive(user.IsEnableTransfer() == 1);
}

void MainScene::checkLogin() {
    // Leaves before either flag is touched, so the check is still open and can be run again, as
    // the `lobbyCheckLogin` hook does.
    if (const Ref<TopLayer> top = overlay(); top && top->isGetInviteTour)
        return;
    UserInfo& user = UserInfo::Instance();
    if (user.afterLogin && user.Fullname().empty()) {
        // The flag stays set until the nickname reply, which needs it to let the back key ask again.
        if (shellHooks().showUpdateName)
            shellHooks().showUpdateName();
        return;
    }
    user.afterLogin = false;
    // From here on the back key goes through `btnBack`.
    isStartted = true;
}

// Completes the start that `checkLogin` left open for want of a name, then shows the event box if
// the scene has one.
void MainScene::nicknameSet() {
    isStartted = true;
    if (!BoxNewEvent)
        return;
    if (UIElement* element = BoxNewEvent->get<UIElement>())
        element->show();
    else
        BoxNewEvent->setActive(true);
}

// The grid is moved aside and not deactivated: only its x changes between 0 and `gridAway`.
void MainScene::placeGrid(bool shown) {
    if (GridListGame)
        GridListGame->setLocalPosition(Vec3(shown ? 0 : gridAway, gridY, 0));
}

void MainScene::send(std::uint16_t type) {
    ConnectManager::Instance().sendMess(request(type));
}

void MainScene::setTheme() {
    const std::int32_t theme = ConnectManager::Instance().nThemeId;
    // Themes 1 and 2 each have a tournament look, and any other number gets the default. The bar
    // below has a look of its own for theme 1 only, so theme 2 leaves it at "Normal".
    play(AnimTourn.get(), theme == 1 ? "Noel" : theme == 2 ? "Tet" : "Giaidau");
    play(AnimBar.get(), theme == 1 ? "Noel1" : "Normal");
}

void MainScene::play(Node* holder, std::string_view look) {
    showLook(holder, look);
}

void MainScene::goTableArena(std::int64_t gameId) {
    // The hook is asked only while the arena is empty, so that an arena already filled is not
    // filled twice.
    if (RoomArena && !holdsSomething(RoomArena.get()) && shellHooks().fillTableArena)
        shellHooks().fillTableArena(*RoomArena);
    // Tested again because the hook may be unset or may add nothing. Leaving here, before the game
    // id is stored, keeps the record, the tab and the grid as they were.
    if (!holdsSomething(RoomArena.get())) {
        showNotOpen();
        return;
    }
    // `start` reads this id, so the next start of the lobby comes back to the table arena;
    // `btnBack` sets it to 0.
    UserInfo::Instance().setGameId(gameId);
    if (tabArena)
        tabArena->changeTab(1);
    placeGrid(false);
    setTheme();
    if (btnTourn)
        btnTourn->setIsEnabled(true);
}

void MainScene::goGameLiveArena(std::int32_t provider, std::int32_t gameType) {
    (void)provider;
    // The result of `fill` is not needed, because the child test below also covers an arena with
    // no late content.
    if (LateContent* late = GameLiveArena ? GameLiveArena->get<LateContent>() : nullptr)
        (void)late->fill();
    if (!holdsSomething(GameLiveArena.get())) {
        showNotOpen();
        return;
    }
    const Ref<TopLayer> top = overlay();
    // The wait goes up before the calls below, since hiding it after a failed call must come
    // second. Both places must use the same number.
    if (top)
        top->BoxDialog().OnShowProcess(20292);
    if (tabArena)
        tabArena->changeTab(2);
    // `&&` stops at the first failure, so the game type is not passed on when the provider could
    // not be set.
    const bool set = callOn(GameLiveArena.get(), "BoxChooseProvider.OnSetProvider", {Value(1000)}) &&
                     callOn(GameLiveArena.get(), "BoxChooseProvider.OnSetGameType", {Value(gameType)});
    // With no provider list to end it, the wait would run into its watchdog and end the session.
    if (!set && top)
        top->BoxDialog().onHideDialog(20292);
    const char* look = gameType == 0   ? "Sport"
                       : gameType == 1 ? "GameLive"
                       : gameType == 3 ? "Fish"
                       : gameType == 7 ? "Slot"
                                       : nullptr;
    // Types without a look in the list above, such as 2, keep the one that is playing.
    if (look)
        play(AnimTourn.get(), look);
    // Stays disabled until `btnBack` or `goTableArena` enables it again.
    if (btnTourn)
        btnTourn->setIsEnabled(false);
    placeGrid(false);
}

void MainScene::OnOpenBoxWM(std::int64_t index, std::int32_t provider, std::int32_t gameType) {
    openBox("BoxTransferWM");
    // `openBox` returns nothing, so the box is looked up again, and its being active in the scene
    // tells whether there is a screen to pass the three values to.
    Node* box = node().find("BoxTransferWM");
    if (box && box->activeInScene())
        (void)callOn(box, "LayerWMTransfer.OnChage", {Value(index), Value(provider), Value(gameType)});
}

// Calls a named action on a component somewhere under `root`. False when `root` is null, the text
// does not parse or no node carries the type; otherwise the result of the call itself.
bool MainScene::callOn(Node* root, std::string_view action, std::vector<Value> arguments) {
    ActionCall call;
    if (!root || !ActionCall::parse(action, call))
        return false;
    // Set after `parse`, which fills `call` from the text, so that these arguments are the ones
    // used.
    call.arguments = std::move(arguments);
    // The screen is a layer above the shell, made late: the action finds it on the first node under `root` that
    // carries it.
    std::vector<Node*> open{root};
    // The list works as a stack, so the walk goes deep first and takes the last child first: with
    // children A and B, B and all below it are searched before A. The search ends at the first
    // match, even when its call returns false.
    while (!open.empty()) {
        Node* at = open.back();
        open.pop_back();
        for (Component* component : at->components())
            if (const TypeInfo* type = component->type(); type && type->name() == call.typeName)
                return call.invoke(*at);
        for (Node* child : at->children())
            open.push_back(child);
    }
    return false;
}

void MainScene::onShowXoSo() {
    // A box without a `LateContent` passes this test; the next one then asks whether it has any
    // children of its own.
    if (LateContent* late = boxXoso ? boxXoso->node().get<LateContent>() : nullptr; late && !late->fill()) {
        showNotOpen();
        return;
    }
    if (!boxXoso || !holdsSomething(&boxXoso->node())) {
        showNotOpen();
        return;
    }
    boxXoso->show();
}

void MainScene::btnBack() {
    // Either arena in view means a step back to the grid; otherwise the player is asked about
    // logging out.
    const bool inArena = (RoomArena && RoomArena->activeInScene()) || (GameLiveArena && GameLiveArena->activeInScene());
    if (inArena) {
        if (tabArena)
            tabArena->changeTab(0);
        if (btnTourn)
            btnTourn->setIsEnabled(true);
        // The grid goes back to its first category, and the lobby's list to its top further down,
        // so the lobby looks as if newly opened.
        if (GridListGame)
            if (auto* categories = GridListGame->getInChildren<NimoGroupTabWidget>(true))
                categories->changeTab(0);
        placeGrid(true);
        if (LobbyArena)
            if (auto* scroll = LobbyArena->getInChildren<ScrollView>(true))
                scroll->resetPosition();
        // Brings back the looks of the theme, which `goGameLiveArena` may have replaced with that
        // of a game type.
        setTheme();
        UserInfo& user = UserInfo::Instance();
        // Room, table and game are cleared together. A game id left over would make the next
        // `start` open the table arena.
        user.setRoomId(0);
        user.setTableId(0);
        user.setGameId(0);
        send(MSG_JOIN_LOBBY_REQ);
        return;
    }
    // Nothing is logged out here: `OnLogout` runs only as the action given to the question.
    showClient(ERR_LOCAL_LOGOUT, uiText("lobby/logout_question", {SupportScripts::GameName}),
               TopLayer::whileAlive(this, [](MainScene& self) { self.OnLogout(); }));
}

void MainScene::OnLogout() {
    const Ref<TopLayer> top = overlay();
    if (top)
        top->BoxDialog().OnHideBoxDialog();
    // This root is destroyed by hand, as its name suggests that a change of scene leaves it alive.
    if (const Ref<BaseDontDestroy> root = BaseDontDestroy::getInstance("GameTop"))
        root->forceDestroy();
    if (top)
        top->hideBtnMini();
    // Sent before the record is reset and the login scene is loaded.
    send(MSG_LOGOUT_REQ);
    UserInfo& user = UserInfo::Instance();
    // The remembered password goes whatever the remember choice.
    if (services().credentials && !user.Username().empty())
        services().credentials->clear(user.Username());
    user.reset();
    SceneManageState::Instance().loadScene("login");
}

// Both ways return true, also when `btnBack` only puts up the logout question.
bool MainScene::onBack() {
    if (isStartted)
        btnBack();
    else
        OnLogout();
    return true;
}

void MainScene::OnNmEvent(const UserInfoEvent& event) {
    if (event.propertyChanged != UserProperties::Money || !moneyLabel)
        return;
    // A value of another type gives null, and the label keeps its text.
    if (const auto* money = std::get_if<std::int64_t>(&event.value))
        moneyLabel->setText(StringUtils::convertMoneyAndAddDot(*money));
}

void MainScene::detachNoticeLayer() {
    // Where the lobby puts it: further left the band would scroll its notices off the screen's edge.
    placeTicker("lobby");
}

// True only when `BoxTourn` is set and has at least one child, so callers may use the box without
// testing it again.
bool MainScene::fillTournamentBox() {
    if (LateContent* late = BoxTourn ? BoxTourn->get<LateContent>() : nullptr; late && !late->fill())
        return false;
    return holdsSomething(BoxTourn.get());
}

void MainScene::primeTournamentBox() {
    if (!fillTournamentBox())
        return;
    // Switched on and straight off again, so the filled box has been active once but ends hidden,
    // even if it was open before.
    BoxTourn->setActive(true);
    BoxTourn->setActive(false);
}

void MainScene::OnChangeArena(std::int32_t n) {
    if (tabArena)
        tabArena->changeTab(n);
}

void MainScene::onShowSicboMini() {
    // The hook table may have no game opener, and the player then gets the same notice as for an
    // empty box.
    if (shellHooks().showGame)
        shellHooks().showGame(256);
    else
        showNotOpen();
}

void MainScene::OnShowGiftCode() {
    if (const Ref<TopLayer> top = overlay())
        top->ShowDialogFromClient(ERR_LOCAL_INSERT_GIFTCODE);
}

void MainScene::OnShow777() {
    if (const Ref<TopLayer> top = overlay())
        top->ShowDialogFromClient(ERR_LOCAL_INSERT_777);
}

void MainScene::OnShowDaily() {
    showClient(ERR_LOCAL_DEFAULT, uiText("lobby/under_maintenance"));
}

void MainScene::OnRequestOTP(std::string purpose) {
    if (const Ref<OneTimeCodes> codes = OneTimeCodes::InstanceRaw())
        codes->OnRequestOTP(std::move(purpose));
}

void MainScene::OnChangePassword() {
    // With no account dialogs in place the click does nothing; the other account buttons follow
    // the same pattern.
    if (const Ref<AccountDialogs> flows = AccountDialogs::InstanceRaw())
        flows->OnOpenChangePass();
}

void MainScene::OnCreatePIN() {
    if (const Ref<AccountDialogs> flows = AccountDialogs::InstanceRaw())
        flows->OnShowCreatePIN();
}

void MainScene::OnForgotPIN() {
    // PIN and password share one flow, and the flag tells them apart: false for the PIN, true for
    // the password.
    if (const Ref<AccountDialogs> flows = AccountDialogs::InstanceRaw())
        flows->forgotPass(false);
}

void MainScene::OnForgotPassword() {
    if (const Ref<AccountDialogs> flows = AccountDialogs::InstanceRaw())
        flows->forgotPass(true);
}

void MainScene::OnActivatePhone() {
    if (const Ref<AccountDialogs> flows = AccountDialogs::InstanceRaw())
        flows->OnShowActivatePhone();
}

void MainScene::OnCallHotline() {
    showClient(ERR_LOCAL_CALL_HOTLINE, hotlineText(UserInfo::Instance().HotLine()));
}

void MainScene::openUrlFanpage() {
    if (const Ref<TopLayer> top = overlay())
        top->openUrlNewTab(UserInfo::Instance().FanpageUrl());
}

void MainScene::openUrlTele() {
    if (const Ref<TopLayer> top = overlay())
        top->openUrlNewTab(ConnectManager::Instance().uri_telegram);
}

void MainScene::onClick_BtnMore() {
    // The bar and the panel's parent are both needed to work out the place; if either is missing,
    // the panel is not moved.
    const Widget* bar = Bottom ? Bottom->get<Widget>() : nullptr;
    Node* parent = _ObjTabMore ? _ObjTabMore->node().parent() : nullptr;
    if (bar && parent) {
        // Open: the panel's foot 40 units into the bar, which covers it; closed: its head 10 below the bar. The
        // panel keeps its size, so it is moved rather than anchored (an anchored side would stretch it).
        Widget& panel = *_ObjTabMore;
        // The corners are turned into the parent's space, because the local position set below is
        // measured there. Taking the smaller and larger y of two corners spares the code from
        // knowing which one is the upper.
        const auto corners = bar->worldCorners();
        const float barBottom =
            std::min(parent->inverseTransformPoint(corners[0]).y, parent->inverseTransformPoint(corners[2]).y);
        const float barTop =
            std::max(parent->inverseTransformPoint(corners[0]).y, parent->inverseTransformPoint(corners[2]).y);
        const float height = panel.height();
        // The pivot's share of the height turns an edge into a position. Take a bar from -360 to
        // -260 and a panel 200 high with pivot 0.5: open gives -260 - 40 + 100 = -200, so the foot
        // is at -300; closed gives -360 - 10 - 100 = -470, so the head is at -370.
        const float y =
            !_bTabMoreStatus ? barTop - 40 + panel.pivot().y * height : barBottom - 10 - (1 - panel.pivot().y) * height;
        const Vec3 at = panel.node().localPosition();
        // Only the height changes; x and z are written back as they were read.
        panel.node().setLocalPosition(Vec3(at.x, y, at.z));
    }
    // Flipped after the move, so a false flag in the sum above means that this click opens the
    // panel.
    _bTabMoreStatus = !_bTabMoreStatus;
}

void MainScene::OnShowSetup() {
    if (boxSetup)
        boxSetup->show();
}

void MainScene::OnShowTourn() {
    // Filling comes before showing, so an empty box is not put on screen; once it is filled, later
    // clicks only show it.
    if (!fillTournamentBox()) {
        showNotOpen();
        return;
    }
    BoxTourn->setActive(true);
}

void MainScene::OnShowNotOpen() {
    showNotOpen();
}

void MainScene::openBox(std::string path) {
    Node* box = node().find(path);
    // An unknown path and content that cannot be made both leave `box` null, which the test below
    // treats as empty.
    if (LateContent* late = box ? box->get<LateContent>() : nullptr; late && !late->fill())
        box = nullptr;
    if (!holdsSomething(box)) {
        showNotOpen();
        return;
    }
    // A box with a `UIElement` is opened through its `show`; one without is simply made active.
    if (UIElement* element = box->get<UIElement>())
        element->show();
    else
        box->setActive(true);
}

} // namespace orvex
