#include "shell/overlay/OverlayFixture.h"

#include "net/ids/GameConfig.h"
#include "net/ids/TableMessages.h"
#include "net/message/ConnectSupoort.h"
#include "shell/lobby/GameBundleLoader.h"
#include "table/join/TableJoin.h"

#include <gmock/gmock.h>

namespace orvex {
namespace {

using ::testing::ElementsAre;

constexpr std::uint16_t samJoin = 13568 + GameBaseMsg::JOIN_TABLE_REQ;

KxMessagePtr joinReply(std::int64_t code) {
    auto message = std::make_shared<KxMessage>(std::uint16_t(samJoin + 1));
    message->setAt(FieldTag::at(0), KxObject::fromNumber(code));
    if (code != 0)
        message->setAt(FieldTag::at(1), KxObject::fromString("Bàn không tồn tại"));
    return message;
}

class Join : public testing::OverlayFixture {
protected:
    Join() { TableJoin::install(); }
    static bool joining() { return top().joiningGame; }
    static bool holding() { return ConnectManager::Instance().isHoldingMess(); }
    /// Nothing of a join is left to block the next one.
    static void expectIdle() {
        EXPECT_FALSE(joining());
        EXPECT_FALSE(holding());
        EXPECT_TRUE(ConnectManager::Instance().getHoldMess().empty());
    }
};

TEST_F(Join, TappingTwiceSendsOneRequestWithTheWholeTableId) {
    const std::int64_t tableId = (std::int64_t(1) << 31) + 5;
    top().JoinGame(tableId, 8);
    top().JoinGame(tableId, 8);
    ASSERT_THAT(socket().sentTypes(), ElementsAre(samJoin));
    EXPECT_EQ(ConnectSupoort::getLong(socket().sent[0]->getAt(mJoinTableBaseREQ::TABLE_ID)), tableId);
    EXPECT_EQ(UserInfo::Instance().TableId(), tableId);
    EXPECT_THAT(dialog().waiting(), ElementsAre(samJoin));
}

TEST_F(Join, ATableOfAGameWithNoTableHereIsNotJoinedAndSaysSo) {
    // Mậu binh: its bundles may hold a scene, but no table of it plays here.
    top().JoinGame(7, GameConfig::GAME_MAUBINH);
    EXPECT_TRUE(socket().sent.empty());
    EXPECT_EQ(message(), notOpenText);
    expectIdle();
    top().JoinGame(7, 8);
    EXPECT_THAT(socket().sentTypes(), ElementsAre(samJoin));
}

TEST_F(Join, ARefusedJoinLeavesNothingHeldAndTheNextJoinGoes) {
    top().JoinGame(7, 8);
    arrives(joinReply(1));
    expectIdle();
    EXPECT_EQ(message(), "Bàn không tồn tại");
    EXPECT_TRUE(dialog().waiting().empty());
    top().JoinGame(7, 8);
    EXPECT_THAT(socket().sentTypes(), ElementsAre(samJoin, samJoin));
}

TEST_F(Join, AJoinThatCannotBeSentOrIsNeverAnsweredDoesNotBlockTheNext) {
    socket().current = WebSocketState::Closed;
    top().JoinGame(7, 8);
    EXPECT_TRUE(socket().sent.empty());
    expectIdle();

    socket().current = WebSocketState::Open;
    top().JoinGame(7, 8);
    EXPECT_TRUE(joining());
    SceneManageState::Instance().setCurrentScene("login");
    wait(15.5f);
    expectIdle();
    top().JoinGame(7, 8);
    EXPECT_EQ(socket().sent.size(), 2u);
}

TEST_F(Join, AJoinedTableHoldsTheReplyAndWhatFollowsWhileItsSceneLoads) {
    tableJoin().loadedScene = [](std::int64_t) { return std::optional<std::string>("samloc"); };
    top().JoinGame(7, 8);
    arrives(joinReply(0));
    socket().receive(std::make_shared<KxMessage>(std::uint16_t(13570)));
    frames();
    EXPECT_TRUE(holding());
    const auto held = ConnectManager::Instance().getHoldMess();
    ASSERT_EQ(held.size(), 2u);
    EXPECT_EQ(held[0]->msgType(), samJoin + 1);
    EXPECT_EQ(held[1]->msgType(), 13570);
    EXPECT_EQ(SceneManageState::Instance().CurrentScene(), "samloc");
    EXPECT_TRUE(joining()) << "until the table's manager takes the reply";
}

TEST_F(Join, AFailedDownloadLeavesNothingHeld) {
    tableJoin().loadedScene = [](std::int64_t) { return std::optional<std::string>(); };
    std::function<void(std::optional<std::string>)> finish;
    tableJoin().download = [&](std::int64_t, auto done) { finish = std::move(done); };
    top().JoinGame(7, 8);
    arrives(joinReply(0));
    ASSERT_TRUE(finish);
    EXPECT_TRUE(holding());
    finish(std::nullopt);
    expectIdle();
    EXPECT_TRUE(dialogUp());
    EXPECT_EQ(SceneManageState::Instance().CurrentScene(), "main");
}

TEST_F(Join, ARefusedRejoinOfTheTableOnScreenGoesToTheLobby) {
    SceneManageState::Instance().loadScene("samloc");
    wait(0.5f);
    tableJoin().rejoin(7, 8);
    arrives(joinReply(2));
    expectIdle();
    EXPECT_EQ(SceneManageState::Instance().CurrentScene(), "main");
}

} // namespace
} // namespace orvex
