// The Chắn table built in code: four seats, the draw pile, five piles, the card template and the manager, with the
// own player "Minh Anh" (user "nguoichoi1"); messages go straight to the manager as the server would send them.
#include "support/Fresh.h"

#include "engine/core/Node.h"
#include "engine/core/World.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/Widget.h"
#include "games/cards1/chan/ChanManager.h"
#include "games/cards1/chan/ChanMessages.h"
#include "games/cards1/chan/ShowResultScripts.h"
#include "net/ids/MainMessages.h"
#include "net/ids/TableMessages.h"
#include "net/session/UserInfo.h"

#include <gmock/gmock.h>

#include <chrono>

namespace orvex {
namespace {

using namespace ChanMessage;

KxValue number(std::int64_t value) {
    return KxObject::fromNumber(value);
}
KxValue words(std::string_view value) {
    return KxObject::fromString(value);
}
KxValue codes(std::initializer_list<int> list) {
    auto vector = std::make_shared<KxVector>();
    for (const int code : list)
        vector->push(number(code));
    return vector;
}
KxValue rows(std::vector<std::vector<KxValue>> cells) {
    auto table = std::make_shared<KxTable>();
    table->setTotalColumns(cells.empty() ? 1 : std::uint32_t(cells.front().size()));
    for (std::uint32_t r = 0; r < cells.size(); ++r)
        for (std::uint32_t c = 0; c < cells[r].size(); ++c)
            table->setAt(r, c, cells[r][c]);
    return table;
}
KxMessagePtr server(std::uint16_t type, std::initializer_list<std::pair<std::uint8_t, KxValue>> fields) {
    auto message = std::make_shared<KxMessage>(type);
    for (const auto& [index, value] : fields)
        message->setAt(FieldTag::at(index), value);
    return message;
}

const char* const users[] = {"nguoichoi1", "binh88", "hungvn", "an.le"};
const char* const names[] = {"Minh Anh", "Bình", "Hùng", "An"};

class ChanTable : public testing::Fresh {
protected:
    ChanTable() {
        UserInfo::Instance().setUsername("nguoichoi1");
        UserInfo::Instance().setFullname("Minh Anh");
        UserInfo::Instance().setGameId(1);
        Node& root = world().createRoot("chan");
        root.setActive(false);
        Node& pile = root.addChild("pile");
        pile.add<Widget>();
        Node& desk = root.addChild("desk");
        Node& result = root.addChild("result");
        Node& card = root.addChild("card");
        card.add<Widget>().setSize(Vec2(60, 180));
        auto& view = card.add<ChanCard>();
        view._downCard = &card.addChild("back");
        view._downCard->add<Widget>();
        card.setActive(false);
        manager = &root.add<ChanManager>();
        manager->GameMsgDefine = GameChanMsg::MSG_GAME_CHAN;
        manager->_cardTemplate = &view;
        manager->attachMentDesk = &desk;
        manager->attachMentCardResult = &result;
        manager->_anchorStartDealCard = &pile;
        for (int i = 0; i < 5; ++i) {
            Node& each = root.addChild("pile" + std::to_string(i));
            each.setLocalPosition(Vec3(float(120 * i - 240), 0, 0));
            each.addChild("glow").add<Widget>();
            manager->docks5.emplace_back(&each);
        }
        // The deal's rows: the first row's places 0 to 2 and the second's 0 to 1 where the piles stand.
        for (int i = 0; i < 5; ++i) {
            Node& first = root.addChild("first" + std::to_string(i));
            first.setLocalPosition(i < 3 ? Vec3(float(120 * i - 240), 0, 0) : Vec3(float(500 * i - 1800), 100, 0));
            manager->posDealMid1.emplace_back(&first);
            Node& second = root.addChild("second" + std::to_string(i));
            second.setLocalPosition(i < 2 ? Vec3(float(120 * i + 120), 0, 0) : Vec3(float(200 * i - 600), -100, 0));
            manager->posDealMid2.emplace_back(&second);
        }
        manager->dock1 = &root.addChild("dock1");
        manager->dock2 = &root.addChild("dock2");
        for (int i = 0; i < 4; ++i) {
            Node& place = root.addChild("seat" + std::to_string(i));
            place.setLocalPosition(Vec3(float(300 * i - 450), -200, 0));
            place.add<Widget>();
            auto& seat = place.add<ChanAvatar>();
            seat._anchorDeal = &place.addChild("deal");
            seat.posGate = &place.addChild("gate");
            seat.posGroupEat = &place.addChild("groups");
            seat.fullQuantityCard = 19;
            manager->_tables.emplace_back(&seat);
        }
        Node& box = root.addChild("resultBox");
        box.setActive(false);
        resultBox = &box.add<ShowResultScripts>();
        for (int i = 0; i < 2; ++i)
            resultBox->_lstPlayer.emplace_back(&box.addChild("row" + std::to_string(i)).add<Label>());
        manager->boxResult = resultBox;
        root.setActive(true);
        world().frame(0.01f);
    }

