#pragma once
/// Tells the overlay which node is each Sicbo table's overlay, so that it can apply a closed table's results and
/// hide the open ones on a pause. The app calls it once at start.

namespace orvex {

void installSicboHooks();

} // namespace orvex
