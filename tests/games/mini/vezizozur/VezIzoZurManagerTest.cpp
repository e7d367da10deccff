// The ticket draw's screen from its scene, over the overlay and an open connection: joining, buying, the draw's
// balance hold, the details box, and what the server may send that does not fit.
#include "shell/overlay/OverlayFixture.h"

#include "engine/widgets/Button.h"
#include "engine/widgets/Label.h"
#include "games/mini/vezizozur/BoxTopPhienAFT.h"
#include "games/mini/vezizozur/CharManager.h"
#include "games/mini/vezizozur/VezIzoZurHooks.h"
#include "games/mini/vezizozur/VezIzoZurManager.h"
#include "net/ids/MainMessages.h"
#include "net/ids/VezIzoZurMessages.h"
#include "net/message/ConnectSupoort.h"
#include "ui/widgets/NimoGroupTabWidget.h"

#include "support/Messages.h"

#include <gmock/gmock.h>

#include <limits>

namespace orvex {
namespace {

using namespace VezIzoZurMsg;
using orvex::testing::make;
using orvex::testing::num;
using orvex::testing::rows;
using orvex::testing::str;
using ::testing::ElementsAre;

class TicketDraw : public orvex::testing::OverlayFixture {
protected:
    TicketDraw() {
        registerVezIzoZur();
        assets().mount(FolderSource::open(ORVEX_SOURCE_DIR "/assets/asset_main"));
        EXPECT_EQ(loadTextTables(*FolderSource::open(ORVEX_SOURCE_DIR "/assets/asset_main")), "");
        UserInfo::Instance().setFullname("Minh Anh");
        UserInfo::Instance().setServerMoney(250'000);
        EXPECT_TRUE(loadScene("vezizozur"));
        frames(2);
        screen = VezIzoZurManager::InstanceRaw();
    }

    /// How many requests of `type` went out, and the last one.
    [[nodiscard]] std::vector<KxMessagePtr> sentOf(std::uint16_t type) {
        std::vector<KxMessagePtr> found;
        for (const KxMessagePtr& sent : socket().sent)
            if (sent && sent->msgType() == type)
                found.push_back(sent);
        return found;
    }
    static std::int64_t field(const KxMessagePtr& message, std::uint8_t tag) {
        return ConnectSupoort::getLong(message->getAt(FieldTag::at(tag)));
    }

    void joined(std::int64_t index = 0, testing::Cell prices = {1'000, 10'000, 100'000}) {
        arrives(make(VezIzoZurMsg::MSG_JOIN_ACK, {{mJoinWhosLuckyACK::TIME_STATE, 25},
                                                  {mJoinWhosLuckyACK::GAME_ID, 77},
                                                  {mJoinWhosLuckyACK::LIST_BET, prices},
                                                  {mJoinWhosLuckyACK::CURRENT_BET_IDX, index}}));
    }
    /// The info reply: on sale, with these tickets.
    void sold(std::vector<std::vector<KxValue>> tickets = {{str("Hoàng Long"), num(5)}}) {
        arrives(make(VezIzoZurMsg::MSG_GET_INFO_ACK,
                     {{mGetInfoWhosLuckyACK::STATE, 0}, {mGetInfoWhosLuckyACK::LIST_BUY_TICKET, rows(tickets)}}));
    }
    void drawn(std::int64_t match, std::int64_t balance, std::int64_t win = 0) {
        arrives(make(MSG_CHANGE_STATE_NTF, {{mChangeStateWhosLuckyNTF::STATE, 1},
                                            {mChangeStateWhosLuckyNTF::TIME_STATE, 8},
                                            {mChangeStateWhosLuckyNTF::RESULT, 5},
                                            {mChangeStateWhosLuckyNTF::FULLNAME_WINNER, "Hoàng Long"},
                                            {mChangeStateWhosLuckyNTF::CHANGE_MONEY, win},
                                            {mChangeStateWhosLuckyNTF::CURRENT_MONEY, balance},
                                            {mChangeStateWhosLuckyNTF::GAME_ID, match}}));
    }
    void bought(std::int64_t count, std::optional<std::int64_t> balance, std::int64_t code = 0) {
        auto reply = make(VezIzoZurMsg::MSG_BUY_TICKET_ACK,
                          {{mACKBaseParam::ERRCODE, code}, {mBuyTicketACK::TICKET_COUNT, count}});
        if (balance)
            reply->setAt(mBuyTicketACK::CURRENT_MONEY, KxObject::fromNumber(*balance));
        arrives(reply);
    }
    Node& node(std::string_view path) { return *screen->node().find(path); }

    VezIzoZurManager* screen = nullptr;
};

TEST_F(TicketDraw, JoinsOnEveryActivationWhicheverPriceTabIsChosen) {
    ASSERT_TRUE(screen);
    // The tab group's first choice rides on the join the activation asked: one join, not two.
    EXPECT_EQ(sentOf(VezIzoZurMsg::MSG_JOIN_REQ).size(), 1u);
    joined();
    ASSERT_EQ(sentOf(VezIzoZurMsg::MSG_GET_INFO_REQ).size(), 1u);
    sold();
    node("play/prices").get<NimoGroupTabWidget>()->changeTab(2);
    frames();
    EXPECT_EQ(field(sentOf(VezIzoZurMsg::MSG_GET_INFO_REQ).back(), mGetInfoWhosLuckyREQ::BET_IDX), 2);

    // Away and back on the third tab: the group chooses nothing anew, and the screen joins all the same.
    screen->node().setActive(false);
    frames();
    screen->node().setActive(true);
    frames();
    EXPECT_EQ(sentOf(VezIzoZurMsg::MSG_JOIN_REQ).size(), 2u);
    joined(2);
    EXPECT_EQ(field(sentOf(VezIzoZurMsg::MSG_GET_INFO_REQ).back(), mGetInfoWhosLuckyREQ::BET_IDX), 2);
}

TEST_F(TicketDraw, BuyingWaitsForTheJoinAndPaysWhatEachPurchaseAsked) {
    screen->progressBuyTicket();
    frames();
    EXPECT_TRUE(sentOf(MSG_BUY_TICKET_REQ).empty()) << "no prices yet";
    EXPECT_EQ(text("toast/label"), "Đang vào phiên, mời bạn chờ giây lát");

    joined(2);
    sold();
    // 250.000 pays for two tickets of 100.000.
    screen->progressbuyTicket(5);
    frames();
    ASSERT_EQ(sentOf(MSG_BUY_TICKET_REQ).size(), 1u);
    EXPECT_EQ(field(sentOf(MSG_BUY_TICKET_REQ).back(), mBuyTicketREQ::COUNTER), 2);
    // The server's balance after the purchase is the balance.
    bought(2, 50'000);
    EXPECT_EQ(UserInfo::Instance().Money(), 50'000);
    EXPECT_EQ(UserInfo::Instance().MoneyQueue(), 50'000);

    // A purchase at 1.000 answered after the player moved to 10.000, with no balance in the reply: it pays 1.000
    // a ticket.
    node("play/prices").get<NimoGroupTabWidget>()->changeTab(0);
    sold();
    screen->progressbuyTicket(3);
    frames();
    screen->chooseBet(1);
    sold();
    bought(3, std::nullopt);
    EXPECT_EQ(UserInfo::Instance().Money(), 47'000);

    // Not one ticket at 100.000 out of 47.000: nothing goes, and automatic buying stops.
    screen->chooseBet(2);
    sold();
    const std::size_t before = sentOf(MSG_BUY_TICKET_REQ).size();
    screen->progressBuyTicket();
    frames();
    EXPECT_EQ(sentOf(MSG_BUY_TICKET_REQ).size(), before);
    EXPECT_EQ(text("toast/label"), "Số dư của bạn không đủ để mua vé");
    EXPECT_FALSE(screen->IsAuto());
}

TEST_F(TicketDraw, ADrawHoldsTheShownBalanceOnceHoweverOftenItIsAnnounced) {
    joined();
    sold();
    drawn(77, 900'000, 0);
    drawn(77, 900'000, 0);
    EXPECT_EQ(UserInfo::Instance().DelayUpdateMoney(), 1);
    EXPECT_EQ(screen->cacheDelayUpdate(), 1);
    EXPECT_EQ(UserInfo::Instance().Money(), 250'000) << "held until the draw settles";
    wait(2.1f);
    EXPECT_EQ(UserInfo::Instance().DelayUpdateMoney(), 0);
    EXPECT_EQ(UserInfo::Instance().Money(), 900'000);

    // Hidden in the middle of a draw, the screen gives its hold back; the overlay queues the later draws.
    drawn(78, 950'000);
    screen->node().setActive(false);
    frames();
    EXPECT_EQ(UserInfo::Instance().DelayUpdateMoney(), 0);
    EXPECT_EQ(UserInfo::Instance().Money(), 950'000);
    drawn(79, 990'000);
    EXPECT_EQ(UserInfo::Instance().MoneyQueue(), 990'000);
    EXPECT_EQ(UserInfo::Instance().DelayUpdateMoney(), 0);
}

TEST_F(TicketDraw, ListsFromTheServerDoNotReachPastTheScene) {
    // Five prices for three tabs, and a price index past them all.
    joined(7, {500, 1'000, 2'000, 3'000, 4'000});
    EXPECT_EQ(screen->bets().size(), 5u);
    EXPECT_EQ(node("play/prices/t2/label").get<Label>()->text(), "2.000");
    EXPECT_EQ(screen->currentBet(), 0);
    // A price list of nonsense sells nothing.
    screen->node().setActive(false);
    frames();
    screen->node().setActive(true);
    frames();
    arrives(make(VezIzoZurMsg::MSG_JOIN_ACK, {{mJoinWhosLuckyACK::LIST_BET, "giá"}}));
    EXPECT_EQ(screen->bets().size(), 5u) << "the prices known stay";

    // Seconds and a win past any sense: the count stays within the display, and the win wraps no balance.
    arrives(make(MSG_CHANGE_STATE_NTF, {{mChangeStateWhosLuckyNTF::STATE, 0},
                                        {mChangeStateWhosLuckyNTF::TIME_STATE, std::int64_t(1) << 62},
                                        {mChangeStateWhosLuckyNTF::GAME_ID, 78}}));
    wait(1);
    EXPECT_EQ(node("board/digits/c3/digit").get<Label>()->text(), "9");
    drawn(78, 300'000, std::numeric_limits<std::int64_t>::max());
    wait(2.1f);
    EXPECT_EQ(UserInfo::Instance().Money(), 300'000);

    // The details reply prices its rows by its own index, which may name no price.
    BoxTopPhienAFT& details = *node("boxes/details").get<BoxTopPhienAFT>();
    screen->showBoxTopPhien();
    frames();
    arrives(make(MSG_GET_GAME_DETAILS_HISTORY_ACK,
                 {{mGameDetailsWhosLuckyACK::BET_IDX, 9},
                  {mGameDetailsWhosLuckyACK::FULLNAME_WINNER, "Hoàng Long"},
                  {mGameDetailsWhosLuckyACK::MONEY_WINNER, 3'000},
                  {mGameDetailsWhosLuckyACK::TICKET_WINNER, 345},
                  {mGameDetailsWhosLuckyACK::LIST_PLAYER,
                   rows({{num(1), str("Hoàng Long"), num(345)}, {num(2), str("Thu Trang"), num(345)}})}}));
    ASSERT_EQ(details.rows().size(), 2u);
    EXPECT_EQ(details.rows()[0].betted, 0);
    // Only the row of both the winner's name and number shows the win.
    EXPECT_EQ(details.rows()[0].moneyWin, 3'000);
    EXPECT_EQ(details.rows()[1].moneyWin, 0);
}

TEST_F(TicketDraw, TheMatchDetailsBoxKnowsThePricesAndStepsBackTwentyMatches) {
    // A scene whose details button opens a box of its own, apart from the history's.
    BoxTopPhienAFT& details = *node("boxes/details").get<BoxTopPhienAFT>();
    screen->boxHistoryPhien = nullptr;
    joined(1);
    EXPECT_THAT(details.bets(), ElementsAre(1'000, 10'000, 100'000));
    sold();
    screen->showBoxTopPhien();
    frames();
    // While tickets are on sale the box opens on the match before, at the chosen price.
    auto asked = sentOf(MSG_GET_GAME_DETAILS_HISTORY_REQ);
    ASSERT_FALSE(asked.empty());
    EXPECT_EQ(field(asked.back(), mGameDetailsWhosLuckyREQ::GAME_ID), 76);
    EXPECT_EQ(field(asked.back(), mGameDetailsWhosLuckyREQ::BET_IDX), 1);
    EXPECT_EQ(node("boxes/details/box/prices/t1/label").get<Label>()->text(), "10.000");

    const auto previous = [&] { return node("boxes/details/box/steps/previous").get<Button>(); };
    const auto next = [&] { return node("boxes/details/box/steps/next").get<Button>(); };
    EXPECT_FALSE(next()->isEnabled());
    struct Case {
        std::int32_t base, steps, lowest;
    };
    for (const Case c : {Case{5, 10, 1}, Case{100, 25, 80}}) {
        details.showMatch(c.base, 0);
        for (int i = 0; i < c.steps && previous()->isEnabled(); ++i)
            details.previousMatch();
        EXPECT_FALSE(previous()->isEnabled()) << c.base;
        EXPECT_EQ(field(sentOf(MSG_GET_GAME_DETAILS_HISTORY_REQ).back(), mGameDetailsWhosLuckyREQ::GAME_ID), c.lowest);
        EXPECT_EQ(node("boxes/details/box/steps/match").get<Label>()->text(), fmt::format("#{:06}", c.lowest));
    }
}

TEST_F(TicketDraw, ARowShowsTheNameAsWrittenAndTheOrderPutsTheWinnerAndThePlayerFirst) {
    joined();
    sold({{str("Hoàng Long"), num(77)},
          {str("Minh Anh"), num(12)},
          {str("[ff0000]Ai[-]"), num(90)},
          {str("Minh Anh"), num(40)}});
    const auto shown = [&] {
        std::vector<std::pair<std::string, std::string>> found;
        for (std::size_t i = 0; i < 4; ++i)
            if (auto* row = screen->item(i))
                found.emplace_back(row->username->shownText(), row->number->text());
        return found;
    };
    EXPECT_THAT(shown(), ElementsAre(std::pair("Minh Anh", "40"), std::pair("Minh Anh", "12"),
                                     std::pair("[ff0000]Ai[-]", "90"), std::pair("Hoàng Long", "77")));
    // The draw of 12, the player's: it comes first once the draw settles.
    arrives(make(MSG_CHANGE_STATE_NTF, {{mChangeStateWhosLuckyNTF::STATE, 1},
                                        {mChangeStateWhosLuckyNTF::RESULT, 12},
                                        {mChangeStateWhosLuckyNTF::FULLNAME_WINNER, "Minh Anh"},
                                        {mChangeStateWhosLuckyNTF::CHANGE_MONEY, 4'000},
                                        {mChangeStateWhosLuckyNTF::CURRENT_MONEY, 254'000},
                                        {mChangeStateWhosLuckyNTF::GAME_ID, 77}}));
    wait(2.1f);
    EXPECT_EQ(shown().front(), std::pair(std::string("Minh Anh"), std::string("12")));
    EXPECT_TRUE(screen->item(0)->highlight->activeSelf());
    EXPECT_EQ(node("board/win/amount/text").get<Label>()->text(), "+4.000");
}

TEST(TicketDrawRules, TheTicketCountFieldKeepsAWholeNumberOfAtLeastOne) {
    struct Case {
        const char* typed;
        const char* submitted;
        const char* changed;
    };
    for (const Case c : {Case{"", "1", ""}, Case{"0", "1", "1"}, Case{"-3", "1", "1"}, Case{"12", "12", "12"},
                         Case{"1a", "1", "1"}, Case{"99999999999", "1", "1"}}) {
        EXPECT_EQ(ticketCountOnSubmit(c.typed), c.submitted) << c.typed;
        EXPECT_EQ(ticketCountOnChange(c.typed), c.changed) << c.typed;
    }
}

TEST(TicketDrawRules, AWinnerNotAmongTheRowsIsPutFirst) {
    std::vector<VezIzoZurInfo> rows = {{"Thu Trang", 4, false}, {"Hoàng Long", 9, false}};
    markWinner(rows, "Hoàng Long", 3);
    ASSERT_EQ(rows.size(), 3u);
    EXPECT_EQ(rows.front().username, "Hoàng Long");
    EXPECT_EQ(rows.front().number, 3);
    EXPECT_TRUE(rows.front().isWiner);
    EXPECT_FALSE(rows[2].isWiner);
}

} // namespace
} // namespace orvex