    static void wait(float seconds) {
        for (; seconds > 0.0001f; seconds -= 0.02f)
            world().frame(std::min(seconds, 0.02f));
    }
    /// Steps the clock until `holds`, for at most `seconds`.
    static bool waitUntil(const std::function<bool()>& holds, float seconds = 10) {
        for (; seconds > 0 && !holds(); seconds -= 0.02f)
            world().frame(0.02f);
        return holds();
    }
    void deliver(const KxMessagePtr& message) { manager->executeMsg(message); }

    /// A join in the middle of play: four players, the own hand of `hand`, `turn` to move.
    void joinPlaying(std::initializer_list<int> hand, const char* turn = "binh88", int state = 4) {
        joinPlaying(codes(hand), turn, state);
    }
    void joinPlaying(const KxValue& hand, const char* turn = "binh88", int state = 4) {
        std::vector<std::vector<KxValue>> players, statuses;
        for (int i = 0; i < 4; ++i) {
            players.push_back({words(users[i]), words(names[i]), number(i + 1), number(100000), number(1),
                               number(i == 1), words("")});
            statuses.push_back({words(users[i]), number(1)});
        }
        deliver(server(GameChanMsg::MSG_GAME_CHAN + GameBaseMsg::JOIN_TABLE_ACK,
                       {{mACKBaseParam::ERRCODE, number(0)},
                        {mJoinTableBaseACK::STATE, number(state)},
                        {mJoinTableBaseACK::TIME_LEFT, number(12)},
                        {mJoinTableBaseACK::LIST_PLAYER_INFO, rows(players)},
                        {mJoinTableACK::LIST_PLAYER_CARD, rows({{words("nguoichoi1"), hand}})},
                        {mJoinTableACK::LIST_PLAYER_STATUS, rows(statuses)},
                        {mJoinTableACK::CURRENT_PLAYER, words(turn)},
                        {mJoinTableACK::TAG_CARD_DESK_LEFT, number(20)},
                        {mJoinTableACK::TAG_TIME_PER_TURN, number(15)}}));
    }
    ChanAvatar& seat(int local) const { return *manager->seatAt(local); }
    void startPicking() {
        joinPlaying({5}, "nguoichoi1", 0);
        deliver(server(START_GAME_NTF,
                       {{mStartGameNTF::TAG_PLAYER_TURN, words("nguoichoi1")}, {mStartGameNTF::TAG_TIME, number(10)}}));
        ASSERT_EQ(manager->StateGame(), ChanState::STATE_PICK_DESK);
    }
    static int cardsUnder(const Node& holder) {
        int count = 0;
        for (Node* child : holder.children())
            count += child->get<ChanCard>() != nullptr;
        return count;
    }
    int cardsOnPlaces() const {
        int count = 0;
        for (const auto& row : {manager->posDealMid1, manager->posDealMid2})
            for (const Ref<Node>& place : row)
                count += cardsUnder(*place);
        return count;
    }

