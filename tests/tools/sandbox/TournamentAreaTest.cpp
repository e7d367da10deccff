/*
 * Takes the demo player through a tournament in a Sandbox, from registration to the final, and
 * checks that each service request gets a reply. The fixture attaches the player, opens the client
 * and asks for the list; ask() then pairs a request with its reply, and listedState() reads the
 * tournament's state afresh. Rounds start and end only through advance(), which makes the steps of
 * the long test cumulative: each relies on the time and the messages of those before it.
 */
#include "net/ids/GameConfig.h"
#include "net/ids/MainMessages.h"
#include "net/ids/TableMessages.h"
#include "net/ids/TournamentMessages.h"
#include "sandbox/Sandbox.h"
#include "tools/sandbox/RecordingPeer.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace orvex::sandbox {
namespace {

using namespace TournamentsMessage;
using Msg = TournamentMsg;
using Ntf = TournamentMsgNtf;
// Id of the tournament under test; it travels in field 1 of most requests, but in field 4 of
// MSG_GET_TOURNAMENT_INFO_REQ and field 2 of MSG_CHAT_REQ.
constexpr std::int64_t quick = 101;
const auto samBase = std::uint16_t(*GameConfig::StartDefineMsg(GameConfig::GAME_SAM));

using Client = RecordingPeer;

/// The demo player, signed in, in front of the tournament list.
class TournamentArea : public ::testing::Test {
protected:
    TournamentArea() {
        client.player = sandbox.players().find(Players::demoUsername);
        sandbox.opened(client);
        ask(Msg::MSG_GET_TOURNAMENTS_REQ);
    }
    ~TournamentArea() override { sandbox.closed(client); }

    // Relies on a reply's type being its request's type plus one, for tournament and table
    // messages alike. It returns the newest recorded message of that type, so a request left
    // unanswered yields an older reply if there is one, and otherwise the empty message, which is
    // static so that the reference stays valid.
    const Message& ask(std::uint16_t type, std::map<std::uint8_t, Value> fields = {}) {
        sandbox.message(Message{type, std::move(fields)}, client);
        const Message* reply = client.last(type + 1);
        static const Message none;
        return reply ? *reply : none;
    }
    /// The state of the quick tournament in the list.
    std::int64_t listedState() {
        // In each row cell 0 is the id and cell 2 the state; -1 means the tournament is not
        // listed.
        for (const auto& row : ask(Msg::MSG_GET_TOURNAMENTS_REQ).at(mGetTournamentsACK::TAG_LIST_TOURNAMENTS).rows)
            if (row.at(0).number == quick)
                return row.at(2).number;
        return -1;
    }

