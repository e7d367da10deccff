#pragma once
/// Plugs the lobby and the game bundles into the overlay's hooks (`shellHooks()`): the post-login checks, the
/// notice ticker's place, the tournament box, the mini-game overlays, and the games' resource bundles and their
/// templates.

namespace orvex {

void installLobbyHooks();

} // namespace orvex
