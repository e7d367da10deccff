/*
 * Builds the two request messages Bầu cua sends by itself, passing the message id and any tagged
 * fields to `request`.
 */
#include "games/cards2/baucua/BauCuaMessages.h"

#include "net/message/Request.h"

namespace orvex::BauCuaMsg {

KxMessagePtr betRequest(std::int32_t gate, std::int64_t money) {
    return request(BET_REQ, {{mBetMoneyREQ::TAG_GATE_IDX, gate}, {mBetMoneyREQ::TAG_MONEY, money}});
}

KxMessagePtr shakeDoneRequest() {
    return request(SHAKE_DONE_REQ);
}

} // namespace orvex::BauCuaMsg
