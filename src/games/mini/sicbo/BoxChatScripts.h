#pragma once
/// The chat room of a Sicbo overlay, shared by everybody at that table. Opened, it loads the room's recent lines,
/// then shows the lines that arrive, one each half second, keeping about a hundred; the player may send a line
/// every 10 seconds. One box serves one room (`_TypeChat`: 0 the NORMAL table, 1 the MD5 table).

#include "lists/BaseBox.h"
#include "shell/chat/ChatItem.h"

#include <cstdint>
#include <deque>

namespace orvex {

class Input;

class BoxChatScripts : public BaseBox<BoxChatScripts, ChatItem, ChatInfo> {
public:
    static void describe(Type<BoxChatScripts>& type);

    static constexpr std::size_t keptLines = 100;
    static constexpr double sendPause = 10;

    void progressSendChat();
    void progressJoinChat();
    void OnCloseChat();
    void chatEmo(Ref<Node>) {}

    /// The lines the room shows now, oldest first.
    [[nodiscard]] const std::vector<ChatInfo>& lines() const { return roomLines; }
    /// Lines heard and not yet shown.
    [[nodiscard]] std::size_t queued() const { return cacheMessDelay.size(); }

    std::int32_t _TypeChat = 0;
    Ref<Input> InputChat;

protected:
    void onEnable() override;
    void onDisable() override;
    void onExecuteMessage(const KxMessage& msg) override;

private:
    [[nodiscard]] std::uint16_t base() const;
    Routine joinSoon();
    Routine showQueued();

    std::vector<ChatInfo> roomLines;
    std::deque<ChatInfo> cacheMessDelay;
    /// The frame clock's unscaled time before which no line may be sent.
    double _timeLimit = 0;
    RoutineHandle shower, joiner;
};

} // namespace orvex
