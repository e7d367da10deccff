// The bet panel of a Sicbo table: the chips, the typed amount, the all-in question and the replies.
#include "games/mini/sicbo/SicboFixture.h"

#include "games/mini/sicbo/SicboBetPanel.h"

namespace orvex::sicbotest {
namespace {

TEST_F(SicboTable, WhatTheInputShowsIsWhatIsSent) {
    joined();
    UserInfo::Instance().setMoney(100'000);
    chooseTai();
    Input& input = *at("table/tai/input").get<Input>();
    // The dots only group thousands, so this is 1,500 and not one and a half.
    input.setValue("1.500");
    table().betYes();
    EXPECT_THAT(betsSent(), ::testing::ElementsAre(std::pair(0, 1'500)));

    chooseTai();
    input.setValue("2000");
    // The stray letter does not reach the stake: the amount sent is still 2,000.
    input.setValue("2000x");
    table().betYes();
    EXPECT_EQ(betsSent().back(), (std::pair<std::int64_t, std::int64_t>(0, 2'000)));

    // An amount under the minimum is refused with a word, never raised and sent: what goes is what was typed.
    const std::size_t before = betsSent().size();
    chooseTai();
    input.setValue("999");
    // Raises the submit event by hand, as a player's confirmation would. The 999 must survive this
    // step too, and not turn into the minimum.
    input.submitted("999");
    EXPECT_EQ(input.value(), "999");
    table().betYes();
    // The count is compared because the two earlier bets are still in the log.
    EXPECT_EQ(betsSent().size(), before);
    EXPECT_EQ(label("table/toast/label"), "Bạn phải đặt cược ít nhất là 1.000");
}

TEST_F(SicboTable, TheGateHandlersReadTheTextAsTheAmountAndNeverRaiseIt) {
    joined();
    UserInfo::Instance().setMoney(100'000);
    chooseTai();
    Input& input = *at("table/tai/input").get<Input>();
    // Texts put in without a change event, as the handlers then find them.
    input.setValueSilently("1500000");
    table().setBetInput(0);
    EXPECT_EQ(input.value(), "1.500.000");
    EXPECT_EQ(table().cacheBetting(), 1'500'000);
    // A text without digits empties the input and sets the amount to 0, so the 1,500,000 from
    // before does not linger.
    input.setValueSilently("abc");
    table().setBetInput(0);
    EXPECT_EQ(input.value(), "");
    EXPECT_EQ(table().cacheBetting(), 0);

    input.setValueSilently("999");
    // Validation keeps an amount under the minimum as it is. The refusal comes later, in betYes.
    table().onValidateInput(0);
    EXPECT_EQ(input.value(), "999");
    EXPECT_EQ(table().cacheBetting(), 999);
    table().betYes();
    EXPECT_TRUE(betsSent().empty());
    EXPECT_EQ(label("table/toast/label"), "Bạn phải đặt cược ít nhất là 1.000");
}

TEST_F(SicboTable, AllInTakesTheLatestBalanceFromTheServer) {
    joined();
    UserInfo& user = UserInfo::Instance();
    table().AllIn();
    EXPECT_EQ(table().cacheBetting(), 0) << "no gate chosen, nothing to fill";
    chooseTai();
    // Three different figures show which one all-in uses: 10,000 composed from a chip, 40,000 as
    // the money and 70,000 in the queue. The queue's must win.
    table().betIndex(Pos(1, 10'000));
    user.setMoney(40'000);
    user.setMoneyQueue(70'000);
    table().AllIn();
    EXPECT_EQ(table().cacheBetting(), 70'000) << "the whole latest balance, whatever was composed";
    EXPECT_EQ(label("table/tai/input/label"), "70.000");
}

TEST_F(SicboTable, ChipsAddUpAndStopAtTheLatestBalance) {
    joined();
    chooseTai();
    SicboManager& sicbo = table();
    // The fixture put 100,000 in the queue. Two chips of 50,000 reach it exactly and are taken;
    // the next 10,000 would make 110,000, so the amount stays and the toast appears.
    sicbo.betIndex(Pos(1, 50'000));
    sicbo.betIndex(Pos(1, 50'000));
    sicbo.betIndex(Pos(2, 10'000));
    EXPECT_EQ(sicbo.cacheBetting(), 100'000);
    EXPECT_EQ(label("table/toast/label"), "Xu của bạn không đủ để thực hiện giao dịch này");
    sicbo.betIndex(Pos(3, SicboBtnNumber::ALL_IN));
    EXPECT_EQ(sicbo.cacheBetting(), 100'000);
}

TEST_F(SicboTable, AnAllInAnsweredAfterThePhaseMovedOnSendsNothing) {
    joined();
    UserInfo::Instance().setMoney(100'000);
    chooseTai();
    table().betIndex(Pos(3, SicboBtnNumber::ALL_IN));
    // An all-in is not sent straight away: betYes opens a question first, which leaves time for
    // the state to change before the answer.
    table().betYes();
    ASSERT_TRUE(dialogUp());
    EXPECT_EQ(message(), "Bạn có chắc chắn muốn đặt toàn bộ số Xu?");
    // The betting closes while the question is still open, so the yes that follows must be checked
    // against the new state.
    arrives(make(SICBO_NORMAL_START_DEFINE + MSG_CHANGE_STATE_NTF,
                 {{mChangeStateNTF::STATE, BALANCE}, {mChangeStateNTF::TIME_STATE, 4}}));
    top().node().find("dialog/box/buttons/one")->get<Button>()->activate();
    frames();
    EXPECT_TRUE(betsSent().empty()) << "no stake of 0, nor of anything else, once the betting closed";

    // The same steps in a new match do send the bet, which shows that the phase stopped the first
    // one and not the dialog.
    betting(501);
    chooseTai();
    table().betIndex(Pos(3, SicboBtnNumber::ALL_IN));
    table().betYes();
    top().node().find("dialog/box/buttons/one")->get<Button>()->activate();
    frames();
    EXPECT_THAT(betsSent(), ::testing::ElementsAre(std::pair(0, 100'000)));
}

TEST_F(SicboTable, LongListsFromTheServerFillNoMoreThanTheRows) {
    // Twelve quick bets meet seven chips, so only the first six are used. The dice list has five
    // values instead of three, and one of them is 9, which no die has.
    const auto reply = make(SICBO_NORMAL_START_DEFINE + MSG_JOIN_ACK,
                            {{mJoinACK::LIST_QUICK_BET, {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12}},
                             {mJoinACK::STATE, RESULT},
                             {mJoinACK::TIME_STATE, 1},
                             {mJoinACK::LIST_RESULT, {3, 9, 4, 1, 1}},
                             {mJoinACK::GAME_ID, 9}});
    arrives(reply);
    std::vector<std::string> captions;
    for (int i = 0; i < 7; ++i)
        captions.push_back(label("table/bet/chips/c" + std::to_string(i) + "/label"));
    EXPECT_THAT(captions, ::testing::ElementsAre("1", "2", "3", "4", "5", "6", "ALL"))
        << "the last chip stays the all-in one";
    wait(0.5f);
    EXPECT_FALSE(at("table/plate/total/label").activeSelf()) << "a face of 9 is no throw to show";
}

TEST_F(SicboTable, ABetTakenSetsTheBalanceAndTheStakesAndARefusalChangesNothing) {
    joined();
    UserInfo& user = UserInfo::Instance();
    user.setMoney(100'000);
    SicboBetPanel& panel = *table().betPanel;
    // Each reply carries only the fields a case needs, so fields left out must be handled too.
    const auto answer = [&](std::initializer_list<std::pair<const std::uint8_t, testing::Cell>> fields) {
        arrives(make(SICBO_NORMAL_START_DEFINE + MSG_BET_ACK, fields));
    };
    answer({{mACKBaseParam::ERRCODE, ONLY_BET_ONE_GATE}, {mACKBaseParam::ERRDES, "Chỉ được đặt một cửa"}});
    EXPECT_EQ(text("toast/label"), "Chỉ được đặt một cửa");
    EXPECT_EQ(user.Money(), 100'000);
    EXPECT_EQ(panel.ownStake(0), 0);

    // This reply has no error code and is taken as a success. Its 95,000 goes to both the money
    // and the queue.
    answer({{mBetACK::YOURSELF_BET_TAI, 5'000},
            {mBetACK::CURRENT_MONEY, 95'000},
            {mBetACK::TOTAL_BET_TAI, 1'205'000},
            {mBetACK::TOTAL_USER_BET_TAI, 1'234}});
    EXPECT_EQ(user.Money(), 95'000);
    EXPECT_EQ(user.MoneyQueue(), 95'000);
    // The stake itself is set at once, while the label needs the wait below to count up to it.
    // Gate 1 is not in the reply and stays at 0.
    EXPECT_EQ(panel.ownStake(0), 5'000);
    EXPECT_EQ(panel.ownStake(1), 0);
    EXPECT_EQ(label("table/tai/world"), "1.205.000");
    EXPECT_EQ(label("table/tai/players/count"), "1.234");
    wait(0.6f);
    EXPECT_EQ(label("table/tai/own"), "5.000") << "the own stake counts up to the new one";
    EXPECT_EQ(label("table/xiu/own"), "0");
}

TEST_F(SicboTable, EveryChangeOfStateClosesTheBoxAndANewMatchOpensTheGates) {
    joined();
    SicboBetPanel& panel = *table().betPanel;
    Button& tai = *at("table/tai/input/btn").get<Button>();
    chooseTai();
    EXPECT_TRUE(at("table/bet").activeSelf());
    EXPECT_EQ(panel.chosen(), 0);
    arrives(make(SICBO_NORMAL_START_DEFINE + MSG_CHANGE_STATE_NTF,
                 {{mChangeStateNTF::STATE, BALANCE}, {mChangeStateNTF::TIME_STATE, 4}}));
    EXPECT_FALSE(at("table/bet").activeSelf());
    // -1 stands for no gate chosen, since 0 is already a gate.
    EXPECT_EQ(panel.chosen(), -1);
    EXPECT_FALSE(tai.isEnabled());
    chooseTai();
    EXPECT_FALSE(at("table/bet").activeSelf()) << "no gate is chosen while the table balances";
    // A new match enables the button again and clears the stakes of the last one, so the total of
    // the gate reads 0.
    betting(501);
    EXPECT_TRUE(tai.isEnabled());
    EXPECT_EQ(label("table/tai/world"), "0");
    chooseTai();
    EXPECT_TRUE(at("table/bet").activeSelf());
}

} // namespace
} // namespace orvex::sicbotest
