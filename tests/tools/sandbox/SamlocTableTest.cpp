/*
 * Plays Sâm lốc matches against a Sandbox without a network, with a RecordingPeer as the client.
 * The fixture seats the client and starts a match; the tests then send requests, move the
 * sandbox's clock for the opponents and the timeouts, and read the answers from the recorded
 * messages. Each move has to carry the action id of the latest turn notice, so the tests pass that
 * id on from message to message. Finished matches go through a shared check that compares the
 * listed reasons with the cards left in each hand.
 */
#include "games/cards1/samloc/SamlocMessages.h"
#include "net/ids/MainMessages.h"
#include "net/ids/TableMessages.h"
#include "sandbox/Sandbox.h"
#include "tools/sandbox/RecordingPeer.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <map>

namespace orvex::sandbox {
namespace {

using namespace SamLocGame;
// The table requests common to the games are offsets from this number, as in base +
// GameBaseMsg::READY_REQ.
constexpr std::uint16_t base = GameSamMsg::MSG_GAME_SAM;

using Client = RecordingPeer;

/// The reasons of a result: a loser still holding a two is told so, and so is one who never put a card; the winner
/// has none but a won sâm. Gives each player's reasons.
std::map<std::string, std::vector<std::int64_t>> expectReasonsMatchTheHands(const Message& end) {
    // Rows of LIST_PLAYER_FOLD hold a name and a list of reason codes, gathered here by name so
    // that they can be compared with the hands.
    std::map<std::string, std::vector<std::int64_t>> reasons;
    for (const auto& row : end.at(mEndGameNTF::LIST_PLAYER_FOLD).rows)
        for (const Value& code : row.at(1).items)
            reasons[row.at(0).text].push_back(code.number);
    for (const auto& row : end.at(mEndGameNTF::LIST_PLAYER_CARDS).rows) {
        const auto& held = row.at(1).items;
        // There are thirteen codes to a suit, and a two leaves the remainder 1: the codes 1, 14,
        // 27 and 40.
        const bool two = std::any_of(held.begin(), held.end(), [](const Value& card) { return card.number % 13 == 1; });
        // The lookup adds an empty list for a player without reasons. The counts below are then 0,
        // and the returned map has an entry for each player in LIST_PLAYER_CARDS.
        const auto& listed = reasons[row.at(0).text];
        // Code 1 is the reason for a two still held. It is listed once however many twos there
        // are.
        EXPECT_EQ(std::count(listed.begin(), listed.end(), 1), two ? 1 : 0) << row.at(0).text;
        // The deal is ten cards, so a hand of ten at the end has put none; code 0 says so.
        EXPECT_EQ(std::count(listed.begin(), listed.end(), 0), held.size() == 10 ? 1 : 0) << row.at(0).text;
        // An empty hand marks the winner, whose reasons may be nothing but code 5. An empty list
        // passes too, as 0 equals 0.
        if (held.empty()) {
            EXPECT_EQ(std::count(listed.begin(), listed.end(), 5), std::ptrdiff_t(listed.size())) << "the winner";
        }
    }
    return reasons;
}

/// A seated client at a Sâm lốc table with its two opponents, ready for a match.
class SamlocTable : public ::testing::Test {
protected:
    // The order matters: the socket is opened, looks at table 101, takes a seat and then declares
    // itself ready. The two seconds that follow let the match start, so each test finds
    // START_GAME_NTF already recorded.
    SamlocTable() {
        sandbox.opened(client);
        sandbox.message(Message{base + GameBaseMsg::JOIN_TABLE_REQ, {{mJoinTableBaseREQ::TABLE_ID, 101}}}, client);
        sandbox.message(Message{base + GameBaseMsg::JOIN_GAME_REQ, {}}, client);
        sandbox.message(Message{base + GameBaseMsg::READY_REQ, {{mReadyBaseREQ::IS_READY, 1}}}, client);
        sandbox.advance(2);
    }
    // The client is declared after the sandbox and is destroyed before it, so the sandbox has to
    // be told while the client still exists.
    ~SamlocTable() override { sandbox.closed(client); }

