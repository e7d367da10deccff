#include "shell/overlay/TopLayer.h"

#include "framework/util/Texts.h"
#include "net/connection/Url.h"

#include "engine/assets/Assets.h"
#include "engine/assets/Bundle.h"
#include "engine/base/Log.h"
#include "engine/base/Math.h"
#include "engine/core/Node.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "engine/input/InputSystem.h"
#include "engine/services/Services.h"
#include "engine/values/Utf8.h"
#include "engine/widgets/Input.h"
#include "framework/core/BaseDontDestroy.h"
#include "framework/util/StringUtils.h"
#include "net/connection/ConnectManager.h"
#include "net/ids/GameConfig.h"
#include "net/ids/MainMessages.h"
#include "net/ids/TableMessages.h"
#include "net/ids/TournamentMessages.h"
#include "net/message/ConnectSupoort.h"
#include "net/session/SupportScripts.h"
#include "net/session/UserInfo.h"
#include "shell/games/GameRegistry.h"
#include "shell/lobby/LoadGameBehavior.h"
#include "shell/overlay/BoxDialogScripts.h"
#include "shell/overlay/PanelMotion.h"
#include "shell/overlay/ShellHooks.h"
#include "shell/scenes/SceneManageState.h"

#include <algorithm>
#include <utility>

