#pragma once
/// A line of a chat, and its row: the speaker's name, then the words. Shared by every chat of the app.

#include "lists/BaseItem.h"

#include <string>

namespace orvex {

class Label;

struct ChatInfo {
    ChatInfo() = default;
    ChatInfo(std::string userName, std::string content) : userName(std::move(userName)), content(std::move(content)) {}
    std::string userName;
    std::string content;
};

class ChatItem : public BaseItem<ChatInfo> {
public:
    static void describe(Type<ChatItem>& type);
    void setInfo(ChatInfo pInfo) override;

    Ref<Label> name;
    /// Shown without markup, so that what a player types shows as typed.
    Ref<Label> content;
};

} // namespace orvex
