#pragma once
/// The sandbox's hostile mode: seeded, it spoils what the sandbox sends so that the client meets the worst a
/// server could say. Fields of messages and members of JSON answers go missing, change kind, grow huge or turn
/// negative; messages come twice, are lost, or arrive behind a stale one; and each step of the clock pushes a few
/// messages drawn from those sent so far, which are the ones the screens visited handle. At the wire it cuts the
/// frames of a message anywhere, and now and then pushes what the sandbox never sends on its own (the server's
/// notices and invitations), values as huge, deep, wide and long as the wire form allows, and floods.

#include "sandbox/Message.h"

#include <nlohmann/json_fwd.hpp>

#include <array>
#include <cstdint>
#include <deque>
#include <map>
#include <random>
#include <string>
#include <vector>

namespace orvex::sandbox {

class Hostile {
public:
    /// `pushes` messages go out unprompted at each step of the clock.
    Hostile(std::uint64_t seed, int pushes) : random(seed), pushesPerStep(pushes) {}

    /// What goes out in place of `message`: nothing, a spoiled copy, or a stale message and then it.
    [[nodiscard]] std::vector<Message> outgoing(const Message& message);
    /// A spoiled JSON answer; a body that is no JSON goes out as it is.
    [[nodiscard]] std::string answer(const std::string& body);
    /// The messages to push at a step of the clock, drawn from `pool` (the last sent of each type), not yet
    /// spoiled; none from an empty pool. Besides: now and then a notice the sandbox never sends, a message carrying
    /// one extreme value, or a flood of hundreds of copies of one message.
    [[nodiscard]] std::vector<Message> pushes(const std::map<std::uint16_t, Message>& pool);
    /// The binary frames that carry `bytes`, the wire form of one message: whole, or cut at random places, a byte
    /// alone now and then. The stream is the same; only its frames differ.
    [[nodiscard]] std::vector<std::string> frames(std::string bytes);

    /// The notices that the sandbox never sends unprompted: the common notice, a transfer, new mail, the lobby's
    /// notice, a change of balance, an invitation to a game, a popup, and the tournaments' invitations.
    static constexpr std::array<std::uint16_t, 9> neverSent = {161, 165, 173, 177, 189, 193, 197, 1409, 1425};

    /// Messages sent in hostile mode, and web answers spoiled, so far.
    [[nodiscard]] std::uint64_t messagesSent() const { return sent; }
    [[nodiscard]] std::uint64_t answersSpoiled() const { return spoiledAnswers; }

private:
    [[nodiscard]] bool chance(int percent) { return std::uniform_int_distribution<int>(0, 99)(random) < percent; }
    [[nodiscard]] int below(int n) { return std::uniform_int_distribution<int>(0, n - 1)(random); }
    [[nodiscard]] Message spoil(const Message& message);
    [[nodiscard]] Value spoil(const Value& value, int depth);
    [[nodiscard]] Value anyValue(int depth);
    [[nodiscard]] std::int64_t oddNumber();
    /// One value at the edge of the wire form: nested to its depth, a table thousands of columns wide or a hundred
    /// thousand rows long, a vector of a hundred thousand numbers, a text of most of a message.
    [[nodiscard]] Value extremeValue();
    /// A message of one of `neverSent` with plausible fields and spoiled ones.
    [[nodiscard]] Message unprompted();
    void spoil(nlohmann::json& json, int depth);

    std::mt19937_64 random;
    int pushesPerStep;
    std::deque<Message> recent;
    std::uint64_t sent = 0, spoiledAnswers = 0;
};

} // namespace orvex::sandbox
