#pragma once
/// What the message layer needs of the screens above it: the overlay with its dialog, the scene switcher and the
/// tournament screens. The layer declares them here; the app installs the shell's implementations in
/// `shellPorts()`. A port left empty counts as an overlay that does not exist, and so on, so the layer runs alone.

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

namespace orvex {

/// The overlay's client dialog codes; each picks the localized text "tovark/txt_errclient_" followed by the code.
enum ErrorCodeClient : std::int32_t {
    ERR_LOCAL_SUCCESS = 0,
    ERR_LOCAL_SAME_PASS = 16,
    ERR_LOCAL_PASS_NEW_WRONG = 17,
    ERR_LOCAL_NOTSAME_PASSNEW = 18,
    ERR_DISCONECT_BY_PING = 23,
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
    /// Hides the floating mini-game button, when there is one.
    virtual void hideBtnMini() = 0;
    /// Marks the last keep-alive ping as answered (true) or not.
    virtual void setIsGetPing(bool answered) = 0;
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
