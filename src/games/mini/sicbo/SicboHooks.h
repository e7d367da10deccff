#pragma once
/// Registers the two Sicbo tables (256, and the MD5 table on 257) with the game registry: overlays that the
/// mini-game host holds, whose closed table's results reach the balance, and which a pause hides. The app calls
/// it once a run, as it wires the layers.

namespace orvex {

void registerSicbo();

} // namespace orvex
