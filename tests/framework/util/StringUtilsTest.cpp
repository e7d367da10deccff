/*
 * Pins the exact texts and parsing rules of StringUtils and the time conversion of TimeExtension.
 * Whole money amounts run through one table that holds the full dotted form and two short forms;
 * decimals have a table of their own, whose currency words need the text tables loaded first. The
 * parsing tests keep two failures apart: text that is no number throws std::invalid_argument, and
 * a number too large for the type throws std::out_of_range.
 */
#include "support/Fresh.h"

#include "engine/assets/FolderSource.h"
#include "engine/services/Services.h"
#include "framework/util/StringUtils.h"
#include "framework/util/Texts.h"
#include "framework/util/TimeExtension.h"

#include <gtest/gtest.h>

#include <limits>
#include <stdexcept>

namespace orvex {
namespace {

struct MoneyCase {
    std::int64_t value;
    // Expected from both addDotMoney and convertMoneyAndAddDot, which must agree on each row.
    const char* full;
    // Shortens from 10000 up and moves to the next unit only at 10000 of the last: 9999999 is
    // still 9999.99K and 10000000 is 10M. Two decimals are kept and dropped if both are zero, so
    // 26005 gives 26K but 306907581 gives 306.90M. Negative amounts use the full form, and from
    // 10000000000000 up the plain digits return.
    const char* shortText; ///< convertMoneyAndAddText
    // Changes unit at each 1000 and keeps three decimals unless all are zero: 1000 gives 1K and
    // 1050 gives 1.050K. Negative amounts use the full form, and from 1000000000000 up the plain
    // digits return.
    const char* betText;   ///< convertMoneyAndAddText2
};

// The short forms cut their decimals, never round them.
const MoneyCase moneyCases[] = {
    {0, "0", "0", "0"},
    {999, "999", "999", "999"},
    {1000, "1.000", "1.000", "1K"},
    {1005, "1.005", "1.005", "1.005K"},
    {1050, "1.050", "1.050", "1.050K"},
    {-123, "-123", "-123", "-123"},
    {-1980, "-1.980", "-1.980", "-1.980"},
    {-2000, "-2.000", "-2.000", "-2.000"},
    {9999, "9.999", "9.999", "9.999K"},
    {10000, "10.000", "10K", "10K"},
    {26005, "26.005", "26K", "26.005K"},
    {26050, "26.050", "26.05K", "26.050K"},
    {26875, "26.875", "26.87K", "26.875K"},
    {999999, "999.999", "999.99K", "999.999K"},
    {1000000, "1.000.000", "1000K", "1M"},
    {-5000000, "-5.000.000", "-5.000.000", "-5.000.000"},
    {7068215, "7.068.215", "7068.21K", "7.068M"},
    {-7068215, "-7.068.215", "-7.068.215", "-7.068.215"},
    {9999999, "9.999.999", "9999.99K", "9.999M"},
    {10000000, "10.000.000", "10M", "10M"},
    {123456789, "123.456.789", "123.45M", "123.456M"},
    {306907581, "306.907.581", "306.90M", "306.907M"},
    {1000000000, "1.000.000.000", "1000M", "1B"},
    {9999999999, "9.999.999.999", "9999.99M", "9.999B"},
    {10000000000, "10.000.000.000", "10B", "10B"},
    {1000000000000, "1.000.000.000.000", "1000B", "1000000000000"},
    {7068215309126, "7.068.215.309.126", "7068.21B", "7068215309126"},
    {10000000000000, "10.000.000.000.000", "10000000000000", "10000000000000"},
    {std::numeric_limits<std::int64_t>::max(), "9.223.372.036.854.775.807", "9223372036854775807",
     "9223372036854775807"},
    {std::numeric_limits<std::int64_t>::min(), "-9.223.372.036.854.775.808", "-9.223.372.036.854.775.808",
     "-9.223.372.036.854.775.808"},
};

TEST(StringUtils, MoneyTexts) {
    for (const MoneyCase& c : moneyCases) {
        SCOPED_TRACE(c.value);
        EXPECT_EQ(StringUtils::addDotMoney(c.value), c.full);
        EXPECT_EQ(StringUtils::convertMoneyAndAddDot(c.value), c.full);
        EXPECT_EQ(StringUtils::convertMoneyAndAddText(c.value), c.shortText);
        EXPECT_EQ(StringUtils::convertMoneyAndAddText2(c.value), c.betText);
    }
}

TEST(StringUtils, DecimalTexts) {
    ASSERT_EQ(loadTextTables(*FolderSource::open(ORVEX_SOURCE_DIR "/assets/common")), "");
    struct Case {
        const char* decimal;
        // A dot groups thousands and a comma starts the decimals, which are cut after the third:
        // 0.30875 gives 0,308. Trailing zeros within that stay, as in 25.000,50.
        const char* plain;
        // The value -1 has a text of its own in place of an amount, and -1.00 counts as the same
        // value; other negatives such as -0.5 are shown as amounts.
        const char* named;
    };
    const Case cases[] = {
        {"7068215", "7.068.215", "7.068.215 Xu"},
        {"1980.5", "1.980,5", "1.980,5 Xu"},
        {"25000.50", "25.000,50", "25.000,50 Xu"},
        {"0.30875", "0,308", "0,308 Xu"},
        {"-1", "-1", "Không giới hạn"},
        {"-1.00", "-1,00", "Không giới hạn"},
        {"-0.5", "-0,5", "-0,5 Xu"},
        {"-1980.5", "-1.980,5", "-1.980,5 Xu"},
        {"0", "0", "0 Xu"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.decimal);
        const Decimal value = *Decimal::parse(c.decimal);
        EXPECT_EQ(StringUtils::addDotMoneyFloat(value), c.plain);
        EXPECT_EQ(StringUtils::addDotMoneyAndMoneyName(value), c.named);
    }
    // The whole part has 20 digits, more than a signed 64-bit integer can hold, so the call throws
    // instead of giving a wrong text.
    EXPECT_THROW((void)StringUtils::addDotMoneyFloat(*Decimal::parse("99999999999999999999.5")), std::out_of_range);
}

TEST(StringUtils, Parsing) {
    EXPECT_EQ(StringUtils::clearDot("1.500.000"), "1500000");
    EXPECT_EQ(StringUtils::clearDot("1.500,5"), "1500,5");
    EXPECT_EQ(StringUtils::convertStringDotToInt("2.000"), 2000);
    EXPECT_EQ(StringUtils::convertStringDotToInt("1.500.000"), 1500000);
    EXPECT_EQ(StringUtils::convertToLong("-9223372036854775808"), std::numeric_limits<std::int64_t>::min());
    EXPECT_EQ(StringUtils::convertToLong("+42"), 42);
    EXPECT_EQ(StringUtils::convertToInt("-2147483648"), std::numeric_limits<std::int32_t>::min());

    // "1.000" is refused here although convertStringDotToInt reads "2.000": only that function
    // accepts the dots.
    for (const char* bad : {"", "-", "1.000", "12a", " 12", "0x10", "1e3"}) {
        SCOPED_TRACE(bad);
        EXPECT_THROW((void)StringUtils::convertToLong(bad), std::invalid_argument);
    }
    EXPECT_THROW((void)StringUtils::convertToLong("9223372036854775808"), std::out_of_range);
    EXPECT_THROW((void)StringUtils::convertToInt("2147483648"), std::out_of_range);
    // Without its dots this is 3000000000, above the 32-bit maximum of 2147483647.
    EXPECT_THROW((void)StringUtils::convertStringDotToInt("3.000.000.000"), std::out_of_range);
}

TEST(StringUtils, SpacesAndFormats) {
    EXPECT_EQ(StringUtils::clearWhiteSpace(" a b "), "ab");
    EXPECT_EQ(StringUtils::clearWhiteSpace("a\tb"), "a\tb") << "a space is U+0020 only";
    EXPECT_TRUE(StringUtils::isHaveWhiteSpace("ab c"));
    EXPECT_FALSE(StringUtils::isHaveWhiteSpace("ab\tc"));
    EXPECT_EQ(StringUtils::insertWhiteSpaceEvery("97310864", 4), "9731 0864");
    // Groups are counted from the left, so the shorter one comes last.
    EXPECT_EQ(StringUtils::insertWhiteSpaceEvery("973108642", 4), "9731 0864 2");
    EXPECT_EQ(StringUtils::insertWhiteSpaceEvery("ĐàNẵng", 2), "Đà Nẵ ng") << "characters, not bytes";
    EXPECT_EQ(StringUtils::insertWhiteSpaceEvery("abc", 0), "abc");
    EXPECT_TRUE(StringUtils::startWithNumberic("0912"));
    EXPECT_FALSE(StringUtils::startWithNumberic("a1"));
    EXPECT_THROW((void)StringUtils::startWithNumberic(""), std::out_of_range);

    const std::string values[] = {"Lan", "5"};
    EXPECT_EQ(StringUtils::FormartString("{0} có {1} Xu", values), "Lan có 5 Xu");
    EXPECT_EQ(StringUtils::FormartString1("Bàn {0}", -7), "Bàn -7");
    // The one argument fills {0}, so {1} has nothing to refer to.
    EXPECT_THROW((void)StringUtils::FormartString1("{1}", 1), std::invalid_argument);
}

class TimeStamps : public testing::Fresh {};

TEST_F(TimeStamps, AreShownInTheDevicesZone) {
    services().timeZone.install<FixedTimeZone>(7 * 3600);
    const LocalDateTime epoch = TimeExtension::UnixTimeStampToDateTime(0);
    EXPECT_EQ(epoch.year, 1970);
    EXPECT_EQ(epoch.day, 1);
    EXPECT_EQ(epoch.hour, 7);
    EXPECT_EQ(epoch.minute, 0);

    const LocalDateTime late = TimeExtension::UnixTimeStampToDateTime(1700000000.75);
    // The expected side works out the second of the local day: 80000 + 25200 = 105200, less 86400
    // is 18800, or 05:13:20. The .75 is dropped.
    EXPECT_EQ(late.hour * 3600 + late.minute * 60 + late.second, (1700000000 + 7 * 3600) % 86400);
    // Half a second before the epoch rounds down to -1, which is second 59; cutting towards zero
    // would give 0.
    EXPECT_EQ(TimeExtension::UnixTimeStampToDateTime(-0.5).second, 59) << "fractions go towards the past";
}

} // namespace
} // namespace orvex