    Sandbox sandbox{Site{}};
    Client client;
};

TEST_F(SamlocTable, PlaysAWholeMatchOfPutsAndSkipsToThePayment) {
    // Points into client.sent, which may move when it grows. The cards are therefore copied into
    // `hand` before the next request.
    const Message* start = client.last(START_GAME_NTF);
    ASSERT_TRUE(start);
    std::vector<std::int64_t> hand;
    for (const Value& card : start->at(mStartGameNTF::LIST_CARD).items)
        hand.push_back(card.number);
    EXPECT_EQ(hand.size(), 10u);

    sandbox.message(Message{NOTICE_SAM_REQ, {{mNoticeSamREQ::IS_NOTICE_SAM, 0}}}, client);
    EXPECT_EQ(client.last(NOTICE_SAM_NTF)->number(mNoticeSamNTF::IS_NOTICE_SAM), 0);
    // The client declined, so the question is left to run out on the clock.
    sandbox.advance(7);
    const Message* begin = client.last(END_NOTICE_SAM_STATE_NTF);
    ASSERT_TRUE(begin) << "the sâm question ends by itself";

    // The client puts its cards one by one on its turns, from a free desk only, and skips otherwise.
    std::string turn = begin->text(mEndNoticeSamNTF::TAG_NEXT_USERNAME);
    // The id belongs to one turn. It is replaced below from each put or skip notice.
    std::int64_t act = begin->number(mEndNoticeSamNTF::TAG_NEXT_ACT_ID);
    bool freeDesk = true;
    int skips = 0;
    // The limit of 200 steps turns a match that never ends into a failed assertion instead of a
    // hang.
    for (int step = 0; step < 200 && !client.last(END_GAME_NTF); ++step) {
        if (turn == "nguoichoi1") {
            if (freeDesk) {
                sandbox.message(Message{PUT_CARD_REQ,
                                        {{mPutCardREQ::ACT_ID, act},
                                         {mPutCardREQ::LIST_CARD_REQUEST, Value::vector({hand.back()})}}},
                                client);
                // Keeps the local hand equal to the one the sandbox holds, so that the next lead
                // is again a card the client has.
                hand.pop_back();
            } else {
                sandbox.message(Message{SKIP_REQ, {{mSkipREQ::ACT_ID, act}}}, client);
                ++skips;
            }
            // `freeDesk` still describes the desk before the move, so it tells which of the two
            // requests was sent. It may only be updated after this line.
            EXPECT_EQ(client.last(freeDesk ? PUT_CARD_ACK : SKIP_ACK)->number(mACKBaseParam::ERRCODE), 0);
        } else {
            // The opponents move by the sandbox's clock, so time has to pass for their turns.
            sandbox.advance(1.1);
        }
        // The last message is enough: a put or skip notice names the next player, the next action
        // id and, directly or by its type, the state of the desk. The reference is used up before
        // another message can be recorded.
        const Message& notice = client.sent.back();
        if (notice.type == PUT_CARD_NTF) {
            turn = notice.text(mPutCardNTF::NEXT_USERNAME);
            act = notice.number(mPutCardNTF::NEXT_ACT_ID);
            // A card now lies on the desk, so the client will skip if its turn is next.
            freeDesk = false;
        } else if (notice.type == SKIP_NTF) {
            turn = notice.text(mSkipNTF::NEXT_USERNAME);
            act = notice.number(mSkipNTF::NEXT_ACT_ID);
            // The flag is 1 when the round is over and the next player leads on an empty desk.
            freeDesk = notice.number(mSkipNTF::IS_NEW_TURN) == 1;
        }
    }
    const Message* end = client.last(END_GAME_NTF);
    ASSERT_TRUE(end);
    EXPECT_GT(skips, 0);
    EXPECT_EQ(end->at(mEndGameNTF::LIST_PLAYER_CARDS).rows.size(), 3u);
    std::int64_t sum = 0;
    for (const auto& row : end->at(mEndGameNTF::LIST_PURCHASE).rows)
        sum += row.at(1).number;
    EXPECT_EQ(sum, 0) << "what the losers pay, the winner takes";
    expectReasonsMatchTheHands(*end);
    // Lets the pause after the match pass before the client declares itself ready again. Two start
    // notices are then expected: the fixture's and this one.
    sandbox.advance(6);
    sandbox.message(Message{base + GameBaseMsg::READY_REQ, {{mReadyBaseREQ::IS_READY, 1}}}, client);
    sandbox.advance(2);
    EXPECT_EQ(std::count_if(client.sent.begin(), client.sent.end(),
                            [](const Message& m) { return m.type == START_GAME_NTF; }),
              2)
        << "the next match follows";
}

// Sends refused moves first and a good one last, all within one turn. The good move uses the same
// action id, so its success also shows that the refusals did not use up the turn.
TEST_F(SamlocTable, RefusesMovesOutOfTurnOrOfCardsNotHeld) {
    const Message* started = client.last(START_GAME_NTF);
    ASSERT_TRUE(started);
    // A copy: later messages may move the ones the client received.
    const Message start = *started;
    sandbox.message(Message{NOTICE_SAM_REQ, {{mNoticeSamREQ::IS_NOTICE_SAM, 1}}}, client);
    const Message* begin = client.last(END_NOTICE_SAM_STATE_NTF);
    ASSERT_TRUE(begin) << "a declarer ends the question";
    EXPECT_EQ(begin->text(mEndNoticeSamNTF::TAG_NEXT_USERNAME), "nguoichoi1") << "and leads";
    const std::int64_t act = begin->number(mEndNoticeSamNTF::TAG_NEXT_ACT_ID);

    // Finds the lowest code missing from the hand: with 0, 1 and 3 held it stops at 2. Ten cards
    // cannot cover the eleven codes 0 to 10, so the search ends at 10 at the latest.
    std::int64_t notHeld = 0;
    const auto& items = start.at(mStartGameNTF::LIST_CARD).items;
    while (std::any_of(items.begin(), items.end(), [&](const Value& v) { return v.number == notHeld; }))
        ++notHeld;
    // Sends a single card and returns the error code of the latest acknowledgement; 0 means
    // accepted.
    const auto put = [&](std::int64_t actId, std::int64_t code) {
        sandbox.message(
            Message{PUT_CARD_REQ,
                    {{mPutCardREQ::ACT_ID, actId}, {mPutCardREQ::LIST_CARD_REQUEST, Value::vector({code})}}},
            client);
        return client.last(PUT_CARD_ACK)->number(mACKBaseParam::ERRCODE);
    };
    EXPECT_NE(put(act, notHeld), 0);
    // The card is held this time, so the wrong id alone has to cause the refusal.
    EXPECT_NE(put(act + 1, items.at(0).number), 0) << "a stale action id";
    sandbox.message(Message{SKIP_REQ, {{mSkipREQ::ACT_ID, act}}}, client);
    EXPECT_NE(client.last(SKIP_ACK)->number(mACKBaseParam::ERRCODE), 0) << "a free lead is not skipped";
    EXPECT_EQ(put(act, items.at(0).number), 0);

    // A client joining now sees the match as it stands.
    Client watcher;
    // The watcher joins the table but sends no JOIN_GAME_REQ, so the snapshot still lists three
    // players.
    sandbox.opened(watcher);
    sandbox.message(Message{base + GameBaseMsg::JOIN_TABLE_REQ, {{mJoinTableBaseREQ::TABLE_ID, 101}}}, watcher);
    const Message* snapshot = watcher.last(base + GameBaseMsg::JOIN_TABLE_ACK);
    ASSERT_TRUE(snapshot);
    EXPECT_EQ(snapshot->number(mJoinTableBaseACK::STATE), START_GAME);
    EXPECT_EQ(snapshot->at(mJoinTableACK::LIST_CARD_ON_TABLE).items.at(0).number, items.at(0).number);
    // The one accepted put moved the id on by one.
    EXPECT_EQ(snapshot->number(mJoinTableACK::TAG_NEXT_ACT_ID), act + 1);
    EXPECT_EQ(snapshot->at(mJoinTableACK::LIST_PLAYER_CARD).rows.size(), 3u);
    EXPECT_FALSE(snapshot->text(mJoinTableACK::CURRENT_TURN).empty());
    // The watcher is a local and goes before the sandbox does, so it has to be closed first.
    sandbox.closed(watcher);
}

// The test does not fix how the match ends: it accepts either outcome and checks that the reason
// given to the declarer fits it.
TEST_F(SamlocTable, ADeclarerWhoDoesNotGoOutFirstIsToldTheSamWasLost) {
    sandbox.message(Message{NOTICE_SAM_REQ, {{mNoticeSamREQ::IS_NOTICE_SAM, 1}}}, client);
    // The client leaves its turns to the clock: it skips, or leads its weakest card on a free desk.
    for (int step = 0; step < 400 && !client.last(END_GAME_NTF); ++step)
        sandbox.advance(1);
    const Message* end = client.last(END_GAME_NTF);
    ASSERT_TRUE(end);
    const auto reasons = expectReasonsMatchTheHands(*end);
    ASSERT_TRUE(reasons.contains("nguoichoi1"));
    const std::vector<std::int64_t>& own = reasons.at("nguoichoi1");
    for (const auto& row : end->at(mEndGameNTF::LIST_PLAYER_CARDS).rows)
        if (row.at(0).text == "nguoichoi1") {
            // An empty hand means the declarer went out first and won the sâm, code 5; cards left
            // over mean it was lost, code 6. The matching code has to appear exactly once.
            EXPECT_EQ(std::count(own.begin(), own.end(), row.at(1).items.empty() ? 5 : 6), 1);
        }
}

} // namespace
} // namespace orvex::sandbox
