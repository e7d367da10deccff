#pragma once
/// The root of the lobby scene "main": it switches the lobby among its three arenas (the game grid, the table arena
/// of one table game, the arena of an outside provider's category), shows the balance and the seasonal theme, sends
/// the lobby's entry messages, checks the profile after a login, answers the back key with a logout question, and
/// opens the lobby's boxes and dialogs from its buttons. One per scene; it hears the back key at level 0.
///
/// An arena or box that holds nothing yet (its screens are not part of this build) answers with the "not open"
/// dialog instead of showing an empty screen.

#include "engine/base/Ref.h"
#include "engine/core/Routine.h"
#include "engine/types/Type.h"
#include "engine/types/Value.h"
#include "framework/core/NmEventManager.h"
#include "framework/core/Singleton.h"
#include "net/session/UserInfo.h"
#include "shell/overlay/KeyBehaviours.h"

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace orvex {

class Button;
class Label;
class NimoGroupTabWidget;
class Node;
class ScrollView;
class UIElement;
class Widget;

class MainScene : public Singleton<MainScene>, public IBackBehavior, public NmEventListener<UserInfoEvent> {
public:
    static void describe(Type<MainScene>& type);

    /// Where the grid sits while it is shown, and while another arena is.
    static constexpr float gridY = -176;
    static constexpr float gridAway = -1000000;

    // --- Called by the tiles, the category tabs and the overlay ---

    void goTableArena(std::int64_t gameId);
    /// The provider argument is not used.
    void goGameLiveArena(std::int32_t provider, std::int32_t gameType);
    void onShowXoSo();
    /// Shows the provider-wallet transfer box and presets it with a game, its provider and its category; called by
    /// the provider lists.
    void OnOpenBoxWM(std::int64_t index, std::int32_t provider, std::int32_t gameType);
    /// The checks after a login: the nickname dialog when the display name is empty, else the back key asks.
    void checkLogin();
    /// The first nickname was accepted: the back key asks before a logout from now on, and the event box opens.
    void nicknameSet();
    /// Puts the notice ticker back where it sits outside the lobby.
    void detachNoticeLayer();
    /// Sets the tournament screen up by showing it for an instant.
    void primeTournamentBox();

    // --- Button handlers ---

    void btnBack();
    void OnChangeArena(std::int32_t n);
    void onShowSicboMini();
    void OnShowGiftCode();
    void OnShow777();
    void OnShowDaily();
    /// The settings box's account buttons: a one-time code for `purpose`, the password change, the PIN and the
    /// phone activation.
    void OnRequestOTP(std::string purpose);
    void OnChangePassword();
    void OnCreatePIN();
    /// The forgotten PIN (dialog 37) and the forgotten password (36), both asked of the game server by e-mail.
    void OnForgotPIN();
    void OnForgotPassword();
    void OnActivatePhone();
    void OnCallHotline();
    void openUrlFanpage();
    void openUrlTele();
    void onClick_BtnMore();
    void OnShowBoxDeposit() {}
    void OnShowGameLive(std::int32_t, std::int32_t) {}
    /// The settings box.
    void OnShowSetup();
    /// The tournament button: the tournament screen, when it holds one.
    void OnShowTourn();
    /// A button whose area has not opened.
    void OnShowNotOpen();
    /// Opens the lobby box at `path` under the lobby's root (its panel's opening when it has one); the "not open"
    /// dialog when there is no such box or it holds nothing.
    void openBox(std::string path);
    void OnLogout();

    // --- Keys and events ---

    bool onBack() override;
    [[nodiscard]] int getLevel() const override { return 0; }
    void OnNmEvent(const UserInfoEvent& event) override;

    /// The hot-line text, shared by the lobby's and the settings box's hot-line buttons.
    [[nodiscard]] static std::string hotlineText(std::string_view number);

    // --- Scene references ---

    Ref<Widget> _ObjTabMore;
    Ref<Label> moneyLabel;
    Ref<Label> idplayer;
    Ref<Node> BoxTourn;
    Ref<Node> RoomArena;
    Ref<Node> GameLiveArena;
    Ref<Node> LobbyArena;
    Ref<Node> BtnTransfer;
    /// The theme's looks of the tournament button and of the bar: one child per look, named after it; playing one
    /// shows that child alone.
    Ref<Node> AnimTourn, AnimBar;
    Ref<UIElement> BoxTransferWM;
    Ref<Node> GridListGame;
    Ref<UIElement> boxXoso;
    Ref<UIElement> boxSetup;
    Ref<NimoGroupTabWidget> tabArena;
    /// The event pictures, opened once after the first nickname.
    Ref<Node> BoxNewEvent;
    /// The daily banner, which opens by itself on the first entry after a login (the overlay decides).
    Ref<Node> BoxBanner;
    Ref<Button> btnTourn;
    /// The node that the "more" panel hangs from.
    Ref<Node> Bottom;

    bool _bTabMoreStatus = false;
    /// The post-login checks have passed: the back key then asks before logging out.
    bool isStartted = false;

protected:
    void onEnable() override;
    void onDisable() override;
    void start() override;

private:
    /// The theme's animations on the tournament button and the bar.
    void setTheme();
    /// Shows the child of `holder` named `look`, and hides its other children; nothing without such a child.
    static void play(Node* holder, std::string_view look);
    void placeGrid(bool shown);
    void send(std::uint16_t type);
    /// Runs `action` ("Type.action") with `arguments` on the first component of that type at or under `root`;
    /// false when there is none.
    static bool callOn(Node* root, std::string_view action, std::vector<Value> arguments);
    /// Whether an arena or box has something to show.
    [[nodiscard]] static bool holdsSomething(const Node* area);
    /// Makes the tournament screen in its box the first time; false when there is none to show.
    bool fillTournamentBox();
};

} // namespace orvex
