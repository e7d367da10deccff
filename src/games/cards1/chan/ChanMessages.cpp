/*
 * Reads card codes out of received lists, copies a message field by field so it can be kept, and
 * builds the requests a player sends. Each builder returns a new message and sends nothing itself.
 * An eat and a chíu share one message id, and the field that is filled tells them apart.
 */
#include "games/cards1/chan/ChanMessages.h"

#include "engine/base/Log.h"
#include "net/message/ConnectSupoort.h"
#include "net/message/KxObject.h"
#include "net/message/Request.h"

namespace orvex::ChanMessage {

std::vector<CardInfo> readCards(const KxValue& codes, std::int32_t type, std::size_t limit) {
    std::vector<CardInfo> cards;
    const auto list = std::dynamic_pointer_cast<KxVector>(codes);
    if (!list)
        return cards;
    for (const auto& [index, value] : list->vector()) {
        if (cards.size() == limit) {
            logInfo("A list of {} cards; the first {} are kept", list->vector().size(), limit);
            break;
        }
        // A null entry or one that is no number becomes -1, which the range test below drops.
        const std::int64_t code = value && value->getType() == KX_NUMBER ? ConnectSupoort::getLong(value) : -1;
        // The id counts the kept cards only: codes 5, 40, 7 give ids 0 and 1, with no gap for 40.
        if (code >= 0 && code < 30)
            cards.push_back(CardInfo(std::int32_t(code), type).setID(std::int32_t(cards.size())));
    }
    return cards;
}

KxMessagePtr keepMessage(const KxMessage& message) {
    auto copy = std::make_shared<KxMessage>(message.msgType());
    // The counter is an int because a std::uint8_t would wrap from 255 to 0 and never end the
    // loop.
    for (int field = 0; field < 256; ++field) {
        const FieldTag tag = FieldTag::at(std::uint8_t(field));
        if (const KxValue value = message.getAt(tag); value && value->getType() != KX_UNDEFINED)
            copy->setAt(tag, value);
    }
    return copy;
}

KxMessagePtr pickDeskRequest(std::int32_t pile) {
    return request(PICK_DESK_REQ, {{mPickDeskREQ::TAG_DESK_ID, pile}});
}

// The first pick has no tag struct of its own and borrows the field of the pile pick.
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
