#pragma once
/// A request that moves money and may be on its way only once: a second tap while it is unanswered sends nothing,
/// so a double tap pays once. It goes with the overlay's wait dialog; the reply's handler calls `answered`, which
/// ends the wait. A socket that is not open sends nothing, and the player is told so rather than left waiting.

#include "net/message/KxMessage.h"

#include <cstdint>

namespace orvex {

class MoneyRequest {
public:
    /// Sends `message` unless one is unanswered; true when it went.
    bool send(const KxMessagePtr& message, bool withWait = true);
    /// The reply has come: the wait ends and the next request may go.
    void answered();
    /// Forgets a request whose reply can no longer come to this screen (the screen closed).
    void forget() { waiting = 0; }
    [[nodiscard]] bool inFlight() const { return waiting != 0; }
    /// The id of the request on its way; 0 when none is.
    [[nodiscard]] std::uint16_t awaited() const { return waiting; }

private:
    std::uint16_t waiting = 0;
    bool withWait = true;
};

} // namespace orvex
