/*
 * Lists the quick phrases of one game. On enabling, BoxQuickChat picks them from the container by
 * gameID and hands them to the list, whose rows each show one phrase.
 */
#include "table/social/chat/BoxQuickChat.h"

#include "engine/types/Type.h"
#include "engine/widgets/Label.h"
#include "shell/chat/ChatItem.h"

namespace orvex {

void ItemQuickChat::describe(Type<ItemQuickChat>& type) {
    type.field("labelQuickChat", &ItemQuickChat::labelQuickChat).required();
}
ORVEX_TYPE(ItemQuickChat, RowItem);

void ItemQuickChat::setInfo(ChatQuickInfo info) {
    BaseItem::setInfo(std::move(info));
    // The text is read from the stored _info, since the parameter has just been moved from.
    labelQuickChat->setText(_info.value);
}

void BoxQuickChat::describe(Type<BoxQuickChat>& type) {
    type.field("container", &BoxQuickChat::container).required().field("gameID", &BoxQuickChat::gameID);
}
ORVEX_TYPE(BoxQuickChat, ListBox);

std::vector<ChatQuickInfo> BoxQuickChat::phrasesOf(const ChatQuickContainer& container, std::int32_t gameID) {
    std::vector<ChatQuickInfo> phrases;
    for (const ChatQuickPerGame& entry : container.container())
        if (entry.gameID == gameID) {
            // A later entry for the same game replaces an earlier one, so a last entry without
            // chats leaves no phrases.
            phrases.clear();
            for (const std::string& text : entry.chats)
                phrases.push_back({text});
        }
    return phrases;
}

void BoxQuickChat::onEnable() {
    BaseBox::onEnable();
    if (container)
        executeInfos(phrasesOf(*container, gameID));
}

} // namespace orvex
