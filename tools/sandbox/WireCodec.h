#pragma once
/// The wire form of the game socket's messages (docs/protocol.md), through the message library. A binary frame may
/// carry several messages, and a message may span frames, so the socket keeps a buffer and decodes from its front.

#include "sandbox/Message.h"

#include <cstddef>
#include <string>
#include <string_view>

namespace orvex::sandbox {

struct Decoded {
    enum class Status {
        Message,    ///< `message` was read from the first `consumed` bytes
        Incomplete, ///< the front is only part of a message
        Malformed,  ///< the first `consumed` bytes are a message that breaks the rules; what follows may be read
        TooLarge,   ///< the front announces more than the wire form allows; the stream cannot be followed
    };
    Status status = Status::Incomplete;
    std::size_t consumed = 0;
    Message message;
};

/// The whole wire form of `message`. Throws std::length_error when it is beyond the limits of the wire form, and
/// std::runtime_error when the message library cannot be loaded.
[[nodiscard]] std::string encodeMessage(const Message& message);
/// Reads the message at the front of `bytes`. Throws std::runtime_error when the message library cannot be loaded.
[[nodiscard]] Decoded decodeMessage(std::string_view bytes);

} // namespace orvex::sandbox
