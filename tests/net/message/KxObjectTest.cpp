#include "net/message/ConnectSupoort.h"

#include <gtest/gtest.h>

namespace orvex {
namespace {

TEST(ConnectSupoort, ReadsAbsentValuesAsZeroAndEmpty) {
    for (const KxValue& absent : {KxValue(), KxValue(std::make_shared<KxNull>())}) {
        EXPECT_EQ(ConnectSupoort::getLong(absent), 0);
        EXPECT_EQ(ConnectSupoort::getInt(absent), 0);
        EXPECT_EQ(ConnectSupoort::getString(absent), "");
        std::int32_t out = 5;
        EXPECT_FALSE(ConnectSupoort::tryGetInt(absent, out));
        EXPECT_EQ(out, 0);
    }
}

TEST(ConnectSupoort, GetIntKeepsTheLow32Bits) {
    const std::pair<std::int64_t, std::int32_t> cases[] = {
        {4294967297, 1}, {2147483648, INT32_MIN}, {-1, -1}, {INT64_MIN, 0}, {12345, 12345}};
    for (const auto& [number, expected] : cases) {
        EXPECT_EQ(ConnectSupoort::getInt(KxObject::fromNumber(number)), expected) << number;
        std::int32_t out = 0;
        EXPECT_TRUE(ConnectSupoort::tryGetInt(KxObject::fromNumber(number), out));
        EXPECT_EQ(out, expected);
    }
}

TEST(ConnectSupoort, AReadOfTheWrongKindThrows) {
    const KxValue text = KxObject::fromString("12");
    const KxValue number = KxObject::fromNumber(12);
    const KxValue list = std::make_shared<KxVector>();
    EXPECT_THROW((void)ConnectSupoort::getLong(text), KxCastError);
    EXPECT_THROW((void)ConnectSupoort::getInt(list), KxCastError);
    EXPECT_THROW((void)ConnectSupoort::getString(number), KxCastError);
    std::int32_t out = 9;
    EXPECT_THROW((void)ConnectSupoort::tryGetInt(text, out), KxCastError);
    EXPECT_EQ(out, 0);
    EXPECT_THROW((void)kxCast<KxTable>(list), KxCastError);
}

TEST(KxString, KeepsBytesThatAreNoUtf8) {
    const KxString text(std::vector<std::uint8_t>{'a', 0xff, 'b', 0xc3});
    EXPECT_EQ(text.buffer(), "a\xff"
                             "b\xc3");
    EXPECT_EQ(text.Length(), 4u);
    EXPECT_EQ(text.value(), "a\uFFFDb\uFFFD");
}

TEST(KxString, ReadsEachByteThatStartsNoWholeSequenceAsAReplacement) {
    // Runs of ASCII are read a word at a time: the cases put sequences across and just past those words.
    const std::pair<std::string, std::string> cases[] = {
        {"", ""},
        {"abcdefgh", "abcdefgh"},
        {"abcdefg\xC3\xA9xyz", "abcdefg\u00E9xyz"},
        {"12345678\xFF"
         "12345678\xE2\x82\xAC",
         "12345678\uFFFD"
         "12345678\u20AC"},
        {"\xF0\x9F\x98\x80 \xE1\xBA\xA1", "\U0001F600 \u1EA1"},
        {"overlong \xC0\x80 \xE0\x80\x80", "overlong \uFFFD\uFFFD \uFFFD\uFFFD\uFFFD"},
        {"surrogate \xED\xA0\x80", "surrogate \uFFFD\uFFFD\uFFFD"},
        {"beyond \xF4\x90\x80\x80", "beyond \uFFFD\uFFFD\uFFFD\uFFFD"},
        {"lone \x80 cut \xE2\x82", "lone \uFFFD cut \uFFFD\uFFFD"},
        {std::string("nul\0inside", 10), std::string("nul\0inside", 10)},
    };
    for (const auto& [bytes, text] : cases)
        EXPECT_EQ(KxString(bytes).value(), text) << bytes;
}

TEST(KxVector, PushRefusesATakenIndex) {
    KxVector vector;
    vector.push(KxObject::fromNumber(0));
    vector.setAt(2, KxObject::fromNumber(2));
    EXPECT_THROW(vector.push(KxObject::fromNumber(1)), std::invalid_argument);
    EXPECT_EQ(vector.Length(), 2);
    EXPECT_EQ(vector.getAt(1), nullptr);
}

TEST(KxTable, NamesEveryColumnThatACellUsesAndRendersAsText) {
    KxTable table;
    table.setColumnName(0, "ten");
    table.setColumnName(1, "tien");
    table.setAt(0, 0, KxObject::fromNumber(1));
    table.setAt(0, 1, KxObject::fromString("a"));
    EXPECT_EQ(table.toString(), "ten            tien           \n1              a              ");

    table.setAt(3, 4, KxObject::fromNumber(2));
    EXPECT_EQ(table.getColumnCount(), 5u);
    EXPECT_EQ(table.getColumnName(3), "");
    EXPECT_EQ(table.maxColumn(), 4);
    EXPECT_EQ(table.getAt(2, 0), nullptr);
    EXPECT_FALSE(table.Item(2));

    table.setTotalColumns(2);
    EXPECT_EQ(table.getColumnName(0), ""); // replaced
}

} // namespace
} // namespace orvex
