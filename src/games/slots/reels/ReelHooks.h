#pragma once

namespace orvex {

/// Registers the five-reel line slots with the game registry.
void registerReels();

} // namespace orvex