    ChanManager* manager = nullptr;
    ShowResultScripts* resultBox = nullptr;
};

TEST_F(ChanTable, JoiningInMidMatchDealsTheHandsAtOnceAndArrangesTheFan) {
    joinPlaying({5, 14, 5, 23, 7});
    EXPECT_EQ(manager->StateGame(), ChanState::STATE_GAMING);
    const auto& hand = seat(0).hand();
    ASSERT_EQ(hand.size(), 5u);
    std::vector<int> shown;
    for (const auto& card : hand)
        shown.push_back(card->info().numberCard);
    EXPECT_THAT(shown, ::testing::ElementsAre(5, 5, 14, 23, 7)) << "the pair first, then the rank group";
    EXPECT_TRUE(hand.front()->isFaceUp() && hand.front()->node().activeSelf());
    EXPECT_EQ(seat(1).hand().size(), 19u) << "another player's hand is dealt too, hidden";
    EXPECT_FALSE(seat(1).hand().front()->node().activeSelf());
    EXPECT_EQ(manager->pileCount(), 20);
}

TEST_F(ChanTable, AHandLongerThanAnyDealKeepsItsFirstTwentyCards) {
    // A server's hand of 15,000 codes once held the table's thread for seconds.
    auto huge = std::make_shared<KxVector>();
    for (int i = 0; i < 15000; ++i)
        huge->push(number(i % 30));
    const auto started = std::chrono::steady_clock::now();
    joinPlaying(huge);
    wait(0.5f);
    EXPECT_EQ(seat(0).hand().size(), handLimit);
    EXPECT_LT(std::chrono::steady_clock::now() - started, std::chrono::seconds(2));

    // The first pick's notice carries the own hand as well.
    deliver(server(PICK_FIRST_NTF, {{mChooseFirstNTF::TAG_USERNAME_FIRST, words("nguoichoi1")},
                                    {mChooseFirstNTF::TAG_LIST_CARD, huge}}));
    wait(0.5f);
    ASSERT_NE(seat(0).info(), nullptr);
    EXPECT_EQ(seat(0).info()->ListCards().size(), handLimit);
}

TEST_F(ChanTable, ALongMatchNeverEmptiesThePool) {
    joinPlaying({5, 14, 5, 23, 7});
    const std::size_t free = manager->freeCards();
    // Another player puts and draws far more cards than any match has.
    for (int round = 0; round < 120; ++round) {
        deliver(server(PUT_CARD_NTF, {{mPutCardNTF::TAG_USERNAME, words("binh88")},
                                      {mPutCardNTF::TAG_CARD_ID, number(round % 27)},
                                      {mPutCardNTF::TAG_NEXT_USER, words("hungvn")},
                                      {mPutCardNTF::TAG_USER_GATE_PUT, words("binh88")},
                                      {mPutCardNTF::TAG_TIME, number(15)},
                                      {mPutCardNTF::TAG_USER_NEXT_STATE, number(1)}}));
        deliver(server(TAKE_CARD_NTF, {{mTakeCardNTF::TAG_USERNAME, words("hungvn")},
                                       {mTakeCardNTF::TAG_CARD_ID, number(round % 27)},
                                       {mTakeCardNTF::TAG_TIME, number(15)}}));
    }
    EXPECT_EQ(seat(1).gate().size(), 120u) << "every put card has a view";
    EXPECT_EQ(seat(2).gate().size(), 120u) << "every drawn card has a view";
    EXPECT_LE(manager->freeCards(), free);
}

TEST_F(ChanTable, AChanceAndTheLastCardDoNotOutliveTheirTurnOrTheMatch) {
    joinPlaying({5, 5, 5, 23, 7}, "binh88");
    deliver(server(PUT_CARD_NTF, {{mPutCardNTF::TAG_USERNAME, words("binh88")},
                                  {mPutCardNTF::TAG_CARD_ID, number(5)},
                                  {mPutCardNTF::TAG_NEXT_USER, words("hungvn")},
                                  {mPutCardNTF::TAG_USER_GATE_PUT, words("binh88")},
                                  {mPutCardNTF::TAG_TIME, number(15)}}));
    EXPECT_TRUE(manager->LastCard());
    deliver(server(CHANCE_CHIU_NTF, {{mChanceChiuNTF::TAG_TIME, number(15)}}));
    EXPECT_TRUE(manager->chiuOpen());
    // The next player drew: the chíu chance is gone.
    deliver(server(TAKE_CARD_NTF, {{mTakeCardNTF::TAG_USERNAME, words("hungvn")},
                                   {mTakeCardNTF::TAG_CARD_ID, number(8)},
                                   {mTakeCardNTF::TAG_TIME, number(15)}}));
    EXPECT_FALSE(manager->chiuOpen());
    deliver(server(CHANCE_CHIU_NTF, {{mChanceChiuNTF::TAG_TIME, number(15)}}));
    // The match ends and the table waits again: nothing of it is left.
    deliver(server(END_GAME_NTF, {{mEndGameNTF::TAG_TIME_PURCHASE, number(1)}, {mEndGameNTF::TAG_IS_DRAW, number(1)}}));
    wait(1.2f);
    EXPECT_EQ(manager->StateGame(), ChanState::WAIT_START);
    EXPECT_FALSE(manager->chiuOpen());
    EXPECT_FALSE(manager->LastCard());
    // An Ù chance at the deal is held; a reset before the deal drops it.
    deliver(server(START_GAME_NTF,
                   {{mStartGameNTF::TAG_PLAYER_TURN, words("binh88")}, {mStartGameNTF::TAG_TIME, number(10)}}));
    deliver(server(CHANCE_BUZZ_NTF, {{mChanceBuzzNTF::TAG_TIME, number(10)}}));
    EXPECT_TRUE(manager->holdsUChance());
    NmEventManager::TriggerEvent(ChanChangeStateEvent(ChanState::WAIT_START, false));
    EXPECT_FALSE(manager->holdsUChance());
}

TEST_F(ChanTable, ThePileDealGoesCardByCardAndThePlacesThenJoinThePiles) {
    startPicking();
    wait(1);
    // The first half-deck has left a card at each place of its row; the second waits a pass; no pile shows yet.
    EXPECT_GE(cardsOnPlaces(), 3);
    EXPECT_LE(cardsOnPlaces(), 5);
    EXPECT_EQ(cardsUnder(*manager->posDealMid2[0]), 0);
    EXPECT_GT(cardsUnder(*manager->dock1), 40);
    for (const Ref<Node>& pile : manager->docks5)
        EXPECT_FALSE(pile->activeSelf());
    ASSERT_TRUE(waitUntil([&] { return manager->docks5[0]->activeSelf(); }));
    EXPECT_GT(cardsOnPlaces(), 0) << "the places join the piles in a move";
    wait(0.6f);
    // Four cards a place in the first row and three in the second, joined into piles with four more each; the
    // half-decks are back on the draw pile with nothing left on them.
    for (const Ref<Node>& pile : manager->docks5) {
        EXPECT_TRUE(pile->activeSelf());
        EXPECT_EQ(cardsUnder(*pile), 11);
        EXPECT_EQ(pile->childNamed("glow")->get<Widget>()->alpha(), 1) << "the own player picks";
    }
    EXPECT_EQ(cardsOnPlaces(), 0);
    EXPECT_EQ(cardsUnder(*manager->dock1) + cardsUnder(*manager->dock2), 0);
    EXPECT_EQ(manager->dock1->position(), manager->_anchorStartDealCard->position());
}

TEST_F(ChanTable, APickDuringThePileDealFindsThePilesAndAResetStopsWhatWasPending) {
    startPicking();
    wait(1.5);
    // The notice comes while the half-decks still go round: the piles are laid whole at once.
    deliver(server(PICK_DESK_NTF, {{mChooseDeskNTF::TAG_DESK_ID, number(2)}, {mChooseDeskNTF::TAG_TIME, number(8)}}));
    EXPECT_EQ(manager->pilesInPlay().size(), 4u);
    for (const auto& pile : manager->pilesInPlay()) {
        EXPECT_TRUE(pile->activeSelf());
        EXPECT_EQ(cardsUnder(*pile), 11);
    }
    EXPECT_EQ(cardsOnPlaces(), 0);
    EXPECT_EQ(cardsUnder(*manager->dock1) + cardsUnder(*manager->dock2), 0);
    // What the deal had left to do stays undone: no card lands on a place later.
    wait(0.2f);
    EXPECT_EQ(cardsOnPlaces(), 0);
    // A reset before the pick animation ends: no state change follows, and the piles are whole again.
    NmEventManager::TriggerEvent(ChanChangeStateEvent(ChanState::WAIT_START, false));
    wait(2);
    EXPECT_EQ(manager->StateGame(), ChanState::WAIT_START);
    for (int i = 0; i < 5; ++i) {
        Node& pile = *manager->docks5[std::size_t(i)];
        EXPECT_EQ(pile.localScale(), Vec3(1));
        EXPECT_EQ(pile.localPosition(), Vec3(float(120 * i - 240), 0, 0));
        EXPECT_EQ(cardsUnder(pile), 0);
    }
    EXPECT_EQ(manager->freeCards(), 150u);
}

TEST_F(ChanTable, AResetInTheMiddleOfTheDealPutsThePlacesBackAndStopsTheDeal) {
    startPicking();
    ASSERT_TRUE(waitUntil([&] { return manager->docks5[0]->activeSelf(); }));
    // The places are joining the piles.
    const Vec3 home = manager->posDealMid2[2]->localPosition();
    wait(0.2f);
    EXPECT_NE(manager->posDealMid2[2]->localPosition(), home);
    NmEventManager::TriggerEvent(ChanChangeStateEvent(ChanState::WAIT_START, false));
    EXPECT_EQ(manager->posDealMid2[2]->localPosition(), Vec3(-200, -100, 0));
    wait(3);
    EXPECT_EQ(cardsOnPlaces(), 0);
    EXPECT_EQ(manager->freeCards(), 150u);
    for (const Ref<Node>& pile : manager->docks5)
        EXPECT_FALSE(pile->activeSelf());
}

TEST_F(ChanTable, AfterTheFirstPickThePilesGoRoundTheDrawPileAndThenToTheSeats) {
    joinPlaying({5}, "nguoichoi1", 0);
    deliver(server(START_GAME_NTF,
                   {{mStartGameNTF::TAG_PLAYER_TURN, words("nguoichoi1")}, {mStartGameNTF::TAG_TIME, number(10)}}));
    wait(8);
    deliver(server(PICK_DESK_NTF, {{mChooseDeskNTF::TAG_DESK_ID, number(2)}, {mChooseDeskNTF::TAG_TIME, number(8)}}));
    wait(0.5f);
    const Vec3 pivot = manager->_anchorStartDealCard->position();
    Node& pile = *manager->pilesInPlay()[0];
    const float radius = glm::length(pile.position() - pivot);
    deliver(server(PICK_FIRST_NTF, {{mChooseFirstNTF::TAG_DESK_ID, number(0)},
                                    {mChooseFirstNTF::TAG_USERNAME_FIRST, words("nguoichoi1")},
                                    {mChooseFirstNTF::TAG_CARD, number(5)},
                                    {mChooseFirstNTF::TAG_LIST_CARD, codes({5, 14})},
                                    {mChooseFirstNTF::TAG_TIME, number(15)}}));
    const Vec3 before = pile.position();
    wait(0.25f);
    EXPECT_NEAR(glm::length(pile.position() - pivot), radius, 1.0f) << "half way round, as far from the draw pile";
    EXPECT_GT(glm::length(pile.position() - before), 20.0f);
    wait(0.8f);
    EXPECT_NEAR(glm::length(pile.position() - seat(0).node().position()), 0, 1.0f);
}

TEST_F(ChanTable, MoreResultRowsThanLabelsAreLeftOutAndMissingSeatsShowTheUserName) {
    joinPlaying({5});
    deliver(server(END_GAME_NTF, {{mEndGameNTF::TAG_TIME_PURCHASE, number(5)},
                                  {mEndGameNTF::TAG_LIST_PURCHASE, rows({{words("binh88"), number(4000), number(1)},
                                                                         {words("gone"), number(-2000), number(1)},
                                                                         {words("hungvn"), number(0), number(1)},
                                                                         {words("an.le"), number(-2000), number(1)}})},
                                  {mEndGameNTF::TAG_LIST_BUZZ, codes({14, 0, 14})},
                                  {mEndGameNTF::TAG_BUZZ_POINT, number(4)}}));
    EXPECT_TRUE(resultBox->node().activeSelf());
    EXPECT_EQ(resultBox->_lstPlayer[0]->text(), "Bình: +4.000");
    EXPECT_EQ(resultBox->_lstPlayer[1]->text(), "gone: -2.000");
}

} // namespace
} // namespace orvex
