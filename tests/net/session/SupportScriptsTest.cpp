/*
 * Compares SupportScripts with exact expected results for signatures, checks of typed text,
 * captions and web requests. Many calls depend on their arguments alone, but some read state that
 * the test must put in place first: client settings for a signature, text tables for captions, the
 * tournament port for one state caption. The web test follows a request through a fake service to
 * its callback, which must stay silent once the screen's node is destroyed.
 */
#include "support/Fresh.h"

#include "engine/assets/FolderSource.h"
#include "engine/services/Services.h"
#include "framework/settings/ClientSettings.h"
#include "framework/util/Texts.h"
#include "net/connection/ShellPorts.h"
#include "net/session/DomainName.h"
#include "net/session/SupportScripts.h"

#include "support/FakeHttp.h"

#include <gmock/gmock.h>

namespace orvex {
namespace {

using ::testing::ElementsAre;
using ::testing::Pair;

using SupportScriptsTest = testing::Fresh;

TEST_F(SupportScriptsTest, SignsWithTheKeyAndTheTimeStampPlusTheDeploymentsAddend) {
    const std::string key = "0123456789abcdef0123456789abcdef";
    EXPECT_EQ(SupportScripts::MakeSignature("Getprofile", 1700000000, key), "1B6E7FD21AA28B5FBCA52208FCBAA09A");
    ClientSettings settings;
    settings.signatureAddend = 86400;
    settings.lotteryKey = "key";
    setClientSettings(settings);
    // No key is passed, so the settings have to supply it. The time signed is 1700000000 + 86400 =
    // 1700086400.
    EXPECT_EQ(SupportScripts::MakeSignature("Getprofile", 1700000000), "AABEC9CAACEEE041CF6028655DD6075C");
    settings.signatureAddend = 1000;
    // Handing the settings over again makes the new addend count even if they are held by copy.
    // The sum is then -5000 + 1000 = -4000, a time below zero.
    setClientSettings(settings);
    EXPECT_EQ(SupportScripts::MakeSignature("Getprofile", -5000, key), "4726076868B093D97BB1AC261ACA09F7");
}

TEST_F(SupportScriptsTest, ChecksWhatThePlayerTypes) {
    struct Case {
        bool (*check)(std::string_view);
        std::string_view text;
        bool accepted;
    };
    // Many refused rows miss a good one by little: "abcdef" has no digit, "091234567" nine digits
    // where ten pass. Lengths count characters, not bytes: "năm k" takes six bytes in UTF-8 but
    // has five characters and fails, while "sáu ký" has six and passes.
    const Case cases[] = {
        {SupportScripts::OnCheckPass, "abc123", true},
        {SupportScripts::OnCheckPass, "123abc", true},
        {SupportScripts::OnCheckPass, "abcdef", false},
        {SupportScripts::OnCheckPass, "123456", false},
        {SupportScripts::OnCheckPass, "abc 123", false},
        {SupportScripts::OnCheckPass, "abc123abc123abc123abc123ab", false},
        {SupportScripts::OnCheckUser, "Player01", true},
        {SupportScripts::OnCheckUser, "play_er1", false},
        {SupportScripts::OnCheckUser, "abc12", false},
        {SupportScripts::OnCheckFullName, "Mèo Con", true},
        {SupportScripts::OnCheckFullName, "ab cde", false},
        {SupportScripts::OnCheckFullName, " Meocon", false},
        {SupportScripts::OnCheckFullName, "Meocon ", false},
        {SupportScripts::OnCheckFullName, "Meo  Con", false},
        {SupportScripts::OnCheckPhoneNumber, "091 234 5678", true},
        {SupportScripts::OnCheckPhoneNumber, "+84912345678", true},
        {SupportScripts::OnCheckPhoneNumber, "091-2345678", false},
        {SupportScripts::OnCheckPhoneNumber, "0912+345678", false},
        {SupportScripts::OnCheckPhoneNumber, "091234567", false},
        {SupportScripts::OnCheckEmail, "a@b", true},
        {SupportScripts::OnCheckEmail, "@a", false},
        {SupportScripts::OnCheckEmail, "a@", false},
        {SupportScripts::OnCheckName, "Nguyen Van An", true},
        {SupportScripts::OnCheckName, "Nguyen  An", false},
        {SupportScripts::OnCheckName, "Nguyễn", false},
        {SupportScripts::OnCheckString, "0123abcXYZ", true},
        {SupportScripts::OnCheckString, "01-23", false},
        {SupportScripts::IsNumber, "-12", true},
        {SupportScripts::IsNumber, "+.5", true},
        {SupportScripts::IsNumber, "3.", false},
        {SupportScripts::IsNumber, "1e3", false},
        {SupportScripts::OnCheckLengthText, "sáu ký", true},
        {SupportScripts::OnCheckLengthText, "năm k", false},
    };
    for (const Case& c : cases)
        EXPECT_EQ(c.check(c.text), c.accepted) << c.text;
    // Unlike the checks above, this returns the number itself without its blanks, or an empty text
    // when it is refused.
    EXPECT_EQ(SupportScripts::OnCheckPhone("091 234 5678"), "0912345678");
    EXPECT_EQ(SupportScripts::OnCheckPhone("0912"), "");
}

// Each call breaks at most one rule, so nothing here settles which error wins when several apply.
// "abcdef" fails for want of a digit, as it does for OnCheckPass.
TEST_F(SupportScriptsTest, TellsWhatIsWrongWithAPasswordChange) {
    EXPECT_EQ(SupportScripts::OnCheckAllPass("abc123", "abc123", "abc123"), ERR_LOCAL_SAME_PASS);
    EXPECT_EQ(SupportScripts::OnCheckAllPass("abc123", "abcdef", "abcdef"), ERR_LOCAL_PASS_NEW_WRONG);
    EXPECT_EQ(SupportScripts::OnCheckAllPass("abc123", "xyz789", "xyz788"), ERR_LOCAL_NOTSAME_PASSNEW);
    EXPECT_EQ(SupportScripts::OnCheckAllPass("abc123", "xyz789", "xyz789"), ERR_LOCAL_SUCCESS);
}

TEST_F(SupportScriptsTest, ChecksANewEmailAddressWithItsDomainInAsciiForm) {
    // A quoted name may hold a blank, and a bracketed address needs all four numbers. Other
    // domains need a dot and a last label of more than one letter; an empty label or a hyphen at
    // either end of the domain is refused.
    const std::pair<std::string_view, bool> cases[] = {
        {"lan.nguyen@example.com.vn", true},
        {"Lan+tin@Example.ORG", true},
        {"an@ví-dụ.vn", true},
        {"\"an nguyen\"@example.org", true},
        {"an@[10.0.0.1]", true},
        {"   ", false},
        {"", false},
        {"an", false},
        {".an@example.org", false},
        {"an.@example.org", false},
        {"a..n@example.org", false},
        {"an@example", false},
        {"an@example.c", false},
        {"an@-example.org", false},
        {"an@example..org", false},
        {"an@example.org-", false},
        {"an@[10.0.0]", false},
    };
    for (const auto& [address, valid] : cases)
        EXPECT_EQ(SupportScripts::IsValidEmail(address), valid) << address;
    // Labels are converted one by one: "vn" stays, while "ví-dụ" keeps its plain characters "v-d"
    // in front and has the others encoded behind the last hyphen.
    EXPECT_EQ(toAsciiDomain("ví-dụ.vn"), "xn--v-d-rma6749a.vn");
    EXPECT_EQ(toAsciiDomain("Bücher.de"), "xn--bcher-kva.de");
    EXPECT_EQ(toAsciiDomain("a..b"), std::nullopt);
}

TEST_F(SupportScriptsTest, ReadsTheQueryOfALinkAndEncodesText) {
    // A piece splits into name and value only at a single equals sign. "b" has none and "c=2=3"
    // has two, so each is a name with an empty value; of the two values for "a" the later wins.
    EXPECT_THAT(SupportScripts::GetBrowserParameters("x?a=1&b&c=2=3&a=4"),
                ElementsAre(Pair("a", "4"), Pair("b", ""), Pair("c=2=3", "")));
    EXPECT_TRUE(SupportScripts::GetBrowserParameters("").empty());
    // Đ has no decomposed form in Unicode, so stripping combining marks alone would leave it; it
    // has to be mapped to D by itself.
    EXPECT_EQ(SupportScripts::convertToUnSign3("Nguyễn Văn Đức"), "Nguyen Van Duc");
    EXPECT_EQ(SupportScripts::Base64Encode("Xin chào"), "WGluIGNow6Bv");
    // Lengths from zero to three cover the padding cases: "a" needs two signs, "ab" one, "abc"
    // none.
    for (const std::string_view text : {"", "a", "ab", "abc", "Xin chào"})
        EXPECT_EQ(SupportScripts::Base64Decode(SupportScripts::Base64Encode(text)), text);
    EXPECT_THROW((void)SupportScripts::Base64Decode("abc"), std::invalid_argument);
    EXPECT_EQ(SupportScripts::ApiNameMD5(2).size(), 32u);
    EXPECT_EQ(SupportScripts::ApiNameMD5(6), "");
}

TEST_F(SupportScriptsTest, CaptionsGamesCardsAndTournamentStages) {
    // The captions below need these tables, so a failed load ends the test here.
    ASSERT_EQ(loadTextTables(*FolderSource::open(ORVEX_SOURCE_DIR "/assets/common")), "");
    EXPECT_EQ(SupportScripts::OnGetGameName(2), "MẬU BINH");
    EXPECT_EQ(SupportScripts::OnGetGameName(5), "");
    EXPECT_EQ(SupportScripts::OnConvertCardLongShort(0, 0), "2 CO   ");
    EXPECT_EQ(SupportScripts::OnConvertCardLongShort(12, 3), "A BICH   ");
    // Rank 13 is one past the ace, so the bare number 13 + 2 = 15 comes back, with no suit and no
    // trailing blanks.
    EXPECT_EQ(SupportScripts::OnConvertCardLongShort(13, 4), "15");
    EXPECT_EQ(SupportScripts::GetNameRound(5), "");
    EXPECT_EQ(SupportScripts::GetNameRound(13), "Vòng Tứ Kết");
    EXPECT_EQ(SupportScripts::GetNameState(5), "");
    EXPECT_EQ(SupportScripts::GetNameState(8), "[FF0000]Kết thúc sau: [-]");
    EXPECT_EQ(SupportScripts::GetStateNow(19), 1);

    struct Screens : TournamentPort {
        std::int64_t GameID() const override { return game; }
        std::int64_t game = 3;
    };
    // The port belongs to shellPorts; the reference is kept only to change the game number, on
    // which the caption of state 4 depends.
    auto& screens = static_cast<Screens&>(*(shellPorts().tournaments = std::make_unique<Screens>()));
    EXPECT_EQ(SupportScripts::GetNameState(4), "[FF5DED]Tăng cược sau: [-]");
    screens.game = 1;
    EXPECT_EQ(SupportScripts::GetNameState(4), "[FF5DED]Diễn ra trong: [-]");
}

using testing::FakeHttp;

TEST_F(SupportScriptsTest, BuildsTheServicesRequestsAndHandsTheirEndToALiveScreen) {
    auto& http = services().http.install<FakeHttp>();
    const HttpRequest post = SupportScripts::baseSendApi("https://127.0.0.1/api", R"({"a":1})");
    EXPECT_EQ(post.method, HttpRequest::Method::Post);
    EXPECT_EQ(post.body, R"({"a":1})");
    EXPECT_EQ(post.timeout, std::chrono::seconds(30));
    EXPECT_THAT(post.headers,
                ElementsAre(Pair("Content-Type", "application/json"), Pair("Access-Control-Allow-Origin", "*")));
    EXPECT_TRUE(SupportScripts::baseGetApi("https://127.0.0.1/x").headers.empty());
    EXPECT_THROW((void)SupportScripts::baseGetApi(""), std::invalid_argument);

    Node& box = world().createRoot("box");
    Component& screen = box.add<Component>();
    std::vector<std::string> answers;
    SupportScripts::callApi(screen, SupportScripts::baseGetApi("https://127.0.0.1/a"),
                            [&](const HttpCall& call) { answers.push_back(call.body()); });
    SupportScripts::callApi(screen, SupportScripts::baseGetApi("https://127.0.0.1/b"),
                            [&](const HttpCall& call) { answers.push_back(call.body()); });
    frames();
    EXPECT_TRUE(answers.empty());
    http.calls[0]->finish(200, "first");
    frames();
    EXPECT_THAT(answers, ElementsAre("first"));

    // The second call is still open when its screen goes. Its answer then arrives without an
    // owner, and the list must stay as it was.
    box.destroy();
    frames();
    http.calls[1]->finish(200, "too late");
    frames();
    EXPECT_THAT(answers, ElementsAre("first"));
}

} // namespace
} // namespace orvex
