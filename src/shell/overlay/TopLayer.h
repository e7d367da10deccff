#pragma once
/// The overlay above every scene, for the whole run, and the one that every screen reaches (`Instance`). It hears
/// the server for the whole app (balances, transfers, mail, kicks, invitations, tournament calls, the replies of
/// the account dialogs and of table joins), hands the back and submit keys to its listeners, ends the session
/// (`returnToLogin`), and when its loader (`gameLoader`) has fetched the bundles of a table that a join waits for,
/// loads the table's scene. Its other jobs are components of their own on its node, and its calls for them are
/// forwarders: the dialogs (`OverlayDialogs`), the toast (`OverlayToasts`), the keep-alive ping (`KeepAlive`),
/// the pause relay (`PauseRelay`) and the win pop-ups (`WinPopups`).
///
/// The first overlay to wake is the one; it keeps its root across scene loads and the app never destroys it. One
/// made while it lives (a scene that brings its own) shares its key lists and stays passive. Main thread.

#include "engine/base/Ref.h"
#include "engine/base/Signal.h"
#include "engine/types/Type.h"
#include "framework/core/NmEventManager.h"
#include "framework/core/Singleton.h"
#include "net/connection/ShellPorts.h"
#include "net/message/KxMessage.h"
#include "shell/lobby/LoadGameEvent.h"
#include "shell/overlay/KeepAlive.h"
#include "shell/overlay/KeyBehaviours.h"
#include "shell/overlay/OverlayDialogs.h"
#include "shell/overlay/OverlayToasts.h"
#include "shell/overlay/PauseRelay.h"
#include "shell/overlay/WinPopups.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <typeinfo>
#include <vector>

namespace orvex {

class BoxDialogScripts;
class Input;
class LoadGameBehavior;
class Node;

class TopLayer : public Singleton<TopLayer>, public NmEventListener<LoadGameEvent> {
public:
    TopLayer();
    ~TopLayer() override;
    /// What a dialog button runs; an empty one closes the dialog.
    using Action = std::function<void()>;

    /// One tournament reminder, posted as a local notification while the app is in the background.
    using ScheduleNotificationInfo = PauseRelay::Reminder;

    static void describe(Type<TopLayer>& type);

    // --- The parts on the overlay's node; each is a logic error when the template left it out ---

    [[nodiscard]] OverlayDialogs& dialogs() const { return part<OverlayDialogs>(); }
    [[nodiscard]] OverlayToasts& toasts() const { return part<OverlayToasts>(); }
    [[nodiscard]] KeepAlive& keepAlive() const { return part<KeepAlive>(); }
    [[nodiscard]] PauseRelay& pauseRelay() const { return part<PauseRelay>(); }
    [[nodiscard]] WinPopups& winPopups() const { return part<WinPopups>(); }

    // --- Dialogs; each gives the dialog's node ---

    /// A server code: its text `errDes`, else the localized "tovark/txt_errsv_CODE", else "Lỗi không xác định: CODE".
    Node& ShowDialogFromSever(std::int64_t code, std::string_view errDes = {}, Action btn1 = {}, Action btn2 = {}) {
        return dialogs().ShowDialogFromSever(code, errDes, std::move(btn1), std::move(btn2));
    }
    Node& ShowDialogFromSever(std::int64_t code, Action btn1, Action btn2 = {}) {
        return ShowDialogFromSever(code, {}, std::move(btn1), std::move(btn2));
    }
    /// A client situation, in the layout of its code: its text `errDes`, else "tovark/txt_errclient_CODE".
    Node& ShowDialogFromClient(ErrorCodeClient code, std::string_view errDes = {}, Action btn1 = {}, Action btn2 = {}) {
        return dialogs().ShowDialogFromClient(code, errDes, std::move(btn1), std::move(btn2));
    }
    Node& ShowDialogFromClient(ErrorCodeClient code, Action btn1, Action btn2 = {}) {
        return ShowDialogFromClient(code, {}, std::move(btn1), std::move(btn2));
    }
    /// A button's action for a dialog that may outlive the screen which opened it (a cut takes the player back to
    /// the login form, and the overlay's dialog stays up): it runs `act` on the screen while the screen lives, and
    /// once it is gone only closes the dialog, so that every button keeps its way out.
    template <class Screen, class Act>
    [[nodiscard]] static Action whileAlive(Screen* screen, Act act) {
        return [screen = Ref<Screen>(screen), act = std::move(act)] {
            if (screen)
                act(*screen);
            else
                closeDialog();
        };
    }
    /// Closes the dialog, if the overlay is there.
    static void closeDialog();
    /// The dialog's progress view with no request awaited; only the watchdog or a later dialog closes it.
    void OnShowProgress() { dialogs().OnShowProgress(); }
    [[nodiscard]] BoxDialogScripts& BoxDialog() const;
    /// The code of the last client dialog opened.
    [[nodiscard]] ErrorCodeClient errorCode() const { return dialogs().errorCode(); }

