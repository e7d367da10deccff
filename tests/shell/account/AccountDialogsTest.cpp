/*
 * Plays account dialogs through from the player's input to the server's answer: a test opens a
 * dialog, types into it, sends the request and then feeds in a reply by hand. What counts is the
 * state of UserInfo before and after each reply, along with the message shown, since phone number
 * and balance may change only on a well-formed success.
 */
#include "shell/overlay/OverlayFixture.h"

#include "engine/widgets/Input.h"
#include "net/ids/MainMessages.h"
#include "shell/account/AccountDialogs.h"

#include <gmock/gmock.h>

namespace orvex {
namespace {

using ::testing::HasSubstr;

class Account : public testing::OverlayFixture {
protected:
    // Installs the hooks before each test, so that the replies fed in through arrives() reach the
    // account code.
    Account() { installAccountHooks(); }

    static AccountDialogs& flows() { return AccountDialogs::Instance(); }
    // Looks the field up by its path inside the topmost dialog, so the dialog has to be opened
    // first.
    static void type(std::string_view input, std::string text) {
        top().node().find(std::string("dialog/box/body/info/") + std::string(input))->get<Input>()->setValue(text);
    }
    // Fills in the error code alone. It is a free value and not a number, so that a test can also
    // send a code of the wrong kind.
    static KxMessagePtr reply(std::uint16_t type, KxValue code) {
        auto message = std::make_shared<KxMessage>(type);
        message->setAt(mACKBaseParam::ERRCODE, std::move(code));
        return message;
    }
};

TEST_F(Account, APhoneNumberIsStoredOnlyOnceTheServerTakesIt) {
    // Differs from the number typed below, so a store that comes too early is visible.
    UserInfo::Instance().setPhoneNumber("0900000001");
    flows().OnShowActivatePhone();
    type("text1", "0911222333");
    flows().OnPushPhoneNumber();
    EXPECT_EQ(UserInfo::Instance().PhoneNumber(), "0900000001") << "nothing is stored before the reply";
    // Any refusal will do here; the text sent along with code 4 is what the player gets to read.
    auto refused = reply(MSG_ACTIVE_ACCOUNT_ACK, KxObject::fromNumber(4));
    refused->setAt(mACKBaseParam::ERRDES, KxObject::fromString("Số điện thoại đã được sử dụng."));
    arrives(refused);
    EXPECT_EQ(UserInfo::Instance().PhoneNumber(), "0900000001");
    EXPECT_EQ(message(), "Số điện thoại đã được sử dụng.");

    flows().OnShowActivatePhone();
    type("text1", "0911222333");
    flows().OnPushPhoneNumber();
    arrives(reply(MSG_ACTIVE_ACCOUNT_ACK, KxObject::fromNumber(0)));
    EXPECT_EQ(UserInfo::Instance().PhoneNumber(), "0911222333");
    // The scene is checked after more time has passed, as a wait left open would show only then.
    wait(16);
    EXPECT_EQ(world().sceneName(), "main") << "the reply ended the wait before the watchdog";
}

TEST_F(Account, AGiftCodeReplyOfTheWrongKindsNeitherThrowsNorEmptiesTheBalance) {
    UserInfo::Instance().setMoney(25'000'000);
    flows().OnShowBoxInsertGiftCode();
    type("text1", "CHAOMUNG");
    flows().ProgressInsertGiftCode();

    // Text where a number belongs must not be read as 0, because 0 is the code for success.
    arrives(reply(MSG_SEND_GIFTCODE_ACK, KxObject::fromString("hỏng")));
    EXPECT_THAT(message(), HasSubstr("Lỗi không xác định")) << "a code that is no number is no success";

    // The code reports success, but both amounts are text: the balance has to stay at 25,000,000
    // and not fall to 0.
    auto nonsense = reply(MSG_SEND_GIFTCODE_ACK, KxObject::fromNumber(0));
    nonsense->setAt(mSendGiftCodeACK::CHANGE, KxObject::fromString("nhiều"));
    nonsense->setAt(mSendGiftCodeACK::CURRENT_BALANCE, KxObject::fromString("hết"));
    arrives(nonsense);
    EXPECT_EQ(UserInfo::Instance().Money(), 25'000'000);

    // The amounts agree with each other: 25,000,000 + 50,000 = 25,050,000. It also shows that the
    // two bad replies before it did not block a good one.
    auto granted = reply(MSG_SEND_GIFTCODE_ACK, KxObject::fromNumber(0));
    granted->setAt(mSendGiftCodeACK::CHANGE, KxObject::fromNumber(50'000));
    granted->setAt(mSendGiftCodeACK::CURRENT_BALANCE, KxObject::fromNumber(25'050'000));
    arrives(granted);
    EXPECT_EQ(UserInfo::Instance().Money(), 25'050'000);
    EXPECT_EQ(UserInfo::Instance().MoneyQueue(), 25'050'000);
    EXPECT_THAT(message(), HasSubstr("Bạn đã nhận được 50.000"));
}

} // namespace
} // namespace orvex
