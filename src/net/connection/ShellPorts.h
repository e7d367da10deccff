#pragma once
/// What the message layer needs of the screens above it: the overlay with its dialog, the scene switcher and the
/// tournament screens. The layer declares them here; the app installs the shell's implementations in
/// `shellPorts()`. A port left empty counts as an overlay that does not exist, and so on, so the layer runs alone.

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

namespace orvex {

/// The overlay's client dialog codes; each picks the localized text "tovark/txt_errclient_" followed by the code,
/// and the overlay gives some of them a layout of their own (inputs, captions). Other values get the plain one.
enum ErrorCodeClient : std::int32_t {
    ERR_LOCAL_SUCCESS = 0,
    ERR_LOCAL_CONNECT_FAILED = 1,
    ERR_LOCAL_USER_WRONG = 2,
    ERR_LOCAL_PASS_WRONG = 3,
    ERR_LOCAL_PASS_NOT_NULL = 4,
    ERR_LOCAL_PASS_NOT_SAME = 5,
    ERR_LOCAL_REGISTER_FAILED = 6,
    ERR_LOCAL_FORGOT_SUCCESS = 7,
    ERR_LOCAL_PHONE_NOT_LENGTH = 8,
    ERR_LOCAL_USERNAMENULL = 9,
    ERR_LOCAL_FULLNAME_INVALID = 10,
    ERR_LOCAL_INSERT_PHONENUMBER = 11,
    ERR_LOCAL_PHONE_WHEN_VERIFY = 12,
    ERR_LOCAL_VERIFY_PHONE = 13,
    ERR_LOCAL_VERIFY_SUCCESS = 14,
    ERR_LOCAL_OPEN_CHANGEPASS = 15,
    ERR_LOCAL_SAME_PASS = 16,
    ERR_LOCAL_PASS_NEW_WRONG = 17,
    ERR_LOCAL_NOTSAME_PASSNEW = 18,
    ERR_LOCAL_CHANGEPASS_SUCCESS = 19,
    ERR_LOCAL_TRANSFER_SUCCESS = 20,
    ERR_LOCAL_VERIFY_TRANSFER = 21,
    ERR_LOCAL_VERIFY_FAIL = 22,
    ERR_DISCONECT_BY_PING = 23,
    ERR_LOCAL_LOGOUT = 24,
    ERR_LOCAL_BACK_LQP = 25,
    ERR_LOCAL_INSERT_GIFTCODE = 26,
    ERR_LOCAL_INSERT_GIFTCODE_SUCCESS = 27,
    ERR_LOCAL_INSERT_GIFTCODE_FAIL = 28,
    ERR_LOCAL_CALL_HOTLINE = 29,
    ERR_INVITE_JOIN_TABLE_TOURN_NTF = 30,
    ERR_INVITE_CHECK_IN = 31,
    ERR_LOCAL_DEFAULT = 32,
    ERR_LOCAL_SHOW_CREATE_PIN = 33,
    ERR_LOCAL_SICBO_ALLIN = 34,
    ERR_LOCAL_UPDATE_PHONENUMBER = 35,
    ERR_LOCAL_FORGET_PASS = 36,
    ERR_LOCAL_FORGET_PIN = 37,
    ERR_LOCAL_INSERT_777 = 38,
    ERR_LOCAL_NEED_OTP = 39,
    ERR_LOCAL_GET_OTP_FAIL = 40,
    ERR_LOCAL_REQUEST_OTP = 41,
    ERR_LOCAL_GET_OTP_BY_MAIL = 42,
    ERR_LOCAL_GET_OTP_BY_PHONE = 43,
    ERR_LOCAL_SET_PASSNEW = 44,
    ERR_LOCAL_CONFIRM_OTP_CHANGEPASS = 45,
    ERR_LOCAL_NOT_HAVE_GG2FA = 46,
    ERR_LOCAL_DEFAULT2 = 47,
};

/// The overlay (`TopLayer`) and its one dialog widget, as the connection manager uses them. Main thread.
class OverlayPort {
public:
    virtual ~OverlayPort() = default;

    /// Whether an overlay is live now; when it is not, the layer calls nothing else of this port.
    [[nodiscard]] virtual bool exists() const = 0;
    /// The client dialog with `errDes` as its message, or the code's own text when `errDes` is empty; no button
    /// actions.
    virtual void ShowDialogFromClient(ErrorCodeClient errorCode, std::string_view errDes) = 0;
    /// Awaits the reply to `id` in the overlay's dialog and shows it.
    virtual void showDialog(std::uint16_t id) = 0;
    /// Turns the dialog into the loading dialog with its give-up after 15 s.
    virtual void OnEnableProcess() = 0;
    /// Ends the session and goes back to the login scene: the one road out that a kick, a lost ping, a silent
    /// server and a closed socket share. It forgets the awaited replies, a join in flight and the held messages.
    virtual void returnToLogin() = 0;
};

/// The scene switcher (`SceneManageState`). Main thread.
class ScenePort {
public:
    virtual ~ScenePort() = default;

    /// The name of the scene being shown or being loaded.
    [[nodiscard]] virtual std::string currentScene() const = 0;
    /// Records the name as the current scene, then fades over to it.
    virtual void loadScene(std::string_view sceneToLoad) = 0;
};

/// The tournament screens (`TournamentsSceneScripts`). Main thread.
class TournamentPort {
public:
    virtual ~TournamentPort() = default;

    /// The id of the game whose tournaments are shown (a `GameConfig` id).
    [[nodiscard]] virtual std::int64_t GameID() const = 0;
};

/// The installed ports of the present run; they end with it.
struct ShellPorts {
    std::unique_ptr<OverlayPort> overlay;
    std::unique_ptr<ScenePort> scenes;
    std::unique_ptr<TournamentPort> tournaments;
};

[[nodiscard]] ShellPorts& shellPorts();

} // namespace orvex