    // --- Toasts and pop-ups ---

    /// A short notice that hides itself after `seconds`; a new one replaces the text and the timer.
    void showToast(std::string_view text, float seconds) { toasts().showToast(text, seconds); }
    /// Changes to the scene of that name, for a scene of the bundles that no control opens.
    void openScene(std::string name);
    /// As `showToast`, appending a line to the text shown when the toast is up.
    void addToast(std::string_view text, float seconds) { toasts().addToast(text, seconds); }
    /// A toast, and a client dialog of `text`, on the overlay of the run when there is one (a screen made alone
    /// has none).
    static void toast(std::string_view text, float seconds);
    static void dialog(std::string_view text, ErrorCodeClient code = ERR_LOCAL_DEFAULT);
    /// The game's big-win or jackpot pop-up, made once from its bundle; null when the game has none loaded.
    Node* showBigwin(std::int64_t gameId) { return winPopups().showBigwin(gameId); }
    Node* showBingo(std::int64_t gameId) { return winPopups().showBingo(gameId); }
    void hideBigWin(std::int64_t gameId) { winPopups().hideBigWin(gameId); }
    void hideBingo(std::int64_t gameId) { winPopups().hideBingo(gameId); }
    void hideCurrent() { winPopups().hideCurrent(); }
    void showBtnMini();
    void hideBtnMini();
    void openUrlNewTab(std::string_view url);
    /// Opens the login layer of the login scene.
    void ShowBoxLogin();
    /// Text from the clipboard for the paste input, when it has the focus.
    void setPasteFromJava(std::string_view text);
    /// Cancels every local notification of the app, shown or scheduled.
    void cancelScheduleNotification() { PauseRelay::cancelReminders(); }
    /// The daily banner: `box` (the lobby's, after a login) becomes the overlay's banner and opens, unless the player
    /// put it away earlier on this day of the month. With no box it only forgets a choice made on another day.
    void showDailyBanner(Node* box = nullptr);
    [[nodiscard]] Node* GetBoxTimeSicbo() const { return boxTimeSicbo.get(); }
    [[nodiscard]] Node* GetBoxTimeMD5() const { return boxTimeMD5.get(); }

    /// The only way into a table game (the join hooks do it): the table list, invitations, tournament tables, a
    /// table that rejoins after a pause, the login that finds the player seated.
    void JoinGame(std::int64_t tableId, std::int64_t gameId);
    /// The loader of game bundles on the overlay's own node, which a join uses when the table's bundles are
    /// missing; null when the scene gave the overlay none.
    [[nodiscard]] LoadGameBehavior* gameLoader() const;
    /// A game's bundles are in: with `goGameNow` and a scene bundle, loads its first scene, and then starts the
    /// ping when `planePing` asks for it. A table game's scene loads only while its join waits for it.
    void OnNmEvent(const LoadGameEvent& event) override;

    // --- Key listeners, asked from the highest level down; one may be added twice ---

    void addListenerBack(IBackBehavior& listener);
    void removeLisnterBack(IBackBehavior& listener);
    void addListenerSubmit(ISubmitBehavior& listener);
    void removeLisnterSubmit(ISubmitBehavior& listener);

    // --- Keep-alive, session end, pause ---

