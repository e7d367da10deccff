/*
 * Fills a chat row's two required labels from its record.
 */
#include "lists/chat/ChatItem.h"

#include "engine/types/Type.h"
#include "engine/widgets/Label.h"

namespace orvex {

void ChatItem::describe(Type<ChatItem>& type) {
    type.field("name", &ChatItem::name).required().field("content", &ChatItem::content).required();
}
ORVEX_TYPE(ChatItem, RowItem);

void ChatItem::setInfo(ChatInfo pInfo) {
    // Comes first because the labels read `_info`, and `pInfo` has been moved from.
    BaseItem::setInfo(std::move(pInfo));
    name->setText(_info.userName + ":");
    content->setText(_info.content);
}

} // namespace orvex
