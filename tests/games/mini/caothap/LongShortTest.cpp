/*
 * Drives the LongShort game through its real scene while the test plays the server: requests pile
 * up in a fake web client and are answered by hand, so a test chooses when an answer comes and
 * whether it fails. The fixture builds the scene and supplies the bet levels, after which tests
 * start a match, guess, close or change the bet, and look at the requests, the state and the
 * labels. Frames or waits must follow each action before its effect is checked. The last two tests
 * need no scene and check the rules and the parsing directly.
 */
#include "shell/overlay/OverlayFixture.h"

#include "engine/widgets/Button.h"
#include "framework/util/StringUtils.h"
#include "games/mini/caothap/BoxHistoryLongShort.h"
#include "games/mini/caothap/LongShortHooks.h"
#include "games/mini/caothap/LongShortManager.h"
#include "games/mini/caothap/LongShortModel.h"
#include "games/mini/caothap/LongShortRules.h"
#include "net/session/BaseResponseMessage.h"
#include "net/session/SupportScripts.h"

#include "support/FakeHttp.h"

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

namespace orvex {
namespace {

// A file that cannot be opened gives an empty string, not an error.
std::string fileText(const char* path) {
    std::ifstream in(path);
    std::stringstream all;
    all << in.rdbuf();
    return all.str();
}

// The data is inserted as it stands, without quoting, so it must already be valid JSON. Code 0
// marks the answer as a success.
std::string envelope(std::string_view data) {
    return R"({"error": {"code": 0, "message": ""}, "data": )" + std::string(data) + "}";
}

// Bets are chosen by position in this list, not by id: setCurrentBet(1) means 10,000.
constexpr std::string_view levels = R"({"items": [{"id": 1, "value": 1000}, {"id": 2, "value": 10000}]})";
constexpr std::string_view started = R"({"code": "7", "card": {"faceCard": 5, "suitCard": 0}, "uuidMatch": "m1",
    "winHight": 1800, "winLow": 2300, "faceCardHighest": 12, "faceCardLowest": 0, "timeEnd": "2099-01-01T00:00:00Z"})";

// The state decides how the guess ends in these tests: 1 loses and ends the match, 2 lets it go
// on, 3 is a tie that also lets it go on. The jackpot, 5, has a body of its own further down.
std::string guessed(int state) {
    return envelope(R"({"card": {"faceCard": 9, "suitCard": 3}, "betType": 2, "state": )" + std::to_string(state) +
                    R"(, "winAmount": 1800, "bingoAmount": 0, "winHight": 4600, "winLow": 2400, "faceHighest": 12,
                        "faceLowest": 0, "timeEnd": "2099-01-01T00:00:00Z"})");
}

