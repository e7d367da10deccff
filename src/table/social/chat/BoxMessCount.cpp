/*
 * Raises the badge by one for a chat message of a registered table game, unless the player sent it
 * or the chat layer is on screen.
 */
#include "table/social/chat/BoxMessCount.h"

#include "engine/core/Node.h"
#include "engine/types/Type.h"
#include "net/ids/TableMessages.h"
#include "net/message/Cells.h"
#include "net/session/UserInfo.h"
#include "table/social/chat/LayerChatComon.h"

namespace orvex {

void BoxMessCount::describe(Type<BoxMessCount>&) {}
ORVEX_TYPE(BoxMessCount, CountBadge);

void BoxMessCount::onMessage(const KxMessage& message) {
    if (anyTableGame(message.msgType(), GameBaseMsgNTF::CHAT_BASE_NTF))
        executeChat(message);
}

void BoxMessCount::executeChat(const KxMessage& message) {
    // Own lines are told apart by display name, the same test LayerChatComon uses.
    if (cells::text(message.getAt(mChatBaseNTF::FULLNAME)) == UserInfo::Instance().Fullname())
        return;
    // With no layer in existence the line counts as unread too.
    const LayerChatComon* layer = LayerChatComon::InstanceRaw();
    if (!layer || !layer->node().activeInScene())
        setCount(count + 1);
}

} // namespace orvex
