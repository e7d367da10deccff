/*
 * Feeds hand-built answers to the wallet's readers and checks what comes out: history pages from
 * JSON, card values and purchase packs from `KxMessage` tables, and the expiry text of a deposit.
 * For the message tests a reply gets its error code and its table, the reader runs, and the same
 * reply is then altered and read again to show the failing side. The history test that compares
 * Vietnamese wording loads the text tables first.
 */
#include "support/Fresh.h"

#include "engine/assets/FolderSource.h"
#include "engine/services/Services.h"
#include "engine/services/TimeZone.h"
#include "framework/util/Texts.h"
#include "net/ids/MainMessages.h"
#include "net/message/KxMessage.h"
#include "wallet/BoxInfoDeposit.h"
#include "wallet/LayerCharge.h"
#include "wallet/LayerHistoryDeposit.h"
#include "wallet/LayerIap.h"

#include <gmock/gmock.h>

namespace orvex {
namespace {

using Cells = std::vector<KxValue>;

// Row and column numbers are the positions in the nested vectors, so the order of values in a
// row's braces is the column order the readers see. Rows may differ in length; a short one sets
// nothing past its end.
std::shared_ptr<KxTable> table(const std::vector<Cells>& rows) {
    auto made = std::make_shared<KxTable>();
    for (std::uint32_t r = 0; r < rows.size(); ++r)
        for (std::uint32_t c = 0; c < rows[r].size(); ++c)
            made->setAt(r, c, rows[r][c]);
    return made;
}

KxValue number(std::int64_t value) {
    return KxObject::fromNumber(value);
}

KxValue text(std::string_view value) {
    return KxObject::fromString(value);
}

TEST(History, RowsOfBothKindsReadWithTheirDetailLinesAndUnits) {
    ASSERT_EQ(loadTextTables(*FolderSource::open(ORVEX_SOURCE_DIR "/assets/asset_lobby")), "");
    // `data` is JSON held inside a JSON string, so the address and bank code have to be read out
    // of that text separately. Numbers come both bare and quoted, as `amountWithdraw` does in the
    // two rows.
    const HistoryPage withdrawals = readHistoryPage(*parseJson(R"({
        "result": [
          {"code": "R1", "timeCreated": "2026-12-28T10:15:00", "amount": 254000, "name": "USDT",
           "amountWithdraw": "10.5", "state": {"name": "Đang xử lý"}, "data": "{\"address\":\"TQ7\"}"},
          {"code": "R2", "timeCreated": "2026-12-28T11:00:00", "amount": 510000, "name": "VND",
           "amountWithdraw": 500000, "state": {"name": "Thành công"}, "amountWithdrawFee": 10000,
           "data": "{\"bank_code\":\"NHSL\",\"address\":\"0123\"}", "wallet": {"name": "Ví chính"}},
          "not a row"
        ],
        "pagination": {"totalPage": "3"}})"),
                                                    false);
    // The third entry is no object: it is dropped without spoiling the rows before it.
    ASSERT_EQ(withdrawals.rows.size(), 2u);
    EXPECT_EQ(withdrawals.totalPage, 3);
    EXPECT_EQ(withdrawals.rows[0].time, "2026-12-28\n10:15:00");
    EXPECT_EQ(withdrawals.rows[0].more_info, "Ví: TQ7 \nPhí: 0USDT") << "a missing fee counts 0";
    EXPECT_EQ(withdrawals.rows[0].value_real, *Decimal::parse("10.5"));
    EXPECT_EQ(withdrawals.rows[0].wallet, "");
    // Only the row with a bank code takes the bank wording, and its fee of 10000 is grouped and
    // counted in Xu, where the row above counts in USDT.
    EXPECT_EQ(withdrawals.rows[1].more_info, "Ngân hàng: NHSL. Phí: 10.000Xu .\nSTK: 0123");
    EXPECT_EQ(withdrawals.rows[1].status, "Thành công");

    const HistoryPage deposits =
        readHistoryPage(*parseJson(R"({"result": [{"code": "N1", "amount": 100000, "method": {"name": "MOMO"}}],
                      "pagination": {"totalPage": -4}})"),
                        true);
    ASSERT_EQ(deposits.rows.size(), 1u);
    EXPECT_EQ(deposits.rows[0].value_real, Decimal(0)) << "no depositAmount";
    // The row carries no `state`, and a deposit still gets a status.
    EXPECT_EQ(deposits.rows[0].status, "Đã duyệt");
    EXPECT_EQ(deposits.rows[0].more_info, "Loại: MOMO");
    EXPECT_EQ(deposits.totalPage, 1) << "a page count below 1 reads 1";
    // An array at the top level has no `result` to look up, which gives an empty page and no
    // failure.
    EXPECT_EQ(readHistoryPage(*parseJson("[]"), true).rows.size(), 0u);
}

