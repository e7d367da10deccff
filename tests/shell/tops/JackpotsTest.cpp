/*
 * Tests the jackpot and leaderboard widgets on real lobby and sicbo scenes, along with one panel
 * whose scene is written in the test. Requests are read from the fake socket, replies are built by
 * hand and fed in through arrives(), and the result is read from labels, sprites and child nodes.
 * Polling, counting and sliding run on the frame clock, so the lengths of the waits are part of
 * what is tested.
 */
#include "shell/overlay/OverlayFixture.h"

#include "engine/widgets/Label.h"
#include "engine/widgets/Sprite.h"
#include "net/ids/MainMessages.h"
#include "net/message/ConnectSupoort.h"
#include "shell/lobby/IconSprite.h"
#include "shell/tops/BoxTop.h"
#include "shell/tops/BoxTopHu.h"
#include "shell/tops/BoxTopSicbo.h"
#include "shell/tops/ItemTopHu.h"

#include <gmock/gmock.h>

#include <algorithm>

namespace orvex {
namespace {

using ::testing::ElementsAre;

class Jackpots : public testing::OverlayFixture {
protected:
    Jackpots() { assets().mount(FolderSource::open(ORVEX_SOURCE_DIR "/assets/asset_lobby")); }

    // Counts over everything sent so far, so the expected numbers in a test only ever grow.
    [[nodiscard]] long requests() {
        const auto types = socket().sentTypes();
        return std::ranges::count(types, std::uint16_t(MSG_LOAD_BINGO_FUNC_REQ));
    }

