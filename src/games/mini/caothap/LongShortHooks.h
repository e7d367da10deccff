#pragma once

namespace orvex {

/// Registers Cao thấp (513): the overlay made from its bundle "longshort", and its lobby tile's jackpot poller.
void registerLongShort();

} // namespace orvex
