#pragma once
/// The chat room of a tournament: its recent lines as the box opens, every line the room hears after that, and
/// the player's own lines, which come back from the room like everyone else's. The player is in the room from the
/// check-in to the closing of the tournament screen.

#include "engine/base/Ref.h"
#include "lists/BaseBox.h"
#include "shell/chat/ChatItem.h"

#include <cstdint>
#include <string>

namespace orvex {

class Input;

class LayerChatInTourn : public BaseBox<LayerChatInTourn, ChatItem, ChatInfo> {
public:
    static void describe(Type<LayerChatInTourn>& type);

    void progressloadChatHistory();
    /// Sends the input's text, unless it is empty, and empties the input.
    void progressSendChat();
    /// Appends the emoticon's code, "#" and at least two digits, to the input.
    void chatEmo(std::int32_t code);

    Ref<Input> input;

protected:
    void onEnable() override;
    void onExecuteMessage(const KxMessage& msg) override;
};

} // namespace orvex
