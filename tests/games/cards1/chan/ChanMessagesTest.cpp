/*
 * Pins what the Chắn client puts on the wire: the numeric message ids at compile time, and at run
 * time the fields that each request builder fills or leaves unset. The requests are built directly
 * and read back through the ConnectSupoort getters, with no table or connection involved.
 */
#include "games/cards1/chan/ChanMessages.h"

#include "net/message/ConnectSupoort.h"
#include "net/message/KxObject.h"

#include <gtest/gtest.h>

namespace orvex::ChanMessage {
namespace {

// A changed id stops the build here instead of failing at run time. Each request id listed is a
// multiple of four, and each notice id below is two more than such a multiple, so the two groups
// cannot overlap.
static_assert(PICK_DESK_REQ == 12928 && PICK_FIRST_REQ == 12932 && PUT_CARD_REQ == 12936 && EAT_CARD_REQ == 12940 &&
              TAKE_CARD_REQ == 12944 && NEXT_REQ == 12948 && BUZZING_REQ == 12952 && CALL_BUZZING_REQ == 12956 &&
              SKIP_CHIU_REQ == 12964 && SKIP_BUZZ_REQ == 12968);
static_assert(START_GAME_NTF == 12930 && END_GAME_NTF == 12934 && PICK_DESK_NTF == 12938 && PICK_FIRST_NTF == 12942 &&
              PUT_CARD_NTF == 12946 && EAT_CARD_NTF == 12950 && TAKE_CARD_NTF == 12954 && NEXT_NTF == 12958 &&
              NOTICE_BUZZ_NTF == 12962 && CHANCE_CHIU_NTF == 12970 && CHANCE_BUZZ_NTF == 12974 &&
              CALL_BUZZ_NTF == 12982 && SKIP_CHIU_NTF == 12986 && SKIP_BUZZ_NTF == 12990);

// An unset field is told by its type and not by a null pointer: the result of getAt is used at
// once, so this relies on getting an object back for absent fields too.
bool has(const KxMessagePtr& message, std::uint8_t field) {
    return message->getAt(FieldTag::at(field))->getType() != KX_UNDEFINED;
}

TEST(ChanMessages, ThePutCarriesTheCardInFieldTwoAndNothingInFieldOne) {
    const auto put = putCardRequest(17);
    EXPECT_EQ(put->msgType(), PUT_CARD_REQ);
    EXPECT_EQ(ConnectSupoort::getInt(put->getAt(mPutCardREQ::TAG_CARD_ID)), 17);
    EXPECT_FALSE(has(put, 1));
}

// Both requests go out under the same message id, so only the field that is present tells them
// apart; filling both would make the request ambiguous.
TEST(ChanMessages, AnEatCarriesEitherTheCardOrTheChiuFlag) {
    const auto eat = eatCardRequest(9);
    EXPECT_EQ(ConnectSupoort::getInt(eat->getAt(mEatCardREQ::TAG_CARD_EAT)), 9);
    EXPECT_FALSE(has(eat, mEatCardREQ::TAG_IS_CHIU));
    const auto chiu = chiuRequest();
    EXPECT_EQ(chiu->msgType(), EAT_CARD_REQ);
    EXPECT_EQ(ConnectSupoort::getInt(chiu->getAt(mEatCardREQ::TAG_IS_CHIU)), 1);
    EXPECT_FALSE(has(chiu, mEatCardREQ::TAG_CARD_EAT));
}

// Repeats are sent as they are and in order: 14 twice stands for a count of two, which matches "2
// Tôm" in the text. Merging equal ids would lose that count.
TEST(ChanMessages, TheCallSendsEveryChoiceAndTheText) {
    const std::int32_t ids[] = {14, 14, 0};
    const auto call = callBuzzingRequest(ids, "Suông 2 Tôm ");
    const auto list = std::dynamic_pointer_cast<KxVector>(call->getAt(mCallBuzzingREQ::TAG_LIST_BUZZING));
    // The cast gives null when the field holds something other than a vector, so the test has to
    // stop here before the loop uses it.
    ASSERT_TRUE(list);
    std::vector<std::int64_t> sent;
    for (const auto& [index, value] : list->vector())
        sent.push_back(ConnectSupoort::getLong(value));
    EXPECT_EQ(sent, (std::vector<std::int64_t>{14, 14, 0}));
    EXPECT_EQ(ConnectSupoort::getString(call->getAt(mCallBuzzingREQ::TAG_BUZZ_TEXT)), "Suông 2 Tôm ");
    EXPECT_EQ(ConnectSupoort::getInt(pickDeskRequest(3)->getAt(mPickDeskREQ::TAG_DESK_ID)), 3);
    EXPECT_EQ(pickFirstRequest(0)->msgType(), PICK_FIRST_REQ);
}

} // namespace
} // namespace orvex::ChanMessage