namespace orvex {

TopLayer::TopLayer() = default;
TopLayer::~TopLayer() = default;
namespace {

bool inScene(std::string_view part) {
    return SceneManageState::currentName().find(part) != std::string::npos;
}

} // namespace

void TopLayer::describe(Type<TopLayer>& type) {
    type.field("boxDialog", &TopLayer::boxDialog)
        .field("boxToast", &TopLayer::boxToast)
        .field("btnMiniGame", &TopLayer::btnMiniGame)
        .field("boxBanner", &TopLayer::boxBanner)
        .field("boxInvite", &TopLayer::boxInvite)
        .field("boxSendInvite", &TopLayer::boxSendInvite)
        .field("noticeLayer", &TopLayer::noticeLayer)
        .field("boxTimeSicbo", &TopLayer::boxTimeSicbo)
        .field("boxTimeMD5", &TopLayer::boxTimeMD5)
        .field("inputToPaste", &TopLayer::inputToPaste)
        .field("textsFile", &TopLayer::textsFile)
        .action("openScene", &TopLayer::openScene);
}
ORVEX_TYPE(TopLayer, Component);

void TopLayer::openScene(std::string name) {
    SceneManageState::Instance().loadScene(name);
}

void TopLayer::missingPart(const std::type_info& part) {
    const TypeInfo* type = TypeRegistry::find(part);
    throw std::logic_error(fmt::format("the overlay has no {}", type ? type->name() : part.name()));
}

void TopLayer::awake() {
    if (const Ref<TopLayer>& registered = _instance(); registered && registered.get() != this) {
        // The overlay of the run lives on; this one shares its key lists and does nothing else.
        _onBacks = registered->_onBacks;
        _onSubmits = registered->_onSubmits;
        passive = true;
        return;
    }
    _instance() = this;
    world().keepAcrossScenes(node());
    if (!textsFile.empty()) {
        if (const auto text = assets().read(textsFile)) {
            if (const std::string fault = services().texts.load(*text); !fault.empty())
                logError("{}: {}", textsFile, fault);
        } else {
            logError("The overlay's texts {} are missing", textsFile);
        }
    }
    serverMessages = ConnectManager::onServerMessage([this](const KxMessagePtr& message) { onExecuteMsg(message); });
    pingWatch = keepAlive().lost.connect([this] {
        ShowDialogFromClient(ERR_DISCONECT_BY_PING, uiText("tovark/txt_errclient_23"));
        returnToLogin();
    });
    pauseRelay().openOverlays = &TopLayer::openMiniGames;
    keys += inputSystem().backKey.connect([this] { dispatchBack(); });
    keys += inputSystem().submitKey.connect([this] { dispatchSubmit(); });
}

void TopLayer::onEnable() {
    if (passive)
        return;
    NmEventManager::AddListener<LoadGameEvent>(*this);
    showDailyBanner();
}

void TopLayer::onDisable() {
    NmEventManager::RemoveListener<LoadGameEvent>(*this);
}

// --- Dialogs ---

BoxDialogScripts& TopLayer::BoxDialog() const {
    if (!boxDialog)
        throw std::logic_error("the overlay has no dialog");
    return *boxDialog;
}

// --- On the overlay of the run, when there is one ---

void TopLayer::closeDialog() {
    if (const Ref<TopLayer> top = InstanceRaw())
        top->BoxDialog().OnHideBoxDialog();
}

void TopLayer::toast(std::string_view text, float seconds) {
    if (const Ref<TopLayer> top = InstanceRaw())
        top->showToast(text, seconds);
}

void TopLayer::dialog(std::string_view text, ErrorCodeClient code) {
    if (const Ref<TopLayer> top = InstanceRaw())
        top->ShowDialogFromClient(code, text);
}

// --- Small services ---

void TopLayer::showBtnMini() {
    if (btnMiniGame)
        btnMiniGame->setActive(true);
}

void TopLayer::hideBtnMini() {
    if (btnMiniGame)
        btnMiniGame->setActive(false);
}

void TopLayer::openUrlNewTab(std::string_view url) {
    if (services().links && !services().links->open(url))
        logError("Could not open a link to {}", schemeAndHost(url));
}

void TopLayer::ShowBoxLogin() {
    if (shellHooks().openLogin)
        shellHooks().openLogin();
}

void TopLayer::setPasteFromJava(std::string_view text) {
    if (inputToPaste && inputToPaste->hasFocus())
        inputToPaste->insert(text);
}

void TopLayer::showDailyBanner(Node* box) {
    if (box)
        boxBanner = box;
    Preferences& preferences = *services().preferences;
    const std::int64_t last = preferences.getInt("BDay", 0);
    const std::int64_t today = localNow().day;
    if (last != today)
        preferences.setInt("isNotShow", 0);
    if (!boxBanner)
        return;
    if (preferences.getInt("isNotShow", 0) == 0) {
        preferences.setInt("BDay", today);
        showPanel(*boxBanner);
    } else {
        closePanelNow(*boxBanner);
    }
}

// --- Keys ---

void TopLayer::addListenerBack(IBackBehavior& listener) {
    _onBacks->push_back(&listener);
    std::stable_sort(_onBacks->begin(), _onBacks->end(),
                     [](const IBackBehavior* a, const IBackBehavior* b) { return a->getLevel() < b->getLevel(); });
}

void TopLayer::removeLisnterBack(IBackBehavior& listener) {
    if (const auto found = std::find(_onBacks->begin(), _onBacks->end(), &listener); found != _onBacks->end())
        _onBacks->erase(found);
}

void TopLayer::addListenerSubmit(ISubmitBehavior& listener) {
    _onSubmits->push_back(&listener);
    std::stable_sort(_onSubmits->begin(), _onSubmits->end(),
                     [](const ISubmitBehavior* a, const ISubmitBehavior* b) { return a->getLevel() < b->getLevel(); });
}

void TopLayer::removeLisnterSubmit(ISubmitBehavior& listener) {
    if (const auto found = std::find(_onSubmits->begin(), _onSubmits->end(), &listener); found != _onSubmits->end())
        _onSubmits->erase(found);
}

void TopLayer::dispatchBack() {
    // From a copy: a listener may close its panel, which leaves the list. One that left is not asked.
    const BackList listeners = *_onBacks;
    for (auto it = listeners.rbegin(); it != listeners.rend(); ++it)
        if (std::find(_onBacks->begin(), _onBacks->end(), *it) != _onBacks->end() && (*it)->onBack())
            return;
}

void TopLayer::dispatchSubmit() {
    const SubmitList listeners = *_onSubmits;
    for (auto it = listeners.rbegin(); it != listeners.rend(); ++it)
        if (std::find(_onSubmits->begin(), _onSubmits->end(), *it) != _onSubmits->end() && (*it)->onSubmit())
            return;
}

// --- The server's messages ---

void TopLayer::onExecuteMsg(const KxMessagePtr& message) {
    if (!message)
        return;
    const ShellHooks& hooks = shellHooks();
    switch (const std::uint16_t type = message->msgType()) {
    case MSG_CHANGE_INFO_ACK:
    case MSG_CHANGE_PASSWORD_ACK:
    case MSG_ACTIVE_ACCOUNT_ACK:
    case MSG_CHANGE_PIN_ACK:
    case MSG_GET_MONEY_BACK_ACK:
    case MSG_GET_AUTHOR_INFO_BY_EMAIL_ACK:
        if (hooks.accountReply)
            hooks.accountReply(message);
        break;
    case MSG_SEND_GIFTCODE_ACK:
        if (hooks.accountReply)
            hooks.accountReply(message);
        break;
    case MSG_PING_ACK: ExecutePing(); break;
    case MSG_CHARGE_CARD_ACK: onChargeCard(message); break;
    case MSG_COMMON_NOTICE_NTF: onCommonNotice(message); break;
    case MSG_TRANSFER_MONEY_NTF: onTransferMoney(message); break;
    case MSG_NEW_MAIL_NTF:
        UserInfo::Instance().setUnreadMail(ConnectSupoort::getInt(message->getAt(mNewMailNTF::COUNTER)));
        break;
    case MSG_MONEY_CHANGE_NTF: onMoneyChange(message); break;
    case MSG_INVITE_JOIN_GAME_NTF: onInvite(message); break;
    case MSG_NOTICE_POPUP_NTF:
        ShowDialogFromClient(ERR_LOCAL_DEFAULT,
                             ConnectSupoort::getString(message->getAt(mNoticePopupNTF::TAG_CONTENT)));
        break;
    case TournamentsMessage::TournamentMsgNtf::MSG_INVITE_JOIN_TABLE_NTF: onInviteJoinTable(message); break;
    case TournamentsMessage::TournamentMsgNtf::MSG_INVITE_CHECKIN_NTF: onInviteCheckIn(message); break;
    default:
        if (gameRegistry().notice(type))
            onHiddenMiniGame(message);
        else if (gameRegistry().isJoinReply(type) && hooks.joinReply)
            hooks.joinReply(message);
        break;
    }
}

void TopLayer::onChargeCard(const KxMessagePtr& message) {
    // Only an accepted card is announced; a refused one says why.
    const std::int64_t code = ConnectSupoort::getLong(message->getAt(mACKBaseParam::ERRCODE));
    if (code == 0)
        showToast(uiText("wallet/card_charged"), 4);
    else
        ShowDialogFromSever(code, ConnectSupoort::getString(message->getAt(mACKBaseParam::ERRDES)));
}

void TopLayer::onCommonNotice(const KxMessagePtr& message) {
    const std::int64_t code = ConnectSupoort::getLong(message->getAt(mACKBaseParam::ERRCODE));
    if (code == 0)
        return;
    if (boxDialog)
        boxDialog->OnHideBoxDialog();
    returnToLogin();
    ShowDialogFromSever(code, ConnectSupoort::getString(message->getAt(mACKBaseParam::ERRDES)));
}

void TopLayer::onTransferMoney(const KxMessagePtr& message) {
    const std::int64_t code = ConnectSupoort::getLong(message->getAt(mACKBaseParam::ERRCODE));
    if (code != 0) {
        ShowDialogFromSever(code, ConnectSupoort::getString(message->getAt(mACKBaseParam::ERRDES)));
        return;
    }
    UserInfo& user = UserInfo::Instance();
    const std::int64_t money = ConnectSupoort::getLong(message->getAt(mTransferMoneyNTF::MONEY));
    const std::string amount = StringUtils::convertMoneyAndAddDot(money) + " " + std::string(SupportScripts::MoneyName);
    const std::string partner = ConnectSupoort::getString(message->getAt(mTransferMoneyNTF::USER_PARTNER));
    if (ConnectSupoort::getInt(message->getAt(mTransferMoneyNTF::TRANSFER_TYPE)) == 1) {
        showToast(uiText("wallet/transfer_received", {amount, partner}), 4);
        user.setMoney(saturatingAdd(user.Money(), money));
    } else {
        showToast(uiText("wallet/transfer_sent", {amount, partner}), 4);
        user.setMoney(saturatingSubtract(user.Money(), money));
    }
    user.setMoneyQueue(ConnectSupoort::getLong(message->getAt(mTransferMoneyNTF::CURRENT_MONEY)));
}

void TopLayer::onMoneyChange(const KxMessagePtr& message) {
    UserInfo& user = UserInfo::Instance();
    // Amounts from the server may be anything: the balance holds at the limits rather than wrapping.
    user.setMoney(saturatingAdd(user.Money(), ConnectSupoort::getLong(message->getAt(mMoneyChangeNTF::MONEY_CHANGE))));
    user.setMoneyQueue(ConnectSupoort::getLong(message->getAt(mMoneyChangeNTF::CURRENT_MONEY)));
}

void TopLayer::onInvite(const KxMessagePtr& message) {
    if (!isGetInvite || !boxInvite)
        return;
    InviteBox* box = boxInvite->get<InviteBox>();
    if (boxInvite->activeInScene()) {
        if (box)
            box->ExecuteLoadInviteInfo(message, false);
    } else if (inScene("main")) {
        showPanel(*boxInvite);
        if (box)
            box->ExecuteLoadInviteInfo(message, true);
    }
}

void TopLayer::onInviteJoinTable(const KxMessagePtr& message) {
    using Tag = TournamentsMessage::mInviteJoinTableNTF;
    const std::string round = SupportScripts::GetNameRound(ConnectSupoort::getInt(message->getAt(Tag::TAG_STATE)));
    const std::string name = ConnectSupoort::getString(message->getAt(Tag::TAG_TOURNAMENT_NAME));
    const std::string text = uiText("tournament/round_time", {round, toUpper(name)});
    if (!inScene("main")) {
        ShowDialogFromClient(ERR_LOCAL_DEFAULT, text);
        return;
    }
    const std::int64_t tableId = ConnectSupoort::getLong(message->getAt(Tag::TAG_TABLE_ID));
    const std::int64_t gameId = ConnectSupoort::getLong(message->getAt(Tag::TAG_GAME_ID));
    isGetInviteTour = true;
    Ref<TopLayer> self = this;
    ShowDialogFromClient(
        ERR_INVITE_JOIN_TABLE_TOURN_NTF, text,
        [self, tableId, gameId] {
            if (!self)
                return;
            self->JoinGame(tableId, gameId);
            self->BoxDialog().OnHideBoxDialog();
            self->isGetInviteTour = false;
        },
        // Declining lets the lobby's checks after the login go on.
        [self] {
            if (!self)
                return;
            self->BoxDialog().OnHideBoxDialog();
            if (self->isGetInviteTour) {
                self->isGetInviteTour = false;
                if (shellHooks().lobbyCheckLogin)
                    shellHooks().lobbyCheckLogin();
            }
        });
}

void TopLayer::onInviteCheckIn(const KxMessagePtr& message) {
    using Tag = TournamentsMessage::mInviteCheckInNTF;
    const std::string name = ConnectSupoort::getString(message->getAt(Tag::TAG_TOURNAMENT_NAME));
    if (!inScene("main")) {
        ShowDialogFromClient(ERR_LOCAL_DEFAULT, uiText("tournament/check_in_time", {name}));
        return;
    }
    const std::int32_t tournamentId = ConnectSupoort::getInt(message->getAt(Tag::TAG_TOURNAMENT_ID));
    Ref<TopLayer> self = this;
    ShowDialogFromClient(ERR_INVITE_CHECK_IN, uiText("tournament/check_in_time", {toUpper(name)}),
                         [self, tournamentId] {
                             const ShellHooks& hooks = shellHooks();
                             if (UserInfo::Instance().IsJoinTourn() != 1 && hooks.primeTournamentBox)
                                 hooks.primeTournamentBox();
                             if (hooks.showTournament)
                                 hooks.showTournament(1, tournamentId);
                             if (hooks.openCheckIn)
                                 hooks.openCheckIn();
                             if (self)
                                 self->BoxDialog().OnHideBoxDialog();
                         });
}

void TopLayer::onHiddenMiniGame(const KxMessagePtr& message) {
    // A game's overlay that is open applies its own results; a hidden one leaves them to the queued balance.
    const HiddenNotice* notice = gameRegistry().notice(message->msgType());
    const Node* overlay = notice && notice->overlay ? notice->overlay() : nullptr;
    if (!overlay || overlay->activeSelf())
        return;
    if (const std::optional<std::int64_t> balance = notice->balance(*message))
        UserInfo::Instance().setMoneyQueue(*balance);
}

void TopLayer::JoinGame(std::int64_t tableId, std::int64_t gameId) {
    if (shellHooks().joinGame)
        shellHooks().joinGame(tableId, gameId);
}

LoadGameBehavior* TopLayer::gameLoader() const {
    return node().get<LoadGameBehavior>();
}

void TopLayer::OnNmEvent(const LoadGameEvent& event) {
    if (event.process != ProcessLoadGame::COMPLETE || !event.goGameNow || !event.bundleScene)
        return;
    // A join given up while its bundles downloaded (a return to the login, a join of another game since) leaves
    // nothing for the table to take over.
    const bool waited =
        joiningGame && ConnectManager::Instance().isHoldingMess() && UserInfo::Instance().GameId() == event._gameID;
    if (GameConfig::StartDefineMsg(event._gameID) && !waited)
        return;
    const std::vector<std::string> paths = event.bundleScene->scenePaths();
    // A second download of the same bundles, started while the first ran, finds the scene on its way already.
    if (paths.empty() || SceneManageState::currentName() == paths.front())
        return;
    SceneManageState::Instance().loadScene(paths.front());
    if (std::exchange(planePing, false))
        ProgressPing();
}

// --- Keep-alive and the end of a session ---

void TopLayer::returnToLogin() {
    if (const Ref<BaseDontDestroy> top = BaseDontDestroy::getInstance("GameTop"))
        top->forceDestroy();
    hideBtnMini();
    UserInfo::Instance().reset();
    if (boxDialog)
        boxDialog->removeAllWaiting();
    joiningGame = false;
    planePing = false;
    ConnectManager& connection = ConnectManager::Instance();
    connection.registerHoldMess(false);
    connection.clearHoldMess();
    SceneManageState::Instance().loadScene("login");
    keepAlive().stop();
}

// --- Pause and resume ---

void TopLayer::OnApplicationPause(bool pausedNow) {
    setPausedState(pausedNow);
}

void TopLayer::OnApplicationFocus(bool focused) {
    setPausedState(!focused);
}

void TopLayer::onPauseWebgl() {
    OnApplicationPause(true);
    frameClock().timeScale = 0;
}

void TopLayer::onResumeWebgl() {
    frameClock().timeScale = 1;
    OnApplicationPause(false);
}

void TopLayer::setPausedState(bool pausedNow) {
    if (!passive)
        pauseRelay().setPaused(pausedNow);
}

std::vector<Node*> TopLayer::openMiniGames() {
    std::vector<Node*> open;
    for (Node* overlay : gameRegistry().overlays())
        if (overlay->activeSelf())
            open.push_back(overlay);
    return open;
}

} // namespace orvex