/// The overlay of the game's bundle, shown, over a web client the test answers by hand.
class LongShort : public testing::OverlayFixture {
protected:
    // The order matters: the fake client, the assets, the texts and the address have to be in
    // place before the container is activated, because activation is what sends the request for
    // the bet levels. The final answer provides those levels, without which no test could choose a
    // bet.
    LongShort() {
        http = &services().http.install<testing::FakeHttp>();
        registerLongShort();
        for (const char* bundle : {"/assets/asset_main", "/assets/comon_card", "/assets/longshort_assets"})
            assets().mount(FolderSource::open(std::string(ORVEX_SOURCE_DIR) + bundle));
        (void)services().texts.load(fileText(ORVEX_SOURCE_DIR "/assets/longshort_scene/texts/longshort.json"));
        ConnectManager::Instance().url_longshort = "https://hl.test";
        auto root = makeScene("LongShort");
        // Looked up before the move below, after which root can no longer be used.
        container = root->find("ContainerLongShort");
        world().addRoot(std::move(root));
        UserInfo::Instance().setMoney(100'000);
        container->setActive(true);
        frames();
        answer("get-money-value", envelope(levels));
    }

    static LongShortManager& game() { return *LongShortManager::InstanceRaw(); }

    /// How many requests went to the path.
    [[nodiscard]] std::size_t sentTo(std::string_view path) const {
        // Counts by substring over all requests since the fixture was built, answered or not. A
        // test that repeats an action must therefore compare with an earlier count.
        std::size_t count = 0;
        for (const HttpRequest& request : http->sent)
            count += request.url.find(path) != std::string::npos;
        return count;
    }
    /// Answers the last request to the path, if it is still open, and runs a frame.
    void answer(std::string_view path, std::string body, int status = 200, std::string error = {}) {
        // Runs from the newest request to the oldest. The index is unsigned, so it is tested
        // before it is decremented, and an empty list skips the loop. The search stops at the
        // newest match even if that one is already done; older open requests stay open.
        for (std::size_t i = http->sent.size(); i-- > 0;)
            if (http->sent[i].url.find(path) != std::string::npos) {
                if (!http->calls[i]->done())
                    http->calls[i]->finish(status, std::move(body), std::move(error));
                break;
            }
        frames(2);
    }
    // Brings the game from idle into a running match whose first card has face 5 and suit 0. A
    // failed ASSERT leaves only this helper, so the calling test would carry on.
    void playing() {
        game().startGame();
        frames();
        answer("/play", envelope(started));
        wait(1);
        ASSERT_EQ(game().stateNow(), STATE_LONGSHORT::PLAYING);
    }
    // Needs an open dialog, as the lookup is not checked; callers assert dialogUp() first.
    static void confirm() { top().node().find("dialog/box/buttons/one")->get<Button>()->activate(); }

    // Borrowed from services(). Entries with the same index in sent and calls belong to the same
    // request.
    testing::FakeHttp* http = nullptr;
    inline static Node* container = nullptr;
};

TEST_F(LongShort, AGuessThatGetsNoAnswerKeepsTheMatchSaysSoAndIsNotSentAgain) {
    playing();
    game().OnLong();
    frames();
    ASSERT_EQ(sentTo("place-bet"), 1u);
    // Status 0 with an error text stands for a request that never got an answer, unlike a refusal
    // by the server.
    answer("place-bet", "", 0, "time-out");
    EXPECT_EQ(game().stateNow(), STATE_LONGSHORT::PLAYING) << "the match is still the player's";
    EXPECT_EQ(text("toast/label"), uiText("longshort/no_answer_match"));
    // Leaves time for an automatic retry to show up. A repeated guess could be played twice on the
    // server, so the count must stay at 1.
    wait(5);
    EXPECT_EQ(sentTo("place-bet"), 1u);
    // The player may try again or stop.
    game().endGame();
    frames();
    EXPECT_EQ(sentTo("end-match"), 1u);
    answer("end-match", "", 0, "time-out");
    EXPECT_EQ(game().stateNow(), STATE_LONGSHORT::PLAYING);
    wait(5);
    EXPECT_EQ(sentTo("end-match"), 1u);
}

// Closing while a guess is open cannot stop the match at once, so the stop waits for the outcome.
// State 2 leaves a match to end and sends one end-match; state 1 has already ended it and sends
// none.
TEST_F(LongShort, ClosingDuringAGuessSendsThePromisedStopOnlyWhenTheGuessLeavesTheMatchGoing) {
    for (const int state : {2, 1}) {
        playing();
        game().OnLong();
        frames();
        game().OnClose();
        frames();
        ASSERT_TRUE(dialogUp());
        confirm();
        wait(1);
        EXPECT_FALSE(container->activeSelf());
        // Taken anew in each round, because the stop sent in the first round is still counted in
        // the second.
        const std::size_t stops = sentTo("end-match");
        // The answer arrives when the container is already hidden, and the game must still act on
        // it.
        answer("place-bet", guessed(state));
        wait(1);
        EXPECT_EQ(sentTo("end-match"), stops + (state == 2 ? 1 : 0)) << "outcome " << state;
        // Showing the container again asks for the bet levels once more, so they are answered
        // before the next round starts.
        container->setActive(true);
        frames();
        answer("get-money-value", envelope(levels));
    }
}

TEST_F(LongShort, OneJackpotChainPollsTheChosenLevelWhateverTheChoices) {
    // Counts the jackpot requests still waiting for an answer; with a single chain there is one at
    // most.
    const auto open = [this] {
        std::size_t count = 0;
        for (std::size_t k = 0; k < http->sent.size(); ++k)
            count += http->sent[k].url.find("get-bingo") != std::string::npos && !http->calls[k]->done();
        return count;
    };
    // Quick changes of the bet must replace the running chain. If each change started another,
    // several would go on polling side by side.
    game().setCurrentBet(1);
    game().setCurrentBet(0);
    game().setCurrentBet(1);
    frames();
    const std::size_t before = sentTo("get-bingo");
    for (int i = 0; i < 3; ++i) {
        // Every request still open is answered, so that each chain there is goes on.
        for (std::size_t k = 0; k < http->sent.size(); ++k)
            if (http->sent[k].url.find("get-bingo") != std::string::npos && !http->calls[k]->done())
                http->calls[k]->finish(200, envelope(R"({"value": 1000})"));
        // Longer than one interval of 2 s and shorter than two, so one chain sends exactly one
        // request per round, 3 in all. Two chains would send 6.
        wait(2.5f);
    }
    EXPECT_EQ(sentTo("get-bingo") - before, 3u) << "one chain asks once every 2 s";
    EXPECT_EQ(open(), 1u);
    EXPECT_NE(http->sent.back().url.find("amount=10000"), std::string::npos);
}

TEST_F(LongShort, TheJackpotCountsFromTheAmountShownToAWideAmountExactly) {
    frames();
    answer("get-bingo", envelope(R"({"value": 1000000})"));
    // Long enough for the label to finish counting and for the next poll to go out, which the
    // second answer then needs as its open request.
    wait(2.1f);
    Label& amount = *container->find("machine/jackpot/amount")->get<Label>();
    EXPECT_EQ(amount.text(), "1.000.000");
    answer("get-bingo", envelope(R"({"value": 5368709120})"));
    wait(0.5f);
    // The dots must go first, since std::stoll stops at the first character that is not a digit
    // and would read "1.000.000" as 1.
    const std::int64_t midway = std::stoll(StringUtils::clearDot(amount.text()));
    EXPECT_GT(midway, 1'000'000) << "from the amount shown, not from the new one";
    EXPECT_LT(midway, 5'368'709'120);
    wait(1);
    // The amount does not fit in 32 bits: cut down to them, 5,368,709,120 would become
    // 1,073,741,824.
    EXPECT_EQ(amount.text(), "5.368.709.120");
    EXPECT_EQ(game().OldBingoMoney(), 5'368'709'120);
}

TEST_F(LongShort, ATieKeepsTheMatchAndALossEndsIt) {
    playing();
    game().OnLong();
    frames();
    answer("place-bet", guessed(3));
    wait(1.5f);
    EXPECT_EQ(game().stateNow(), STATE_LONGSHORT::PLAYING);
    // After the tie the history still holds only the opening card, not the card that tied.
    EXPECT_EQ(game().History(), SupportScripts::OnConvertCardLongShort(5, 0));
    game().OnShort();
    frames();
    answer("place-bet", guessed(1));
    wait(1.5f);
    EXPECT_EQ(game().stateNow(), STATE_LONGSHORT::IDLE);
}

// The table bet of 2,000 reserves 25 × 2,000 = 50,000, and the chosen bet adds 10,000. A balance
// of 59,999 is one short, so a toast appears and nothing is sent; exactly 60,000 is enough.
TEST_F(LongShort, AtACardTableTheMatchNeedsTwentyFiveTimesTheTableBetMore) {
    SceneManageState::Instance().setCurrentScene("samloc");
    services().preferences->setInt("isPlayingCard", 2'000);
    game().setCurrentBet(1);
    frames();
    UserInfo::Instance().setMoney(59'999);
    game().startGame();
    frames();
    EXPECT_EQ(sentTo("/play"), 0u);
    EXPECT_EQ(text("toast/label"), uiText("longshort/table_money"));
    UserInfo::Instance().setMoney(60'000);
    game().startGame();
    frames();
    EXPECT_EQ(sentTo("/play"), 1u);
    EXPECT_EQ(http->body(http->sent.size() - 1)["bet"], 10'000);
}

TEST_F(LongShort, AJackpotEndsTheMatchWithItsBannerAndAmount) {
    playing();
    game().OnLong();
    frames();
    answer("place-bet", envelope(R"({"card": {"faceCard": 12, "suitCard": 3}, "betType": 2, "state": 5,
        "winAmount": 5368710120, "bingoAmount": 5368709120, "faceHighest": 12, "faceLowest": 0})"));
    wait(2);
    EXPECT_EQ(game().stateNow(), STATE_LONGSHORT::IDLE);
    EXPECT_TRUE(container->find("machine/bingo")->activeSelf());
    // The banner shows winAmount, which is 1,000 more than bingoAmount here, so the digits tell
    // the two fields apart.
    EXPECT_EQ(container->find("machine/bingo/amount")->get<Label>()->text(), "5.368.710.120");
    EXPECT_EQ(game().countA(), 1);
    game().OnHideBingo();
    EXPECT_FALSE(container->find("machine/bingo")->activeSelf());
}

TEST(LongShortRules, MoneyCardsDeadlinesAndTheTilesPick) {
    // The reserve applies only at a card table with a bet at stake: a table bet of 0, or the scene
    // "main", leaves just the match's own bet.
    EXPECT_EQ(longShortRequirement(10'000, "samloc", 2'000), 60'000);
    EXPECT_EQ(longShortRequirement(10'000, "samloc", 0), 10'000);
    EXPECT_EQ(longShortRequirement(10'000, "main", 2'000), 10'000);
    EXPECT_EQ(longShortPrizeText(999'999), "999.999");
    EXPECT_EQ(longShortPrizeText(1'000'000), StringUtils::convertMoneyAndAddText(1'000'000));
    // Faces count from 0 for the two up to 12 for the ace, which the pictures number 1. Suits run
    // the other way, 3 becoming 0 and 0 becoming 3. A face past 12 gives an empty name.
    EXPECT_EQ(longShortCardPicture(12, 3), "cards/1_0");
    EXPECT_EQ(longShortCardPicture(0, 0), "cards/2_3");
    EXPECT_EQ(longShortCardPicture(13, 0), "");
    const FixedTimeZone vietnam(7 * 3'600);
    // Three spellings of one moment: noon in UTC, 19:00 without a zone and so read in the given
    // zone of +7 hours, and 13:00 at +01:00 with its fraction dropped. A text in another layout
    // gives no value.
    EXPECT_EQ(parseTimeEnd("2028-03-01T12:00:00Z", vietnam), 1'835'524'800);
    EXPECT_EQ(parseTimeEnd("2028-03-01T19:00:00", vietnam), 1'835'524'800);
    EXPECT_EQ(parseTimeEnd("2028-03-01 13:00:00.250+01:00", vietnam), 1'835'524'800);
    EXPECT_FALSE(parseTimeEnd("01/03/2028 12:00", vietnam));

    struct Entry {
        std::int64_t betAmount, bingoValue;
    };
    const auto picked = [](std::vector<Entry> entries) {
        std::vector<std::int64_t> values;
        for (const CacheBetInfo& info : tileJackpots(entries))
            values.push_back(info.value);
        return values;
    };
    // The picks are the last, the middle and the first entry. With fewer than three entries some
    // repeat: of two, the second also serves as the middle. An empty list gives no picks, so a
    // caller cannot count on three.
    EXPECT_EQ(picked({{1, 10}, {2, 20}, {3, 30}, {4, 40}, {5, 50}}), (std::vector<std::int64_t>{50, 30, 10}));
    EXPECT_EQ(picked({{1, 10}}), (std::vector<std::int64_t>{10, 10, 10}));
    EXPECT_EQ(picked({{1, 10}, {2, 20}}), (std::vector<std::int64_t>{20, 20, 10}));
    EXPECT_TRUE(picked({}).empty());
}

TEST(LongShortModel, JackpotsPast32BitsReadWhole) {
    const auto list = BaseModel::BaseResponseMessage<LongShortModel::BingoListInfoModel>::parse(
        envelope(R"({"items": [{"betAmount": 50000, "bingoValue": 5368709120}]})"));
    ASSERT_TRUE(list);
    ASSERT_EQ(list->data.items.size(), 1u);
    EXPECT_EQ(list->data.items[0].bingoValue, 5'368'709'120);
    // 4,294,967,297 is 2^32 + 1, so a 32-bit read would turn it into a believable 1.
    const auto guess = BaseModel::BaseResponseMessage<LongShortModel::ChoooseGateInfoModel>::parse(
        envelope(R"({"winAmount": 4294967297})"));
    ASSERT_TRUE(guess);
    EXPECT_EQ(guess->data.winAmount, 4'294'967'297);
    // Text where a number belongs makes the whole parse fail instead of passing as 0.
    EXPECT_FALSE(BaseModel::BaseResponseMessage<LongShortModel::BingoInfoModel>::parse(envelope(R"({"value": "x"})")));
}

} // namespace
} // namespace orvex
