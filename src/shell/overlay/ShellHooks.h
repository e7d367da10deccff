#pragma once
/// What the overlay and the scene switcher need of screens that sit above them or are built apart: the lobby, the
/// login screen, the tournament screens, the table join, the account dialogs and the game bundles. The games
/// themselves are in the game registry (`shell/games/GameRegistry.h`). The app plugs each in; one left empty counts as
/// a screen that is not there, and the call does nothing.

#include "net/message/KxMessage.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>

namespace orvex {

class Node;

struct ShellHooks {
    // --- The login scene's root ---

    /// Opens the login layer of the login scene.
    std::function<void()> openLogin;

    // --- The lobby ---

    /// The lobby's checks after a login, held back while a tournament call shows.
    std::function<void()> lobbyCheckLogin;
    /// Puts the notice ticker back where it sits outside the lobby.
    std::function<void()> detachNoticeLayer;
    /// Activates and at once deactivates the lobby's tournament box, so that its screen is set up.
    std::function<void()> primeTournamentBox;

    // --- The tournament screens ---

    /// Opens the tournament screen on a tournament (`kind` 1: the details).
    std::function<void(std::int32_t kind, std::int32_t tournamentId)> showTournament;
    /// Opens the check-in layer of the tournament on the screen.
    std::function<void()> openCheckIn;

    // --- The table join, the only way into a table game ---

    std::function<void(std::int64_t tableId, std::int64_t gameId)> joinGame;
    /// Fills the lobby's empty table-arena slot with the room and table lists; false when it cannot.
    std::function<bool(Node& slot)> fillTableArena;
    /// Makes a template of any bundle mounted (the boxes of the layers above the shell); null when it cannot.
    std::function<std::unique_ptr<Node>(std::string_view name)> instantiate;
    /// The join reply of a table game, which the join hands to the game's manager.
    std::function<void(const KxMessagePtr& reply)> joinReply;

    // --- The account dialogs: replies to profile, gift code, PIN, money back and account recovery requests ---

    std::function<void(const KxMessagePtr& reply)> accountReply;
    /// Opens the nickname dialog that a first login without a display name needs.
    std::function<void()> showUpdateName;
    /// What button one of the gift-code and money-back dialogs sends.
    std::function<void()> giftCodeSubmit;
    std::function<void()> moneyBackSubmit;

    // --- The game bundles ---

    /// The resource name of a game (its pop-ups are cached by it); empty for a game without one.
    std::function<std::string(std::int64_t gameId)> gameResource;
    /// The template of that name in the loaded assets bundle of the resource; null when it is not loaded or lacks
    /// one. The node stands alone; the caller copies it.
    std::function<const Node*(std::string_view resource, std::string_view templateName)> gameTemplate;

    /// Opens a mini-game's overlay (`TopGameLayer.showGame`): the login opens Sicbo (256) on the way to the lobby.
    std::function<void(std::int64_t gameId)> showGame;
};

/// The hooks of the present run; they end with it.
[[nodiscard]] ShellHooks& shellHooks();

/// The incoming-invitation box, implemented by the table layer's list on the overlay's `boxInvite` node.
class InviteBox {
public:
    virtual ~InviteBox() = default;
    /// Shows the invitation of a `MSG_INVITE_JOIN_GAME_NTF`; `opened` when the box has just been shown for it.
    virtual void ExecuteLoadInviteInfo(const KxMessagePtr& message, bool opened) = 0;
};

} // namespace orvex
