/*
 * Checks the value helpers: exact decimals, JSON reading and writing, UTF-8 text operations and
 * composite formatting. The tests feed literal inputs and compare mostly the resulting text, so
 * that scale, member order and exact bytes count and not just a numeric value. Invalid input is
 * covered beside the valid: a parser answers with an empty result, while division by zero and a
 * bad format string throw.
 */
#include "engine/values/CompositeFormat.h"
#include "engine/values/Decimal.h"
#include "engine/values/Json.h"
#include "engine/values/Utf8.h"

#include <gmock/gmock.h>

namespace orvex {
namespace {

// A literal that fails to parse is reported with its text, and the zero-argument Decimal stands in
// for it so that the remaining cases still run.
Decimal decimal(std::string_view text) {
    auto value = Decimal::parse(text);
    EXPECT_TRUE(value) << text;
    return value.value_or(Decimal());
}

TEST(Decimal, ExactArithmeticKeepsScale) {
    struct Case {
        const char* a;
        char op;
        const char* b;
        const char* expected;
    };
    // The expected scales follow the operands: a sum takes the larger one (1.50 + 2 gives 3.50), a
    // product adds them (1.5 * 0.20 gives three places, 0.300), and a quotient keeps at least the
    // dividend's (10.00 / 4 gives 2.50) and grows when it must (1 / 8 gives 0.125). An endless
    // quotient stops with its last digit rounded, so 2 / 3 ends in 7. The last case is beyond 64
    // bits.
    for (const Case& c : std::initializer_list<Case>{
             {"69000", '/', "23000", "3"},
             {"1", '/', "3", "0.3333333333333333333333333333"},
             {"2", '/', "3", "0.6666666666666666666666666667"},
             {"-2", '/', "3", "-0.6666666666666666666666666667"},
             {"10.00", '/', "4", "2.50"},
             {"1", '/', "8", "0.125"},
             {"1.000", '/', "1", "1.000"},
             {"0.1", '+', "0.2", "0.3"},
             {"1.50", '+', "2", "3.50"},
             {"5", '-', "7.25", "-2.25"},
             {"1.5", '*', "0.20", "0.300"},
             {"-0.05", '*', "100", "-5.00"},
             {"92233720368547758070", '*', "10", "922337203685477580700"},
         }) {
        const Decimal a = decimal(c.a), b = decimal(c.b);
        // Whatever is not '/', '*' or '+' is taken as a subtraction, so a new operator in the
        // table needs its own branch here.
        const Decimal result = c.op == '/' ? a / b : c.op == '*' ? a * b : c.op == '+' ? a + b : a - b;
        EXPECT_EQ(result.toString(), c.expected) << c.a << ' ' << c.op << ' ' << c.b;
    }
    EXPECT_THROW((void)(decimal("1") / decimal("0.00")), std::domain_error);
}

TEST(Decimal, ParseCompareAndConvert) {
    EXPECT_EQ(decimal("+0.050").toString(), "0.050");
    EXPECT_EQ(decimal("-.5").toString(), "-0.5");
    EXPECT_EQ(decimal("1.5e3").toString(), "1500");
    EXPECT_EQ(decimal("15E-3").toString(), "0.015");
    EXPECT_EQ(decimal("7.").toString(), "7");
    // The whole text has to be a number: spaces, grouping commas and trailing letters are refused.
    // "1e99999" is well formed but its exponent is too large.
    for (const char* bad : {"", "-", ".", "1.2.3", "1,000", " 1", "1 ", "0x10", "1e", "1e99999", "e5", "NaN"})
        EXPECT_FALSE(Decimal::parse(bad)) << bad;

    // Equality goes by value and ignores the scale, which is why the arithmetic cases compare
    // toString() instead.
    EXPECT_EQ(decimal("1.0"), Decimal(1));
    EXPECT_LT(decimal("-0.01"), Decimal(0));
    EXPECT_GT(decimal("2.5"), decimal("2.49999"));
    // Conversion cuts toward zero: -2.99 gives -2, where rounding down would give -3.
    EXPECT_EQ(decimal("2.99").toInt64(), 2);
    EXPECT_EQ(decimal("-2.99").toInt64(), -2);
    EXPECT_EQ(decimal("9223372036854775807").toInt64(), INT64_MAX);
    EXPECT_FALSE(decimal("9223372036854775808").toInt64());
    EXPECT_EQ(Decimal(INT64_MIN).toString(), "-9223372036854775808");

    Decimal moved = decimal("3.10");
    const Decimal copy = moved;
    // The sum may reuse the storage of the moved operand, but a copy taken earlier must not change
    // with it.
    moved = std::move(moved) + Decimal(1);
    EXPECT_EQ(copy.toString(), "3.10");
    EXPECT_EQ(moved.toString(), "4.10");
}

TEST(Json, DecimalsKeepTheirText) {
    // The value of "max" is 2^53 + 1, which a double cannot hold; reading it through one would
    // give ...992.
    const auto reply = parseJson(R"({"errorCode": "0", "data": {"rate": 1.50, "fee": 2e-2, "max": 9007199254740993,
                                     "name": "Bảo", "none": null, "flag": true}})");
    ASSERT_TRUE(reply);
    const Json& data = (*reply)["data"];
    EXPECT_EQ(jsonText(data, "rate"), "1.50");
    EXPECT_EQ(jsonDecimal(data["rate"])->toString(), "1.50");
    EXPECT_EQ(jsonDecimal(data["fee"])->toString(), "0.02");
    EXPECT_EQ(jsonText(data, "max"), "9007199254740993");
    EXPECT_EQ(jsonInteger(data["max"]), 9007199254740993);
    EXPECT_EQ(jsonText(data, "name"), "Bảo");
    EXPECT_EQ(jsonText(data, "none"), "");
    EXPECT_EQ(jsonText(data, "absent"), "");
    EXPECT_EQ(jsonText(data, "flag"), "true");
    EXPECT_EQ(jsonText(Json::array(), "x"), "");
    EXPECT_EQ(jsonInteger((*reply)["errorCode"]), 0);
    EXPECT_FALSE(jsonInteger(Json("0x1")));
    EXPECT_FALSE(jsonInteger(Json(18446744073709551615u)));
    EXPECT_FALSE(parseJson("{\"a\": 1"));
    EXPECT_FALSE(parseJson("{} trailing"));
}