TEST(History, OnlyCryptoIsCountedInUsdt) {
    struct Case {
        const char* method;
        std::string_view unit;
    };
    // Both spellings of the crypto method are covered; an empty method falls to VND like the
    // others.
    for (const Case& c : {Case{"BANK", "VND"}, Case{"MOMO", "VND"}, Case{"momopay", "VND"}, Case{"USDT", "USDT"},
                          Case{"crypto", "USDT"}, Case{"", "VND"}})
        EXPECT_EQ(realUnit(c.method), c.unit) << c.method;
}

TEST(Cards, ConfigKeepsEachTelcosFaceValuesAndSkipsOthers) {
    KxMessage reply(MSG_GET_CHARGE_CARD_INFO_ACK);
    reply.setAt(mACKBaseParam::ERRCODE, number(0));
    // Each row holds the telco, the face value and the xu credited. The two VNP rows stand apart
    // on purpose: they must still gather in one list, in the order sent, while XYZ matches no
    // telco and is skipped.
    reply.setAt(mGetChargeCardInfoACK::LIST_CHARGE_CARD_INFO, table({{text("VNP"), number(20'000), number(17'000)},
                                                                     {text("XYZ"), number(10'000), number(9'000)},
                                                                     {text("VMS"), number(50'000), number(42'500)},
                                                                     {text("VNP"), number(50'000), number(42'500)}}));
    const CardConfig config = readCardConfig(reply);
    EXPECT_TRUE(config[0].empty());
    ASSERT_EQ(config[1].size(), 2u);
    EXPECT_EQ(config[1][1].moneyChip, 42'500);
    ASSERT_EQ(config[2].size(), 1u);
    EXPECT_EQ(telcoCode(2), "VMS");
    EXPECT_EQ(telcoCode(3), "");

    // The table is still in the reply, so only the error code can empty the lists.
    reply.setAt(mACKBaseParam::ERRCODE, number(1));
    EXPECT_TRUE(readCardConfig(reply)[1].empty()) << "a refused configuration leaves every list empty";
}

TEST(Packs, SortedByXuWithPicturesByPlaceUpToTheFifth) {
    KxMessage reply(MSG_GET_CHARGE_IAP_INFO_ACK);
    reply.setAt(mACKBaseParam::ERRCODE, number(0));
    std::vector<Cells> rows;
    // Seven packs out of order: enough to test the sort and to run past the fifth picture.
    for (const std::int64_t xu : {50'000, 10'000, 20'000, 70'000, 60'000, 90'000, 80'000})
        rows.push_back({text("p" + std::to_string(xu)), number(xu), number(xu)});
    reply.setAt(mGetChargeIAPInfoACK::LIST_CHARGE_IAP_INFO, table(rows));
    bool granted = false;
    const std::vector<ItemIAPInfo> packs = readPacks(reply, granted);
    EXPECT_TRUE(granted);
    ASSERT_EQ(packs.size(), 7u);
    std::vector<std::int64_t> order;
    std::vector<std::int32_t> turns;
    for (const ItemIAPInfo& pack : packs) {
        order.push_back(pack.moneyChip);
        turns.push_back(pack.turn);
    }
    EXPECT_THAT(order, ::testing::ElementsAre(10'000, 20'000, 50'000, 60'000, 70'000, 80'000, 90'000));
    // The picture follows the place after sorting and stops at 4: 70'000 at place 4 takes 4, and
    // so do 80'000 at place 5 and 90'000 at place 6.
    EXPECT_THAT(turns, ::testing::ElementsAre(0, 1, 2, 3, 4, 4, 4));

    // The error code is still 0, so `granted` holds although there is no row to read.
    reply.setAt(mGetChargeIAPInfoACK::LIST_CHARGE_IAP_INFO, text("none"));
    EXPECT_TRUE(readPacks(reply, granted).empty()) << "a list that is no table shows no rows";
    EXPECT_TRUE(granted);
}

class TransferDetails : public testing::Fresh {};

TEST_F(TransferDetails, TheExpiryIsTheAnswersLifetimeAfterNowInLocalTime) {
    // The offset is in seconds east of UTC. Fixing it keeps the expected text independent of the
    // zone of the machine that runs the test.
    services().timeZone.install<FixedTimeZone>(7 * 3600);
    // 2026-12-29 02:00:00 UTC is 09:00 in Vietnam; 900 s later is 09:15.
    EXPECT_EQ(BoxInfoDeposit::expiryText(1'798'509'600, 900), "09:15 29/12/2026");
}

} // namespace
} // namespace orvex