    /// One step of the keep-alive ping: sends 64 and checks 15 s later that a 65 came; off in the login scene.
    void ProgressPing() { keepAlive().ProgressPing(); }
    void SetPing(bool flag) { keepAlive().SetPing(flag); }
    void ExecutePing() { keepAlive().ExecutePing(); }
    [[nodiscard]] bool isGetPing() const { return keepAlive().isGetPing(); }
    /// Ends the session and returns to the login scene: destroys the mini-game root "GameTop", hides the mini-game
    /// button, clears the session record, the awaited replies, a join in flight and the held messages, and loads
    /// "login". Kicks, a lost ping, the dialog's watchdog and a closed socket all go this way.
    void returnToLogin();
    /// The platform's pause and focus notices; both feed one paused state.
    void OnApplicationPause(bool paused);
    void OnApplicationFocus(bool focused);
    [[nodiscard]] bool paused() const { return pauseRelay().paused(); }
    /// For a browser host: pause, then freeze the frame clock; thaw, then resume.
    void onPauseWebgl();
    void onResumeWebgl();
    /// The pause listeners of the whole app; each table game's manager adds itself as its scene starts.
    [[nodiscard]] static std::vector<IPauseBehaviour*>& listerOnPause() { return PauseRelay::listeners(); }

    // --- Scene references ---

    Ref<BoxDialogScripts> boxDialog;
    Ref<Node> boxToast;
    Ref<Node> btnMiniGame;
    Ref<Node> boxBanner;
    Ref<Node> boxInvite;
    Ref<Node> boxSendInvite;
    Ref<Node> noticeLayer;
    Ref<Node> boxTimeSicbo, boxTimeMD5;
    Ref<Input> inputToPaste;
    /// The localization file that the overlay's texts come from, loaded as it wakes.
    std::string textsFile = "texts/overlay.json";

    // --- State that other screens read and write ---

    /// Table invitations are accepted.
    bool isGetInvite = true;
    /// A tournament table call shows in the lobby; the lobby's post-login checks wait while it is set.
    bool isGetInviteTour = false;
    /// A table join is in flight (set by the join, cleared when it lands and by the return to login).
    bool joiningGame = false;
    /// A join made from the login waits for its table's bundles: the ping starts as the table's scene loads.
    bool planePing = false;
    /// The tournament reminders that the next pause posts.
    [[nodiscard]] std::vector<ScheduleNotificationInfo>& scheduleNotifi() { return pauseRelay().reminders; }

protected:
    void awake() override;
    void onEnable() override;
    void onDisable() override;
    void onApplicationPause(bool paused) override { OnApplicationPause(paused); }

private:
    using BackList = std::vector<IBackBehavior*>;
    using SubmitList = std::vector<ISubmitBehavior*>;

    void onExecuteMsg(const KxMessagePtr& message);
    void onChargeCard(const KxMessagePtr& message);
    void onCommonNotice(const KxMessagePtr& message);
    void onTransferMoney(const KxMessagePtr& message);
    void onMoneyChange(const KxMessagePtr& message);
    void onInvite(const KxMessagePtr& message);
    void onInviteJoinTable(const KxMessagePtr& message);
    void onInviteCheckIn(const KxMessagePtr& message);
    void onHiddenMiniGame(const KxMessagePtr& message);
    void dispatchBack();
    void dispatchSubmit();
    void setPausedState(bool pausedNow);
    /// The mini-game overlays open now, which a pause hides.
    [[nodiscard]] static std::vector<Node*> openMiniGames();
    template <class Part>
    [[nodiscard]] Part& part() const {
        if (Part* found = node().template get<Part>())
            return *found;
        missingPart(typeid(Part));
    }
    [[noreturn]] static void missingPart(const std::type_info& part);

    std::shared_ptr<BackList> _onBacks = std::make_shared<BackList>();
    std::shared_ptr<SubmitList> _onSubmits = std::make_shared<SubmitList>();
    bool passive = false;
    Subscription serverMessages;
    Subscription keys;
    Subscription pingWatch;
};

} // namespace orvex
