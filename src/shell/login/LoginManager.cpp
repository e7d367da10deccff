/*
 * Runs the login form: it fills the inputs from the saved name and the credential store, checks
 * them, opens the game socket when needed and sends the login request. The reply comes back
 * through the server message subscription, which is held only while the form is enabled. An
 * accepted reply is copied into the session and the connection settings, the form is saved a frame
 * later, and the player goes to the lobby or back to a table. The count of password edits ties
 * these steps together: it decides which password is sent and whether it is stored afterwards.
 */
#include "shell/login/LoginManager.h"

#include "shell/lobby/ChangeGameScripts.h"

#include "engine/base/Log.h"
#include "engine/core/Node.h"
#include "engine/services/Services.h"
#include "engine/widgets/Input.h"
#include "engine/widgets/Toggle.h"
#include "framework/settings/ClientSettings.h"
#include "net/connection/ConnectManager.h"
#include "net/ids/GameConfig.h"
#include "net/ids/MainMessages.h"
#include "net/message/ConnectSupoort.h"
#include "net/message/Request.h"
#include "net/session/MD5.h"
#include "net/session/SupportScripts.h"
#include "net/session/UserInfo.h"
#include "shell/account/OneTimeCodes.h"
#include "shell/overlay/BoxDialogScripts.h"
#include "shell/overlay/ShellHooks.h"
#include "shell/overlay/TopLayer.h"
#include "shell/scenes/SceneManageState.h"
#include "ui/widgets/NimoFrameCache.h"

#include <fmt/format.h>

#include <functional>
#include <optional>

