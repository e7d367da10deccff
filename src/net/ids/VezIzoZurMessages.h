#pragma once
/// The ids and field tags of the ticket draw's messages, shared with the server. Requests carry the session id in
/// field 0.

#include <cstdint>

namespace orvex {

/// The draw's requests and replies, from its block 5376.
enum GMiniWhosLuckyMsg : std::uint16_t {
    MSG_SHOW_MY_TICKET_REQ = 5388,
    MSG_SHOW_MY_TICKET_ACK = 5389,
};

/// `MSG_SHOW_MY_TICKET_ACK`: the player's ticket numbers in the present match.
struct mShowMyTicketACK {
    enum TAG : std::uint8_t { LIST_TICKET = 2, GAME_ID = 3 };
};

} // namespace orvex
