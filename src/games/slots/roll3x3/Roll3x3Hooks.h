#pragma once
/// Tells the overlay which node is the 3x3 slot's overlay, so that it can apply the results of a hidden machine.
/// The app calls it once at start.

namespace orvex {

void installRoll3x3Hooks();

} // namespace orvex
