/*
 * Pins the rules that amounts and forms meet in the wallet, from exchange rates to the texts of
 * payment requests. A rating message built by one helper goes through `readRating` into
 * `CashRates::apply`, and `convert`, `range` and `currency` then answer from the last one applied.
 * Totals stay exact decimals until `wholeXu` cuts them to an integer. The deposit and withdrawal
 * checks return the text to show, and no value means the input is accepted. Tests that compare
 * wording from the asset tables load them first.
 */
#include "support/Fresh.h"

#include "engine/assets/FolderSource.h"
#include "engine/services/Services.h"
#include "framework/util/Texts.h"
#include "net/ids/MainMessages.h"
#include "net/message/KxMessage.h"
#include "net/session/UserInfo.h"
#include "wallet/CashRates.h"
#include "wallet/LayerDeposit.h"
#include "wallet/PaymentService.h"
#include "wallet/WithdrawConditions.h"
#include "wallet/WithdrawRules.h"

#include <gmock/gmock.h>

namespace orvex {
namespace {

using Row = std::vector<KxValue>;

KxValue text(std::string_view value) {
    return KxObject::fromString(value);
}

// A null value leaves its cell unset, which lets a row have a gap in the middle as well as a short
// end.
std::shared_ptr<KxTable> table(const std::vector<Row>& rows) {
    auto made = std::make_shared<KxTable>();
    for (std::uint32_t r = 0; r < rows.size(); ++r)
        for (std::uint32_t c = 0; c < rows[r].size(); ++c)
            if (rows[r][c])
                made->setAt(r, c, rows[r][c]);
    return made;
}

/// A rating answer: origin 1, bank factor 0.98, the given currencies, limits 50.000 to 0 and usdt 10 to 500.
KxMessagePtr rating(std::int64_t code, std::string_view origin, const std::vector<Row>& currencies) {
    using T = mLoadCashInRatingACK;
    auto message = std::make_shared<KxMessage>(MSG_LOAD_CASH_IN_RATING_ACK);
    // Any code but 0 passed here makes the answer a refusal, whatever the other fields hold.
    message->setAt(mACKBaseParam::ERRCODE, KxObject::fromNumber(code));
    message->setAt(T::PAYMENT_RATE_ORIGIN, text(origin));
    // Only these two methods have a factor. The conversion test relies on `momopay` being absent
    // to show what a method without one gets.
    message->setAt(T::PAYMENT_RATE_METHOD, table({{text("bank"), text("0.98")}, {text("crypto"), text("1")}}));
    message->setAt(T::PAYMENT_RATE_CURRENCY, table(currencies));
    message->setAt(T::MIN_ORIGIN_REQUIRED, text("50000"));
    // A maximum of 0 sets no upper bound; the range test passes 900'000'000 against it.
    message->setAt(T::MAX_ORIGIN_REQUIRED, text("0"));
    message->setAt(T::LIMIT_CURRENCY_REQUIRED, table({{text("usdt"), text("10"), text("500")}}));
    return message;
}

TEST(CashRates, EachCurrencyKeepsItsOwnRateAndOnlyARowWithoutOneTakesTheFirstRows) {
    // Each row is name, id and rate. The `eth` row ends before its rate and so takes the 1 of the
    // first row, while `btc` has a rate that cannot be parsed and is dropped instead of borrowing
    // one.
    const auto answer = readRating(*rating(0, "1",
                                           {{text("vnd"), text("v1"), text("1")},
                                            {text("usdt"), text("u7"), text("25400.5")},
                                            {text("eth"), text("e1")},
                                            {text("btc"), text("b1"), text("lots")}}),
                                   true);
    ASSERT_TRUE(answer);
    ASSERT_EQ(answer->currencies.size(), 3u) << "a rate that is no decimal leaves its currency out";
    EXPECT_EQ(answer->currencies[1]._rateCurrent, *Decimal::parse("25400.5"));
    EXPECT_EQ(answer->currencies[2]._rateCurrent, Decimal(1));
    // The general minimum and maximum come first under the name "current"; the rows of the
    // currency limits follow, here the one for usdt.
    ASSERT_EQ(answer->limits.size(), 2u);
    EXPECT_EQ(answer->limits[0]._name, "current");
    EXPECT_EQ(answer->limits[1]._nMax, Decimal(500));
}

TEST(CashRates, ARefusalOrAnOriginThatIsNoDecimalLeavesTheRatesUnknownAndConvertsNothing) {
    CashRates rates;
    EXPECT_FALSE(rates.convert(100'000, "bank")) << "before any answer";
    // The result of `readRating` goes to `apply` unchecked, so `apply` has to cope with an answer
    // that was refused.
    rates.apply(readRating(*rating(3, "1", {}), true));
    EXPECT_FALSE(rates.known());
    EXPECT_FALSE(rates.convert(50'000, "bank"));
    // The code is 0 this time, so it is the origin "one" alone that keeps the rates unknown.
    rates.apply(readRating(*rating(0, "one", {}), true));
    EXPECT_FALSE(rates.known());
}

TEST(CashRates, ConversionIsExactAndCutsTheFraction) {
    CashRates rates;
    rates.apply(readRating(*rating(0, "1", {{text("usdt"), text("u7"), text("25400.5")}}), true));
    struct Case {
        std::int64_t amount;
        const char* kind;
        std::int64_t xu;
    };
    // 100'000 × 0.98 is 98'000; 3 × 25'400.5 is 76'201.5, cut to 76'201; 99 × 0.98 is 97.02, cut
    // to 97. One unit of `momopay` stays 1, which shows that a missing factor counts as 1: with
    // the bank's 0.98 it would be cut to 0.
    for (const Case& c :
         {Case{100'000, "bank", 98'000}, Case{3, "crypto", 76'201}, Case{1, "momopay", 1}, Case{99, "bank", 97}}) {
        const auto total = rates.convert(c.amount, c.kind);
        ASSERT_TRUE(total) << c.kind;
        EXPECT_EQ(wholeXu(*total), std::optional<std::int64_t>(c.xu)) << c.amount << " " << c.kind;
    }
    // 400 trillion USDT at 25,400.5 is past any balance: no total at all, never a wrapped or zero one.
    const auto huge = rates.convert(400'000'000'000'000, "crypto");
    // The exact total exists, about 1.016 × 10^19. It is above the 9.22 × 10^18 that 64 signed
    // bits hold, so it is `wholeXu` that has no value to give.
    ASSERT_TRUE(huge);
    EXPECT_EQ(wholeXu(*huge), std::nullopt);
    EXPECT_EQ(rates.currency("crypto")->id, "u7");
    // This answer has no vnd row, yet the result is dereferenced: `currency` must hand back an
    // entry here, with an empty id.
    EXPECT_EQ(rates.currency("bank")->id, "");

    // A new answer replaces the old one whole. The usdt rate applied earlier must not survive, or
    // crypto would convert at a rate that the service no longer sends.
    rates.apply(readRating(*rating(0, "1", {{text("vnd"), text("v1"), text("1")}}), true));
    EXPECT_FALSE(rates.convert(3, "crypto")) << "no usdt rate: no total for crypto";
    EXPECT_TRUE(rates.convert(3, "bank"));
}

TEST(CashRates, DepositRangesAndTheirUnits) {
    ASSERT_EQ(loadTextTables(*FolderSource::open(ORVEX_SOURCE_DIR "/assets/asset_lobby")), "");
    CashRates rates;
    rates.apply(readRating(*rating(0, "1", {}), true));
    // `bank` takes the general limits, 50'000 and no maximum; `crypto` takes the usdt row, 10 to
    // 500. Neither needs a currency rate, since the answer above lists none.
    const auto bank = rates.range("bank");
    const auto usdt = rates.range("crypto");
    struct Case {
        std::int64_t amount;
        const std::optional<MinMaxInfo>& range;
        const char* unit;
        std::optional<std::string> refusal;
    };
    // Both bounds are inclusive: 50'000 and 500 pass, 49'999 and 501 do not. Zero and negative
    // amounts are refused before the range is looked at, so -5 gets its text even without a range.
    for (const Case& c : {
             Case{50'000, bank, "VND", std::nullopt},
             Case{49'999, bank, "VND", "Số tiền nạp phải lớn hơn 50.000 VND."},
             Case{900'000'000, bank, "VND", std::nullopt},
             Case{0, bank, "VND", "Vui lòng nhập số tiền nạp lớn hơn 0 VND."},
             Case{-5, std::nullopt, "VND", "Vui lòng nhập số tiền nạp lớn hơn 0 VND."},
             Case{500, usdt, "USDT", std::nullopt},
             Case{501, usdt, "USDT", "Số tiền nạp phải nhỏ hơn 500 USDT."},
             Case{9, usdt, "USDT", "Số tiền nạp phải lớn hơn 10 USDT."},
         })
        EXPECT_EQ(depositRefusal(c.amount, c.range, c.unit), c.refusal) << c.amount;

    // A service's limits past 64 bits: no amount reaches such a minimum, and such a maximum bounds nothing.
    const std::optional<MinMaxInfo> huge = MinMaxInfo{"bank", *Decimal::parse("123456789012345678901234567890"),
                                                      *Decimal::parse("123456789012345678901234567890")};
    // The largest amount the type can carry still falls short, so the comparison must not narrow
    // the limit to 64 bits. A minimum of this size is shown as plain digits, without the grouping
    // dots of 50.000.
    EXPECT_EQ(depositRefusal(INT64_MAX, huge, "VND"), "Số tiền nạp phải lớn hơn 123456789012345678901234567890 VND.");
    const std::optional<MinMaxInfo> open =
        MinMaxInfo{"bank", *Decimal::parse("1000"), *Decimal::parse("123456789012345678901234567890")};
    EXPECT_EQ(depositRefusal(INT64_MAX, open, "VND"), std::nullopt);
}

TEST(ChannelKinds, AnEmptyAddressOrThePlaceholderIsNoDepositAddress) {
    EXPECT_FALSE(LayerDeposit::isWalletAddress(""));
    // The placeholder is not empty, so a test for emptiness alone would accept it.
    EXPECT_FALSE(LayerDeposit::isWalletAddress("1"));
    EXPECT_TRUE(LayerDeposit::isWalletAddress("OVX000000001"));
}

TEST(ChannelKinds, CodesMapToKindsAndWithdrawCaptions) {
    ASSERT_EQ(loadTextTables(*FolderSource::open(ORVEX_SOURCE_DIR "/assets/asset_lobby")), "");
    EXPECT_EQ(channelKind("momopay"), "momopay");
    // Several codes share one kind, and the rates and limits are looked up by kind.
    EXPECT_EQ(channelKind("wangguan"), "bank");
    EXPECT_EQ(channelKind("bankcode"), "bank");
    EXPECT_EQ(channelKind("crypto"), "crypto");
    EXPECT_EQ(withdrawChannel("viettel_pay").addressHint, "Tài khoản Viettel Pay");
    EXPECT_FALSE(withdrawChannel("crypto").asksName);
    // A bank's own code is no channel name, and it still gets the caption for the amount.
    EXPECT_EQ(withdrawChannel("VCB").amountHint, "Số tiền rút");
}

TEST(WithdrawRules, TheFormIsCheckedInOrder) {
    ASSERT_EQ(loadTextTables(*FolderSource::open(ORVEX_SOURCE_DIR "/assets/asset_lobby")), "");
    // Amount, cost and balance are all 100'000, the tightest form that still passes.
    const WithdrawForm good{"VCB", "0123456789", "NGUYEN VAN A", 100'000, 100'000, false, 100'000};
    EXPECT_EQ(withdrawRefusal(good), std::nullopt) << "a balance equal to the cost is enough";
    EXPECT_EQ(withoutBlanks("ab 12"), "ab12");
    struct Case {
        WithdrawForm form;
        const char* refusal;
    };
    // Each case starts from a copy of the accepted form, so its refusal comes from the fields it
    // changes and from nothing left over by another case.
    auto with = [&good](auto change) {
        WithdrawForm form = good;
        change(form);
        return form;
    };
    // Most cases break one field. The one with `tooLarge` also clears the cost and empties the
    // balance, and its text shows that the size is checked before either of them. A doubled blank
    // and an accented letter share one text, while a blank at the edge has its own.
    for (const Case& c : {
             Case{with([](WithdrawForm& f) { f.address = "ab-12"; }),
                  "Số tài khoản không chứa ký tự đặc biệt, chỉ bao gồm số và chữ."},
             Case{with([](WithdrawForm& f) { f.code = "crypto", f.address = ""; }), "Địa chỉ ví không được để trống"},
             Case{with([](WithdrawForm& f) { f.name = " AN"; }),
                  "Tên chủ tài khoản không được có khoảng trống ở đầu hoặc cuối."},
             Case{with([](WithdrawForm& f) { f.name = "NGUYEN  AN"; }),
                  "Tên chủ tài khoản phải là chữ không có dấu và không có 2 khoảng trống (dấu cách) liên tiếp."},
             Case{with([](WithdrawForm& f) { f.name = "Nguyễn An"; }),
                  "Tên chủ tài khoản phải là chữ không có dấu và không có 2 khoảng trống (dấu cách) liên tiếp."},
             Case{with([](WithdrawForm& f) { f.amount = 0; }), "Vui lòng nhập số tiền muốn rút."},
             Case{with([](WithdrawForm& f) { f.cost.reset(); }),
                  "Đang cập nhật tỷ giá. Vui lòng thử lại sau giây lát."},
             Case{with([](WithdrawForm& f) { f.cost.reset(), f.tooLarge = true, f.balance = 0; }),
                  "Số tiền không hợp lệ."},
             Case{with([](WithdrawForm& f) { f.balance = 99'999; }), "Xu của bạn không đủ để thực hiện giao dịch này"},
         })
        EXPECT_EQ(withdrawRefusal(c.form), std::optional<std::string>(c.refusal));
    EXPECT_EQ(withdrawRefusal(with([](WithdrawForm& f) { f.code = "crypto", f.name = ""; })), std::nullopt)
        << "crypto asks for no name";
}

TEST(WithdrawRules, TheDataTextNamesTheBankOnlyForABankAndTheHolderButForCrypto) {
    // The result is compared as text, so the order of the keys and the absence of blanks count
    // too. The first argument is the kind and decides which keys appear; the second is the code,
    // and it shows up only as `bank_code`.
    EXPECT_EQ(withdrawData("bank", "VCB", "0123", "AN"), R"({"bank_code":"VCB","address":"0123","name":"AN"})");
    EXPECT_EQ(withdrawData("momo", "momo", "0901", "AN"), R"({"address":"0901","name":"AN"})");
    EXPECT_EQ(withdrawData("crypto", "crypto", "T9x", "AN"), R"({"address":"T9x"})");
}

class Conditions : public testing::Fresh {};

TEST_F(Conditions, MissingFiguresReadZeroAndMinusOneIsUnlimited) {
    ASSERT_EQ(loadTextTables(*FolderSource::open(ORVEX_SOURCE_DIR "/assets/asset_lobby")), "");
    // Short patterns replace the wording of the asset tables, so they must be loaded after them.
    // `{4}` by itself produces the whole numbered sentence expected below, which makes that
    // placeholder a finished sentence and not a figure.
    EXPECT_EQ(services().texts.load(R"({"txt_new_rule_withdraw": "A {0} B {1} C {2}",
                                        "txt_new_rule_withdraw1": "{4}"})"),
              "");
    const auto conditions = WithdrawConditions::read(*parseJson(
        R"({"totalDepositIn24H": 0, "maxWithdrawPerDay": -1, "totalTradeVolumeInDay": "1500000.5",
            "totalWithdrawValidAmount": null, "isValidCondition": true})"));
    EXPECT_TRUE(conditions.isValidCondition);
    // The volume arrives as the text "1500000.5" and keeps its fraction, with dots for the
    // thousands and a comma for the decimals. The null amount fills `{2}` with 0.
    EXPECT_EQ(conditions.withdrawRule(), "A 0 Xu B 1.500.000,5 Xu C 0 Xu");
    EXPECT_EQ(conditions.withdrawRule1(), "1. Bạn có thể Chuyển/Rút không giới hạn");
    // With the maximum absent, the limited sentence is chosen: only -1 lifts the limit, so a field
    // that fails to arrive never reads as unlimited. The day's deposits appear in the sentence as
    // the alternative bound.
    const auto limited = WithdrawConditions::read(*parseJson(R"({"totalDepositIn24H": 2000000})"));
    EXPECT_EQ(limited.maxWithdrawPerDay, Decimal(0)) << "absent is 0, not unlimited";
    EXPECT_EQ(limited.withdrawRule1(), "1. Số tiền bạn có thể Chuyển/Rút tối đa trong 24h là 0 Xu hoặc tổng nạp trong "
                                       "24H là 2.000.000 Xu (Lấy mốc có giá trị lớn hơn).");
}

TEST_F(Conditions, AFigurePastSixtyFourBitsShowsItsDigitsAndTheRuleStillReads) {
    EXPECT_EQ(services().texts.load(R"({"txt_new_rule_withdraw": "A {0} B {1} C {2}"})"), "");
    const auto conditions = WithdrawConditions::read(
        *parseJson(R"({"totalDepositIn24H": "123456789012345678901234567890", "totalTradeVolumeInDay": 2500})"));
    // The 30-digit figure is shown ungrouped while 2500 in the same rule is still grouped, so the
    // fallback applies to each figure on its own.
    EXPECT_EQ(conditions.withdrawRule(), "A 123456789012345678901234567890 Xu B 2.500 Xu C 0 Xu");
    // Past 64 bits the fraction keeps its point too, unlike the comma in 1.500.000,5.
    EXPECT_EQ(amountText(*Decimal::parse("-99999999999999999999.5")), "-99999999999999999999.5");
}

TEST(PaymentReplies, NonsenseAndMissingCodesAreUnreadableAndNullDataIsNoPayload) {
    // Four ways to be unreadable: no JSON at all, JSON that is no object, an object without
    // `errorCode`, and an `errorCode` sent as text instead of a number.
    EXPECT_FALSE(payment::readReply("<html>").readable);
    EXPECT_FALSE(payment::readReply("[1]").readable);
    EXPECT_FALSE(payment::readReply(R"({"data": "x"})").readable);
    EXPECT_FALSE(payment::readReply(R"({"errorCode": "0"})").readable);
    // A refusal is readable, so its message can be shown, but its `data` does not count as a
    // payload: that takes code 0 and data that is not null.
    const auto refused = payment::readReply(R"({"errorCode": 7, "errorMessage": "Sai", "data": "https://x"})");
    EXPECT_TRUE(refused.readable);
    EXPECT_FALSE(refused.hasPayload());
    EXPECT_EQ(refused.errorMessage, "Sai");
    EXPECT_FALSE(payment::readReply(R"({"errorCode": 0, "data": null})").hasPayload());
    EXPECT_TRUE(payment::readReply(R"({"errorCode": 0, "data": "https://x"})").hasPayload());
}

TEST(PaymentRequests, SignatureAndQueryEscaping) {
    // The digest is pinned as a literal, so a change in how the key and the number are joined or
    // hashed fails here.
    EXPECT_EQ(payment::inPaymentSignature("Key0123456789abc", 638'000'000'000'000'000),
              "1bdb376a34e6449126be18c291324a9f");
    // A blank becomes %20 and not a plus sign, `&` and `=` are escaped so that a value cannot
    // begin another parameter, and `ä` is written as its two UTF-8 bytes, C3 and A4.
    EXPECT_EQ(payment::escapeQuery("OVX 1&size=9/ä"), "OVX%201%26size%3D9%2F%C3%A4");
}

TEST(PaymentRequests, TheTwoFactorPictureIsFetchedOverTlsAtItsSize) {
    EXPECT_EQ(payment::twoFactorPicture("http://127.0.0.1:9/qr/?data=a").url,
              "https://127.0.0.1:9/qr/?data=a&amp;size=350x350");
    // Only the scheme at the front is changed: an address already on https keeps it, and the
    // `http:` inside the query is left alone.
    EXPECT_EQ(payment::twoFactorPicture("https://127.0.0.1:9/q?d=http:x").url,
              "https://127.0.0.1:9/q?d=http:x&amp;size=350x350");
}

} // namespace
} // namespace orvex
