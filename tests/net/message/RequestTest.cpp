#include "net/message/Request.h"
#include "engine/base/RunLocal.h"
#include "net/ids/MainMessages.h"
#include "net/message/ConnectSupoort.h"

#include <gtest/gtest.h>

namespace orvex {
namespace {

class RequestTest : public testing::Test {
protected:
    void TearDown() override { endRun(); }
};

TEST_F(RequestTest, PutsTheSessionIdInFieldZeroOfRequestsThatCarryIt) {
    setSessionIdSource([] { return std::string("phien-42"); });
    const KxMessagePtr mail = request(MSG_GET_MAIL_REQ, {{mGetMailREQ::TAG_PAGE, 3}});
    EXPECT_EQ(mail->msgType(), MSG_GET_MAIL_REQ);
    EXPECT_EQ(ConnectSupoort::getString(mail->getAt(mREQBaseParam::TOKENID)), "phien-42");
    EXPECT_EQ(ConnectSupoort::getInt(mail->getAt(mGetMailREQ::TAG_PAGE)), 3);

    const KxMessagePtr login = request(
        MSG_LOGIN_REQ, {{mLoginREQParam::USERNAME, "nguoichoi1"}, {mLoginREQParam::VERSIONCODE, std::int64_t{7}}});
    EXPECT_EQ(login->getAt(mREQBaseParam::TOKENID)->getType(), KX_UNDEFINED);
    EXPECT_EQ(ConnectSupoort::getString(login->getAt(mLoginREQParam::USERNAME)), "nguoichoi1");
    EXPECT_EQ(ConnectSupoort::getLong(login->getAt(mLoginREQParam::VERSIONCODE)), 7);

    for (std::uint16_t bare : {MSG_REGISTER_REQ, MSG_LOGIN_REQ, MSG_LOAD_CONFIG_REQ, MSG_ACTIVE_ACCOUNT_REQ})
        EXPECT_FALSE(carriesSessionId(bare)) << bare;
    EXPECT_TRUE(carriesSessionId(MSG_LOADCONFIG_REQ));

    // The caller's own field 0 wins.
    const KxMessagePtr given = request(MSG_PING_REQ, {{mREQBaseParam::TOKENID, "khac"}});
    EXPECT_EQ(ConnectSupoort::getString(given->getAt(mREQBaseParam::TOKENID)), "khac");
}

TEST_F(RequestTest, LeavesFieldZeroAbsentWithoutASource) {
    auto list = std::make_shared<KxVector>();
    list->push(KxObject::fromNumber(1));
    const KxMessagePtr message = request(MSG_PING_REQ, {{mGetMailREQ::TAG_PAGE, list}});
    EXPECT_EQ(message->getAt(mREQBaseParam::TOKENID)->getType(), KX_UNDEFINED);
    EXPECT_EQ(kxCast<KxVector>(message->getAt(mGetMailREQ::TAG_PAGE))->Length(), 1);
}

} // namespace
} // namespace orvex
