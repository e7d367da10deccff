#pragma once
/// Registers Chắn (game 1) with the game registry: a table game of the "chan" bundles, whose table scene is
/// "Chan". The app calls it once a run, as it wires the layers.

namespace orvex {

void registerChan();

} // namespace orvex