    // Hangs the scene under "main-root", which must exist by then; the tree takes ownership and
    // the reference stays for the test to use.
    Node& place(std::string_view name) {
        auto made = makeScene(name);
        return world().find("main-root")->adopt(std::move(made));
    }
};

TEST_F(Jackpots, ThePollerAsksAtOnceAfterOneSecondAndThenEveryThreeInTheLobbyOnly) {
    Node& poller = world().find("main-root")->addChild("jackpots");
    poller.add<BoxTopHu>();
    EXPECT_EQ(requests(), 1);
    EXPECT_TRUE(socket().sent.back()->getAt(FieldTag::at(0))->getType() == KX_UNDEFINED) << "no session id";
    // Asked at 0 and 1 second, then at 4 and 7. The waits add up to 7.25 seconds, which makes four
    // requests.
    wait(1.05f);
    EXPECT_EQ(requests(), 2);
    wait(6.2f);
    EXPECT_EQ(requests(), 4);

    // Switching the node off and on starts the polling over, with a request at once.
    poller.setActive(false);
    poller.setActive(true);
    EXPECT_EQ(requests(), 5);
    // Only the scene's name changes and the poller stays active, so its silence over five seconds
    // comes from the check of the scene.
    SceneManageState::Instance().setCurrentScene("chan");
    wait(5);
    EXPECT_EQ(requests(), 5);
}

TEST_F(Jackpots, ARowCountsUpFromItsAmountInSixtyFourBitsAndJumpsForAnotherGame) {
    EXPECT_EQ(services().texts.load(R"({"pell/txt_poker_name": "Poker mini"})"), "");
    Node& row = place("lobby/jackpotRow");
    ItemTopHu& item = *row.get<ItemTopHu>();
    const auto amount = [&] { return row.find("amount")->get<Label>()->text(); };

    item.setInfo({512, 1'000'000});
    EXPECT_EQ(amount(), "1.000.000 Xu");
    EXPECT_EQ(row.find("name")->get<Label>()->text(), "Poker mini");
    // More than 2^31 of growth: a count through 32 bits would land somewhere else.
    item.setInfo({512, 5'253'400'007});
    EXPECT_EQ(amount(), "1.000.000 Xu");
    wait(0.8f);
    EXPECT_NE(amount(), "1.000.000 Xu");
    EXPECT_NE(amount(), "5.253.400.007 Xu");
    wait(1);
    EXPECT_EQ(amount(), "5.253.400.007 Xu");

    // A different game id puts the new amount up at once; counting from the other game's jackpot
    // down to 42 would mean nothing.
    item.setInfo({768, 42});
    EXPECT_EQ(amount(), "42 Xu");
    wait(2);
    EXPECT_EQ(amount(), "42 Xu");
}

TEST_F(Jackpots, ARowShowsItsGamesIconAndKeepsItForAGameTheTableLacks) {
    Node& row = place("lobby/jackpotRow");
    ItemTopHu& item = *row.get<ItemTopHu>();
    const auto icon = [&] { return row.find("icon")->get<Sprite>()->pictureName(); };
    // Order matters: game 7 has no entry and follows 768, so the slot picture it shows is the one
    // kept from before. Game 256 then proves that the row still changes.
    for (const auto& [game, picture] : {std::pair{512, "games/pokermini"}, std::pair{768, "games/slot3x3"},
                                        std::pair{7, "games/slot3x3"}, std::pair{256, "games/taixiu"}}) {
        item.setInfo({game, 1});
        EXPECT_EQ(icon(), picture) << game;
    }
    EXPECT_EQ(row.find("icons")->get<IconConfig>()->getInfo(770)->iconSprite, "games/dong200");
    EXPECT_FALSE(row.find("icons")->get<IconConfig>()->getInfo(0));
}

TEST_F(Jackpots, TheBoardAsksForItsKindAndShowsMedalsThenPlaces) {
    UserInfo::Instance().setSessionID("phiên-1");
    Node& board = place("lobby/leaderboard");
    frames();
    const KxMessagePtr asked = socket().sent.back();
    ASSERT_EQ(asked->msgType(), MSG_GET_LEADERBOARD_REQ);
    EXPECT_EQ(ConnectSupoort::getInt(asked->getAt(mGetLeaderboardREQ::TYPE)), 0);

    auto reply = std::make_shared<KxMessage>(MSG_GET_LEADERBOARD_ACK);
    reply->setAt(mACKBaseParam::ERRCODE, KxObject::fromNumber(0));
    reply->setAt(mGetLeaderboardACK::TYPE, KxObject::fromNumber(0));
    auto table = std::make_shared<KxTable>();
    // Column 0 is the place counted from 0, column 2 the name and column 3 the money. The sums
    // start at 5,000,000,000 so that they do not fit in 32 bits.
    for (std::uint32_t i = 0; i < 5; ++i) {
        table->setAt(i, 0, KxObject::fromNumber(i));
        table->setAt(i, 1, KxObject::fromString(""));
        table->setAt(i, 2, KxObject::fromString("Người " + std::to_string(i + 1)));
        table->setAt(i, 3, KxObject::fromNumber(5'000'000'000 - i));
    }
    reply->setAt(mGetLeaderboardACK::LIST_PLAYER, table);
    arrives(reply);

    BoxTop& rich = *board.find("rich")->get<BoxTop>();
    // At least five rather than exactly five, because the rows are indexed below and the board may
    // hold more.
    ASSERT_GE(rich.items.size(), 5u);
    const Node& third = rich.items[2]->node();
    const Node& fourth = rich.items[3]->node();
    EXPECT_TRUE(third.find("medal")->activeSelf());
    EXPECT_FALSE(third.find("rank")->activeSelf());
    EXPECT_FALSE(fourth.find("medal")->activeSelf());
    EXPECT_EQ(fourth.find("rank")->get<Label>()->text(), "4");
    // The fourth row has i = 3: 5,000,000,000 - 3 = 4,999,999,997, while its place is shown as i +
    // 1.
    EXPECT_EQ(fourth.find("money")->get<Label>()->text(), "4.999.999.997");
    EXPECT_EQ(fourth.find("name")->get<Label>()->text(), "Người 4");
}

TEST_F(Jackpots, ASicboLeaderRowShowsABadgeForTheFirstThreePlacesAndTheNumberAfter) {
    assets().mount(FolderSource::open(ORVEX_SOURCE_DIR "/assets/asset_main"));
    Node& row = place("sicbo/leaderRow");
    TopSicboItem& item = *row.get<TopSicboItem>();
    Node& badge = *row.find("badge");
    Node& number = *row.find("rank");
    // Gives a name only when there is exactly one badge, so two stacked badges read as none and
    // fail the check.
    const auto shown = [&] { return badge.childCount() == 1 ? std::string(badge.child(0)->name()) : ""; };

    // The first value is the place, counted from 1 here, unlike the leaderboard's table.
    item.setInfo({1, "Lan", 9, 1'200'000, 101, 109, 50'000});
    EXPECT_EQ(shown(), "gold");
    EXPECT_FALSE(number.activeSelf());
    // A row shown again for another place swaps its badge rather than stacking a second.
    item.setInfo({3, "Minh", 7, 800'000, 120, 126, 20'000});
    EXPECT_EQ(shown(), "bronze");
    item.setInfo({4, "Hoa", 5, 400'000, 130, 134, 0});
    EXPECT_EQ(badge.childCount(), 0u);
    EXPECT_TRUE(number.activeSelf());
    EXPECT_EQ(number.get<Label>()->text(), "4");
    // The models stay whole for the rows filled after.
    EXPECT_EQ(row.find("badges")->childCount(), 3u);
}

TEST_F(Jackpots, AJackpotPanelGrowsInThenSlidesOverByHalfItsWidth) {
    MemorySource files;
    // The panel starts inactive, so its effect begins at the setActive(true) below and the first
    // checks see its very start.
    files.files["scenes/panel.xml"] = R"xml(<scene>
  <node name="panel" at="10 20" active="false"><Sprite size="301 120"/><BoxTopHuEffect/></node>
</scene>)xml";
    SceneFiles scenes(files);
    std::vector<SceneError> errors;
    auto roots = scenes.loadScene("panel", errors);
    ASSERT_TRUE(roots) << errors[0].text();
    Node& panel = world().addRoot(std::move((*roots)[0]));
    panel.setActive(true);
    EXPECT_FLOAT_EQ(panel.localScale().x, 0);
    EXPECT_FLOAT_EQ(panel.get<BoxTopHuEffect>()->cachePos.x, 10);
    wait(0.2f);
    EXPECT_FLOAT_EQ(panel.localPosition().x, 10) << "it waits a quarter second before it slides";
    EXPECT_GT(panel.localScale().x, 0.2f);
    wait(0.4f);
    // 301 / 2 in whole numbers is 150, and that is the x it ends on, not a distance added to the
    // starting 10. The y stays as it was.
    EXPECT_FLOAT_EQ(panel.localPosition().x, 150) << "half of 301 in whole units";
    EXPECT_FLOAT_EQ(panel.localPosition().y, 20);
    EXPECT_FLOAT_EQ(panel.localScale().x, 1);
    // Shown again, it grows in again to the same place.
    panel.setActive(false);
    panel.setActive(true);
    EXPECT_FLOAT_EQ(panel.localScale().x, 0);
    wait(0.6f);
    EXPECT_FLOAT_EQ(panel.localPosition().x, 150);
    EXPECT_FLOAT_EQ(panel.localScale().x, 1);
}

} // namespace
} // namespace orvex
