/*
 * Parses journey scripts and checks the steps that come out: their verbs, the kinds and values of
 * their arguments, and the line each stands on. Faulty scripts must give no steps and an error
 * that starts with file and line.
 */
#include "journey/Script.h"

#include <gmock/gmock.h>

namespace orvex::journey {
namespace {

TEST(JourneyScript, ReadsWordsTextsAndJsonAndNamesFaultyLines) {
    std::string error;
    const auto steps = parseJourney("login.journey", R"(# signs in
lobby
tap "ĐĂNG NHẬP"   # a comment after a line
type login/name "Nguyễn \"Hường\""
send 161 {"2": 5, "3": "Lan # not a comment", "5": {"rows": [[1, "a"]]}}

drag card/3 0 120
)",
                                    error);
    ASSERT_TRUE(steps) << error;
    ASSERT_EQ(steps->size(), 5u);
    EXPECT_EQ((*steps)[0].verb, "lobby");
    EXPECT_EQ((*steps)[1].arguments[0].kind, Argument::Kind::Text);
    EXPECT_EQ((*steps)[1].arguments[0].value, "ĐĂNG NHẬP");
    EXPECT_EQ((*steps)[1].line, 3);
    EXPECT_EQ((*steps)[2].arguments[1].value, "Nguyễn \"Hường\"");
    EXPECT_EQ((*steps)[3].arguments[1].kind, Argument::Kind::Json);
    // The JSON is kept as written, and a # inside its quotes does not start a comment.
    EXPECT_EQ((*steps)[3].arguments[1].value, R"({"2": 5, "3": "Lan # not a comment", "5": {"rows": [[1, "a"]]}})");
    EXPECT_EQ((*steps)[4].arguments.size(), 3u);

    for (const char* bad : {"see \"open", "send 4 {\"1\": 2"}) {
        EXPECT_FALSE(parseJourney("bad.journey", std::string("launch\n") + bad, error));
        EXPECT_THAT(error, ::testing::StartsWith("bad.journey:2: "));
    }
}

} // namespace
} // namespace orvex::journey
