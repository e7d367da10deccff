#include "shell/chat/ChatItem.h"

#include "engine/core/Node.h"
#include "engine/types/Type.h"
#include "engine/widgets/Label.h"
#include "net/session/UserInfo.h"

namespace orvex {

void ChatItem::describe(Type<ChatItem>& type) {
    type.field("username", &ChatItem::username).required().field("Line1", &ChatItem::Line1);
}
ORVEX_TYPE(ChatItem, RowItem);

std::string ChatItem::lineText(const ChatInfo& info, const std::string& self) {
    if (info.username.empty())
        return info.content;
    const char* colour = info.username == self ? "[02FF00][b]" : "[FFFE00][b]";
    return colour + info.username + ":[/b][-] " + info.content;
}

void ChatItem::setInfo(ChatInfo info) {
    BaseItem::setInfo(std::move(info));
    username->setText(lineText(_info, UserInfo::Instance().Fullname()));
    username->node().setLocalPosition(Vec3(0, 0, 0));
    if (Line1)
        Line1->setLocalPosition(Vec3(0, -(username->size().y / 2) - 5, 0));
}

void ChatQuickPerGame::describe(Type<ChatQuickPerGame>& type) {
    type.field("gameID", &ChatQuickPerGame::gameID).field("chats", &ChatQuickPerGame::chats);
}
ORVEX_TYPE(ChatQuickPerGame, ChatQuickPerGame);

void ChatQuickContainer::describe(Type<ChatQuickContainer>& type) {
    type.field("_container", &ChatQuickContainer::_container);
}
ORVEX_TYPE(ChatQuickContainer, Component);

} // namespace orvex
