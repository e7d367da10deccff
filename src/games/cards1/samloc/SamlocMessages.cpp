/*
 * Packs a player's put, skip and sâm answer into messages by field tag and returns them for the
 * caller to send.
 */
#include "games/cards1/samloc/SamlocMessages.h"

#include "net/message/KxObject.h"
#include "net/message/Request.h"

namespace orvex::SamLocGame {

KxMessagePtr putCardRequest(std::int32_t actId, std::span<const CardInfo> chosen) {
    // An empty choice still makes a request, carrying an empty vector.
    auto codes = std::make_shared<KxVector>();
    for (const CardInfo& card : chosen)
        codes->push(KxObject::fromNumber(card.numberRealCard));
    return request(PUT_CARD_REQ, {{mPutCardREQ::ACT_ID, actId}, {mPutCardREQ::LIST_CARD_REQUEST, KxValue(codes)}});
}

KxMessagePtr skipRequest(std::int32_t actId) {
    return request(SKIP_REQ, {{mSkipREQ::ACT_ID, actId}});
}

KxMessagePtr noticeSamRequest(bool declare) {
    return request(NOTICE_SAM_REQ, {{mNoticeSamREQ::IS_NOTICE_SAM, declare ? 1 : 0}});
}

} // namespace orvex::SamLocGame