namespace orvex {

// changedPass and remember have no caller in this code and are reached by the names given here, so
// a name must change together with whatever refers to it.
void LoginManager::describe(Type<LoginManager>& type) {
    type.field("lblUsername", &LoginManager::lblUsername)
        .field("lblPassword", &LoginManager::lblPassword)
        .field("rememberToogle", &LoginManager::rememberToogle)
        .field("noKeyringNote", &LoginManager::noKeyringNote)
        .field("boxChangeGame", &LoginManager::boxChangeGame)
        .field("lstCharCapcha", &LoginManager::lstCharCapcha)
        .action("OnReloadCapcha", &LoginManager::OnReloadCapcha)
        .action("progressLogin", &LoginManager::progressLogin)
        .action("onsubmitPass", &LoginManager::onsubmitPass)
        .action("changedPass", &LoginManager::changedPass)
        .action("remember", &LoginManager::remember)
        .action("forgotPass", &LoginManager::forgotPass);
}
ORVEX_TYPE(LoginManager, Component);

void LoginManager::OnReloadCapcha() {
    // The range gives four digits in every case, one for each picture. A draw of 4071 puts the
    // frames "4", "0", "7" and "1" on the first four entries; a shorter list shows only the
    // leading digits, and an empty entry is passed over.
    strCapcha = std::to_string(services().random.intIn(1000, 9999));
    for (std::size_t i = 0; i < strCapcha.size() && i < lstCharCapcha.size(); ++i)
        if (NimoFrameCache* digit = lstCharCapcha[i].get())
            digit->setFrameIndexByname(std::string(1, strCapcha[i]));
}

namespace {

constexpr std::string_view prefRemember = "isRemember";
constexpr std::string_view prefDevId = "DevID";
constexpr std::string_view prefCpid = "CPID";
// These two codes are told apart from other nonzero codes in executeLogin: 508 still lets the
// login through, 509 stops it before the session is filled.
constexpr std::int64_t updateOffered = 508;
constexpr std::int64_t updateRequired = 509;
constexpr std::int64_t sicboGame = 256;

Preferences& preferences() {
    return *services().preferences;
}

// Null when the device offers no credential store, so each caller tests the pointer before using
// it.
CredentialStore* credentials() {
    return services().credentials ? &*services().credentials : nullptr;
}

/// A field's number; 0 when it is absent or holds something else.
std::int64_t number(const KxMessage& message, FieldTag tag) {
    const KxValue value = message.getAt(tag);
    return value && value->getType() == KX_NUMBER ? ConnectSupoort::getLong(value) : 0;
}

/// A field's text; "" when it is absent or holds something else.
std::string text(const KxMessage& message, FieldTag tag) {
    const KxValue value = message.getAt(tag);
    return value && value->getType() == KX_STRING ? ConnectSupoort::getString(value) : std::string();
}

bool inLoginScene() {
    // A match anywhere in the scene's name is enough, but it is case-sensitive.
    return SceneManageState::currentName().find("login") != std::string::npos;
}

void openLink(const std::string& url) {
    if (const Ref<TopLayer> top = TopLayer::InstanceRaw())
        top->openUrlNewTab(url);
}

} // namespace

bool LoginManager::isRemember() {
    // The default of 1 means that a device with no saved choice remembers the login.
    return preferences().getInt(prefRemember, 1) == 1;
}

void LoginManager::setIsRemember(bool on) {
    preferences().setInt(prefRemember, on ? 1 : 0);
}

// No store, an empty name and a name without an entry all give an empty text, so a caller cannot
// tell them apart from the result.
std::string LoginManager::rememberedPassword(std::string_view user) {
    CredentialStore* store = credentials();
    if (!store || user.empty())
        return {};
    return store->lookup(user).value_or("");
}

bool LoginManager::passwordsKept() {
    const CredentialStore* store = credentials();
    return store && store->keeps();
}

void LoginManager::showKeyringNote() {
    if (noKeyringNote)
        noKeyringNote->setActive(!passwordsKept());
}

std::map<std::string, std::string> LoginManager::GetInfoFromLink() {
    return SupportScripts::GetBrowserParameters(services().device.launchAddress);
}

// Clears the session of the previous player before the form is used, then fills in the two values
// that belong to the device, not to the player. Both are written only while they are empty, so
// they stay the same over later logins and launches.
void LoginManager::awake() {
    Singleton::awake();
    UserInfo::Instance().reset();
    if (preferences().getString(prefDevId).empty()) {
        const auto drawn = static_cast<std::int64_t>(services().random.floatIn(0, 10'000'000'000.0f));
        preferences().setString(prefDevId, UserInfo::Instance().DeviceID() + std::to_string(drawn));
    }
    if (preferences().getString(prefCpid).empty()) {
        const auto query = GetInfoFromLink();
        // The first non-empty value wins: once "cpid=abc" has been saved, a launch address with
        // another value no longer changes it.
        if (const auto cpid = query.find("cpid"); cpid != query.end() && !cpid->second.empty())
            preferences().setString(prefCpid, cpid->second);
    }
}

void LoginManager::start() {
    ConnectManager& manager = ConnectManager::Instance();
    // A socket left open by an earlier session is closed and dropped, so that the form does not
    // send its login over it.
    if (manager.isOpen()) {
        manager.Connect()->Close();
        manager.setConnect(nullptr);
    }
    // The toggle takes the saved choice only once; a later start leaves it as the player set it.
    if (!isInit) {
        if (rememberToogle)
            rememberToogle->setValueSilently(isRemember());
        isInit = true;
    }
}

// Subscribes before anything else and refreshes the form each time it comes back, as both the
// saved name and the remembered password may be different by then.
void LoginManager::onEnable() {
    messages = ConnectManager::onServerMessage(*this, &LoginManager::onMessage);
    // The saved name may have changed while the form was away (a registration writes it).
    if (lblUsername && !lblUsername->preferenceKey.empty() && preferences().hasKey(lblUsername->preferenceKey))
        lblUsername->setValueSilently(preferences().getString(lblUsername->preferenceKey));
    const std::string user = savedUsername();
    if (lblPassword)
        lblPassword->setValueSilently(rememberedPassword(user));
    // With no saved name nothing was asked of the store: one question finds whether a keyring answers at all, so
    // that the form says so before the player counts on it.
    if (CredentialStore* store = credentials(); store && user.empty())
        (void)store->lookup(" ");
    showKeyringNote();
    // Zeroed after the password input has been filled, so that filling it can never count as an
    // edit by the player.
    isChangedPass = 0;
    ConnectManager::Instance().clearHoldMess();
}

void LoginManager::onDisable() {
    // Dropping the subscription ends the handling of login replies while the form is disabled.
    messages.reset();
}

// The saved preference goes before the input's current content, which is used only when the input
// has no preference key or nothing is saved under it. The result can therefore differ from what
// the player sees while typing a new name.
std::string LoginManager::savedUsername() const {
    if (!lblUsername)
        return {};
    if (!lblUsername->preferenceKey.empty() && preferences().hasKey(lblUsername->preferenceKey))
        return preferences().getString(lblUsername->preferenceKey);
    return lblUsername->value();
}

void LoginManager::onMessage(const KxMessagePtr& message) {
    if (message->msgType() == MSG_LOGIN_ACK)
        executeLogin(*message);
}

void LoginManager::changedPass() {
    // Only zero or not zero matters to the readers: at 0 progressLogin takes the password from the
    // store, from 1 on it takes the input's text, and saveForm stores it.
    ++isChangedPass;
}

void LoginManager::remember(bool on) {
    setIsRemember(on);
}

void LoginManager::onsubmitPass() {
    // Submitting from the keyboard does nothing until both inputs are filled, so no error dialog
    // appears for a half-filled form.
    if (lblUsername && lblPassword && !lblUsername->value().empty() && !lblPassword->value().empty())
        progressLogin();
}

// The name is checked first, so at most one dialog is shown. The test for an empty password
// applies only after an edit, because an unedited one comes from the store.
bool LoginManager::OnCheckUserAndPass(std::string_view user, std::string_view pass) {
    if (!SupportScripts::OnCheckUser(user)) {
        TopLayer::Instance().ShowDialogFromClient(ERR_LOCAL_USER_WRONG);
        return false;
    }
    if (isChangedPass >= 1 && pass.empty()) {
        TopLayer::Instance().ShowDialogFromClient(ERR_LOCAL_PASS_WRONG);
        return false;
    }
    return true;
}

void LoginManager::progressLogin() {
    if (!lblUsername || !lblPassword)
        return;
    const std::string user = lblUsername->value();
    const std::string password = isChangedPass < 1 ? rememberedPassword(savedUsername()) : lblPassword->value();
    if (!OnCheckUserAndPass(user, password))
        return;
    ConnectManager& manager = ConnectManager::Instance();
    // With an open socket the request goes out at once and no wait dialog is raised here;
    // otherwise the dialog comes up first, since opening the socket takes time, and executeLogin
    // hides it when the reply arrives.
    if (manager.isOpen()) {
        progressLoginReal(user, password);
        return;
    }
    BoxDialogScripts& dialog = TopLayer::Instance().BoxDialog();
    dialog.OnShowBoxDialog();
    dialog.OnEnableProcess();
    try {
        // The form may be gone by the time the socket opens; then nothing is sent.
        manager.initConnect([user, password] {
            if (const Ref<LoginManager> form = InstanceRaw())
                form->progressLoginReal(user, password);
        });
    } catch (const std::exception& wrong) {
        logError("The game socket cannot be opened: {}", wrong.what());
    }
}

void LoginManager::progressLoginReal(const std::string& user, const std::string& password) {
    // The socket may open after the player has left the login scene; a login sent then would bring
    // a reply that no form is waiting for.
    if (!inLoginScene())
        return;
    KxMessagePtr login = request(MSG_LOGIN_REQ, {{mLoginREQParam::USERNAME, user},
                                                 {mLoginREQParam::PASSWORD, password},
                                                 {mLoginREQParam::DEVICEID, UserInfo::Instance().DeviceID()},
                                                 {mLoginREQParam::CPID, preferences().getString(prefCpid)},
                                                 {mLoginREQParam::OS, SupportScripts::getOs()},
                                                 {mLoginREQParam::PACKAGE, services().device.applicationId},
                                                 {mLoginREQParam::VERSIONCODE, UserInfo::VERSION()},
                                                 {mLoginREQParam::ACCOUNTTYPE, 0},
                                                 {mLoginREQParam::DEVID, preferences().getString(prefDevId)}});
    // Kept before the request goes out: when the reply has come, saveForm reads the sent password
    // from the session and not from the input.
    UserInfo& session = UserInfo::Instance();
    session.setPasswordNew(password);
    session.setUsername(user);
    ConnectManager::Instance().sendMess(login, true);
}

// Copies the whole reply without a check on its code, so it must be called only for an accepted
// login. An absent field reads as 0 or an empty text and overwrites the old value, which keeps
// data of an earlier account from showing through; the social id is the exception and is set only
// for a nonzero account type.
void LoginManager::applyLoginReply(const KxMessage& reply) {
    using T = mLoginACKParam;
    UserInfo& session = UserInfo::Instance();
    ConnectManager& manager = ConnectManager::Instance();
    session.setSessionID(text(reply, T::TAG_TOKENID));
    // Mind the crossed names: the GOLD tag fills the money and the money queue, while the COIN tag
    // fills the session's gold.
    session.setMoney(number(reply, T::TAG_GOLD));
    session.setMoneyQueue(number(reply, T::TAG_GOLD));
    session.setGold(number(reply, T::TAG_COIN));
    session.setFullname(text(reply, T::TAG_FULLNAME));
    session.setPhoneNumber(text(reply, T::TAG_PHONENUMBER));
    session.setEmail(text(reply, T::TAG_EMAIL));
    session.setMoneyFreezy(number(reply, T::TAG_GOLD_SAFE));
    session.setIsTourn(0);
    session.setAvaID(static_cast<std::int32_t>(number(reply, T::TAG_AVATAR_ID)));
    session.setUnreadMail(static_cast<std::int32_t>(number(reply, T::TAG_MAIL_UNREAD_COUNTER)));
    session.setFanpageUrl(text(reply, T::TAG_FANPAGE));
    session.setHotLine(text(reply, T::TAG_HOTLINE));
    session.setUsername(text(reply, T::TAG_USERNAME));
    session.setIsEnableShop(static_cast<std::int32_t>(number(reply, T::TAG_ENABLE_EXCHANGE_CARD)));
    session.setIsEnableCharge(static_cast<std::int32_t>(number(reply, T::TAG_ENABLE_PURCHASE_CARD)));
    session.setIsEnableTransfer(static_cast<std::int32_t>(number(reply, T::TAG_ENABLE_MONEY_TRANSFER)));
    session.setIsEnableDaily(static_cast<std::int32_t>(number(reply, T::TAG_ENABLE_SHOW_DEALER_LIST)));
    session.setIsEnableOTP(static_cast<std::int32_t>(number(reply, T::TAG_ENABLE_OTP)));
    session.setIsEnablePIN(static_cast<std::int32_t>(number(reply, T::TAG_ENABLE_PIN)));
    session.setIsPINCreated(static_cast<std::int32_t>(number(reply, T::TAG_IS_PIN_CREATED)));
    session.setWalletAdress(text(reply, T::TAG_WALLET_ADDRESS));
    session.setToken3rd(text(reply, T::TAG_3RD_TOKEN));
    // The reply gives only the base address; the guide, download and history addresses are made by
    // appending the manager's own suffixes. They have to be rebuilt after each login, as the base
    // may change.
    const std::string web = text(reply, T::TAG_HOMEPAGE_ADDRESS);
    manager.uri_guide = web + manager.rule_ver;
    manager.uri_adnroid = web + manager.download_android_ver;
    manager.uri_page = web;
    manager.url_history = web + manager.history_config;
    manager.url_api = text(reply, T::TAG_URL_API);
    session.setEnablePurchase(static_cast<std::int32_t>(number(reply, T::TAG_ENABLE_PURCHASE)));
    manager.uri_telegram = text(reply, T::TAG_TELEGRAM);
    // Padded with zeros to nine digits: 1234 becomes "000001234". A longer id is kept whole.
    session.setStrUserId(fmt::format("{:09}", number(reply, T::TAG_USER_ID)));
    session.setIsActiveGG2FA(static_cast<std::int32_t>(number(reply, T::TAG_GOOGLE_2FA_ENABLED)));
    if (number(reply, T::TAG_ACCOUNT_TYPE) != 0)
        session.setFacebookID(text(reply, T::TAG_SOCIAL_ID));
}

// Static, so that the button of the update dialog can call it without holding on to the form.
void LoginManager::enterLobby() {
    SceneManageState::Instance().loadScene("main");
    if (shellHooks().showGame)
        shellHooks().showGame(sicboGame);
    TopLayer::Instance().ProgressPing();
}

// Sorts the reply into refused, update required, update offered, rejoin and plain entry, in that
// order. The session is filled only after the first two have returned, so a refused login leaves
// no player data from the reply behind.
void LoginManager::executeLogin(const KxMessage& reply) {
    using T = mLoginACKParam;
    UserInfo& session = UserInfo::Instance();
    session.setIsJoinTourn(0);
    // The wait dialog goes first, before any branch below raises a dialog of its own that this
    // would otherwise hide.
    if (const Ref<TopLayer> top = TopLayer::InstanceRaw(); top && top->boxDialog)
        top->boxDialog->onHideDialog(MSG_LOGIN_REQ);
    const std::int64_t code = number(reply, mACKBaseParam::ERRCODE);
    const std::string message = text(reply, mACKBaseParam::ERRDES);
    const std::string updateLink = text(reply, T::TAG_URL_NEW_VERSION);
    TopLayer& top = TopLayer::Instance();
    if (code != 0 && code != updateOffered && code != updateRequired) {
        top.ShowDialogFromSever(code, message);
        return;
    }
    if (code == updateRequired) {
        // The dialog stays up after the link opens; its close button goes back to the form.
        top.ShowDialogFromSever(code, message, [updateLink] { openLink(updateLink); });
        return;
    }
    applyLoginReply(reply);
    // Set before the routine starts, since saveForm does nothing without it.
    saveValue = true;
    (void)startRoutine(saveForm());
    // The login already counts as accepted here. Following the link closes the dialog and leaves
    // the player on the form; the other button closes it and enters the lobby.
    if (code == updateOffered) {
        top.ShowDialogFromSever(
            code, message,
            [updateLink] {
                openLink(updateLink);
                TopLayer::Instance().BoxDialog().OnHideBoxDialog();
            },
            [] {
                TopLayer::Instance().BoxDialog().OnHideBoxDialog();
                enterLobby();
            });
        return;
    }
    // Any value in the table field asks for a rejoin, even 0 or a text.
    if (reply.getAt(T::TAG_TABLEID)->getType() != KX_UNDEFINED) {
        top.joiningGame = false;
        // The ids go into the session first because the join hook below is given them from there.
        session.setGameId(static_cast<std::int32_t>(number(reply, T::TAG_GAMEID)));
        session.setTableId(number(reply, T::TAG_TABLEID));
        if (shellHooks().joinGame)
            shellHooks().joinGame(session.TableId(), session.GameId());
        // The lobby, which would fetch the player's game list, is skipped: fetch it here, without tiles.
        if (boxChangeGame)
            boxChangeGame->OnLoadListGameNotLobby();
        return;
    }
    // No table to return to: zero ids keep an earlier game from being taken for the current one.
    session.setGameId(0);
    session.setTableId(0);
    enterLobby();
}

// Waits a frame, then saves the form once; the flag is cleared at the end, so another run without
// a new accepted reply changes nothing.
Routine LoginManager::saveForm() {
    co_await nextFrame();
    if (!saveValue)
        co_return;
    const bool on = isRemember();
    // Read before the inputs are emptied and saved, because savedUsername looks at the preference
    // and the input, and both may change below.
    const std::string previous = savedUsername();
    // With remembering off, the inputs are emptied before the save, so that the name kept for the
    // next visit is empty too.
    if (!on && lblUsername && lblPassword) {
        lblUsername->setValueSilently("");
        lblPassword->setValueSilently("");
    }
    if (lblUsername)
        lblUsername->save();
    // What was sent, not what the inputs hold now: the player may have typed on while the reply was coming.
    const UserInfo& session = UserInfo::Instance();
    if (CredentialStore* store = credentials()) {
        // Turning remembering off also removes what was stored earlier. The name in the reply and
        // the one saved before can differ, for example after a change of account, and then both
        // entries are cleared.
        if (!on) {
            store->clear(session.Username());
            if (previous != session.Username())
                store->clear(previous);
        } else if (isChangedPass > 0 && !store->store(session.Username(), session.PasswordNew())) {
            logInfo("The password is not remembered: the device keeps no passwords");
        }
    }
    // Asked again after the store was used, as only then may it be known whether the device keeps
    // passwords.
    showKeyringNote();
    saveValue = false;
}

} // namespace orvex
