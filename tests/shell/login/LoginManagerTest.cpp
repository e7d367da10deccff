/*
 * Feeds LoginManager a hand-built login reply and reads the outcome back from two singletons,
 * UserInfo for the account and ConnectManager for the page addresses. Separate cases cover the
 * remember setting and the picture code, which is checked both as text and as the frames its digit
 * widgets show.
 */
#include "support/Fresh.h"

#include "engine/widgets/Sprite.h"
#include "net/connection/ConnectManager.h"
#include "net/ids/MainMessages.h"
#include "net/message/Request.h"
#include "net/session/UserInfo.h"
#include "shell/login/LoginManager.h"
#include "ui/widgets/NimoFrameCache.h"

#include <gmock/gmock.h>

namespace orvex {
namespace {

class LoginManagerTest : public testing::Fresh {};

TEST_F(LoginManagerTest, AppliesTheLoginReplyByItsFields) {
    using T = mLoginACKParam;
    ConnectManager& manager = ConnectManager::Instance();
    // Both paths must be in place before the reply is applied: the guide and history addresses
    // expected below are the reply's homepage address with each path appended.
    manager.rule_ver = "/rules/";
    manager.history_config = "/history";
    const KxMessagePtr reply = request(MSG_LOGIN_ACK, {{mACKBaseParam::ERRCODE, 0},
                                                       {T::TAG_TOKENID, "token-1"},
                                                       {T::TAG_GOLD, 25'000'000},
                                                       {T::TAG_COIN, 1'000},
                                                       {T::TAG_GOLD_SAFE, 70},
                                                       {T::TAG_FULLNAME, "Minh Anh"},
                                                       {T::TAG_USERNAME, "nguoichoi1"},
                                                       {T::TAG_USER_ID, 12345},
                                                       {T::TAG_HOMEPAGE_ADDRESS, "https://127.0.0.1:9"},
                                                       {T::TAG_SOCIAL_ID, "social-7"},
                                                       {T::TAG_ENABLE_OTP, 1}});
    LoginManager::applyLoginReply(*reply);
    const UserInfo& session = UserInfo::Instance();
    EXPECT_EQ(session.SessionID(), "token-1");
    // The names cross over here: TAG_GOLD ends up in Money and TAG_COIN in Gold. The amounts
    // differ so that a swap would fail.
    EXPECT_EQ(session.Money(), 25'000'000);
    EXPECT_EQ(session.Gold(), 1'000);
    EXPECT_EQ(session.MoneyFreezy(), 70);
    EXPECT_EQ(session.Fullname(), "Minh Anh");
    EXPECT_EQ(session.Username(), "nguoichoi1");
    // The numeric id becomes text padded with zeros to nine digits, so 12345 reads 000012345.
    EXPECT_EQ(session.StrUserId(), "000012345");
    EXPECT_EQ(session.IsEnableOTP(), 1);
    // The social id counts only with the social-account flag.
    EXPECT_EQ(session.FacebookID(), "");
    EXPECT_EQ(manager.uri_guide, "https://127.0.0.1:9/rules/");
    EXPECT_EQ(manager.url_history, "https://127.0.0.1:9/history");
    EXPECT_EQ(manager.uri_page, "https://127.0.0.1:9");

    // The same social id as before, now with account type 1, is what makes it count.
    LoginManager::applyLoginReply(*request(MSG_LOGIN_ACK, {{T::TAG_ACCOUNT_TYPE, 1}, {T::TAG_SOCIAL_ID, "social-7"}}));
    EXPECT_EQ(UserInfo::Instance().FacebookID(), "social-7");
}

TEST_F(LoginManagerTest, RemembersByDefaultAndKeepsNoPasswordWithoutAStore) {
    EXPECT_TRUE(LoginManager::isRemember());
    LoginManager::setIsRemember(false);
    EXPECT_FALSE(LoginManager::isRemember());
    EXPECT_EQ(LoginManager::rememberedPassword("nguoichoi1"), "");
}

} // namespace
} // namespace orvex

namespace orvex {
namespace {

TEST_F(LoginManagerTest, APictureCodeIsFourDigitsEachShownByItsFrame) {
    Node& form = world().createRoot("form");
    auto& login = form.add<LoginManager>();
    for (int i = 0; i < 4; ++i) {
        auto& digit = form.addChild("digit" + std::to_string(i)).add<Sprite>();
        auto& frames = digit.node().add<NimoFrameCache>();
        // Frames go in from '0' to '9', so a frame's index equals the digit it stands for.
        for (char c = '0'; c <= '9'; ++c)
            frames._frameCache.push_back(std::string(1, c));
        // Appending in order ties widget i to character i of the code.
        login.lstCharCapcha.emplace_back(frames);
    }
    // A single draw would say little about the range, so the reload is repeated.
    for (int draw = 0; draw < 200; ++draw) {
        login.OnReloadCapcha();
        ASSERT_EQ(login.strCapcha.size(), 4u);
        const int code = std::stoi(login.strCapcha);
        // A lower bound of 1000 rules out a leading zero, which stoi would silently drop.
        ASSERT_GE(code, 1000);
        ASSERT_LE(code, 9998);
        for (int i = 0; i < 4; ++i)
            ASSERT_EQ(login.lstCharCapcha[std::size_t(i)]->getFrameIndex(), login.strCapcha[std::size_t(i)] - '0');
    }
}

} // namespace
} // namespace orvex
