/*
 * Plays the server for the mini poker machine and checks what a spin does to the reels, the
 * balance and the controls. A spin runs from startRoll, which sends the play request once the
 * stakes are known, through the reply, which takes the stake and sets the reels turning, to the
 * stop, where the held balance and the caption appear. Most machine tests therefore call joined()
 * first and then alternate startRoll, played and a wait. The rest covers the card codes, the
 * jackpot layer and fund, the history and the rules table.
 */
#include "shell/overlay/OverlayFixture.h"

#include "engine/base/Log.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/Toggle.h"
#include "games/slots/ItemCard.h"
#include "games/slots/SlotHistory.h"
#include "games/slots/poker/GuidePokerminiScripts.h"
#include "games/slots/poker/PokerMiniHooks.h"
#include "games/slots/poker/PokerMiniManager.h"
#include "net/ids/PokerMiniMessages.h"
#include "net/message/ConnectSupoort.h"
#include "net/message/Request.h"

#include "support/FakeHttp.h"
#include "support/Messages.h"

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

namespace orvex {
namespace {

namespace P = PokerMiniMsg;

using testing::Cell;
using testing::make;

// Reads the whole file through its stream buffer. A file that cannot be opened gives an empty
// string, not an error.
std::string fileText(const char* path) {
    std::ifstream in(path);
    std::stringstream all;
    all << in.rdbuf();
    return all.str();
}

/// The machine of the game's bundle over the overlay, shown, with an open connection and 10.000 Xu.
class PokerMini : public testing::OverlayFixture {
protected:
    // The machine is registered and its bundles are mounted before the scene is built. `container`
    // is looked up before the root moves into the world, because `root` gives up the tree there;
    // the balance is set before the machine is first shown.
    PokerMini() {
        registerPokerMini();
        for (const char* bundle : {"/assets/asset_main", "/assets/comon_card", "/assets/poker_mini_assets"})
            assets().mount(FolderSource::open(std::string(ORVEX_SOURCE_DIR) + bundle));
        (void)services().texts.load(fileText(ORVEX_SOURCE_DIR "/assets/poker_mini_scene/texts/poker_mini.json"));
        auto root = makeScene("GamePoker");
        container = root->find("Container");
        world().addRoot(std::move(root));
        UserInfo::Instance().setMoneyQueue(10'000);
        show();
    }

    /// The overlay, shown and hidden as the mini-game host does.
    inline static Node* container = nullptr;

    // Dereferences the raw instance, so it may be used only while the machine exists, which the
    // constructor sees to by building and showing it.
    static PokerMiniManager& machine() { return *PokerMiniManager::InstanceRaw(); }
    static void show() {
        container->setActive(true);
        frames();
    }
    // Switches off the container, not the machine's own node, and runs frames so that the change
    // has taken effect before the caller goes on.
    static void hide() {
        container->setActive(false);
        frames();
    }
    // Gives the three stakes. Most tests stay on the first one, so a spin costs 100.
    void joined() { arrives(make(P::MSG_JOIN_ACK, {{P::mJoinACK::LIST_BET, {100, 1'000, 10'000}}})); }
    // Counts all play requests since the test began, so expected values add up over several spins.
    // The const_cast is there because socket() is called from a const method; the list is only
    // read.
    [[nodiscard]] std::size_t playsSent() const {
        std::size_t n = 0;
        for (const KxMessagePtr& sent : const_cast<PokerMini*>(this)->socket().sent)
            n += sent->msgType() == P::MSG_PLAY_REQ;
        return n;
    }
    // `balance` is the server's final figure, stake taken and reward added, and the caller has to
    // work it out: 10,000 - 100 + 500 = 10,400. It is sent as given, so it may also disagree with
    // `reward`.
    void played(Cell cards, std::int64_t level, std::int64_t reward, std::int64_t balance, int bingo = 0,
                int bigWin = 0) {
        arrives(make(P::MSG_PLAY_ACK, {{mACKBaseParam::ERRCODE, 0},
                                       {P::mPlayACK::BET_IDX, 0},
                                       {P::mPlayACK::LIST_RESULT, cards},
                                       {P::mPlayACK::LEVEL_RESULT, level},
                                       {P::mPlayACK::MONEY_REWARD, reward},
                                       {P::mPlayACK::CURRENT_MONEY, balance},
                                       {P::mPlayACK::IS_BIG_BINGO, bingo},
                                       {P::mPlayACK::IS_BIG_WIN, bigWin}}));
    }
    static bool blocked() { return machine().blockTouch->activeSelf(); }
    // A missing label and one out of sight both read as "(hidden)", so a test can compare one
    // string whether or not a caption is up.
    static std::string caption() {
        Node* win = machine().node().find("machine/level/win");
        return win && win->activeInScene() ? win->get<Label>()->text() : "(hidden)";
    }
};

// The numbers match (code - 1) % 13 for the rank and (code - 1) / 13 for the suit: 40 gives 39, so
// rank 0 of suit 3. Picture names count the rank from 1, which makes code 52 "cards/13_3". A hand
// needs exactly five codes, each from 1 to 52.
TEST(PokerCard, CodesRunByRankThenSuitFromTheAce) {
    const struct {
        std::int64_t code;
        std::int32_t number, type;
    } cases[] = {{1, 0, 0}, {13, 12, 0}, {14, 0, 1}, {26, 12, 1}, {40, 0, 3}, {52, 12, 3}};
    for (const auto& c : cases) {
        const auto card = pokerCard(c.code);
        ASSERT_TRUE(card) << c.code;
        EXPECT_EQ(card->numberCard, c.number) << c.code;
        EXPECT_EQ(card->typeCard, c.type) << c.code;
    }
    EXPECT_EQ(pokerCardPicture(*pokerCard(1)), "cards/1_0");
    EXPECT_EQ(pokerCardPicture(*pokerCard(52)), "cards/13_3");
    EXPECT_FALSE(pokerCard(0));
    EXPECT_FALSE(pokerCard(53));
    EXPECT_FALSE(pokerHand({1, 2, 3, 4}));
    EXPECT_FALSE(pokerHand({1, 2, 3, 4, 5, 6}));
    EXPECT_FALSE(pokerHand({1, 2, 3, 4, 60}));
    EXPECT_TRUE(pokerHand({1, 2, 3, 4, 5}));
}

TEST_F(PokerMini, ASpinBeforeTheStakesAreKnownSendsNothingAndKeepsTheMachineFree) {
    // No join reply has come yet, so there is no stake to send. The attempt must not leave the
    // machine waiting for an answer, or the spin after joined() could not go out.
    machine().startRoll();
    frames();
    EXPECT_EQ(playsSent(), 0u);
    EXPECT_TRUE(machine().isEnableRoll());
    EXPECT_FALSE(blocked());
    joined();
    machine().startRoll();
    frames();
    EXPECT_EQ(playsSent(), 1u);
}

TEST_F(PokerMini, TheReelsStopOnTheHandAndTheBalanceChangesOnlyThen) {
    joined();
    UserInfo& user = UserInfo::Instance();
    machine().startRoll();
    frames();
    ASSERT_EQ(playsSent(), 1u);
    EXPECT_TRUE(blocked());
    played({1, 13, 14, 26, 52}, 2, 500, 10'400);
    // The reply already carries 10,400, but at first only the stake shows: 10,000 - 100 = 9,900.
    // The win stays back so that the balance does not give the hand away.
    EXPECT_EQ(user.Money(), 9'900) << "the stake goes at once";
    wait(3);
    EXPECT_EQ(user.Money(), 9'900) << "held while the reels turn";
    EXPECT_EQ(caption(), "(hidden)");
    // Nine seconds after the reply the reels have stopped, the hold is gone and the server's
    // balance shows.
    wait(6);
    EXPECT_EQ(machine().effectRoll(), 0);
    EXPECT_EQ(user.Money(), 10'400);
    EXPECT_EQ(user.DelayUpdateMoney(), 0);
    // The codes 1, 13, 14, 26 and 52 as (rank, suit) pairs, in reel order.
    const std::pair<int, int> seen[] = {{0, 0}, {12, 0}, {0, 1}, {12, 1}, {12, 3}};
    for (int k = 0; k < 5; ++k) {
        ASSERT_TRUE(machine().cardAt(k));
        EXPECT_EQ(machine().cardAt(k)->shown().numberCard, seen[k].first) << k;
        EXPECT_EQ(machine().cardAt(k)->shown().typeCard, seen[k].second) << k;
    }
    EXPECT_EQ(caption(), "+500");
    // The controls are checked only after further frames, since the machine need not be free in
    // the very frame in which the reels stop.
    frames();
    EXPECT_TRUE(machine().isEnableRoll());
    EXPECT_FALSE(blocked());
}

TEST_F(PokerMini, RewardsBeyondThirtyTwoBitsArePaidWhole) {
    joined();
    machine().startRoll();
    frames();
    // The reward is above 4,294,967,295, the largest unsigned 32-bit value, so a narrower type
    // anywhere on the way would cut it. The balance is 10,000 - 100 + 5,000,000,000.
    played({10, 11, 12, 13, 1}, 9, 5'000'000'000, 5'000'009'900, 1);
    wait(9);
    EXPECT_EQ(machine().MoneyWin(), 5'000'000'000);
    EXPECT_EQ(caption(), "+5.000.000.000");
    EXPECT_EQ(UserInfo::Instance().Money(), 5'000'009'900);
}

TEST_F(PokerMini, AMalformedHandStillStopsTheReelsAndFreesTheMachine) {
    // The five ways to be unreadable: a code below 1, a code above 52, too few cards, too many,
    // and text in place of a list.
    const Cell hands[] = {Cell{0, 1, 2, 3, 4}, Cell{1, 2, 3, 4, 53}, Cell{1, 2, 3, 4}, Cell{1, 2, 3, 4, 5, 6},
                          Cell{"1,2,3,4,5"}};
    joined();
    std::int64_t balance = 10'000;
    for (const Cell& hand : hands) {
        machine().startRoll();
        frames();
        // Each reply names a reward of 800, but the balance it carries drops by 100 only. The
        // balance counts, so the five spins end at 9,500, and the reward is neither shown nor
        // added.
        balance -= 100;
        played(hand, 3, 800, balance);
        wait(9);
        frames();
        EXPECT_EQ(machine().effectRoll(), 0);
        EXPECT_TRUE(machine().isEnableRoll());
        EXPECT_FALSE(blocked());
        EXPECT_EQ(caption(), "(hidden)") << "no level is shown for a hand that could not be read";
        EXPECT_EQ(UserInfo::Instance().Money(), balance) << "the server's balance settles the spin";
    }
}

TEST_F(PokerMini, OnlyTheLackOfMoneyShowsTheClientsOwnText) {
    const struct {
        std::int64_t code;
        const char* told;
        // The first case replaces the server's text with the client's and the second shows the
        // server's. The third has an unknown code with no text, and it falls back to the client's
        // text as well.
        const char* shownText;
    } cases[] = {{P::NOT_ENOUGH_MONEY, "Not enough", "Số dư của bạn không đủ để quay"},
                 {P::INVALID_ACT, "Hệ thống đang bận, mời bạn thử lại", "Hệ thống đang bận, mời bạn thử lại"},
                 {7, "", "Số dư của bạn không đủ để quay"}};
    joined();
    for (const auto& c : cases) {
        machine().startRoll();
        frames();
        arrives(make(P::MSG_PLAY_ACK, {{mACKBaseParam::ERRCODE, c.code}, {mACKBaseParam::ERRDES, c.told}}));
        EXPECT_EQ(text("toast/label"), c.shownText) << c.code;
        EXPECT_FALSE(blocked());
        EXPECT_TRUE(machine().btnClose->isEnabled());
        frames();
        EXPECT_TRUE(machine().isEnableRoll());
        // A refused spin costs nothing: the stake is taken with an accepted reply, not with the
        // request.
        EXPECT_EQ(UserInfo::Instance().Money(), 10'000);
    }
}

TEST_F(PokerMini, HidingTheMachineInMidSpinNeverLocksIt) {
    joined();
    UserInfo& user = UserInfo::Instance();
    // Hidden before the hand lands on the reels: the hold goes back and the reels stop when it is shown again.
    machine().startRoll();
    frames();
    // 10,000 - 100 + 1,300 = 11,200. The machine is hidden 0.2 s later, long before the reels
    // would stop.
    played({1, 2, 3, 4, 5}, 4, 1'300, 11'200);
    wait(0.2f);
    hide();
    EXPECT_EQ(user.Money(), 11'200) << "a hidden machine holds nothing back";
    show();
    wait(8);
    frames();
    EXPECT_EQ(machine().effectRoll(), 0);
    EXPECT_TRUE(machine().isEnableRoll());
    EXPECT_EQ(user.Money(), 11'200) << "the win is not paid twice";
    // Code 5 is rank 4, so the hand of the interrupted spin still lands on the last reel.
    EXPECT_EQ(machine().cardAt(4)->shown().numberCard, 4);

    // Hidden while the request is out: the machine comes back free, and the late reply settles only the balance.
    machine().startRoll();
    frames();
    // No reply has come yet, so hiding the machine has to drop the wait for it; otherwise the
    // blocked touch would outlast the hiding.
    hide();
    show();
    frames();
    EXPECT_TRUE(machine().isEnableRoll());
    EXPECT_FALSE(blocked());
    EXPECT_TRUE(machine().btnClose->isEnabled());
    // The reply belongs to a spin the machine has given up. It takes the balance from 11,200 to
    // 11,100 but must not set the reels turning or leave a hold behind.
    played({1, 2, 3, 4, 6}, 0, 0, 11'100);
    EXPECT_EQ(machine().effectRoll(), 0);
    EXPECT_EQ(user.Money(), 11'100);
    EXPECT_EQ(user.DelayUpdateMoney(), 0);
}

TEST_F(PokerMini, FastAutoSpinsUntilTheMoneyEndsThenFreesTheControls) {
    joined();
    // Enough for two spins of 100 and not for a third: 250, 150, 50.
    UserInfo::Instance().setMoneyQueue(250);
    machine().turnFastToogle(true);
    // As another part sets it: through the toggle, whose change reaches the machine.
    machine().turnAutoScript(true);
    EXPECT_TRUE(machine().checkAuto->value());
    EXPECT_TRUE(machine().IsAuto());
    machine().startRoll();
    frames();
    played({1, 2, 3, 4, 6}, 0, 0, 150);
    wait(5);
    // The first request came from startRoll, the second from auto alone. Auto waits for an answer
    // before it spins again, so there are exactly two.
    ASSERT_EQ(playsSent(), 2u) << "auto went on";
    played({1, 2, 3, 4, 6}, 0, 0, 50);
    wait(5);
    // With 50 left the next spin cannot be paid. Auto switches itself off and sends no request
    // that the server would have to refuse.
    EXPECT_EQ(playsSent(), 2u);
    EXPECT_FALSE(machine().IsAuto());
    EXPECT_FALSE(blocked());
    EXPECT_EQ(text("toast/label"), "Số dư của bạn không đủ để quay");
}

TEST_F(PokerMini, TheMachinesOwnJackpotLayerShowsTheBigWinOrTheJackpotWithItsAmount) {
    joined();
    const auto active = [&](std::string_view path) { return container->find(path)->activeInScene(); };
    EXPECT_FALSE(active("machine/bingo"));
    // The first argument picks the picture: 2 shows the big win and 1 the jackpot.
    machine().OnShowBingo(2, 5'253'400'007);
    EXPECT_TRUE(active("machine/bingo/bigwin"));
    EXPECT_FALSE(active("machine/bingo/jackpot"));
    EXPECT_EQ(container->find("machine/bingo/amount")->get<Label>()->text(), "5.253.400.007");
    // Called while the layer is still up, so the new picture has to replace the old one and not
    // join it.
    machine().OnShowBingo(1, 120'000);
    EXPECT_FALSE(active("machine/bingo/bigwin"));
    EXPECT_TRUE(active("machine/bingo/jackpot"));
    EXPECT_EQ(container->find("machine/bingo/amount")->get<Label>()->text(), "120.000");
    machine().OnHideBingo();
    EXPECT_FALSE(active("machine/bingo"));
}

TEST_F(PokerMini, TheFundCountsOnlyForTheSameStake) {
    joined();
    Label* fund = machine().node().find("machine/jackpot/amount")->get<Label>();
    arrives(make(P::MSG_GET_INFO_ACK, {{P::mGetInfoACK::BINGO_FUND, {500'000, 5'000'000, 50'000'000}}}));
    wait(0.1f);
    EXPECT_EQ(fund->text(), "500.000") << "the first funds are written at once";
    arrives(make(P::MSG_GET_INFO_ACK, {{P::mGetInfoACK::BINGO_FUND, {540'000, 5'000'000, 50'000'000}}}));
    // One second into the count the label is still on its way from 500,000; after 4.5 s it has
    // arrived.
    wait(1);
    EXPECT_NE(fund->text(), "540.000") << "a change of the same stake counts up";
    wait(3.5f);
    EXPECT_EQ(fund->text(), "540.000");
    // Index 2 takes the third fund. Another stake is another fund, so its amount is written at
    // once and does not count up from 540,000.
    machine().setCurrentBet(2);
    wait(0.1f);
    EXPECT_EQ(fund->text(), "50.000.000");
}

TEST_F(PokerMini, TheHistoryShowsEachHandAndLogsOnlyTheOutcome) {
    auto& http = services().http.install<testing::FakeHttp>();
    ConnectManager::Instance().url_api = "https://127.0.0.1/api";
    // Declared before `listening`, whose callback writes into it by reference, so that it is
    // destroyed after it.
    std::vector<std::string> logged;
    const Subscription listening =
        captureLog([&logged](LogLevel, std::string_view line) { logged.emplace_back(line); });
    // Box 0 is the history, and opening it sends the request at once; box 2 is the rules table.
    machine().openBox(0);
    frames();
    ASSERT_EQ(http.sent.size(), 1u);
    EXPECT_EQ(http.body(0)["game_id"], 512);
    http.calls[0]->finish(200, R"({"data": [{"created": 1767000000, "bet_money": 1000, "win_money": 2500,
                                             "type": 0, "result": "1,13,14,26,52"}]})");
    wait(0.5f);
    const auto& rows = BoxHistoryPoker::Instance()->records();
    ASSERT_EQ(rows.size(), 10u) << "one hand and nine blank rows";
    EXPECT_EQ(rows[0].cards, (std::vector<std::int32_t>{1, 13, 14, 26, 52}));
    EXPECT_TRUE(rows[1].time.empty());
    Node* first = machine().node().find("history/box/view/content");
    ASSERT_TRUE(first);
    EXPECT_GE(first->children().size(), 10u);
    for (const std::string& line : logged)
        EXPECT_EQ(line.find("1,13,14"), std::string::npos) << "the reply itself is never logged: " << line;
    // Proves that the capture worked: with no lines logged, the loop above would pass without
    // checking anything.
    EXPECT_NE(std::find(logged.begin(), logged.end(), "History of game 512: read"), logged.end());
}

TEST_F(PokerMini, TheRulesTableLaysItsRowsUnderTheTwoHeads) {
    machine().openBox(2);
    wait(0.5f);
    const auto& entries = machine().node().find("guide")->get<GuidePokerminiScripts>()->LstGuide;
    // Entries 5 and 6 are the two heads. The nine hands follow as 7 to 15 and their nine prizes as
    // 16 to 24, so a prize stands nine places after its hand.
    ASSERT_EQ(entries.size(), 25u);
    const Vec3 left = entries[5]->localPosition(), right = entries[6]->localPosition();
    EXPECT_FLOAT_EQ(entries[7]->localPosition().x, left.x);
    EXPECT_FLOAT_EQ(entries[7]->localPosition().y, left.y - 47) << "the first row lies 47 below its head";
    // Rows lie 27 apart after a gap of 20: the first is 20 + 27 = 47 below its head and the ninth
    // 20 + 27 * 9 = 263.
    EXPECT_FLOAT_EQ(entries[15]->localPosition().y, left.y - 20 - 27 * 9);
    EXPECT_FLOAT_EQ(entries[16]->localPosition().x, right.x);
    EXPECT_FLOAT_EQ(entries[24]->localPosition().y, entries[15]->localPosition().y) << "each prize beside its hand";
    machine().node().find("guide")->get<GuidePokerminiScripts>()->OnCloseBox();
    EXPECT_FALSE(machine().node().find("guide")->activeSelf());
}

TEST(PokerRows, TheHandOfARowReadsFromTheResultText) {
    HistoryReply reply;
    reply.ok = true;
    // Times and amounts come as numbers in some fields and as text in others, and both forms have
    // to be read. An empty result gives a row without cards, not a failure.
    reply.rows = nlohmann::ordered_json::parse(
        R"([{"created": 1767000000, "bet_money": 100, "win_money": "250", "type": 0, "result": "1,13,14,26,52"},
            {"created": "1767000100", "bet_money": 100, "win_money": 0, "type": 0, "result": ""}])");
    const auto rows = slotRows(reply, false, true);
    ASSERT_TRUE(rows);
    EXPECT_EQ((*rows)[0].cards, (std::vector<std::int32_t>{1, 13, 14, 26, 52}));
    EXPECT_TRUE((*rows)[1].cards.empty());
    // The first row is still good, but one unreadable row makes slotRows return nothing for the
    // whole reply.
    reply.rows[1]["result"] = "1,60";
    EXPECT_FALSE(slotRows(reply, false, true)) << "a code outside the deck spoils the reply";
}

} // namespace
} // namespace orvex
