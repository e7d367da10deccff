/*
 * Drives the current UserInfo record through its setters and compares the stored values with the
 * events they raise. The fixture's listener writes events down in order, and take() hands over the
 * list and empties it, so a check sees only what came since the last one. Further tests cover
 * balances held back from view, what a reset clears, the session id in requests, and a newer
 * record replacing an older one.
 */
#include "support/Fresh.h"

#include "framework/core/NmEventManager.h"
#include "net/ids/MainMessages.h"
#include "net/message/ConnectSupoort.h"
#include "net/message/Request.h"
#include "net/session/UserInfo.h"

#include <gmock/gmock.h>

namespace orvex {
namespace {

using ::testing::ElementsAre;

/// Writes each event as "kind=value".
struct Events : NmEventListener<UserInfoEvent> {
    Events() { NmEventManager::AddListener<UserInfoEvent>(*this); }
    void OnNmEvent(const UserInfoEvent& event) override {
        const std::string value = std::visit(
            [](const auto& v) {
                // The choice must be made at compile time, since std::to_string has no overload
                // for a string and the other branch would not compile for one.
                if constexpr (std::is_same_v<std::decay_t<decltype(v)>, std::string>)
                    return v;
                else
                    return std::to_string(v);
            },
            event.value);
        seen.push_back(std::to_string(static_cast<int>(event.propertyChanged)) + "=" + value);
    }
    std::vector<std::string> take() { return std::exchange(seen, {}); }
    std::vector<std::string> seen;
};

class UserInfoTest : public testing::Fresh {
protected:
    UserInfo& record = UserInfo::Instance();
    Events events;
};

// Money stops at 0: -5 is stored as 0 and raises "0=0", and -7 gives 0 again, so nothing is
// raised. Gold has no such floor and keeps -5.
TEST_F(UserInfoTest, BalancesClampAndRaiseOnlyWhenTheyChange) {
    record.setMoney(500);
    record.setMoney(500);
    record.setMoney(-5);
    record.setMoney(-7);
    record.setMoneyFreezy(-1);
    record.setGold(-5);
    record.setCoinPoker(20);
    EXPECT_EQ(record.Money(), 0);
    EXPECT_EQ(record.Gold(), -5);
    EXPECT_THAT(events.take(), ElementsAre("0=500", "0=0", "1=-5", "7=20"));
}

TEST_F(UserInfoTest, TextsRaiseAsTheirRulesSay) {
    record.setPhoneNumber("0912345678");
    record.setPhoneNumber("0912345678");
    // The email is the exception here: setting the same text again raises a second event, while
    // phone number and full name stay quiet.
    record.setEmail("lan@example.org");
    record.setEmail("lan@example.org");
    record.setFullname("Minh Anh");
    record.setFullname("Minh Anh");
    record.setUnreadMail(3);
    EXPECT_THAT(events.take(),
                ElementsAre("3=0912345678", "9=lan@example.org", "9=lan@example.org", "2=Minh Anh", "5=3"));
}

TEST_F(UserInfoTest, AHeldBalanceShowsTheLatestQueuedValueOnceTheLastHoldEnds) {
    record.setMoneyQueue(100);
    EXPECT_EQ(record.Money(), 100) << "with no hold open a reported balance shows at once";
    {
        Subscription first = record.holdShownMoney();
        Subscription second = record.holdShownMoney();
        record.setMoneyQueue(700);
        // One of two holds ends, so 700 stays queued. The later 900 replaces it, and only 900 is
        // shown and raised when the second hold goes out of scope.
        first.reset();
        record.setMoneyQueue(900);
        EXPECT_EQ(record.Money(), 100);
        events.take();
    }
    EXPECT_EQ(record.Money(), 900);
    EXPECT_THAT(events.take(), ElementsAre("0=900"));

    // Counting by hand keeps its rules: lowering twice goes below 0, and the queue is then applied at once.
    record.setDelayUpdateMoney(0);
    record.setDelayUpdateMoney(-1);
    record.setMoneyQueue(50);
    EXPECT_EQ(record.Money(), 50);
}

TEST_F(UserInfoTest, AHoldThatOutlivesAResetReleasesNothingAfterIt) {
    Subscription stale = record.holdShownMoney();
    record.reset();
    Subscription fresh = record.holdShownMoney();
    // This hold was opened before the reset, so ending it must not count against the new one;
    // otherwise 300 would show at once.
    stale.reset();
    record.setMoneyQueue(300);
    EXPECT_EQ(record.Money(), 0) << "the new hold still holds";
    fresh.reset();
    EXPECT_EQ(record.Money(), 300);
}

TEST_F(UserInfoTest, ResetClearsTheSessionAndKeepsTheBalances) {
    record.setSessionID("abc");
    record.setFullname("Minh Anh");
    record.setUsername("nguoichoi1");
    record.setMoney(1000);
    record.setGold(5);
    record.setWalletAdress("ví");
    record.setGameId(3);
    record.setRoomId(7);
    events.take();
    record.reset();
    EXPECT_EQ(record.SessionID(), "");
    EXPECT_EQ(record.Username(), "");
    // A cleared wallet address reads "1", not an empty text. Of the fields reset here only the
    // full name raises an event.
    EXPECT_EQ(record.WalletAdress(), "1");
    EXPECT_EQ(record.GameId(), 0);
    EXPECT_EQ(record.Money(), 1000);
    EXPECT_EQ(record.Gold(), 5);
    EXPECT_EQ(record.RoomId(), 7);
    EXPECT_THAT(events.take(), ElementsAre("2="));
}

TEST_F(UserInfoTest, RequestsCarryTheSessionIdExceptTheLogin) {
    record.setSessionID("phiên");
    EXPECT_EQ(ConnectSupoort::getString(request(MSG_GET_MAIL_REQ)->getAt(mREQBaseParam::TOKENID)), "phiên");
    EXPECT_EQ(request(MSG_LOGIN_REQ)->getAt(mREQBaseParam::TOKENID)->getType(), KX_UNDEFINED);
}

TEST_F(UserInfoTest, TheNewestRecordWinsAndStartsReset) {
    record.setSessionID("cũ");
    // The node is taken before the new record is added, because from then on Instance() returns
    // the newer one. The old session id is not carried over.
    Node& earlier = record.node();
    UserInfo& newer = world().createRoot("scene record").add<UserInfo>();
    EXPECT_EQ(&UserInfo::Instance(), &newer);
    EXPECT_TRUE(earlier.condemned());
    EXPECT_EQ(newer.SessionID(), "");
    EXPECT_EQ(newer.GameId(), 0);
}

} // namespace
} // namespace orvex
