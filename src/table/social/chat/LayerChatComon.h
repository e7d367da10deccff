#pragma once
/// The chat layer of a table: the table's lines and a text input, with the history asked once as the table starts.
/// It stays in the scene hidden (inactive) most of the time; while it is hidden the table manager collects other
/// players' lines in `cacheInfo`, and the layer shows them when it opens. The player's own lines appear once:
/// added at once on sending, and their echo (the own display name) is skipped. Main thread.

#include "lists/BaseBox.h"
#include "shell/chat/ChatItem.h"

#include <cstdint>
#include <string>
#include <vector>

namespace orvex {

class Input;
class Widget;

class LayerChatComon : public BaseBox<LayerChatComon, ChatItem, ChatInfo> {
public:
    static void describe(Type<LayerChatComon>& type);

    /// Asks for the table's recent lines.
    void progressloadChatHistory();
    void executeLoadHistoryChat(const KxMessage& message);
    void OnLoadHistoryChat(const KxValue& lines);
    /// One incoming line, while the layer is open.
    void executechatNotify(const KxMessage& message);
    /// The send button and the input's submit key: the input's text, unless blank; the layer closes after it while
    /// a game is current.
    void progressSendChat();
    /// A quick phrase is sent at once; the layer stays open.
    void progressQuickChat(Ref<DataItem> phrase);
    /// Appends the emoticon's code ("#07") to the input; nothing is sent.
    void chatEmo(std::int32_t number);
    /// Shows or hides the layer (the table's chat button and the layer's close button).
    void toggle();

    /// The emoticon code of `number`: "#" and at least two digits.
    [[nodiscard]] static std::string emoCode(std::int32_t number);

    /// The game's message base.
    std::int32_t StartDefineMsg = 0;
    Ref<Input> input;
    /// Lines that came while the layer was hidden, shown when it opens.
    std::vector<ChatInfo> cacheInfo;

protected:
    void onEnable() override;
    void start() override;
    void onExecuteMessage(const KxMessage& msg) override;

private:
    [[nodiscard]] std::uint16_t msgId(std::uint16_t offset) const { return std::uint16_t(StartDefineMsg + offset); }
    void send(const std::string& text);
    void addLine(ChatInfo line);
    [[nodiscard]] Widget* widget() const;

    /// The layer's parts, kept inactive until the history is in.
    std::vector<Ref<Node>> waitingParts;
};

} // namespace orvex