TEST(Json, BodiesKeepMemberOrder) {
    Json body;
    body["language"] = 0;
    body["os"] = "Android";
    body["bundleId"] = "vn.orvex";
    body["version"] = "102";
    EXPECT_EQ(toJsonText(body), R"({"language":0,"os":"Android","bundleId":"vn.orvex","version":"102"})");
    // The byte 0xFF is never valid in UTF-8; it is written as U+FFFD, the bytes EF BF BD, and the
    // rest of the text survives.
    EXPECT_EQ(toJsonText(Json("Đ\xff")), "\"Đ\xEF\xBF\xBD\"");
}

TEST(Utf8, LengthCaseAndMarks) {
    EXPECT_EQ(utf16Length(""), 0u);
    EXPECT_EQ(utf16Length("abc"), 3u);
    EXPECT_EQ(utf16Length("Nguyễn"), 6u);                 // precomposed: one unit each
    EXPECT_EQ(utf16Length("Nguye\xCC\x82\xCC\x83n"), 8u); // decomposed marks count
    EXPECT_EQ(utf16Length("😀"), 2u);                      // beyond the first plane
    EXPECT_EQ(utf16Length("👍🏽"), 4u);               // with a skin tone
    // The literal is split because "b" is a hex digit and would otherwise be read as part of the
    // \xff escape.
    EXPECT_EQ(utf16Length("a\xff"
                          "b"),
              3u); // a bad byte is one U+FFFD

    EXPECT_EQ(toUpper("mậu binh đ"), "MẬU BINH Đ");
    EXPECT_EQ(toLower("PLAYER01 ĐỨC"), "player01 đức");
    EXPECT_EQ(toUpper("x\xffy"), "X\xEF\xBF\xBDY");

    // The dot below comes before the circumflex, as canonical order puts marks below the letter
    // first.
    EXPECT_EQ(decompose("ệ"), "e\xCC\xA3\xCC\x82");
    // "đ" has no canonical decomposition, so dropping the marks is not enough to turn it into "d".
    EXPECT_EQ(removeDiacritics("Nguyễn Văn Đức, mèo con đây"), "Nguyen Van Duc, meo con day");
    EXPECT_EQ(removeDiacritics("Ù SUÔNG 😀"), "U SUONG 😀");
    EXPECT_EQ(removeDiacritics(std::string("a\0ă", 4)), std::string("a\0a", 3));
}

TEST(CompositeFormat, IndexesAlignmentAndBraces) {
    EXPECT_EQ(formatComposite("{0} thắng {1} Xu", {"Lan", "1.000"}), "Lan thắng 1.000 Xu");
    // A negative width pads on the right and a positive one on the left, counted in UTF-16 units:
    // "Đức" is 3 units, so 3 spaces fill it up to 6.
    EXPECT_EQ(formatComposite("[{0,-6}][{0,6}]", {"Đức"}), "[Đức   ][   Đức]");
    EXPECT_EQ(formatComposite("[{0,3}]", {"😀😀"}), "[😀😀]"); // 4 units already
    EXPECT_EQ(formatComposite("[{0,5}]", {"😀"}), "[   😀]");
    EXPECT_EQ(formatComposite("{1}{0}{1}", {"a", "b"}), "bab");
    EXPECT_EQ(formatComposite("{{{0}}}", {"x"}), "{x}");
    EXPECT_EQ(formatComposite("[{0 , -4 }]", {"ab"}), "[ab  ]");
    // There is one argument, so index 1 is already out of range.
    for (const char* bad : {"{1}", "{0:N0}", "{0", "}", "{}", "{a}", "{0,}", "{0,-x}"})
        EXPECT_THROW((void)formatComposite(bad, {"a"}), std::invalid_argument) << bad;
}

} // namespace
} // namespace orvex
