// The Sâm lốc table as its scene builds it, over the overlay: the snapshot, the ring of states, the held end of
// match, the desk, the own player's actions and the result, driven by server messages.
#include "table/TableSceneFixture.h"

#include "engine/widgets/Button.h"
#include "engine/widgets/Widget.h"
#include "games/cards1/samloc/SamlocGame.h"
#include "games/cards1/samloc/SamlocManager.h"
#include "net/ids/TableMessages.h"
#include "net/message/ConnectSupoort.h"
#include "shell/start/SplashScene.h"
#include "table/events/TableVariables.h"
#include "table/join/TableJoin.h"

#include "support/Messages.h"

#include <gmock/gmock.h>

namespace orvex {
namespace {

using testing::codes;
using testing::notice;
using testing::num;
using testing::rows;
using testing::str;

using namespace SamLocGame;
using ::testing::Contains;
using ::testing::ElementsAre;
using ::testing::IsEmpty;
using ::testing::Not;

constexpr std::uint16_t base = GameSamMsg::MSG_GAME_SAM;

/// The own hand of the fixture's matches: 3, 4, 5, 6, 7 of spades, 9 and 10 of hearts, the jack, queen and king of
/// diamonds.
const std::initializer_list<std::int64_t> ownHand = {2, 3, 4, 5, 6, 34, 35, 49, 50, 51};

class SamlocTable : public testing::TableSceneFixture {
protected:
    SamlocTable() {
        registerSamloc();
        TableJoin::install();
        atTable(8, {"comon_card", "sam_assets", "sam_scene"});
    }

    /// The table scene starts with `snapshot` held, as the join leaves it.
    void open(const KxMessagePtr& snapshot) {
        ASSERT_TRUE(openHeld("samloc", {snapshot}));
        ASSERT_NE(world().findObject<SamlocManager>(), nullptr);
    }

    /// A join snapshot of table 101 in `state`: the own player on server seat 1, Bình on 2 and Hùng on 3.
    static KxMessagePtr snapshot(SamlocState state, std::vector<std::pair<std::uint8_t, KxValue>> extra = {}) {
        auto reply = notice(base + GameBaseMsg::JOIN_TABLE_ACK,
                            {{0, num(0)},
                             {mJoinTableBaseACK::STATE, num(state)},
                             {mJoinTableBaseACK::TIME_LEFT, num(12)},
                             {mJoinTableBaseACK::LIST_PLAYER_INFO,
                              rows({{str("nguoichoi1"), str("Minh Anh"), num(1), num(250000), num(1), num(0), str("")},
                                    {str("binh88"), str("Bình"), num(2), num(80000), num(2), num(1), str("")},
                                    {str("hungvn"), str("Hùng"), num(3), num(640000), num(3), num(0), str("")}})},
                             {mJoinTableBaseACK::TAG_BETMONEY, num(5000)},
                             {mJoinTableBaseACK::TAG_MATCH_ID, num(901)}});
        for (const auto& [index, value] : extra)
            reply->setAt(FieldTag::at(index), value);
        return reply;
    }

    /// A match begins: the start notice with the own hand.
    void startMatch() {
        arrives(
            notice(START_GAME_NTF, {{mStartGameNTF::TIME_PLAY, num(6)}, {mStartGameNTF::LIST_CARD, codes(ownHand)}}));
    }
    /// Lets the deal run out, in frames short enough for its steps of 0.03 s.
    static void dealt() {
        for (int i = 0; i < 300; ++i)
            world().frame(0.01f);
    }

    static SamlocManager& table() { return *world().findObject<SamlocManager>(); }
    static SamlocState state() { return table().StateGame(); }
    static SamlocAvatar& seat(int local) { return *table().seatAt(local); }
    static bool shownInTable(std::string_view path) {
        const Node* node = table().node().find(path);
        return node && node->activeInScene();
    }
    std::vector<std::uint16_t> sent() { return socket().sentTypes(); }
    /// The names of the reasons a seat shows.
    static std::vector<std::string> shownReasons(int local) {
        std::vector<std::string> names;
        for (const Node* reason : seat(local).node().find("reasons")->children())
            if (reason->activeInScene())
                names.push_back(reason->name());
        return names;
    }
    /// Whether a seat stands on the scene's place of that name.
    static bool standsAt(int local, std::string_view place) {
        const Node* at = table().node().find(std::string("places/") + std::string(place));
        return at && glm::distance(seat(local).node().position(), at->position()) < 1e-3f; // world units
    }

