#pragma once
/// Registers Poker (game 3) with the game registry: a table game of the "poker_big" bundles, whose table scene is
/// "poker". The app calls it once a run, as it wires the layers.

namespace orvex {

void registerPoker();

} // namespace orvex
