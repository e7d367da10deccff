#include "games/cards1/chan/ChanMessages.h"

#include "net/message/KxObject.h"
#include "net/message/Request.h"

namespace orvex::ChanMessage {

KxMessagePtr pickDeskRequest(std::int32_t pile) {
    return request(PICK_DESK_REQ, {{mPickDeskREQ::TAG_DESK_ID, pile}});
}

KxMessagePtr pickFirstRequest(std::int32_t pile) {
    return request(PICK_FIRST_REQ, {{mPickDeskREQ::TAG_DESK_ID, pile}});
}

KxMessagePtr putCardRequest(std::int32_t code) {
    return request(PUT_CARD_REQ, {{mPutCardREQ::TAG_CARD_ID, code}});
}

KxMessagePtr eatCardRequest(std::int32_t code) {
    return request(EAT_CARD_REQ, {{mEatCardREQ::TAG_CARD_EAT, code}});
}

KxMessagePtr chiuRequest() {
    return request(EAT_CARD_REQ, {{mEatCardREQ::TAG_IS_CHIU, 1}});
}

KxMessagePtr takeCardRequest() {
    return request(TAKE_CARD_REQ);
}

KxMessagePtr nextRequest() {
    return request(NEXT_REQ);
}

KxMessagePtr buzzingRequest() {
    return request(BUZZING_REQ);
}

KxMessagePtr callBuzzingRequest(std::span<const std::int32_t> ids, std::string_view text) {
    auto list = std::make_shared<KxVector>();
    for (const std::int32_t id : ids)
        list->push(KxObject::fromNumber(id));
    return request(CALL_BUZZING_REQ,
                   {{mCallBuzzingREQ::TAG_LIST_BUZZING, KxValue(list)}, {mCallBuzzingREQ::TAG_BUZZ_TEXT, text}});
}

KxMessagePtr skipChiuRequest() {
    return request(SKIP_CHIU_REQ);
}

KxMessagePtr skipBuzzRequest() {
    return request(SKIP_BUZZ_REQ);
}

} // namespace orvex::ChanMessage
