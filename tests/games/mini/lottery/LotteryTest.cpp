/*
 * Drives the lottery box of the mounted assets through its own inputs and handlers, then checks
 * what it sends and shows. The fixture builds the box once per test; a test types numbers and a
 * stake, calls the form, and reads the requests back from the socket's log. Server replies are
 * made by hand and fed in with arrives, so a reply is handled only where the test puts it. The log
 * keeps growing during a test, which is why later checks expect running totals. The last two tests
 * call the rule functions directly, with no scene.
 */
#include "shell/overlay/OverlayFixture.h"

#include "engine/widgets/Button.h"
#include "engine/widgets/Input.h"
#include "games/mini/lottery/BoxChooseBetXoso.h"
#include "games/mini/lottery/BoxXoSoScripts.h"
#include "games/mini/lottery/LayerHistoryXoso.h"
#include "games/mini/lottery/LotteryRules.h"
#include "net/ids/LotteryMessages.h"
#include "net/ids/MainMessages.h"
#include "net/message/Cells.h"

#include "support/Messages.h"

#include <gtest/gtest.h>

namespace orvex {
namespace {

namespace L = LotteryMsg;
using testing::make;

/// The lottery box of the base bundle, shown over the overlay with an open connection.
class Lottery : public testing::OverlayFixture {
protected:
    Lottery() {
        assets().mount(FolderSource::open(ORVEX_SOURCE_DIR "/assets/asset_main"));
        EXPECT_EQ(loadTextTables(assets()), "");
        auto made = makeScene("lottery/box");
        // The raw pointer is taken before the move, since made is empty after it. The world owns
        // the tree from then on, and boxNode and form only borrow from it.
        boxNode = made.get();
        world().addRoot(std::move(made));
        form = boxNode->find("form")->get<BoxXoSoScripts>();
        frames();
    }

    // Filters the whole log of the test, oldest first, so index 0 is the first request of that
    // type and a resend appears after it.
    [[nodiscard]] std::vector<KxMessagePtr> sent(std::uint16_t type) {
        std::vector<KxMessagePtr> found;
        for (const KxMessagePtr& message : socket().sent)
            if (message->msgType() == type)
                found.push_back(message);
        return found;
    }
    // Replaces the text instead of adding to it, then runs frames so that whatever follows the
    // change has settled before the test goes on.
    void typeIn(std::string_view input, std::string text) {
        boxNode->find(input)->get<Input>()->setValue(std::move(text));
        frames();
    }
    [[nodiscard]] std::string shownText(std::string_view path) const {
        return boxNode->find(path)->get<Label>()->text();
    }

