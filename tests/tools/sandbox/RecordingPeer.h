#pragma once
/// A game socket of the sandbox for tests that call its handlers directly: it keeps every message sent to it.

#include "sandbox/Area.h"

#include <algorithm>
#include <cstdint>
#include <vector>

namespace orvex::sandbox {

struct RecordingPeer : Peer {
    void send(const Message& message) override { sent.push_back(message); }
    void cut() override {}

    /// The latest message of that type, or null.
    [[nodiscard]] const Message* last(std::uint16_t type) const {
        const auto found = std::find_if(sent.rbegin(), sent.rend(), [&](const Message& m) { return m.type == type; });
        return found == sent.rend() ? nullptr : &*found;
    }
    /// The messages of that type, oldest first.
    [[nodiscard]] std::vector<Message> of(std::uint16_t type) const {
        std::vector<Message> found;
        std::copy_if(sent.begin(), sent.end(), std::back_inserter(found),
                     [&](const Message& m) { return m.type == type; });
        return found;
    }

    std::vector<Message> sent;
};

} // namespace orvex::sandbox
