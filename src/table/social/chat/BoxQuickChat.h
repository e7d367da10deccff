#pragma once
/// The ready-made phrases of the table's game, one a row; a tap sends the phrase through the chat layer.

#include "lists/BaseBox.h"

#include <cstdint>
#include <string>

namespace orvex {

class ChatQuickContainer;
class Label;

/// One phrase.
struct ChatQuickInfo {
    std::string value;
};

class ItemQuickChat : public BaseItem<ChatQuickInfo> {
public:
    static void describe(Type<ItemQuickChat>& type);
    void setInfo(ChatQuickInfo info) override;

    Ref<Label> labelQuickChat;
};

class BoxQuickChat : public BaseBox<BoxQuickChat, ItemQuickChat, ChatQuickInfo> {
public:
    static void describe(Type<BoxQuickChat>& type);

    /// The phrases of `gameID` in `container`: those of its last entry, in order.
    [[nodiscard]] static std::vector<ChatQuickInfo> phrasesOf(const ChatQuickContainer& container, std::int32_t gameID);

    Ref<ChatQuickContainer> container;
    std::int32_t gameID = 0;

protected:
    void onEnable() override;
};

} // namespace orvex
