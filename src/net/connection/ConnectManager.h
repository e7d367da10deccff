#pragma once
/// Owns the game socket and the session's connection data (server addresses, service addresses and paths of the
/// bootstrap answer and the login reply, the version), hands every server message to the main thread's listeners
/// in arrival order, and holds messages while a table game's scene loads. Main thread, unless noted.

#include "engine/base/Ref.h"
#include "engine/base/Signal.h"
#include "engine/core/Component.h"
#include "engine/types/Type.h"
#include "framework/core/PersistentSingleton.h"
#include "net/connection/KxWebSocket.h"

#include <concepts>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace orvex {

class Label;

class ConnectManager : public PersistentSingleton<ConnectManager> {
public:
    ConnectManager();
    ~ConnectManager() override;
    /// Which game-server address `initConnect` uses.
    enum SERVER : std::int32_t { LOCAL = 0, TEST = 1, REAL = 2 };
    /// Hears one server message on the main thread.
    using MessageHandler = std::function<void(const KxMessagePtr& message)>;

    static void describe(Type<ConnectManager>& type);

    // --- The socket ---

    /// Makes a new socket to the address of `ServerConnecting` and starts connecting; `onConnectSuccess` runs on
    /// the main thread once it is open. A previous socket that is not closed yet is closed and replaced: its late
    /// events change nothing. Throws, with `_connect` unchanged, for an address the socket refuses.
    void initConnect(std::function<void()> onConnectSuccess);
    /// Sends the message when the socket is open, and drops it silently otherwise. With `isShowLoading` the
    /// overlay's dialog awaits the reply, when there is an overlay.
    void sendMess(const KxMessagePtr& pMSG, bool isShowLoading = false);
    [[nodiscard]] const KxWebSocket::Pointer& Connect() const { return _connect; }
    /// Whether there is a socket and it is open, so that what is sent now leaves.
    [[nodiscard]] bool isOpen() const { return _connect && _connect->readyState() == WebSocketState::Open; }
    /// Closes the game socket, when there is one, and forgets it. The socket is kept until its close is done, so
    /// that what was sent on it before (a logout) still leaves.
    void closeConnect();
    void setConnect(KxWebSocket::Pointer socket) { _connect = std::move(socket); }
    [[nodiscard]] std::int32_t getServerConnect() const { return ServerConnecting; }

    // --- Server messages ---

    /// Every server message, on the main thread in arrival order, while the subscription lasts. A handler that
    /// throws is logged and robs no other; one added while a message is handed out hears from the next one.
    [[nodiscard]] static Subscription onServerMessage(MessageHandler handler);
    /// The same, heard only while `owner` is active and enabled: take it in `onEnable` into a member, and the
    /// screen hears nothing while it is inactive and no more once it is destroyed.
    [[nodiscard]] static Subscription onServerMessage(Component& owner, MessageHandler handler);
    template <class Screen>
    requires std::derived_from<Screen, Component>
    [[nodiscard]] static Subscription onServerMessage(Screen& owner, void (Screen::*handler)(const KxMessagePtr&)) {
        return onServerMessage(static_cast<Component&>(owner), [screen = &owner, handler](const KxMessagePtr& message) {
            (screen->*handler)(message);
        });
    }

    // --- The hold queue, which keeps server messages while a table game's scene loads ---

    /// Holding on keeps a copy of every message from the next one on, besides handing it out; on twice is on.
    void registerHoldMess(bool pBool);
    [[nodiscard]] bool isHoldingMess() const { return holding; }
    /// Appends a message by hand: the join reply that switched holding on.
    void addHoldMess(KxMessagePtr message);
    void clearHoldMess();
    /// A copy of the held messages, oldest first.
    [[nodiscard]] std::vector<KxMessagePtr> getHoldMess() const { return _cacheMess; }
    /// In one step, so that no message slips between: hands the held messages to `handler` in order (from a copy,
    /// so a handler may empty or refill the queue), switches holding off, and subscribes `handler` as
    /// `onServerMessage` does for `owner`.
    [[nodiscard]] Subscription replayHoldMess(Component& owner, MessageHandler handler);

    // --- The rest ---

    void setLabelVersion(Label& label) const;
    /// Deletes every key of the preference store.
    void clearPlayerPrep();

    /// The numbers 0 to 4 in a random order; the lobby's event icons take their picture order from it.
    std::vector<std::int32_t> numbers_event_id{1, 2, 3, 4, 5};
    SERVER ServerConnecting = REAL;
    /// Seasonal theme: 0 none, 1 Christmas, 2 Tết.
    std::int32_t nThemeId = 0;
    /// The bootstrap endpoints, tried in turn by the start-up code.
    std::vector<std::string> _lstUrlGetCnMB;
    std::string uri_local;
    std::string uri_test;
    std::string uri_real;
    std::string asset_ver;
    std::string rule_ver;
    std::string download_android_ver;
    std::string history_config;
    std::string url_history;
    std::string uri_asset_bundle;
    std::string uri_guide;
    std::string uri_adnroid;
    std::string uri_page;
    std::string url_api;
    std::string url_promotion;
    std::string url_live_casino;
    std::string api_get_game_wallet;
    std::string api_transfer_money;
    std::string api_launch_game;
    std::string api_history_provider;
    std::string api_list_provider;
    std::string url_payment;
    std::string api_get_bank;
    std::string api_request_deposit;
    std::string api_get_bank_acc;
    std::string url_3rd_master_connect;
    std::string api_get_withdraw_condition;
    std::string api_active_google_authen;
    std::string api_verify_google_authen;
    std::string api_disable_google_authen;
    std::string api_get_game_by_category;
    std::string api_get_game_provider_by_category;
    std::string url_connect;
    std::string url_longshort;
    std::string uri_telegram;
    bool offline = false;
    std::string strVersion;
    std::int32_t nVersionCode = 0;
    /// Shows the version at creation; may be unset.
    Ref<Label> lblVersion;
    bool bIsBETA = false;

protected:
    /// Takes the deployment's values from the client settings, orders `numbers_event_id`, and copies the version
    /// code into `UserInfo`.
    void awake() override;
    void onEnable() override;
    void onDisable() override;

    // The socket's listeners, on the socket's threads: each owns nothing and only posts to the main thread, where
    // the manager is looked up again (it may have gone in between).
    static void onOpenConnect(const KxWebSocket::Pointer& socket);
    static void onCloseConnect(const KxWebSocket::Pointer& socket, std::uint16_t code, const std::string& reason);
    static void onReciveMess(const KxWebSocket::Pointer& socket, const KxMessagePtr& message);

private:
    /// On the main thread, in arrival order: keeps a copy while holding, then hands the message out.
    static void deliver(const KxMessagePtr& message);
    void opened(const KxWebSocket::Pointer& socket);
    void closed(const KxWebSocket::Pointer& socket);

    std::function<void()> onSuccess;
    KxWebSocket::Pointer _connect;
    /// Sockets closed by us whose close has not come yet.
    std::vector<KxWebSocket::Pointer> closing;
    std::vector<KxMessagePtr> _cacheMess;
    bool holding = false;
    /// The socket events, heard on the socket's thread and posted to the main thread.
    Subscription socketEvents;
};

} // namespace orvex
