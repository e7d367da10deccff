#pragma once
/// Registers the 3x3 slot (768) with the game registry: an overlay made from its bundle, whose plays reach the
/// balance while it is hidden. The app calls it once a run, as it wires the layers.

namespace orvex {

void registerRoll3x3();

} // namespace orvex
