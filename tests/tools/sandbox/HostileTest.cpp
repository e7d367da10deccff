#include "sandbox/Hostile.h"
#include "sandbox/WireCodec.h"

#include <gmock/gmock.h>
#include <nlohmann/json.hpp>

#include <limits>
#include <set>
#include <stdexcept>

namespace orvex::sandbox {
namespace {

Message table() {
    return Message{.type = 3005,
                   .fields = {{1, 42},
                              {2, "Minh Anh"},
                              {3, Value::vector({1, 2, Value(), "x"})},
                              {4, Value::table({"name", "money"}, {{"Lan", 5000}, {"Hùng", 7000}})}}};
}

/// What one run of the mode sends for the same traffic, in wire form.
std::vector<std::string> run(std::uint64_t seed) {
    Hostile hostile(seed, 3);
    std::map<std::uint16_t, Message> pool;
    std::vector<std::string> wire;
    for (int i = 0; i < 200; ++i) {
        Message message = table();
        message.type = std::uint16_t(3000 + i % 7);
        pool[message.type] = message;
        auto out = hostile.outgoing(message);
        for (const Message& pushed : hostile.pushes(pool))
            out.push_back(pushed);
        for (const Message& spoiled : out) {
            try {
                wire.push_back(encodeMessage(spoiled));
            } catch (const std::length_error&) {
                wire.emplace_back("beyond the wire form");
            }
        }
        wire.push_back(hostile.answer(R"({"errorCode": 0, "data": {"money": 5000, "list": [1, 2, {"a": "b"}]}})"));
    }
    return wire;
}

// A failure that the hostile server provokes replays from its seed: the same traffic is spoiled the same way.
TEST(Hostile, TheSameSeedSpoilsTheSameTrafficTheSameWay) {
    const auto first = run(7);
    EXPECT_EQ(first, run(7));
    EXPECT_NE(first, run(8));
}

TEST(Hostile, SpoilsFieldsAndAnswersAndLeavesOtherBodiesAlone) {
    Hostile hostile(1, 0);
    int changed = 0, lost = 0;
    for (int i = 0; i < 500; ++i) {
        const auto out = hostile.outgoing(table());
        lost += out.empty();
        for (const Message& message : out)
            changed += !(message == table());
    }
    EXPECT_GT(changed, 250);
    EXPECT_GT(lost, 0);
    EXPECT_EQ(hostile.answer("plain text, not JSON"), "plain text, not JSON");
    EXPECT_GT(hostile.messagesSent(), 400u);
}

// The notices it makes up carry the limits of 64 bits, and it spoils them again: under the sanitizers, negating
// the lowest number once stopped a long run.
TEST(Hostile, SpoilsTheLimitsOfSixtyFourBitsAgainSafely) {
    Hostile hostile(9, 0);
    Message message{.type = 161};
    for (std::uint8_t index = 0; index < 20; ++index)
        message.fields[index] =
            index % 2 ? std::numeric_limits<std::int64_t>::min() : std::numeric_limits<std::int64_t>::max();
    int lowest = 0;
    for (int i = 0; i < 500; ++i)
        for (const Message& out : hostile.outgoing(message))
            for (const auto& [index, value] : out.fields)
                lowest += value.kind == Value::Kind::Number && value.number == std::numeric_limits<std::int64_t>::min();
    EXPECT_GT(lowest, 0);
}

TEST(Hostile, CutsFramesAnywhereAndTheStreamStaysWhole) {
    Hostile hostile(3, 1);
    const std::string bytes = encodeMessage(table());
    int cut = 0, alone = 0;
    for (int i = 0; i < 300; ++i) {
        const auto frames = hostile.frames(bytes);
        std::string joined;
        for (const std::string& frame : frames) {
            EXPECT_FALSE(frame.empty());
            joined += frame;
        }
        EXPECT_EQ(joined, bytes);
        cut += frames.size() > 1;
        alone += frames.front().size() == 1;
    }
    EXPECT_GT(cut, 20);
    EXPECT_GT(alone, 5);
}

// Besides the messages the screens met: every notice the sandbox never sends, values at the edge of the wire form
// that still go out, and floods.
TEST(Hostile, PushesTheUnsentNoticesExtremeValuesAndFloods) {
    Hostile hostile(5, 2);
    const std::map<std::uint16_t, Message> pool = {{3005, table()}};
    std::set<std::uint16_t> types;
    std::size_t largest = 0, mostInAStep = 0;
    for (int step = 0; step < 3000; ++step) {
        const auto out = hostile.pushes(pool);
        mostInAStep = std::max(mostInAStep, out.size());
        for (const Message& message : out) {
            types.insert(message.type);
            if (message.type != 3005 || step % 50 == 0 || message != table())
                try {
                    largest = std::max(largest, encodeMessage(message).size());
                } catch (const std::length_error&) {
                    ADD_FAILURE() << "a push beyond the wire form";
                }
        }
    }
    for (const std::uint16_t type : Hostile::neverSent)
        EXPECT_TRUE(types.contains(type)) << type;
    EXPECT_GT(largest, 100'000u);
    EXPECT_GE(mostInAStep, 200u);
}

} // namespace
} // namespace orvex::sandbox
