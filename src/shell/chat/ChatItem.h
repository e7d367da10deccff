#pragma once
/// The one chat line of every chat (lobby, tables, tournaments, mini-games): the record of a sender and a text, the
/// row that draws it with the sender's name in colour (the player's own name in green, everybody else's in yellow),
/// and the ready-made phrases of each game.

#include "engine/core/Component.h"
#include "lists/BaseItem.h"

#include <cstdint>
#include <string>
#include <vector>

namespace orvex {

class Label;
class Node;
template <class>
class Type;

/// One chat line. An empty `username` is a line without sender, such as a system line.
struct ChatInfo {
    ChatInfo() = default;
    ChatInfo(std::string username, std::string content) : username(std::move(username)), content(std::move(content)) {}

    /// The sender's display name.
    std::string username;
    std::string content;
};

class ChatItem : public BaseItem<ChatInfo> {
public:
    static void describe(Type<ChatItem>& type);

    /// The whole line in the labels' markup: the sender's colour and bold name, ": ", then the text as it came
    /// (colour tags in it included). `self` is the player's display name.
    [[nodiscard]] static std::string lineText(const ChatInfo& info, const std::string& self);

    /// Draws the line and puts the separator under it.
    void setInfo(ChatInfo info) override;

    /// Shows the whole line.
    Ref<Label> username;
    /// The separator under the line; optional.
    Ref<Node> Line1;
};

/// The phrases of one game, in the order they show.
struct ChatQuickPerGame {
    static void describe(Type<ChatQuickPerGame>& type);

    std::int32_t gameID = 0;
    std::vector<std::string> chats;
};

/// The quick-chat phrases of every game, kept in configuration (a scene node holds it).
class ChatQuickContainer : public Component {
public:
    static void describe(Type<ChatQuickContainer>& type);

    [[nodiscard]] const std::vector<ChatQuickPerGame>& container() const { return _container; }

    std::vector<ChatQuickPerGame> _container;
};

} // namespace orvex
