/*
 * Plays the two dice tables of a Sandbox through one recording client and checks stakes, payouts,
 * the MD5 commitment and the spread of the dice. The fixture opens the client, gives it the demo
 * player and joins both tables, so every test starts with the join replies already recorded. Tests
 * then send requests, move the sandbox's clock with advance(), and read what the client received.
 * Replies are read straight after the request, while results appear only once enough time has
 * passed.
 */
#include "net/ids/MainMessages.h"
#include "net/ids/SicboMessages.h"
#include "net/session/MD5.h"
#include "sandbox/Sandbox.h"
#include "tools/sandbox/RecordingPeer.h"

#include <fmt/core.h>
#include <gmock/gmock.h>

#include <array>
#include <map>

namespace orvex::sandbox {
namespace {

using namespace SicboDefine;

/// A signed-in client of the sandbox's tables, without the network.
using Client = RecordingPeer;

class SicboArea : public ::testing::Test {
protected:
    SicboArea() {
        sandbox.opened(client);
        client.player = sandbox.players().find(Players::demoUsername);
        ask(SICBO_NORMAL_START_DEFINE + MSG_JOIN_REQ);
        ask(SICBO_MD5_START_DEFINE + MSG_JOIN_REQ);
    }
    // Runs before the members are destroyed, so the sandbox lets go of the client while both still
    // exist.
    ~SicboArea() override { sandbox.closed(client); }

    void ask(std::uint16_t type, std::map<std::uint8_t, Value> fields = {}) {
        sandbox.message(Message{type, std::move(fields)}, client);
    }
    /// The error code of the last bet reply.
    std::int64_t bet(std::int64_t gate, std::int64_t amount) {
        // The reply must be recorded by the time ask() returns, because back() takes the newest
        // one and needs at least one.
        ask(SICBO_NORMAL_START_DEFINE + MSG_BET_REQ, {{mBetREQ::GATE, gate}, {mBetREQ::MONEY_BET, amount}});
        return client.of(SICBO_NORMAL_START_DEFINE + MSG_BET_ACK).back().number(mACKBaseParam::ERRCODE);
    }
    [[nodiscard]] std::int64_t money() const { return client.player->money; }

    Sandbox sandbox{Site{}};
    Client client;
};

TEST_F(SicboArea, TakesStakesFromThePlayMoneyAndRefusesTheWrongOnes) {
    const std::int64_t start = money();
    EXPECT_EQ(bet(0, 10'000), 0);
    EXPECT_EQ(money(), start - 10'000);
    EXPECT_EQ(bet(1, 10'000), ONLY_BET_ONE_GATE);
    // The stake equals the opening balance, but 10,000 of it is already on gate 0, so it is 10,000
    // too much.
    EXPECT_EQ(bet(0, start), NOT_ENOUGHT_MONEY);
    EXPECT_EQ(bet(0, 999), INVALID_ACT);
    EXPECT_EQ(money(), start - 10'000) << "a refused stake takes nothing";
    sandbox.advance(31);
    EXPECT_EQ(bet(0, 10'000), INVALID_ACT) << "no stakes once the betting has closed";
}

TEST_F(SicboArea, PaysTheResultAndTellsTheBalanceItLeaves) {
    const std::int64_t start = money();
    ASSERT_EQ(bet(0, 100'000), 0);
    sandbox.advance(35);
    // Held in a local because result and dice below refer into it.
    const auto states = client.of(SICBO_NORMAL_START_DEFINE + MSG_CHANGE_STATE_NTF);
    ASSERT_FALSE(states.empty());
    const Message& result = states.back();
    ASSERT_EQ(result.number(mChangeStateNTF::STATE), RESULT);
    const auto& dice = result.at(mChangeStateNTF::LIST_RESULT).items;
    ASSERT_EQ(dice.size(), 3u);
    const std::int64_t total = dice[0].number + dice[1].number + dice[2].number;
    // The stake left the balance when the bet was made, so credited is the gross return: 150,000
    // credited means a balance of start + 50,000 and a CHANGE_MONEY of 50,000.
    const std::int64_t credited = result.number(mChangeStateNTF::CHANGE_MONEY_ALL);
    EXPECT_EQ(result.number(mChangeStateNTF::CURRENT_MONEY), money());
    EXPECT_EQ(money(), start - 100'000 + credited);
    EXPECT_EQ(result.number(mChangeStateNTF::CHANGE_MONEY), credited - 100'000);
    if (total > 10) {
        EXPECT_GE(credited, 100'000) << "Tài won: the stake comes back, with winnings on what the balancing kept";
    }
}

TEST_F(SicboArea, TheMd5RoundTextIsTheOneItsDigestWasPublishedFor) {
    // This is the reply to the join made in the constructor, so the digest was published before
    // the dice were shown.
    const Message join = client.of(SICBO_MD5_START_DEFINE + MSG_JOIN_ACK).back();
    const std::string digest = join.text(mJoinACK::TAG_RESULT_MD5);
    EXPECT_EQ(digest.size(), 32u);
    EXPECT_TRUE(join.text(mJoinACK::TAG_RESULT_TEXT).empty()) << "the text stays secret while the match runs";
    sandbox.advance(35);
    const Message result = client.of(SICBO_MD5_START_DEFINE + MSG_CHANGE_STATE_NTF).back();
    ASSERT_EQ(result.number(mChangeStateNTF::STATE), RESULT);
    const std::string text = result.text(mChangeStateNTF::TAG_RESULT_TEXT);
    EXPECT_EQ(MD5::ComputeHash(text), digest);
    const auto& dice = result.at(mChangeStateNTF::LIST_RESULT).items;
    EXPECT_THAT(text, ::testing::HasSubstr(fmt::format("{}-{}-{}", dice[0].number, dice[1].number, dice[2].number)))
        << text;
}

TEST_F(SicboArea, TheDiceAreFair) {
    std::array<int, 7> faces{};
    int throws = 0;
    for (int match = 0; match < 400; ++match)
        sandbox.advance(46);
    for (const Message& state : client.of(SICBO_NORMAL_START_DEFINE + MSG_CHANGE_STATE_NTF))
        if (state.number(mChangeStateNTF::STATE) == RESULT)
            for (const Value& face : state.at(mChangeStateNTF::LIST_RESULT).items) {
                ASSERT_GE(face.number, 1);
                // Both range checks stop the test before the face is used as an index; slot 0 of
                // the array stays unused.
                ASSERT_LE(face.number, 6);
                ++faces[std::size_t(face.number)];
                ++throws;
            }
    // One result of three dice per step gives 1,200 throws, and the tolerance below then allows
    // each face 170 to 230 of them.
    ASSERT_GT(throws, 1000);
    for (int face = 1; face <= 6; ++face)
        EXPECT_NEAR(double(faces[std::size_t(face)]) / throws, 1.0 / 6, 0.025) << "face " << face;
}

} // namespace
} // namespace orvex::sandbox
