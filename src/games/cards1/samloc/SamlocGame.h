#pragma once
/// Registers Sâm lốc (game 8) with the game registry: a table game of the "sam" bundles, whose table scene is
/// "samloc". The app calls it once a run, as it wires the layers.

namespace orvex {

void registerSamloc();

} // namespace orvex
