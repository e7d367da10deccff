/*
 * Builds outgoing request messages and fills in the session id. `setSessionIdSource` stores a
 * callback in a run-local slot, and `request` reads that slot on each call, so the source must be
 * installed before the first request that needs an id.
 */
#include "net/message/Request.h"

#include "engine/base/RunLocal.h"
#include "net/ids/MainMessages.h"

#include <algorithm>

namespace orvex {
namespace {

struct SessionIdSource {
    std::function<std::string()> source;
};

} // namespace

// A type not listed here counts as carrying the id.
bool carriesSessionId(std::uint16_t type) {
    switch (type) {
    case MSG_REGISTER_REQ:
    case MSG_LOGIN_REQ:
    case MSG_LOAD_CONFIG_REQ:
    case MSG_ACTIVE_ACCOUNT_REQ: return false;
    default: return true;
    }
}

KxMessagePtr request(std::uint16_t type, std::initializer_list<KxField> fields) {
    auto message = std::make_shared<KxMessage>(type);
    const FieldTag token = mREQBaseParam::TOKENID;
    const bool tokenGiven = std::any_of(fields.begin(), fields.end(), [&](const KxField& f) { return f.tag == token; });
    const auto& session = runLocal<SessionIdSource>().source;
    // The source is called last, just when its result will be used.
    if (!tokenGiven && session && carriesSessionId(type))
        message->setAt(token, KxObject::fromString(session()));
    for (const KxField& field : fields)
        message->setAt(field.tag, field.value);
    return message;
}

void setSessionIdSource(std::function<std::string()> source) {
    runLocal<SessionIdSource>().source = std::move(source);
}

} // namespace orvex
