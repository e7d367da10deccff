#pragma once
/// Tells the overlay which node is Poker mini's overlay, so that it can apply the results of a hidden machine.
/// The app calls it once at start.

namespace orvex {

void installPokerMiniHooks();

} // namespace orvex
