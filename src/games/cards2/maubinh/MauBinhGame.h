#pragma once
/// Registers Mậu binh (game 2) with the game registry: a table game of the "maubinh" bundles, whose table scene is
/// "maubinh". The app calls it once a run, as it wires the layers.

namespace orvex {

void registerMauBinh();

} // namespace orvex
