#pragma once
/// Registers Bầu cua (game 9) with the game registry: a table game of the "baucua" bundles, whose table scene is
/// "baucua". The app calls it once a run, as it wires the layers.

namespace orvex {

void registerBauCua();

} // namespace orvex
