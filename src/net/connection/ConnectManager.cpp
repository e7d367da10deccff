/*
 * Runs the game connection from the main thread while the socket raises its events on its own
 * threads. Each event is posted through the dispatcher, and the manager is looked up again when
 * the post runs. Opens and closes are matched against `_connect`, so a replaced socket cannot
 * start a session or send the player to login. Messages go to a run-local signal, with a copy kept
 * while holding is on.
 */
#include "net/connection/ConnectManager.h"

#include "engine/base/Log.h"
#include "engine/base/RunLocal.h"
#include "engine/services/Services.h"
#include "engine/widgets/Label.h"
#include "framework/settings/ClientSettings.h"
#include "framework/util/Texts.h"
#include "net/connection/Dispatcher.h"
#include "net/connection/ShellPorts.h"
#include "net/session/UserInfo.h"

#include <utility>

namespace orvex {

ConnectManager::ConnectManager() = default;
ConnectManager::~ConnectManager() = default;

void ConnectManager::describe(Type<ConnectManager>& type) {
    type.field("lblVersion", &ConnectManager::lblVersion);
}
ORVEX_TYPE(ConnectManager, Component);

namespace {

/// The main thread's listeners of server messages, for the run.
struct ServerMessages {
    Signal<KxMessagePtr> heard;
};

// Wraps the handler so that whatever it throws is logged here and the signal goes on to the next
// listener.
Subscription listen(ConnectManager::MessageHandler handler) {
    return runLocal<ServerMessages>().heard.connect([handler = std::move(handler)](const KxMessagePtr& message) {
        try {
            handler(message);
        } catch (...) {
            logException(fmt::format("the handling of message {}", message->msgType()));
        }
    });
}

ConnectManager::SERVER serverOf(ClientSettings::Server server) {
    switch (server) {
    case ClientSettings::Server::Local: return ConnectManager::LOCAL;
    case ClientSettings::Server::Test: return ConnectManager::TEST;
    // Real is also the answer for a value outside the enum.
    case ClientSettings::Server::Real: break;
    }
    return ConnectManager::REAL;
}

std::string versionText(const std::string& version, bool beta) {
    return "Version " + version + (beta ? " BETA" : "");
}

constexpr std::string_view lostConnection = "connection/lost";

} // namespace

void ConnectManager::awake() {
    PersistentSingleton::awake();
    const ClientSettings& settings = clientSettings();
    ServerConnecting = serverOf(settings.server);
    // `uri_real` is not among the values set here; it has to be filled before `initConnect` is
    // called for REAL.
    _lstUrlGetCnMB = settings.bootstrapEndpoints;
    uri_local = settings.localSocketUrl;
    uri_test = settings.testSocketUrl;
    asset_ver = settings.assetVersion;
    rule_ver = settings.rulesPath;
    download_android_ver = settings.downloadPath;
    history_config = settings.historyPath;
    offline = settings.offline;
    strVersion = settings.versionLabel;
    nVersionCode = settings.versionCode;
    bIsBETA = settings.beta;

    numbers_event_id = {1, 2, 3, 4, 0};
    // Shuffles in place from the last position down, so each number stays in the list exactly
    // once.
    for (std::size_t i = numbers_event_id.size() - 1; i > 0; --i)
        std::swap(numbers_event_id[i],
                  numbers_event_id[static_cast<std::size_t>(services().random.intIn(0, static_cast<int>(i) + 1))]);
    UserInfo::setVERSION(nVersionCode);
    if (lblVersion)
        setLabelVersion(*lblVersion);
    // Posted actions are lost while no dispatcher is kept, so the kept manager brings one where the scene has none.
    if (_enabled && !Dispatcher::exists())
        node().add<Dispatcher>();
}

void ConnectManager::onEnable() {
    // A second manager that is not the kept instance must not subscribe, or each socket event
    // would be posted twice.
    if (_instance().get() != this)
        return;
    socketEvents = KxWebSocket::onOpen().connect(&ConnectManager::onOpenConnect);
    socketEvents += KxWebSocket::onClose().connect(&ConnectManager::onCloseConnect);
    socketEvents += KxWebSocket::onMessage().connect(&ConnectManager::onReciveMess);
}

void ConnectManager::onOpenConnect(const KxWebSocket::Pointer& socket) {
    // The post carries the socket, so that `opened` can tell which connection the event belongs
    // to.
    Dispatcher::InvokeAsync([socket] {
        if (const Ref<ConnectManager>& self = _instance())
            self->opened(socket);
    });
}

void ConnectManager::onCloseConnect(const KxWebSocket::Pointer& socket, std::uint16_t /*code*/,
                                    const std::string& /*reason*/) {
    Dispatcher::InvokeAsync([socket] {
        if (const Ref<ConnectManager>& self = _instance())
            self->closed(socket);
    });
}

void ConnectManager::onReciveMess(const KxWebSocket::Pointer& /*socket*/, const KxMessagePtr& message) {
    Dispatcher::InvokeAsync([message] { deliver(message); });
}

void ConnectManager::onDisable() {
    // Posts already queued still run after this; they go by `_instance()`, not by the
    // subscription.
    socketEvents.reset();
}

void ConnectManager::initConnect(std::function<void()> onConnectSuccess) {
    onSuccess = std::move(onConnectSuccess);
    const std::string& url = ServerConnecting == LOCAL ? uri_local : ServerConnecting == TEST ? uri_test : uri_real;
    // Made before the old socket is closed, so a refused address throws while the present
    // connection still stands.
    KxWebSocket::Pointer socket = KxWebSocket::create(url);
    closeConnect();
    // Stored before connecting, since `opened` ignores a socket that is not `_connect`.
    _connect = std::move(socket);
    _connect->Connect();
}

void ConnectManager::sendMess(const KxMessagePtr& pMSG, bool isShowLoading) {
    if (!pMSG || !isOpen())
        return;
    // A failed send returns before the overlay, which would otherwise wait for a reply that cannot
    // come.
    if (!_connect->Send(*pMSG))
        return;
    OverlayPort* overlay = shellPorts().overlay.get();
    if (isShowLoading && overlay && overlay->exists()) {
        overlay->showDialog(pMSG->msgType());
        overlay->OnEnableProcess();
    }
}

Subscription ConnectManager::onServerMessage(MessageHandler handler) {
    (void)Instance(); // the messages come through the manager
    return listen(std::move(handler));
}

Subscription ConnectManager::onServerMessage(Component& owner, MessageHandler handler) {
    (void)Instance();
    // The owner is checked at each message, not at subscribing, so a screen that is switched off
    // and on again resumes hearing with the same subscription.
    return listen([owner = Ref<Component>(owner), handler = std::move(handler)](const KxMessagePtr& message) {
        if (owner && owner->activeAndEnabled())
            handler(message);
    });
}

void ConnectManager::deliver(const KxMessagePtr& message) {
    // Tested before the message is handed out, so a message whose own handler switches holding on
    // is not kept here; that handler adds it with `addHoldMess`.
    if (const Ref<ConnectManager>& self = _instance(); self && self->holding)
        self->_cacheMess.push_back(message);
    // Its own copy: a listener may end the run's listeners, or the manager, while they hear it.
    const KxMessagePtr held = message;
    // The listeners belong to the run, so they hear the message even when no manager is left.
    runLocal<ServerMessages>().heard(held);
}

void ConnectManager::registerHoldMess(bool pBool) {
    // Switching off leaves the kept messages in place until they are replayed or cleared.
    holding = pBool;
}

void ConnectManager::addHoldMess(KxMessagePtr message) {
    _cacheMess.push_back(std::move(message));
}

void ConnectManager::clearHoldMess() {
    _cacheMess.clear();
}

Subscription ConnectManager::replayHoldMess(Component& owner, MessageHandler handler) {
    // The queue is emptied before the first handler runs, so a message added during the replay
    // stays queued and is not part of this pass.
    const std::vector<KxMessagePtr> held = std::exchange(_cacheMess, {});
    for (const KxMessagePtr& message : held) {
        try {
            handler(message);
        } catch (...) {
            logException(fmt::format("the replay of message {}", message->msgType()));
        }
    }
    // Deliveries run on this same thread, so none can come between the replay, this switch and the
    // subscription. With M1 and M2 held and M3 already posted, the handler hears M1, M2, M3, each
    // once.
    holding = false;
    return onServerMessage(owner, std::move(handler));
}

void ConnectManager::opened(const KxWebSocket::Pointer& socket) {
    // Compares the sockets themselves, so two connections to the same address still count as
    // different.
    if (socket != _connect || !onSuccess)
        return;                      // a replaced socket's open must not start the new one's session
    const auto callback = onSuccess; // it may call initConnect, which replaces onSuccess
    callback();
}

void ConnectManager::closeConnect() {
    if (!_connect)
        return;
    // A socket that is already closed has no close to wait for, so it is only forgotten.
    if (_connect->readyState() != WebSocketState::Closed) {
        closing.push_back(_connect);
        _connect->Close();
    }
    _connect = nullptr;
}

void ConnectManager::closed(const KxWebSocket::Pointer& socket) {
    // Lets go of the reference that kept the socket until its close was done; nothing happens for
    // one we did not close.
    std::erase(closing, socket);
    // `closeConnect` clears `_connect`, so a close we asked for ends here; only a loss of the
    // current connection reaches the dialog.
    if (socket != _connect) {
        logInfo("a replaced game connection has closed");
        return;
    }
    ShellPorts& ports = shellPorts();
    if (!ports.overlay || !ports.overlay->exists() || !ports.scenes)
        return;
    // At login there is no session to leave. Any scene name containing "login" in lower case
    // counts.
    if (ports.scenes->currentScene().find("login") != std::string::npos)
        return;
    ports.overlay->ShowDialogFromClient(ERR_DISCONECT_BY_PING, uiText(lostConnection));
    ports.overlay->returnToLogin();
}

void ConnectManager::setLabelVersion(Label& label) const {
    // Version "1.2" reads "Version 1.2", or "Version 1.2 BETA" for a beta.
    label.setText(versionText(strVersion, bIsBETA));
}

void ConnectManager::clearPlayerPrep() {
    services().preferences->deleteAll();
}

} // namespace orvex
