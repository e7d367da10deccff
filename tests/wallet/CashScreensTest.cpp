// The deposit and withdraw screens' shared amount part, as each screen's own names reach it: the amount input's
// change, the currency of the chosen channel, the group tabs' kind and the clearing of one input.
#include "shell/overlay/OverlayFixture.h"
#include "support/FakeHttp.h"

#include "engine/assets/FolderSource.h"
#include "engine/widgets/Input.h"
#include "engine/widgets/Label.h"
#include "net/connection/ConnectManager.h"
#include "net/ids/MainMessages.h"
#include "net/session/UserInfo.h"
#include "wallet/CashForm.h"
#include "wallet/LayerDeposit.h"
#include "wallet/LayerWithdraw.h"

#include <gmock/gmock.h>

namespace orvex {
namespace {

using Row = std::vector<KxValue>;

KxValue cell(std::string_view value) {
    return KxObject::fromString(value);
}

// Row and column of each cell come from its place in the nested vector, so rows may differ in
// length. An empty vector gives an empty table, which the tests use as a rating without
// currencies.
std::shared_ptr<KxTable> table(const std::vector<Row>& rows) {
    auto made = std::make_shared<KxTable>();
    for (std::uint32_t r = 0; r < rows.size(); ++r)
        for (std::uint32_t c = 0; c < rows[r].size(); ++c)
            made->setAt(r, c, rows[r][c]);
    return made;
}

/// A granted rating answer: origin 1, banks at 0.98, crypto at 1, and the currencies given.
KxMessagePtr rating(std::uint16_t type, const std::vector<Row>& currencies, std::string_view most = "0") {
    using T = mLoadCashInRatingACK;
    auto message = std::make_shared<KxMessage>(type);
    message->setAt(mACKBaseParam::ERRCODE, KxObject::fromNumber(0));
    message->setAt(T::PAYMENT_RATE_ORIGIN, cell("1"));
    message->setAt(T::PAYMENT_RATE_METHOD, table({{cell("bank"), cell("0.98")}, {cell("crypto"), cell("1")}}));
    message->setAt(T::PAYMENT_RATE_CURRENCY, table(currencies));
    message->setAt(T::MIN_ORIGIN_REQUIRED, cell("0"));
    // The largest amount is "0" unless a test passes one, and 0 stands for no limit, so a rating
    // made without that argument hides no chip.
    message->setAt(T::MAX_ORIGIN_REQUIRED, cell(most));
    return message;
}

class CashScreens : public testing::OverlayFixture {
public:
    CashScreens() : http(services().http.install<testing::FakeHttp>()) {
        assets().mount(FolderSource::open(ORVEX_SOURCE_DIR "/assets/asset_lobby"));
        EXPECT_EQ(loadTextTables(assets()), "");
        // The addresses and the player's data are set before any screen is built, so that a screen
        // reading them as it opens finds them filled.
        ConnectManager& connect = ConnectManager::Instance();
        connect.url_3rd_master_connect = "https://127.0.0.1:9/gateway";
        connect.api_get_withdraw_condition = "/api/GetWithdrawCondition";
        connect.url_api = "https://127.0.0.1:9/api";
        UserInfo::Instance().setToken3rd("token-7");
        UserInfo::Instance().setMoney(1'000'000);
    }

    // Frames run before the node is returned, so the screen's components have started by the time
    // a test delivers messages or calls them.
    Node& open(std::string_view templateName) {
        Node& root = world().addRoot(makeScene(templateName));
        frames();
        return root;
    }
    // The result of find is used unchecked: a path missing from the scene ends the test run with a
    // crash and not with a failed expectation.
    static Input& input(Node& screen, std::string_view path) { return *screen.find(path)->get<Input>(); }
    static std::string label(Node& screen, std::string_view path) { return screen.find(path)->get<Label>()->text(); }