    Node* boxNode = nullptr;
    BoxXoSoScripts* form = nullptr;
};

TEST_F(Lottery, ABetTakenLeavesTheServersBalanceShownAndQueued) {
    UserInfo& user = UserInfo::Instance();
    // The figures tell two results apart: three numbers at 10,000 cost 30,000 and leave 20,000,
    // while taking off a single stake would leave 40,000.
    user.setMoney(50'000);
    user.setMoneyQueue(50'000);
    form->OnChangeTypeBet1(1);
    typeIn("form/numbers/input", "05,17,99");
    typeIn("form/stake/input", "10000");
    form->OnBetMoney();
    frames();
    const auto bets = sent(L::MSG_PICK_NUMBER_REQ);
    ASSERT_EQ(bets.size(), 1u);
    EXPECT_EQ(cells::numbers(bets[0]->getAt(L::mPickNumberREQ::TAG_NUMBER)), (std::vector<std::int64_t>{5, 17, 99}));
    EXPECT_EQ(cells::number(bets[0]->getAt(L::mPickNumberREQ::TAG_STYLE_INPUT)), 1);
    arrives(make(L::MSG_PICK_NUMBER_ACK, {{mACKBaseParam::ERRCODE, 0}, {L::mPickNumberACK::CURRENT_BALANCE, 20'000}}));
    EXPECT_EQ(user.Money(), 20'000);
    EXPECT_EQ(user.MoneyQueue(), 20'000) << "the queue is the server's balance, not the old one less one stake";
}

TEST_F(Lottery, TheBalanceCheckAndTheTotalCountEveryNumberOfASingleNumberBet) {
    // 25,000 pays for one number at 10,000 but not for three at 30,000, so the bet is refused only
    // if the check multiplies the stake by the count.
    UserInfo::Instance().setMoneyQueue(25'000);
    form->OnChangeTypeBet1(1);
    typeIn("form/stake/input", "10000");
    typeIn("form/numbers/input", "05");
    EXPECT_NE(shownText("form/total").find("10.000"), std::string::npos);
    typeIn("form/numbers/input", "05,17,99");
    EXPECT_NE(shownText("form/total").find("30.000"), std::string::npos) << "the total follows the numbers";
    form->OnBetMoney();
    frames();
    EXPECT_TRUE(sent(L::MSG_PICK_NUMBER_REQ).empty());
    EXPECT_EQ(shownText("form/content"), uiText("lottery/not_enough", {"Xu"}));
    // A combination's stake is the stake of the whole.
    form->OnChangeTypeBet1(2);
    // Both fields are typed again after the change of type, so the bet does not depend on what the
    // form keeps across it.
    typeIn("form/numbers/input", "05,17");
    typeIn("form/stake/input", "10000");
    form->OnBetMoney();
    frames();
    // The refused bet left nothing in the log, so the one entry here is the combination's.
    EXPECT_EQ(sent(L::MSG_PICK_NUMBER_REQ).size(), 1u);
}

TEST_F(Lottery, TheNextDayOfferResendsTheSameBetForTomorrow) {
    UserInfo::Instance().setMoneyQueue(100'000);
    typeIn("form/numbers/input", "27");
    typeIn("form/stake/input", "5000");
    form->OnBetMoney();
    frames();
    arrives(make(L::MSG_PICK_NUMBER_ACK,
                 {{mACKBaseParam::ERRCODE, L::NEXT_DAY_OFFER}, {mACKBaseParam::ERRDES, "Ngày mai?"}}));
    // Stops the test here if no dialog came up, because the next line reaches into the dialog's
    // buttons.
    ASSERT_TRUE(dialogUp());
    top().node().find("dialog/box/buttons/one")->get<Button>()->activate();
    frames();
    const auto bets = sent(L::MSG_PICK_NUMBER_REQ);
    // The first bet stays at index 0 and the resend is at 1. Nothing was typed in between, so its
    // 27 comes from the bet already made, now with the force flag set to 1.
    ASSERT_EQ(bets.size(), 2u);
    EXPECT_EQ(cells::number(bets[1]->getAt(L::mPickNumberREQ::TAG_FORCE_BET)), 1);
    EXPECT_EQ(cells::numbers(bets[1]->getAt(L::mPickNumberREQ::TAG_NUMBER)), (std::vector<std::int64_t>{27}));
}

TEST_F(Lottery, ThePickerTakesOnlyNumbersOfItsBoardFromTheBox) {
    BoxChooseBetXoso& picker = *boxNode->find("picker")->get<BoxChooseBetXoso>();
    // Pieces that do not fit are dropped one by one and the rest are kept: 1.5 is not whole, -3 is
    // negative, 100 is past two digits, x is no number and the last comma leaves an empty piece.
    // "05" is read as 5.
    picker.setBoxInfo(4, "1.5,-3,100,05,7,x,", 0, {});
    EXPECT_EQ(picker.chosenNumbers(), (std::vector<std::int32_t>{5, 7}));
    // This board goes up to three digits, so 305 stays and 1000 goes. The last piece is too large
    // even for 64 bits and must be dropped, not wrapped into range. The 5 and 7 of the call before
    // are replaced.
    picker.setBoxInfo(51, "305,1000,99999999999999999999", 0, {});
    EXPECT_EQ(picker.chosenNumbers(), (std::vector<std::int32_t>{305}));
    picker.setBoxInfo(90, "7,10", 0, {});
    EXPECT_EQ(picker.chosenNumbers(), (std::vector<std::int32_t>{7}));
}

TEST_F(Lottery, TheResultsFallBackOnceAndThenStop) {
    // Showing the results is enough to send the first request; no handler is called for it.
    boxNode->find("results")->setActive(true);
    frames();
    ASSERT_EQ(sent(L::MSG_GET_RESULT_REQ).size(), 1u);
    // A refusal goes back to today once; a second refusal is left as it is.
    arrives(make(L::MSG_GET_RESULT_ACK, {{mACKBaseParam::ERRCODE, 1}}));
    ASSERT_EQ(sent(L::MSG_GET_RESULT_REQ).size(), 2u);
    arrives(make(L::MSG_GET_RESULT_ACK, {{mACKBaseParam::ERRCODE, 1}}));
    // Gives a late or repeated request two seconds to turn up before the count is checked again.
    wait(2);
    EXPECT_EQ(sent(L::MSG_GET_RESULT_REQ).size(), 2u);
    // Today without a draw shows yesterday once; an empty yesterday ends there.
    boxNode->find("results")->get<LayerHistoryXoso>()->OnGettHistory();
    frames();
    // Carries a time but no draw. The reload sent the third request and this reply brings the
    // fourth, which asks for one day back. The time in the next reply is 86,400 seconds earlier,
    // exactly one day.
    arrives(make(L::MSG_GET_RESULT_ACK, {{mACKBaseParam::ERRCODE, 0}, {L::mGetResultACK::TAG_TIME, 1'835'524'800}}));
    const auto asked = sent(L::MSG_GET_RESULT_REQ);
    ASSERT_EQ(asked.size(), 4u);
    EXPECT_EQ(cells::number(asked.back()->getAt(L::mGetResultREQ::TAG_DATE_DIFF)), 1);
    arrives(make(L::MSG_GET_RESULT_ACK, {{mACKBaseParam::ERRCODE, 0}, {L::mGetResultACK::TAG_TIME, 1'835'438'400}}));
    wait(2);
    EXPECT_EQ(sent(L::MSG_GET_RESULT_REQ).size(), 4u);
}

TEST(LotteryRules, TypedNumbersAreReadOrRefusedAtTheirPlace) {
    // A refusal holds the place of the bad piece, counted from 1, and the key of its text. "5,100"
    // fails at place 2, and the good 5 before it is not returned either.
    const struct {
        std::int32_t type;
        const char* typed;
        std::vector<std::int32_t> numbers;
        NumberRefusal refusal;
    } cases[] = {
        {0, "05,7,99", {5, 7, 99}, {}},
        {0, "5,100", {}, {2, "lottery/number_format"}},
        {51, "123", {123}, {}},
        {51, "1234", {}, {1, "lottery/number_three"}},
        {90, "7,09", {7, 9}, {}},
        {90, "10", {}, {1, "lottery/number_one"}},
        {0, "", {}, {1, "lottery/number_format"}},
        {0, "-1", {}, {1, "lottery/number_negative"}},
        {0, "+5", {5}, {}},
        {0, "1.5", {}, {1, "lottery/number_format"}},
    };
    for (const auto& c : cases) {
        const NumbersRead read = readBetNumbers(c.type, c.typed);
        EXPECT_EQ(read.numbers, c.numbers) << c.typed;
        // An accepted text has no refusal, so value_or turns that into the default one, which is
        // what {} in the table stands for.
        EXPECT_EQ(read.refusal.value_or(NumberRefusal{}), c.refusal) << c.typed;
    }
}

TEST(LotteryRules, TabsStakesAndPrizeNumbers) {
    EXPECT_EQ(lotteryBetType(0, 0), (LotteryBetType{0, 1}));
    EXPECT_EQ(lotteryBetType(0, 1), (LotteryBetType{51, 1}));
    EXPECT_EQ(lotteryBetType(1, 0), (LotteryBetType{4, 1}));
    EXPECT_EQ(lotteryBetType(1, 2), (LotteryBetType{62, 1}));
    EXPECT_EQ(lotteryBetType(2, 0), (LotteryBetType{1, 0}));
    EXPECT_EQ(lotteryBetType(3, 2), (LotteryBetType{82, 0}));
    EXPECT_EQ(lotteryBetType(4, 1), (LotteryBetType{91, 1}));
    // The arguments are stake, count of numbers, whether the stake is per number, and balance.
    // Both 999 and 1,500 fail because a stake must be a multiple of 1,000.
    EXPECT_EQ(stakeRefusal(999, 1, 1, 1'000'000), "lottery/stake_step");
    EXPECT_EQ(stakeRefusal(1'500, 1, 1, 1'000'000), "lottery/stake_step");
    // A balance equal to the cost is enough. With three numbers the cost is 3,000, so 2,999 falls
    // short, but with 0 as the third argument only 1,000 is counted.
    EXPECT_EQ(stakeRefusal(1'000, 1, 1, 1'000), std::nullopt);
    EXPECT_EQ(stakeRefusal(1'000, 3, 1, 2'999), "lottery/not_enough");
    EXPECT_EQ(stakeRefusal(1'000, 3, 0, 2'999), std::nullopt);
    EXPECT_EQ(lotteryTotal(10'000, 3, 1), 30'000);
    EXPECT_EQ(lotteryTotal(10'000, 3, 0), 10'000);
    // The colour tag goes in front of the last two digits, whatever the length, and the flag picks
    // which colour.
    EXPECT_EQ(resultNumberText("12345", true), "123[F00E0E]45");
    EXPECT_EQ(resultNumberText("678", false), "6[FFFF04]78");
    // The type sets the width: 61 pads to three digits. Type 90 is written with two, although its
    // typed numbers stop at 9.
    EXPECT_EQ(lotteryNumberText(61, 5), "005");
    EXPECT_EQ(lotteryNumberText(90, 5), "05");
}

} // namespace
} // namespace orvex
