#pragma once
/// The login form of the login scene: it checks a user name and a password, opens the game socket when it is not
/// open, sends the login request and applies its reply to the session record and the service addresses. After a
/// good reply the player rejoins the table the reply names, or goes to the lobby. It keeps the device ids that
/// every login carries and the remember-me choice, with the remembered password in the device's protected
/// credential store (never in a file). One per scene. Main thread.

#include "engine/base/Ref.h"
#include "engine/base/Signal.h"
#include "engine/core/Routine.h"
#include "engine/types/Type.h"
#include "framework/core/Singleton.h"
#include "net/message/KxMessage.h"

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace orvex {

class ChangeGameScripts;

class Input;
class NimoFrameCache;
class Node;
class Toggle;

class LoginManager : public Singleton<LoginManager> {
public:
    static void describe(Type<LoginManager>& type);

    // --- Handlers of the form's widgets ---

    /// The login button: checks the inputs and sends the login, opening the socket first when needed.
    void progressLogin();
    /// The submit key in an input: logs in when both inputs hold some text.
    void onsubmitPass();
    /// The password input changed: from now on its text is sent rather than the remembered password.
    void changedPass();
    /// The remember-me switch.
    void remember(bool on);
    /// The forgotten-password link: the recovery's first dialog (by e-mail or by phone), unless a code was sent
    /// less than 60 s ago.
    void forgotPass();
    /// The recovery's two channels; each asks the service for a one-time code for what input 1 holds.
    void OnSentEmail();
    void OnSentPhone();
    /// Draws a new picture code: four digits, each shown by the frame of that name in `lstCharCapcha`. Nothing
    /// compares it with an input.
    void OnReloadCapcha();

    // --- The rest ---

    /// Preference "isRemember": 1 (also when absent) remembers.
    [[nodiscard]] static bool isRemember();
    static void setIsRemember(bool on);
    /// The password remembered for `user`; empty when none, or when the device has no credential store.
    [[nodiscard]] static std::string rememberedPassword(std::string_view user);
    /// False when the device has no credential store, or its store has found no keyring: no password is
    /// remembered then, whatever the switch says.
    [[nodiscard]] static bool passwordsKept();
    /// Builds and sends the login request; nothing outside the login scene.
    void progressLoginReal(const std::string& user, const std::string& password);
    /// Handles the login reply.
    void executeLogin(const KxMessage& reply);
    /// The query parameters of the address the app was launched with.
    [[nodiscard]] static std::map<std::string, std::string> GetInfoFromLink();
    /// The input check; shows the client dialog of the first fault.
    [[nodiscard]] bool OnCheckUserAndPass(std::string_view user, std::string_view pass);
    /// Applies a good login reply (0 or 508) to the session record and the service addresses.
    static void applyLoginReply(const KxMessage& reply);

    /// The picture code last drawn, and its digit pictures.
    std::string strCapcha;
    std::vector<Ref<NimoFrameCache>> lstCharCapcha;

    Ref<Input> lblUsername;
    Ref<Input> lblPassword;
    Ref<Toggle> rememberToogle;
    /// Shown while `passwordsKept` is false: the switch still remembers the name, and this says the password is not.
    Ref<Node> noKeyringNote;
    /// The login scene's game list: a rejoin, which skips the lobby, fetches the player's games through it.
    Ref<ChangeGameScripts> boxChangeGame;
    /// Set by a good reply; the next frame saves the form.
    bool saveValue = false;
    /// Edits of the password input since the form became active; 0 means the remembered password is used.
    std::int32_t isChangedPass = 0;
    /// The switch has been set from the stored choice.
    bool isInit = false;
    /// State of the password recovery, which this form hosts.
    std::string accountUuid, keyAccessToken, userName;

    // --- The recovery's steps and answers, each a request to the account-security service ---

    void OnSentOTP(std::int32_t type);
    void ExecuteSentOTP(std::string_view answer);
    void OnConfirmOTP(std::string uuid);
    void ExecuteConfirmOTP(std::string_view answer);
    void OnResetPass(std::string key, std::string user);
    void ExecuteResetPassDone(std::string_view answer);
    /// The new-password dialog, with `why` in place of its own text when a try was refused.
    void showNewPassword(std::string_view why = {});

protected:
    void awake() override;
    void start() override;
    void onEnable() override;
    void onDisable() override;

private:
    void onMessage(const KxMessagePtr& message);
    /// Shows or hides `noKeyringNote` by what the store has found.
    void showKeyringNote();
    /// The saved user name: what the name input restores when it wakes.
    [[nodiscard]] std::string savedUsername() const;
    /// Goes to the lobby with the Sicbo overlay and the keep-alive ping.
    static void enterLobby();
    /// Saves the form on the frame after a good reply.
    [[nodiscard]] Routine saveForm();
    /// Posts one step; a transport failure shows `failure` (followed by the cause when `withCause`).
    void postRecovery(std::string_view path, const std::string& body, void (LoginManager::*onAnswer)(std::string_view),
                      std::string_view failure, bool withCause);

    Subscription messages;
};

} // namespace orvex