    Sandbox sandbox{Site{}};
    Client client;
};

TEST_F(TournamentArea, AnswersEveryRequestOfTheServiceWithItsReply) {
    // Fields are given by raw number. In MSG_GET_TOURNAMENT_INFO_REQ field 1 picks the view (2 for
    // levels, 3 for rewards), field 2 the page and field 3 the page size.
    const struct {
        std::uint16_t type;
        std::map<std::uint8_t, Value> fields;
    } requests[] = {
        {Msg::MSG_GET_TOURNAMENTS_REQ, {}},
        {Msg::MSG_GET_TOURNAMENT_DETAILS_REQ, {{1, quick}}},
        {Msg::MSG_REGISTER_REQ, {{1, quick}}},
        {Msg::MSG_JOIN_CHATROOM_REQ, {{1, quick}}},
        {Msg::MSG_GET_CHAT_HISTORY_REQ, {{1, quick}}},
        {Msg::MSG_GET_LIST_TABLE_REQ, {{1, quick}}},
        {Msg::MSG_GET_TOURNAMENT_HISTORY_REQ, {}},
        {Msg::MSG_GET_LIST_REGISTER_REQ, {{1, quick}, {2, 0}}},
        {Msg::MSG_GET_LIST_PLAYER_POINT_REQ, {{1, quick}, {2, 0}}},
        {Msg::MSG_GET_TOURNAMENT_INFO_REQ, {{1, 0}, {4, quick}}},
        {Msg::MSG_GET_TOURNAMENT_INFO_REQ, {{1, 1}, {2, 1}, {3, 10}, {4, quick}}},
        {Msg::MSG_GET_TOURNAMENT_INFO_REQ, {{1, 2}, {2, 2}, {3, 10}, {4, quick}}},
        {Msg::MSG_GET_TOURNAMENT_INFO_REQ, {{1, 3}, {2, 0}, {3, 1000}, {4, quick}}},
    };
    for (const auto& request : requests) {
        // Four of the requests share one reply type, so an earlier reply would pass for a later
        // one if it were kept.
        client.sent.clear();
        sandbox.message(Message{request.type, request.fields}, client);
        // Only the arrival of a reply counts here; a refusal passes too, such as the one for
        // entering the chat room before check-in.
        ASSERT_TRUE(client.last(request.type + 1)) << request.type;
    }
    // The levels come in pages of the asked size, counted from 1.
    const Message& levels = ask(Msg::MSG_GET_TOURNAMENT_INFO_REQ, {{1, 2}, {2, 2}, {3, 10}, {4, quick}});
    // Page 2 at ten a page starts at level 11 and holds four rows, which makes 14 levels over two
    // pages.
    EXPECT_EQ(levels.number(mGetTournamentInfo_List_Level_ACK::TAG_TOTAL_PAGE), 2);
    EXPECT_EQ(levels.at(mGetTournamentInfo_List_Level_ACK::TAG_LIST_LEVEL).rows.size(), 4u);
    EXPECT_EQ(levels.at(mGetTournamentInfo_List_Level_ACK::TAG_LIST_LEVEL).rows[0].at(0).number, 11);
    // A page that does not exist is refused.
    EXPECT_EQ(ask(Msg::MSG_GET_LIST_REGISTER_REQ, {{1, quick}, {2, -1}}).number(mACKBaseParam::ERRCODE),
              mGetListRegisterACK::ERROR_PAGE_INVALID);
}

// Time adds up across the steps: check-in is seen at 151, the group table at 202, its end at 278,
// the semi-final at 298, the final at 403 and the close at 479. Changing one advance() shifts all
// the later checks.
TEST_F(TournamentArea, APlayerWhoSignsUpAndChecksInIsCalledToEachRoundsTableAndSentBackAfterIt) {
    EXPECT_EQ(listedState(), TournamentState::STATE_REGISTER);
    EXPECT_EQ(ask(Msg::MSG_REGISTER_REQ, {{1, quick}}).number(mACKBaseParam::ERRCODE), 0);
    EXPECT_EQ(ask(Msg::MSG_JOIN_CHATROOM_REQ, {{1, quick}}).number(mACKBaseParam::ERRCODE),
              mJoinChatACK::ERROR_INVALID_STATE)
        << "no check-in before its time";

    sandbox.advance(151);
    const Message* call = client.last(Ntf::MSG_INVITE_CHECKIN_NTF);
    ASSERT_TRUE(call);
    EXPECT_EQ(call->number(mInviteCheckInNTF::TAG_TOURNAMENT_ID), quick);
    EXPECT_EQ(listedState(), TournamentState::STATE_CHECKIN);
    // Entering the chat room is the check-in: the request refused before its time now reports the
    // player as qualified.
    EXPECT_EQ(ask(Msg::MSG_JOIN_CHATROOM_REQ, {{1, quick}}).number(mJoinChatACK::TAG_IS_QUALITIFIED), 1);
    EXPECT_EQ(ask(Msg::MSG_REGISTER_REQ, {{1, quick}}).number(mACKBaseParam::ERRCODE), mRegisterACK::ERR_STATE_INVALID);
    // In the room, a chat line reaches the room and someone answers it.
    client.sent.clear();
    sandbox.message(Message{Msg::MSG_CHAT_REQ, {{1, "Chào"}, {2, quick}}}, client);
    sandbox.advance(3);
    // Two notices are expected: the player's own line sent back to the room, and the answer to it.
    // Clearing the messages beforehand keeps earlier chat out of the count.
    EXPECT_EQ(std::count_if(client.sent.begin(), client.sent.end(),
                            [](const Message& m) { return m.type == Ntf::MSG_CHAT_NTF; }),
              2);

    sandbox.advance(48);
    const Message* table = client.last(Ntf::MSG_INVITE_JOIN_TABLE_NTF);
    ASSERT_TRUE(table);
    EXPECT_EQ(table->number(mInviteJoinTableNTF::TAG_STATE), TournamentState::GROUP_STATE);
    EXPECT_EQ(table->number(mInviteJoinTableNTF::TAG_GAME_ID), GameConfig::GAME_SAM);
    // Copied out, as the id is compared again after more messages have come in.
    const std::int64_t id = table->number(mInviteJoinTableNTF::TAG_TABLE_ID);
    EXPECT_GT(id, std::int64_t(1) << 32);

    // The round's table is a real Sâm lốc table, flagged as the tournament's.
    const Message& join = ask(samBase + GameBaseMsg::JOIN_TABLE_REQ, {{mJoinTableBaseREQ::TABLE_ID, id}});
    EXPECT_EQ(join.number(mACKBaseParam::ERRCODE), 0);
    EXPECT_EQ(join.number(mJoinTableBaseACK::TAG_TOURNAMENT_MODE), 1);
    EXPECT_EQ(join.number(mJoinTableBaseACK::TAG_TOURNAMENT_ID), quick);
    EXPECT_EQ(ask(samBase + GameBaseMsg::JOIN_GAME_REQ).number(mACKBaseParam::ERRCODE), 0);

    // The round view holds the player's own table, by the player's name and the table's id.
    const Message& rounds = ask(Msg::MSG_GET_LIST_TABLE_REQ, {{1, quick}});
    // One row per round, and only the group round exists so far. Cell 1 of the row holds its
    // tables; in a table, cell 3 is the id and cell 1 the players, whose first cell is the name.
    ASSERT_EQ(rounds.at(mGetListTableACK::TAG_LIST_RANK).rows.size(), 1u);
    const auto& tables = rounds.at(mGetListTableACK::TAG_LIST_RANK).rows[0].at(1).rows;
    EXPECT_EQ(tables[0].at(3).number, id);
    EXPECT_EQ(tables[0].at(1).rows[0].at(0).text, Players::demoFullName);

    // The round's end sends the player back to the lobby, told why.
    sandbox.advance(76);
    const Message* left = client.last(samBase + GameBaseMsgNTF::LEAVE_GAME_BASE_NTF);
    ASSERT_TRUE(left);
    EXPECT_EQ(left->number(mLeaveGameBaseNTF::REASON), LeaveReason::YOUR_ROUND_ENDED);
    // The player took a seat as well as joining the table, so the end of the round brings a notice
    // for leaving each.
    EXPECT_TRUE(client.last(samBase + GameBaseMsgNTF::LEAVE_TABLE_BASE_NTF));

    // The semi-final and the final call the player again; after the final the tournament is over.
    sandbox.advance(20);
    // The group round's invitation is still recorded, so the state is what shows that a new call
    // has come.
    EXPECT_EQ(client.last(Ntf::MSG_INVITE_JOIN_TABLE_NTF)->number(mInviteJoinTableNTF::TAG_STATE),
              TournamentState::SEMI_FINAL);
    // The player never joins the semi-final table, yet is still called to the final.
    sandbox.advance(105);
    EXPECT_EQ(client.last(Ntf::MSG_INVITE_JOIN_TABLE_NTF)->number(mInviteJoinTableNTF::TAG_STATE),
              TournamentState::THE_FINALS);
    sandbox.advance(76);
    EXPECT_EQ(listedState(), TournamentState::ENDED);
    // View 3 lists the rewards; the demo player's name in the first row shows who finished at the
    // top.
    const Message& rewards = ask(Msg::MSG_GET_TOURNAMENT_INFO_REQ, {{1, 3}, {2, 0}, {3, 1000}, {4, quick}});
    EXPECT_EQ(rewards.at(mGetTournamentInfo_List_Reward_ACK::TAG_LIST_REWARD).rows[0].at(1).text,
              Players::demoFullName);
}

} // namespace
} // namespace orvex::sandbox
