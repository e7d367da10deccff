/*
 * Loads the recent chat lines when the box is enabled and then follows the room. A history reply
 * replaces all rows, while a chat notification adds one row at the end; both finish by scrolling
 * to the newest line. Sending does not add a row itself. The requests name the tournament that the
 * screen holds at that moment.
 */
#include "table/tournament/rooms/LayerChatInTourn.h"

#include "engine/core/Node.h"
#include "engine/types/Type.h"
#include "engine/widgets/Input.h"
#include "net/connection/ConnectManager.h"
#include "net/ids/TournamentMessages.h"
#include "net/session/SupportScripts.h"
#include "table/tournament/TournamentProtocol.h"
#include "table/tournament/TournamentsSceneScripts.h"

#include <fmt/format.h>

namespace orvex {

ORVEX_TYPE(LayerChatInTourn, ListBox);

using namespace TournamentsMessage;

void LayerChatInTourn::describe(Type<LayerChatInTourn>& type) {
    type.field("input", &LayerChatInTourn::input)
        .action("progressloadChatHistory", &LayerChatInTourn::progressloadChatHistory)
        .action("progressSendChat", &LayerChatInTourn::progressSendChat)
        .action("chatEmo", &LayerChatInTourn::chatEmo);
}

void LayerChatInTourn::onEnable() {
    BaseBox::onEnable();
    progressloadChatHistory();
}

void LayerChatInTourn::progressloadChatHistory() {
    ConnectManager::Instance().sendMess(chatHistoryRequest(TournamentsSceneScripts::Instance().TournID()));
}

void LayerChatInTourn::progressSendChat() {
    if (!input)
        return;
    const std::string text = SupportScripts::ConvertChat(input->value());
    // The test is on the converted text, so input that converts to nothing is not sent and stays
    // in the field. The field is emptied only after a line has gone out.
    if (text.empty())
        return;
    ConnectManager::Instance().sendMess(chatRequest(TournamentsSceneScripts::Instance().TournID(), text));
    input->setValue("");
}

void LayerChatInTourn::chatEmo(std::int32_t code) {
    if (input)
        input->setValue(input->value() + fmt::format("#{:02}", code));
}

void LayerChatInTourn::onExecuteMessage(const KxMessage& msg) {
    if (msg.msgType() == TournamentMsgNtf::MSG_CHAT_NTF) {
        TournChatLine line = readChatLine(msg);
        addMoreInfo(ChatInfo(std::move(line.name), std::move(line.text)));
        // The rows are told to reposition before the scroll, so that the end scrolled to takes in
        // the new line.
        if (Node* rows = AttachMent())
            rows->sendMessage("Reposition");
        scrollToEnd();
    } else if (msg.msgType() == TournamentMsg::MSG_GET_CHAT_HISTORY_ACK) {
        std::optional<std::vector<TournChatLine>> lines = readChatHistory(msg);
        // A history that could not be read leaves the present rows in place; an empty one clears
        // them.
        if (!lines)
            return;
        std::vector<ChatInfo> rows;
        for (TournChatLine& line : *lines)
            rows.emplace_back(std::move(line.name), std::move(line.text));
        executeInfos(std::move(rows));
        scrollToEnd();
    }
}

} // namespace orvex
