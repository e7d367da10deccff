/*
 * Pins the Sam Loc message types at compile time, then checks that the request builders put their
 * arguments under the expected field indices. Each test builds a message, compares its type and
 * reads the fields back through ConnectSupoort; the card list is unpacked as a KxVector first.
 */
#include "games/cards1/samloc/SamlocMessages.h"

#include "net/message/ConnectSupoort.h"
#include "net/message/KxObject.h"

#include <gtest/gtest.h>

namespace orvex::SamLocGame {
namespace {

// A changed number stops the build here, before any test runs.
static_assert(PUT_CARD_REQ == 13696 && PUT_CARD_ACK == 13697 && START_GAME_NTF == 13698 && SKIP_REQ == 13700 &&
              SKIP_ACK == 13701 && PUT_CARD_NTF == 13702 && NOTICE_SAM_REQ == 13704 && NOTICE_SAM_ACK == 13705 &&
              SKIP_NTF == 13706 && END_GAME_NTF == 13710 && NOTICE_SAM_NTF == 13714 &&
              END_NOTICE_SAM_STATE_NTF == 13718);

TEST(SamlocMessages, PutSendsTheCodesOfTheChosenCardsInOrder) {
    std::vector<CardInfo> chosen;
    // The codes are out of order on purpose: a builder that sorted them would give 0, 13, 25, 51
    // and fail the last comparison.
    for (std::int64_t code : {51, 0, 13, 25})
        chosen.push_back(*CardInfo::fromCode(code, true));
    const auto message = putCardRequest(7, chosen);
    EXPECT_EQ(message->msgType(), PUT_CARD_REQ);
    EXPECT_EQ(ConnectSupoort::getInt(message->getAt(mPutCardREQ::ACT_ID)), 7);
    // The cast yields null for any other kind of value, so the assertion below must come before
    // the loop.
    const auto codes = std::dynamic_pointer_cast<KxVector>(message->getAt(mPutCardREQ::LIST_CARD_REQUEST));
    ASSERT_TRUE(codes);
    std::vector<std::int64_t> sent;
    for (const auto& [index, value] : codes->vector())
        sent.push_back(ConnectSupoort::getLong(value));
    EXPECT_EQ(sent, (std::vector<std::int64_t>{51, 0, 13, 25}));
}

TEST(SamlocMessages, SkipAndSamAnswerCarryTheirFields) {
    const auto skip = skipRequest(12);
    EXPECT_EQ(skip->msgType(), SKIP_REQ);
    EXPECT_EQ(ConnectSupoort::getInt(skip->getAt(mSkipREQ::ACT_ID)), 12);
    // Both answers are read back as a number, 1 or 0.
    EXPECT_EQ(ConnectSupoort::getInt(noticeSamRequest(true)->getAt(mNoticeSamREQ::IS_NOTICE_SAM)), 1);
    EXPECT_EQ(ConnectSupoort::getInt(noticeSamRequest(false)->getAt(mNoticeSamREQ::IS_NOTICE_SAM)), 0);
}

} // namespace
} // namespace orvex::SamLocGame
