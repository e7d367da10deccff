#pragma once
/// Registers Liêng (game 4) with the game registry: a table game of the "lieng" bundles, whose table scene is
/// "lieng". The app calls it once a run, as it wires the layers.

namespace orvex {

void registerLieng();

} // namespace orvex