    /// An end of match: Bình paid 10 000, the own player won it; `bingo` marks a result that may come in the deal.
    static KxMessagePtr endGame(bool bingo, KxValue binhCards = codes({0, 13})) {
        return notice(
            END_GAME_NTF,
            {{mEndGameNTF::TIME_PURCHASE, num(5)},
             {mEndGameNTF::LIST_PLAYER_CARDS,
              rows({{str("nguoichoi1"), codes({})}, {str("binh88"), binhCards}, {str("hungvn"), codes({26})}})},
             {mEndGameNTF::LIST_PURCHASE,
              rows({{str("binh88"), num(-10000), num(70000)}, {str("nguoichoi1"), num(10000), num(260000)}})},
             {mEndGameNTF::LIST_PLAYER_FOLD, rows({{str("nguoichoi1"), codes({9})}, {str("hungvn"), codes({1, 2})}})},
             {mEndGameNTF::RESULT_TYPE, num(bingo ? 1 : 0)}});
    }
};

TEST_F(SamlocTable, ASnapshotInPlayDealsAtOnceAndShowsTheTurnAndTheDesk) {
    open(snapshot(START_GAME,
                  {{mJoinTableACK::LIST_PLAYER_CARD,
                    rows({{str("nguoichoi1"), codes({2, 3, 4})}, {str("binh88"), codes({10, 11})}})},
                   {mJoinTableACK::LIST_PLAYER_STATUS, rows({{str("nguoichoi1"), codes({GAMING})},
                                                             {str("binh88"), codes({GAMING, NOTICE_ONE_CARD, SKIPPED})},
                                                             {str("hungvn"), codes({NOT_PLAY})}})},
                   {mJoinTableACK::TAG_NEXT_ACT_ID, num(41)},
                   {mJoinTableACK::CURRENT_TURN, str("nguoichoi1")},
                   {mJoinTableACK::LIST_CARD_ON_TABLE, codes({20, 21})}}));
    EXPECT_EQ(state(), START_GAME);
    // The hands as the snapshot gives them, laid out at once: the own three face up, Bình's two.
    EXPECT_EQ(seat(0).cards().size(), 3u);
    EXPECT_EQ(seat(1).cards().size(), 2u);
    EXPECT_TRUE(seat(2).cards().empty());
    EXPECT_TRUE(seat(1).info()->left1Card);
    EXPECT_EQ(table().deskViews().size(), 2u);
    EXPECT_TRUE(shownInTable("play/mine"));
    EXPECT_FALSE(shownInTable("waiting"));
    // The put sends the last action id and the codes the cards came with.
    seat(0).cardItems()[0]->chooseCard();
    table().putCard();
    ASSERT_EQ(sent().back(), PUT_CARD_REQ);
    EXPECT_EQ(ConnectSupoort::getLong(socket().sent.back()->getAt(mPutCardREQ::ACT_ID)), 41);
}

TEST_F(SamlocTable, AWholeMatchRunsThroughTheRingAndBackToWaiting) {
    open(snapshot(END_GAME, {{mJoinTableBaseACK::LIST_PLAYER_ALREADY, rows({{str("binh88"), num(1)}})}}));
    EXPECT_EQ(state(), WAIT_START);
    EXPECT_TRUE(shownInTable("seat1/filled/ready"));
    EXPECT_FALSE(shownInTable("seat2/filled/ready"));
    startMatch();
    EXPECT_EQ(state(), DEAL_CARD);
    dealt();
    EXPECT_EQ(state(), BAO_SAM);
    EXPECT_EQ(seat(0).cards().size(), 10u);
    EXPECT_TRUE(shownInTable("question/ask"));
    arrives(
        notice(NOTICE_SAM_NTF, {{mNoticeSamNTF::USERNAME, str("nguoichoi1")}, {mNoticeSamNTF::IS_NOTICE_SAM, num(0)}}));
    EXPECT_FALSE(shownInTable("question/ask"));
    arrives(notice(END_NOTICE_SAM_STATE_NTF, {{mEndNoticeSamNTF::TIME_PLAY, num(20)},
                                              {mEndNoticeSamNTF::TAG_NEXT_USERNAME, str("binh88")},
                                              {mEndNoticeSamNTF::TAG_NEXT_ACT_ID, num(7)}}));
    EXPECT_EQ(state(), START_GAME);
    EXPECT_FALSE(shownInTable("play/mine"));
    EXPECT_TRUE(seat(1).timerRunning());
    // Bình leads a pair: it flies to the desk and his pile shrinks; the turn is ours.
    arrives(notice(PUT_CARD_NTF, {{mPutCardNTF::USERNAME, str("binh88")},
                                  {mPutCardNTF::LIST_CARD_SET, codes({7, 20})},
                                  {mPutCardNTF::NEXT_USERNAME, str("nguoichoi1")},
                                  {mPutCardNTF::TIME_PLAY, num(20)},
                                  {mPutCardNTF::NEXT_ACT_ID, num(8)}}));
    EXPECT_EQ(table().deskViews().size(), 2u);
    EXPECT_EQ(seat(1).cards().size(), 8u);
    EXPECT_TRUE(shownInTable("play/mine"));
    // Hùng's put makes him pay: his balance changes and the amount flashes by his seat; the own seat is untouched.
    arrives(notice(PUT_CARD_NTF, {{mPutCardNTF::USERNAME, str("hungvn")},
                                  {mPutCardNTF::ONE_CARD_LEFT, num(1)},
                                  {mPutCardNTF::LIST_CARD_SET, codes({8})},
                                  {mPutCardNTF::LIST_PURCHASE, rows({{str("hungvn"), num(-3000), num(637000)}})},
                                  {mPutCardNTF::NEXT_USERNAME, str("nguoichoi1")},
                                  {mPutCardNTF::NEXT_ACT_ID, num(8)}}));
    EXPECT_EQ(seat(2).Money(), 637000);
    EXPECT_TRUE(shownInTable("amounts2/loss"));
    EXPECT_EQ(seat(0).Money(), 250000);
    // Hùng skips, and the next skip clears the desk for a free lead.
    arrives(notice(SKIP_NTF, {{mSkipNTF::USERNAME, str("hungvn")},
                              {mSkipNTF::NEXT_USERNAME, str("nguoichoi1")},
                              {mSkipNTF::NEXT_ACT_ID, num(9)},
                              {mSkipNTF::IS_NEW_TURN, num(1)}}));
    EXPECT_TRUE(table().deskViews().empty());
    EXPECT_FALSE(seat(2).SkipTurn());
    arrives(endGame(false));
    EXPECT_EQ(state(), END_GAME);
    EXPECT_EQ(seat(0).Money(), 260000);
    EXPECT_EQ(seat(1).Money(), 70000);
    wait(1);
    // Bình's remaining cards face up, the own result and its reason.
    ASSERT_EQ(seat(1).cardItems().size(), 2u);
    EXPECT_TRUE(seat(1).cardItems()[0]->isOpen);
    EXPECT_TRUE(shownInTable("seat0/win"));
    // Each seat shows the reasons of its own row, and only those; a reason takes the place of the match's marks.
    EXPECT_THAT(shownReasons(0), ElementsAre("twos"));
    EXPECT_THAT(shownReasons(1), IsEmpty());
    EXPECT_THAT(shownReasons(2), ElementsAre("two", "four"));
    EXPECT_FALSE(shownInTable("seat2/marks/one"));
    const auto at = [](std::string_view reason) {
        return seat(2).node().find("reasons")->find(reason)->localPosition();
    };
    EXPECT_NEAR(at("two").y - at("four").y, 36, 0.5f) << "the shown reasons stack one under the other";
    EXPECT_NEAR(at("two").x, at("four").x, 0.5f);
    wait(5);
    EXPECT_EQ(state(), WAIT_START);
    EXPECT_THAT(shownReasons(0), IsEmpty());
    EXPECT_THAT(shownReasons(2), IsEmpty());
    EXPECT_TRUE(shownInTable("seat2/marks"));
    EXPECT_TRUE(seat(1).cards().empty());
    EXPECT_TRUE(table().pool().size() >= 52u);
}

TEST_F(SamlocTable, ReadiesThatComeWhileTheResultShowsCountForTheNextMatch) {
    open(snapshot(WAIT_START));
    startMatch();
    dealt();
    arrives(endGame(false));
    ASSERT_EQ(state(), END_GAME);
    arrives(notice(base + GameBaseMsgNTF::READY_BASE_NTF,
                   {{mReadyBaseNTF::USERNAME, str("binh88")}, {mReadyBaseNTF::IS_READY, num(1)}}));
    arrives(notice(base + GameBaseMsg::READY_ACK, {{0, num(0)}, {mReadyBaseACK::IS_READY, num(1)}}));
    EXPECT_TRUE(seat(1).IsReady());
    EXPECT_TRUE(seat(0).IsReady());
    wait(6);
    ASSERT_EQ(state(), WAIT_START);
    EXPECT_TRUE(shownInTable("seat1/filled/ready"));
    EXPECT_FALSE(shownInTable("seat2/filled/ready"));
}

TEST_F(SamlocTable, TheOwnSeatStandsInTheMiddleUntilItsPlayerPlaysAMatch) {
    open(snapshot(WAIT_START));
    EXPECT_TRUE(standsAt(0, "own"));
    EXPECT_TRUE(standsAt(3, "left")) << "the empty seat";
    // The deal moves the seat aside for the hand; the others keep their places.
    startMatch();
    dealt();
    EXPECT_TRUE(standsAt(0, "ownPlaying"));
    EXPECT_TRUE(standsAt(1, "right"));
    EXPECT_TRUE(standsAt(3, "left"));
    EXPECT_TRUE(seat(0).isFilled());
    EXPECT_TRUE(seat(1).isFilled()) << "another player in the match takes the place of a filled seat";
    EXPECT_FALSE(seat(3).isFilled());
    arrives(endGame(false));
    wait(1);
    EXPECT_TRUE(standsAt(0, "ownPlaying")) << "the result shows where the match was played";
    wait(5);
    ASSERT_EQ(state(), WAIT_START);
    EXPECT_TRUE(standsAt(0, "own"));
}

TEST_F(SamlocTable, ASeatedPlayerWhoSitsOutTheMatchKeepsTheMiddle) {
    open(snapshot(START_GAME, {{mJoinTableACK::LIST_PLAYER_CARD, rows({{str("binh88"), codes({10, 11})}})},
                               {mJoinTableACK::LIST_PLAYER_STATUS, rows({{str("nguoichoi1"), codes({NOT_PLAY})},
                                                                         {str("binh88"), codes({GAMING})},
                                                                         {str("hungvn"), codes({GAMING})}})},
                               {mJoinTableACK::CURRENT_TURN, str("binh88")}}));
    ASSERT_EQ(state(), START_GAME);
    ASSERT_TRUE(seat(0).isMainPlayer());
    EXPECT_TRUE(standsAt(0, "own"));
    EXPECT_TRUE(standsAt(1, "right"));
}

TEST_F(SamlocTable, AnInstantWinDuringTheDealWaitsForItAndOneAfterItIsShownAtOnce) {
    open(snapshot(WAIT_START));
    startMatch();
    arrives(endGame(true));
    EXPECT_EQ(state(), DEAL_CARD);
    EXPECT_TRUE(table().holdsEndGame());
    dealt();
    EXPECT_EQ(state(), END_GAME);
    EXPECT_FALSE(table().holdsEndGame());
    EXPECT_EQ(seat(0).Money(), 260000);

    // The next match: the instant win comes once the sâm question is up, and is not held for ever.
    wait(6);
    ASSERT_EQ(state(), WAIT_START);
    startMatch();
    dealt();
    ASSERT_EQ(state(), BAO_SAM);
    arrives(endGame(true));
    EXPECT_EQ(state(), END_GAME);
    EXPECT_FALSE(table().holdsEndGame());
    EXPECT_THAT(sent(), Not(Contains(base + GameBaseMsg::JOIN_TABLE_REQ)));
}

TEST_F(SamlocTable, ASnapshotInTheDealIsLaidOutSoThatTheNoticesAfterItApply) {
    open(snapshot(DEAL_CARD, {{mJoinTableACK::LIST_PLAYER_CARD, rows({{str("nguoichoi1"), codes(ownHand)}})},
                              {mJoinTableACK::LIST_PLAYER_STATUS,
                               rows({{str("nguoichoi1"), codes({GAMING})}, {str("binh88"), codes({GAMING})}})}}));
    ASSERT_NE(table().info(), nullptr);
    EXPECT_EQ(seat(0).cards().size(), 10u);
    arrives(notice(END_NOTICE_SAM_STATE_NTF, {{mEndNoticeSamNTF::TIME_PLAY, num(20)},
                                              {mEndNoticeSamNTF::TAG_NEXT_USERNAME, str("nguoichoi1")},
                                              {mEndNoticeSamNTF::TAG_NEXT_ACT_ID, num(3)}}));
    EXPECT_EQ(state(), START_GAME);
    EXPECT_TRUE(shownInTable("play/mine"));
    EXPECT_THAT(sent(), Not(Contains(base + GameBaseMsg::JOIN_TABLE_REQ)));
}

TEST_F(SamlocTable, AStateOutOfTheRingJoinsTheTableAgain) {
    open(snapshot(WAIT_START));
    startMatch();
    dealt();
    arrives(endGame(false));
    ASSERT_EQ(state(), END_GAME);
    // A new deal while the result shows: the table is joined again for a fresh snapshot.
    startMatch();
    EXPECT_EQ(sent().back(), base + GameBaseMsg::JOIN_TABLE_REQ);
}

TEST_F(SamlocTable, APlayerWhoLeavesInTheDealNeitherHoldsItUpNorKeepsItsCards) {
    open(snapshot(WAIT_START));
    startMatch();
    wait(0.2f);
    arrives(notice(base + GameBaseMsgNTF::LEAVE_GAME_BASE_NTF,
                   {{0, num(0)}, {mLeaveGameBaseNTF::USERNAME, str("hungvn")}}));
    dealt();
    EXPECT_EQ(state(), BAO_SAM);
    EXPECT_EQ(table().seatOf("hungvn"), nullptr);
    for (SamlocAvatar* place : table().seats()) {
        if (!place->info()) {
            EXPECT_TRUE(place->cards().empty());
        }
    }
}

TEST_F(SamlocTable, TheSceneEventsNoMessageRaisesStillReachTheirHandlers) {
    open(snapshot(WAIT_START));
    // A start event: the match id and its caption, and the own hand.
    StartGameSamloc start;
    start.matchID = 77;
    for (const std::int64_t code : {2, 3, 4})
        start.cards.push_back(CardInfo(std::int32_t(code % 13), std::int32_t(code / 13)));
    dataAssets().find<StartGameSamlocGameEvent>("samStartGame")->raise(start);
    EXPECT_EQ(table().info()->matchID, "77");
    EXPECT_EQ(seat(0).info()->ListCards().size(), 3u);

    // A join event seats the player it carries.
    auto an = std::make_shared<SamlocUserInfo>();
    an->UserName = "an.le";
    an->fullName = "An";
    an->posSever = 3; // the fourth seat, counted from 0
    an->money = 30000;
    dataAssets().find<SamlocUserInfoGameEvent>("samJoinGame")->raise(an);
    ASSERT_NE(table().seatOf("an.le"), nullptr);
    EXPECT_FALSE(table().seatOf("an.le")->IsReady());
}

TEST_F(SamlocTable, AnEmptySeatsTapRaisesItsEventAndTakesASeatOrInvites) {
    auto watching = snapshot(WAIT_START);
    watching->setAt(FieldTag::at(mJoinTableBaseACK::LIST_PLAYER_INFO),
                    rows({{str("binh88"), str("Bình"), num(2), num(80000), num(2), num(1), str("")}}));
    open(watching);
    int raised = 0;
    auto heard = dataAssets().find<GameEvent>("samSeatJoin")->listen([&] { ++raised; });
    SamlocAvatar* empty = nullptr;
    for (SamlocAvatar* place : table().seats())
        if (!place->info())
            empty = place;
    ASSERT_NE(empty, nullptr);
    ASSERT_TRUE(empty->node().find("empty")->get<Button>()->activate());
    EXPECT_EQ(raised, 1);
    EXPECT_EQ(sent().back(), base + GameBaseMsg::JOIN_GAME_REQ);

    arrives(notice(base + GameBaseMsg::JOIN_GAME_ACK, {{0, num(0)}, {mJoinGameBaseACK::POSITION, num(1)}}));
    ASSERT_NE(table().ownSeat(), nullptr);
    table().progressJoinGame();
    EXPECT_NE(sent().back(), base + GameBaseMsg::JOIN_GAME_REQ) << "seated already: no second request";
    ASSERT_TRUE(top().boxSendInvite);
    EXPECT_TRUE(top().boxSendInvite->activeSelf()) << "but the invitation box";
}

TEST_F(SamlocTable, PickingCardsByListChoosesThemWithoutLiftingThem) {
    open(snapshot(START_GAME, {{mJoinTableACK::LIST_PLAYER_CARD, rows({{str("nguoichoi1"), codes(ownHand)}})},
                               {mJoinTableACK::LIST_PLAYER_STATUS, rows({{str("nguoichoi1"), codes({GAMING})}})},
                               {mJoinTableACK::CURRENT_TURN, str("nguoichoi1")}}));
    const auto views = seat(0).cardItems();
    ASSERT_GE(views.size(), 2u);
    CardInfo absent(0, 1); // not in the hand
    seat(0).tryPickThisCard({views[0]->info(), absent});
    EXPECT_TRUE(views[0]->IsChoosed());
    EXPECT_FALSE(views[1]->IsChoosed());
    EXPECT_EQ(table().SelfPutCard().ListCard().size(), 1u);
    EXPECT_FLOAT_EQ(views[0]->container->localPosition().y, 0.0f) << "chosen, not lifted";
}

TEST_F(SamlocTable, TakingASeatKeepsTheOthersReady) {
    auto watching = snapshot(WAIT_START, {{mJoinTableBaseACK::LIST_PLAYER_ALREADY, rows({{str("binh88"), num(1)}})}});
    watching->setAt(FieldTag::at(mJoinTableBaseACK::LIST_PLAYER_INFO),
                    rows({{str("binh88"), str("Bình"), num(2), num(80000), num(2), num(1), str("")}}));
    open(watching);
    ASSERT_TRUE(shownInTable("sit"));
    arrives(notice(base + GameBaseMsg::JOIN_GAME_ACK, {{0, num(0)}, {mJoinGameBaseACK::POSITION, num(1)}}));
    ASSERT_NE(table().ownSeat(), nullptr);
    EXPECT_TRUE(table().seatOf("binh88")->IsReady());
    EXPECT_TRUE(shownInTable("seat1/filled/ready"));
    EXPECT_TRUE(shownInTable("waiting/ready"));
}

TEST_F(SamlocTable, ARefusedReadyOrStandUpLeavesTheSeatAsItWas) {
    open(snapshot(WAIT_START));
    table().ready();
    EXPECT_EQ(sent().back(), base + GameBaseMsg::READY_REQ);
    EXPECT_FALSE(seat(0).IsReady());
    arrives(notice(base + GameBaseMsg::READY_ACK, {{0, num(3)}, {1, str("Ván chơi đang diễn ra.")}}));
    EXPECT_FALSE(seat(0).IsReady());
    EXPECT_TRUE(shownInTable("waiting/ready"));
    table().standUp();
    EXPECT_EQ(sent().back(), base + GameBaseMsg::LEAVE_GAME_REQ);
    arrives(notice(base + GameBaseMsg::LEAVE_GAME_ACK, {{0, num(1)}, {1, str("Không thể rời ghế.")}}));
    EXPECT_NE(table().ownSeat(), nullptr);
    EXPECT_TRUE(shownInTable("waiting/seated"));
}

TEST_F(SamlocTable, CardViewsComeBackOpaqueAndAResultRowWithoutCardsShowsNone) {
    open(snapshot(WAIT_START));
    startMatch();
    dealt();
    arrives(notice(END_NOTICE_SAM_STATE_NTF, {{mEndNoticeSamNTF::TAG_NEXT_USERNAME, str("binh88")}}));
    // Bình's row names no vector of cards.
    arrives(endGame(false, str("không phải bài")));
    wait(1);
    EXPECT_TRUE(seat(1).cards().empty());
    wait(5);
    ASSERT_EQ(state(), WAIT_START);
    for (SamlocCard* card : table().cardViews())
        EXPECT_FLOAT_EQ(card->node().get<Widget>()->alpha(), 1.0f);
}

TEST_F(SamlocTable, TheSuggestionChoosesASetThatBeatsTheDesk) {
    open(snapshot(START_GAME, {{mJoinTableACK::LIST_PLAYER_CARD, rows({{str("nguoichoi1"), codes(ownHand)}})},
                               {mJoinTableACK::LIST_PLAYER_STATUS, rows({{str("nguoichoi1"), codes({GAMING})}})},
                               {mJoinTableACK::CURRENT_TURN, str("nguoichoi1")},
                               {mJoinTableACK::LIST_CARD_ON_TABLE, codes({7})}}));
    table().quickChoose();
    ASSERT_EQ(table().SelfPutCard().ListCard().size(), 1u);
    // The weakest single above the eight on the desk: the nine of hearts.
    EXPECT_EQ(table().SelfPutCard().ListCard()[0].numberRealCard, 34);
    // A second suggestion starts over rather than adding to the choice.
    table().quickChoose();
    EXPECT_EQ(table().SelfPutCard().ListCard().size(), 1u);
}

TEST_F(SamlocTable, InDebugModeTheOwnMovesPlayLocallyAsTheDebugPlayerAndNothingIsSent) {
    // The table tried as Bình: his seat is the own one, and every move goes through the table's events only.
    SceneFiles data(assets());
    std::vector<SceneError> errors;
    ASSERT_TRUE(data.loadData("data/samloc.xml", errors));
    dataAssets().find<BoolVariable>("samIsDebug")->setValue(true);
    dataAssets().find<StringVariable>("samSelfUsername")->setValue("binh88");
    dataAssets().find<StringVariable>("samSelfFullname")->setValue("Bình");
    open(snapshot(WAIT_START));
    ASSERT_EQ(seat(0).info()->UserName, "binh88");
    EXPECT_TRUE(seat(0).isMainPlayer());
    const std::size_t before = socket().sent.size();

    table().ready();
    EXPECT_TRUE(seat(0).IsReady());
    EXPECT_TRUE(shownInTable("waiting/unready"));
    startMatch();
    dealt();
    ASSERT_EQ(state(), BAO_SAM);
    ASSERT_EQ(seat(0).cards().size(), 10u);
    table().callSam();
    EXPECT_EQ(seat(0).info()->stateSam, StateSam::BAOSAM);
    EXPECT_FALSE(shownInTable("question/ask"));
    arrives(notice(END_NOTICE_SAM_STATE_NTF,
                   {{mEndNoticeSamNTF::TIME_PLAY, num(20)}, {mEndNoticeSamNTF::TAG_NEXT_USERNAME, str("binh88")}}));
    ASSERT_TRUE(shownInTable("play/mine"));

    // The chosen card moves from the hand to the desk.
    seat(0).cardItems()[0]->chooseCard();
    table().putCard();
    EXPECT_EQ(table().deskViews().size(), 1u);
    EXPECT_EQ(seat(0).cards().size(), 9u);
    EXPECT_EQ(table().CurrentCardOnDesk().value().name, "binh88");
    // A skip hands the turn to another player for 10 seconds.
    table().skipTurn();
    const std::string next = table().info()->currentTurn;
    EXPECT_TRUE(next == "nguoichoi1" || next == "hungvn") << next;
    EXPECT_FLOAT_EQ(table().info()->timeTurn, 10);
    EXPECT_TRUE(table().seatOf(next)->timerRunning());
    EXPECT_FALSE(shownInTable("play/mine"));
    table().standUp();
    EXPECT_EQ(table().ownSeat(), nullptr);
    EXPECT_EQ(socket().sent.size(), before) << "a debug move sent " << socket().sent.back()->msgType();
}

} // namespace
} // namespace orvex
