/*
 * Runs the notice ticker of the overlay with notices from two sources: server messages, ordered by
 * priority, and a lobby list that repeats on a timer. The order() helper joins the moving labels
 * and the waiting queue into one list, so the tests can compare the whole running order at once.
 * Scene changes check that the lobby list pauses at a table and resumes afterwards.
 */
#include "shell/overlay/OverlayFixture.h"

#include "net/ids/MainMessages.h"
#include "shell/notices/NoticeLayer.h"

#include <gmock/gmock.h>

namespace orvex {
namespace {

using ::testing::ElementsAre;

/// The overlay's ticker, switched on as when the player has left the login scene.
class Ticker : public testing::OverlayFixture {
protected:
    Ticker() {
        top().noticeLayer->setActive(true);
        frames();
    }
    static NoticeNystra& ticker() { return *top().noticeLayer->get<NoticeNystra>(); }
    /// The texts of the moving labels, oldest first, then those still queued.
    static std::vector<std::string> order() {
        std::vector<std::string> texts;
        // An entry of moving() can be null, so each is tested before its text is read.
        for (const auto& label : ticker().moving())
            if (label)
                texts.push_back(label->text());
        for (const noticeStruct& notice : ticker().queue())
            texts.push_back(notice.text);
        return texts;
    }
    void notice(std::string_view text, int priority) {
        auto message = std::make_shared<KxMessage>(MSG_LOBBY_NTF);
        message->setAt(mLobbyNotifyNTF::CONTENT, KxObject::fromString(text));
        // The loop count is 3, yet the priority test below expects each text in the running order
        // once.
        message->setAt(mLobbyNotifyNTF::LOOP, KxObject::fromNumber(3));
        message->setAt(mLobbyNotifyNTF::TAG_ODER, KxObject::fromNumber(priority));
        arrives(message);
    }
};

TEST_F(Ticker, ServerNoticesRunByPriorityThenByArrivalOnce) {
    notice("đầu", 9);
    notice("năm", 5);
    notice("hai", 2);
    notice("hai nữa", 2);
    // "đầu" has the highest number but arrived first and is already moving, so it is not
    // overtaken. The others wait with the lower number first, and the two with priority 2 keep
    // their order of arrival.
    EXPECT_THAT(order(), ElementsAre("đầu", "hai", "hai nữa", "năm"));
}

TEST_F(Ticker, ItsWideLayoutIsFittedToTheCanvas) {
    // The band is laid out 1086 x 66 on a canvas of 1920 x 1080; on ours it is as wide as the lobby's band.
    const Node& back = *top().node().find("notice/back");
    // Dividing by the overlay's own scale leaves the fitting factor of 2/3, which turns 1086 into
    // 724 and 66 into 44.
    const Vec3 scale = back.lossyScale() / top().node().lossyScale();
    EXPECT_NEAR(1086 * scale.x, 724, 0.5f);
    EXPECT_NEAR(66 * scale.y, 44, 0.5f);
}

TEST_F(Ticker, TheLastLabelLeavingHidesTheBackdropAndTheIcon) {
    const Node& back = *top().node().find("notice/back");
    notice("Chào mừng bạn đến với Orvex", 0);
    EXPECT_TRUE(back.activeSelf());
    // Long enough for the text to cross the band and leave it.
    wait(30);
    EXPECT_TRUE(ticker().moving().empty());
    EXPECT_FALSE(back.activeSelf());
    EXPECT_FALSE(top().node().find("notice/icon")->activeSelf());
}

TEST_F(Ticker, LobbyNoticesComeRoundEveryFortyFiveSecondsAndANewListStartsAgain) {
    ticker().executeNoticLobbyAPI(R"({"data": [{"title": "A", "content": "1"}, {"title": "B", "content": "2"},
                                               {"title": "C", "content": "3"}]})");
    std::vector<std::string> seen;
    const auto queuedNow = [&] {
        // Only the last text seen is compared, so a label still on the move is not recorded twice,
        // while "A: 1" is recorded again when its next round comes.
        for (const auto& label : ticker().moving())
            if (label && (seen.empty() || seen.back() != label->text()))
                seen.push_back(label->text());
    };
    // Looks are taken at about 0, 45, 90 and 135 s. Three notices fill the first three, so the
    // fourth shows the list starting over.
    for (int step = 0; step < 4; ++step) {
        frames();
        queuedNow();
        wait(45);
    }
    EXPECT_THAT(seen, ElementsAre("A: 1", "B: 2", "C: 3", "A: 1"));

    ticker().executeNoticLobbyAPI(R"({"data": [{"title": "Mới", "content": "một"}]})");
    // No time passes in between: the first notice of a new list is queued at once and does not
    // wait for the running interval.
    EXPECT_EQ(ticker().queue().back().text, "Mới: một");
    // A reply without a data list clears the stored notices.
    ticker().executeNoticLobbyAPI(R"({"errorCode": 0})");
    EXPECT_TRUE(ticker().lobbyNotices().empty());
}

TEST_F(Ticker, AtATableOnlyTheServersNoticesRun) {
    world().loadScene("samloc");
    frames();
    ticker().executeNoticLobbyAPI(R"({"data": [{"title": "A", "content": "1"}]})");
    // Longer than the 45 s interval, so a lobby notice would have shown up by now if the table let
    // it through.
    wait(50);
    EXPECT_TRUE(order().empty()) << "the lobby's notices stay in the lobby";
    notice("Bảo trì máy chủ lúc 23 giờ", 0);
    EXPECT_THAT(order(), ElementsAre("Bảo trì máy chủ lúc 23 giờ"));

    world().loadScene("main");
    frames();
    bool cameRound = false;
    // The moment of the next round after the scene change is not pinned down, so the test looks
    // every second for up to 50 s. It checks the end of the order because the server's notice may
    // still be ahead.
    for (int second = 0; second < 50 && !cameRound; ++second) {
        wait(1);
        cameRound = !order().empty() && order().back() == "A: 1";
    }
    EXPECT_TRUE(cameRound) << "back in the lobby, they come round again";
}

} // namespace
} // namespace orvex
