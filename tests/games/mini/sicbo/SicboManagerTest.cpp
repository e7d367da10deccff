// A Sicbo table: the match, the balance it holds, the strip, the jackpot and the boxes.
#include "games/mini/sicbo/SicboFixture.h"

namespace orvex::sicbotest {
namespace {

// The result message already brings the new balance of 190.000, but a hold keeps Money() at
// 100.000 until the reveal ends. Three seconds later the hold count is back at 0 and the balance
// shows. The strip stays at two entries because its oldest one leaves as the new result comes in.
TEST_F(SicboTable, TheBalanceChangesOnlyOnceTheDiceAreSeen) {
    joined();
    UserInfo& user = UserInfo::Instance();
    user.setMoney(100'000);
    result(190'000, 90'000);
    EXPECT_EQ(user.Money(), 100'000) << "held while the bowl still covers the dice";
    EXPECT_EQ(table().cacheDelayUpdate(), 1);
    wait(3);
    EXPECT_EQ(user.Money(), 190'000);
    EXPECT_EQ(user.DelayUpdateMoney(), 0);
    EXPECT_EQ(table().cacheResults().front().result, 0) << "6, 5 and 4 make 15: Tài, newest first";
    EXPECT_EQ(table().cacheResults().size(), 2u) << "the strip keeps its length";
}

// Half a second is too short for the reveal to end, so the new betting state itself has to give
// the hold back. A count left at 1 would keep this balance and later ones from showing.
TEST_F(SicboTable, ANewMatchBeforeTheRevealEndsReleasesItsHold) {
    joined();
    UserInfo& user = UserInfo::Instance();
    user.setMoney(100'000);
    result(190'000, 90'000);
    wait(0.5f);
    betting(501);
    EXPECT_EQ(user.DelayUpdateMoney(), 0) << "the hold of an unfinished reveal is not left behind";
    EXPECT_EQ(user.Money(), 190'000);
    // A queued balance shows at once only while no hold is outstanding, so 150.000 here is a
    // second proof that the count really fell to 0.
    user.setMoneyQueue(150'000);
    EXPECT_EQ(user.Money(), 150'000) << "and later balances show at once";
}

TEST_F(SicboTable, ClosingBetweenResultAndRevealReleasesTheHold) {
    joined();
    UserInfo::Instance().setMoney(100'000);
    result(190'000, 90'000);
    // Frames run after this but the reveal is not waited out, so the hiding itself must release
    // the hold.
    table().node().setActive(false);
    frames();
    EXPECT_EQ(UserInfo::Instance().Money(), 190'000);
    EXPECT_EQ(UserInfo::Instance().DelayUpdateMoney(), 0);
}

// Both tables write to the one UserInfo. The MD5 result goes first, while nothing holds the
// balance, so 120.000 can show; the plain table's 200.000 then waits behind the hold that table
// took.
TEST_F(SicboTable, EachTablesResultIsAppliedOnlyWhileItsOwnOverlayIsClosed) {
    joined();
    UserInfo& user = UserInfo::Instance();
    user.setMoney(100'000);
    // The MD5 table, never opened, counts as closed: its result reaches the balance through the overlay at once.
    result(120'000, 20'000, MD5);
    EXPECT_EQ(user.Money(), 120'000);
    // The plain table is open: its result waits for its own dice, whatever the MD5 table does.
    result(200'000, 80'000, NORMAL);
    EXPECT_EQ(user.Money(), 120'000);
    EXPECT_EQ(table(NORMAL).cacheDelayUpdate(), 1);
}

TEST_F(SicboTable, TheJackpotCountsFromTheShownAmountAndEndsOnTheNewOne) {
    joined();
    const auto info = [&](std::int64_t fund) {
        arrives(make(SICBO_NORMAL_START_DEFINE + SicboDefine::MSG_GET_INFO_ACK,
                     {{SicboDefine::mGetInfoACK::TAG_BINGO_FUND, fund}}));
    };
    info(1'000'000);
    // Lets the first count finish, so the next one has a settled 1.000.000 to start from.
    wait(1.2f);
    EXPECT_EQ(label("table/top/jackpot/amount"), "1.000.000");
    info(1'001'337);
    wait(0.5f);
    // The label holds dotted text, which is parsed back to a number for the comparison. Text that
    // does not parse becomes 0 and fails the lower bound.
    const std::int64_t midway = AmountInput::parse(label("table/top/jackpot/amount")).value_or(0);
    EXPECT_GT(midway, 1'000'000) << "the count starts where the last one ended, not at 0";
    EXPECT_LT(midway, 1'001'337);
    wait(0.7f);
    EXPECT_EQ(label("table/top/jackpot/amount"), "1.001.337");
}

TEST_F(SicboTable, TheDetailsFromTheStripAreThoseOfTheTappedMatch) {
    joined();
    Node& dots = at("table/strip/dots");
    ASSERT_GE(dots.childCount(), 2u);
    // The joined strip holds 499 and then 498, newest first, so child 1 is match 498. Its id must
    // reach both the box and the request sent for it.
    dots.child(1)->get<ResultSicboItem>()->onExecuteFirst();
    frames();
    const BoxChiTietScripts& details = *at("details").get<BoxChiTietScripts>();
    EXPECT_EQ(details.BaseMatch(), 498);
    EXPECT_THAT(socket().sentTypes(), Contains(SICBO_NORMAL_START_DEFINE + MSG_GET_GAME_DETAILS_HISTORY_REQ));
    EXPECT_EQ(ConnectSupoort::getLong(socket().sent.back()->getAt(mGetGameDetailsHistoryREQ::GAME_ID)), 498);
}

// The fake server answers a request only when finish() is called, so http.sent counts exactly what
// the box asked for. Each show() adds one request for page 1, and each wait(1) leaves time for an
// unwanted repeat to go out before the count is checked.
TEST_F(SicboTable, JackpotWinnersAskOnceAPageAndNotAgainForAFailureOrAnEmptyPage) {
    auto& http = services().http.install<FakeHttp>();
    ConnectManager::Instance().url_api = "https://127.0.0.1/api";
    joined();
    BoxDetailSicboBingo& winners = *at("winners").get<BoxDetailSicboBingo>();
    winners.show(99'874);
    frames();
    ASSERT_EQ(http.sent.size(), 1u);
    EXPECT_EQ(http.body(0)["page"], 1);
    EXPECT_EQ(http.body(0)["match_id"], 99'874);
    http.calls[0]->finish(200, "{}");
    wait(1);
    EXPECT_EQ(http.sent.size(), 1u) << "an empty first page is shown empty, not asked for again";

    winners.show(99'874);
    frames();
    http.calls[1]->finish(0, "", "time-out");
    wait(1);
    EXPECT_EQ(http.sent.size(), 2u) << "nor is a failure";

    winners.show(99'874);
    frames();
    http.calls[2]->finish(200, R"({"total_page": 2, "info": {"match_id": 99874, "bingo_fund": 61450000},
                                  "data": [{"fullname": "TWluaCBBbmg=", "money_win": 5000}]})");
    frames();
    EXPECT_EQ(label("winners/box/info/fund"), "61.450.000");
    winners.pages->nextPage();
    frames();
    ASSERT_EQ(http.sent.size(), 4u);
    EXPECT_EQ(http.body(3)["page"], 2);
    // Page 2 comes back empty, so the box asks for page 1 again as the fifth request. That reply
    // is empty too and must end the matter, or an empty list would be asked for without end.
    http.calls[3]->finish(200, "{}");
    frames();
    ASSERT_EQ(http.sent.size(), 5u) << "a later page that came back empty goes back to the first, once";
    EXPECT_EQ(http.body(4)["page"], 1);
    http.calls[4]->finish(200, "{}");
    wait(1);
    EXPECT_EQ(http.sent.size(), 5u);
}

TEST_F(SicboTable, TheChatShowsLinesHeardAfterItWasClosedWithLinesWaiting) {
    joined();
    table().openChat();
    wait(0.3f);
    BoxChatScripts& chat = *at("chat").get<BoxChatScripts>();
    const auto line = [&](const char* name, const char* words) {
        arrives(
            make(SICBO_NORMAL_START_DEFINE + MSG_CHAT_NTF, {{mChatNTF::FULLNAME, name}, {mChatNTF::CONTENT, words}}));
    };
    line("Lan", "một");
    line("Bình", "hai");
    line("An", "ba");
    // Three lines arrived together: one is shown and two still wait when the box is closed below.
    EXPECT_EQ(chat.lines().size(), 1u) << "one line each half second";
    chat.OnCloseChat();
    frames();
    table().openChat();
    wait(0.3f);
    line("Hùng", "bốn");
    // A tenth of a second is less than the half-second step, so the new line must show without
    // waiting behind the lines queued before the close.
    wait(0.1f);
    ASSERT_FALSE(chat.lines().empty());
    EXPECT_EQ(chat.lines().back().content, "bốn") << "a close with lines queued does not stall the room";

    // The MD5 room's lines are not this room's.
    line("Lan", "năm");
    arrives(make(SICBO_MD5_START_DEFINE + MSG_CHAT_NTF, {{mChatNTF::FULLNAME, "X"}, {mChatNTF::CONTENT, "md5"}}));
    // Long enough for two half-second steps, so the MD5 line would have become the last one had
    // this room taken it.
    wait(1.2f);
    EXPECT_EQ(chat.lines().back().content, "năm");
}

// A flood of chat notices once queued every line to show one each half second, for hours.
TEST_F(SicboTable, AFloodOfChatLinesWaitsNoLongerThanTheBoxHolds) {
    joined();
    table().openChat();
    wait(0.3f);
    BoxChatScripts& chat = *at("chat").get<BoxChatScripts>();
    // At one line each half second, 2,000 lines would need about 1,000 seconds to show, so the
    // queue has to drop lines as they come in.
    for (int i = 0; i < 2000; ++i) {
        const std::string words = "dòng " + std::to_string(i);
        arrives(make(SICBO_NORMAL_START_DEFINE + MSG_CHAT_NTF,
                     {{mChatNTF::FULLNAME, "Lan"}, {mChatNTF::CONTENT, words.c_str()}}));
    }
    EXPECT_LE(chat.queued(), BoxChatScripts::keptLines + 1);
    // One half-second step passes, so a second line is shown. Had nothing been dropped it would be
    // "dòng 1", right after "dòng 0".
    wait(0.6f);
    ASSERT_FALSE(chat.lines().empty());
    EXPECT_NE(chat.lines().back().content, "dòng 1") << "the oldest waiting lines went first";
}

TEST_F(SicboTable, SendingChatWaitsTenSecondsBetweenLines) {
    joined();
    table().openChat();
    wait(0.3f);
    BoxChatScripts& chat = *at("chat").get<BoxChatScripts>();
    chat.InputChat->setValue("xin chào");
    chat.progressSendChat();
    // After 0.6 of the ten seconds about 9.4 remain, which the toast gives as 9 whole seconds.
    wait(0.6f);
    chat.InputChat->setValue("lần nữa");
    chat.progressSendChat();
    // Sends are counted by message type because the socket records the other requests as well.
    int sends = 0;
    for (const KxMessagePtr& sent : socket().sent)
        sends += sent->msgType() == SICBO_NORMAL_START_DEFINE + MSG_CHAT_SEND_REQ;
    EXPECT_EQ(sends, 1);
    EXPECT_EQ(text("toast/label"), "Bạn không thể chat quá nhanh, thử lại sau 9 giây nữa!");
}

TEST_F(SicboTable, TheLeaderboardShowsOneDayAndSaysWhenThatDayHasNoOne) {
    joined();
    table().OnOpenBoxTopSicbo1();
    wait(0.5f);
    BoxTopSicbo& board = *at("top/box/win").get<BoxTopSicbo>();
    Node& none = at("top/box/win/none");
    EXPECT_TRUE(none.activeSelf()) << "a day with no rows says so";
    EXPECT_EQ(board._boxDate->day(), BoxDate::today());

    // The rows are handed straight to the board, with no server reply, so the test controls what
    // this day shows.
    board.executeInfos({TopSicboInfo(1, "Lan", 7, 1'250'000, 100'201, 100'207, 500'000)});
    EXPECT_FALSE(none.activeSelf());
    ASSERT_TRUE(board.item(0));
    EXPECT_EQ(label("top/box/win/view/content/row/total"), "1.250.000");
    EXPECT_EQ(label("top/box/win/view/content/row/reward"), "500.000");

    ASSERT_TRUE(at("top/box/win/day/previous").get<Button>()->activate());
    EXPECT_EQ(board._boxDate->day(), BoxDate::today() - std::chrono::days(1));
    // The row object is kept and only hidden, so item(0) is still there to be checked after the
    // day changes.
    EXPECT_FALSE(board.item(0)->node().activeSelf()) << "the rows of one day never stand for another's";
    EXPECT_TRUE(none.activeSelf());

    // The other board starts on today, with its own line.
    table().BoxTopSicbo1->find("box")->get<NimoGroupTabWidget>()->changeTab(1);
    wait(0.5f);
    EXPECT_FALSE(at("top/box/win").activeSelf());
    EXPECT_TRUE(at("top/box/lose/none").activeSelf());
    EXPECT_EQ(at("top/box/lose").get<BoxTopSicbo>()->_typeCase, BoxTopSicbo::LOSE);
    // The first board was moved back to yesterday, so today here shows that each board keeps a day
    // of its own.
    EXPECT_EQ(at("top/box/lose").get<BoxTopSicbo>()->_boxDate->day(), BoxDate::today());
}

TEST_F(SicboTable, EveryButtonOfEitherTableIsAFingertipTall) {
    // The boxes and their row templates too, shown or not: a row's button is as much a target as the table's. The
    // strip's dots are let off: twenty recent matches share the strip, each dot its own cell of it.
    std::vector<std::string> small;
    // The lambda gets itself as an argument so that it can recurse. Buttons that are too small are
    // collected with path and size, so one run names them all.
    const auto walk = [&](auto&& self, const Node& node, float scale) -> void {
        if (node.get<ResultSicboItem>())
            return;
        // Scales multiply on the way down: a collider 60 high under a scale of 0.7 counts as 42
        // and is reported, though its own box passes 48.
        scale *= node.localScale().y;
        const auto* collider = node.get<Collider>();
        if (node.get<Button>() && collider) {
            const Vec2 size = collider->localBox().size() * scale;
            if (std::min(size.x, size.y) < 48)
                small.push_back(fmt::format("{} ({}x{})", node.path(), size.x, size.y));
        }
        for (const Node* child : node.children())
            self(self, *child, scale);
    };
    // Both tables stand under the mini-game root, the closed one too; sizes are in canvas units below it.
    const Node& root = *table().node().parent();
    // Without this check a missing MD5 table would leave the walk with less to measure and the
    // test would still pass.
    ASSERT_TRUE(root.find("sicboMD5"));
    for (const Node* overlay : root.children())
        walk(walk, *overlay, 1);
    EXPECT_THAT(small, ::testing::IsEmpty());
}

} // namespace
} // namespace orvex::sicbotest