    testing::FakeHttp& http;
};

TEST_F(CashScreens, TheAmountsChangeEventConvertsItAndSaysWhenTheTextIsNoAmount) {
    Node& screen = open("wallet/deposit");
    // The currency row has no part in this total. The deposit screen starts on a bank channel, so
    // 100.000 x 0.98 = 98.000, and the 25000 of the crypto currency must not leak into it.
    arrives(rating(MSG_LOAD_CASH_IN_RATING_ACK, {{cell("usdt"), cell("u7"), cell("25000")}}));
    Input& amount = input(screen, "right/amount");
    // The value is given as plain digits. The change event writes it back grouped with dots, which
    // is why the input reads 100.000 one frame later.
    amount.setValue("100000");
    frames();
    EXPECT_EQ(amount.value(), "100.000");
    EXPECT_EQ(label(screen, "right/total/value"), "98.000 Xu") << "a bank channel at 0.98";
    EXPECT_FALSE(shown("toast"));

    // Letters alone, then more digits than any balance: each is said to be no amount, and the last amount stays.
    for (const char* typed : {"abc", "100.0009999999999999999999"}) {
        // Every round starts again from a valid amount, and the wait gives the toast of the round
        // before time to go. Without it the second round could pass on the first round's toast.
        amount.setValue("100000");
        wait(6);
        amount.setValue(typed);
        frames();
        EXPECT_TRUE(shown("toast")) << typed;
        EXPECT_EQ(text("toast/label"), "Số tiền không hợp lệ.") << typed;
    }
    // The refused text does not stay in the input either: the last accepted amount is written
    // back, so input and total still agree.
    EXPECT_EQ(amount.value(), "100.000");
    EXPECT_EQ(label(screen, "right/total/value"), "98.000 Xu");
}

TEST_F(CashScreens, TheCurrencyFollowsTheChosenChannelAndTheGroupTabsSetTheKind) {
    Node& screen = open("wallet/withdraw");
    LayerWithdraw& withdraw = *screen.get<LayerWithdraw>();
    // The vnd row comes first on purpose. A lookup that simply took the first currency would
    // answer v1 at 1 and fail below.
    arrives(rating(MSG_LOAD_CASH_OUT_RATING_ACK,
                   {{cell("vnd"), cell("v1"), cell("1")}, {cell("usdt"), cell("u7"), cell("25000")}}));
    // Entry 0 of the withdraw list ends as a crypto channel, although the rating names the bank
    // method first.
    withdraw.OnChangeList(0);
    frames();
    ASSERT_EQ(screen.get<CashForm>()->kind(), "crypto");
    ASSERT_TRUE(withdraw.OnCheckCurrency());
    EXPECT_EQ(withdraw.OnCheckCurrency()->id, "u7");
    EXPECT_EQ(withdraw.OnCheckCurrency()->rate, Decimal(25000));

    // On this screen tab 1 is bank and tab 0 is crypto. An index without a tab leaves the kind as
    // it was, so 2 after 0 still reads crypto.
    withdraw.chooseTypeDeposit(1);
    EXPECT_EQ(screen.get<CashForm>()->kind(), "bank");
    ASSERT_TRUE(withdraw.OnCheckCurrency());
    // A bank channel still gives a currency, one with an empty id and rate 1, so code multiplying
    // by the rate needs no case of its own for banks.
    EXPECT_EQ(withdraw.OnCheckCurrency()->id, "") << "only crypto names a currency rate";
    EXPECT_EQ(withdraw.OnCheckCurrency()->rate, Decimal(1));
    withdraw.chooseTypeDeposit(0);
    EXPECT_EQ(screen.get<CashForm>()->kind(), "crypto");
    withdraw.chooseTypeDeposit(2);
    EXPECT_EQ(screen.get<CashForm>()->kind(), "crypto") << "no such tab";

    // The deposit screen counts either group as a bank until its channel is applied, and the channel decides.
    Node& deposit = open("wallet/deposit");
    LayerDeposit& layer = *deposit.get<LayerDeposit>();
    // The same index 0 that meant crypto on the withdraw tabs reads bank here, until OnChangeList
    // applies the channel and sets the kind from it.
    layer.chooseTypeDeposit(0);
    EXPECT_EQ(deposit.get<CashForm>()->kind(), "bank");
    layer.OnChangeList(0);
    frames();
    EXPECT_EQ(deposit.get<CashForm>()->kind(), "crypto");
}

TEST_F(CashScreens, OneInputIsEmptiedAndTheOthersKeepTheirText) {
    Node& screen = open("wallet/withdraw");
    LayerWithdraw& withdraw = *screen.get<LayerWithdraw>();
    arrives(rating(MSG_LOAD_CASH_OUT_RATING_ACK, {}));
    withdraw.OnChangeList(0);
    frames();
    input(screen, "right/address").setValue("TXab12");
    input(screen, "right/amount").setValue("30");
    input(screen, "right/code/input").setValue("123456");
    frames();

    // The argument is the input's path below the screen, the same one the test uses to find it.
    withdraw.OnResetOneThing("right/address");
    EXPECT_EQ(input(screen, "right/address").value(), "");
    EXPECT_EQ(input(screen, "right/amount").value(), "30");
    withdraw.OnResetOneThing("right/amount");
    EXPECT_EQ(input(screen, "right/amount").value(), "");
    // The form keeps the amount as a number beside the text, and both have to go. With the text
    // alone cleared, the form would still hold 30.
    EXPECT_EQ(screen.get<CashForm>()->amount(), 0);
    EXPECT_EQ(input(screen, "right/code/input").value(), "123456");
}

TEST_F(CashScreens, ADepositOffersNoChipPastTheChannelsLargestAmount) {
    Node& screen = open("wallet/deposit");
    screen.get<LayerDeposit>()->chooseTypeDeposit(0);
    // Joins the nine chips' active flags into one string, "1" for offered, so a single comparison
    // shows exactly which chip is wrong.
    const auto offered = [&] {
        std::string chips;
        for (int i = 0; i < 9; ++i)
            chips += screen.find("right/chips/c" + std::to_string(i))->activeSelf() ? '1' : '0';
        return chips;
    };
    // With 300.000 as the largest amount the first two chips stay and the other seven go.
    arrives(rating(MSG_LOAD_CASH_IN_RATING_ACK, {}, "300000"));
    frames();
    EXPECT_EQ(offered(), "110000000") << "100.000 and 200.000 only";
    // A later rating replaces the limit of the earlier one, so chips hidden before must come back
    // and not only stay away.
    arrives(rating(MSG_LOAD_CASH_IN_RATING_ACK, {}, "0"));
    frames();
    EXPECT_EQ(offered(), "111111111") << "no limit bounds nothing";
}

} // namespace
} // namespace orvex
