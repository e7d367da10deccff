#include "table/tournament/rooms/LayerChatInTourn.h"

#include "engine/core/Node.h"
#include "engine/types/Type.h"
#include "engine/widgets/Input.h"
#include "net/connection/ConnectManager.h"
#include "net/ids/TournamentMessages.h"
#include "net/message/Cells.h"
#include "net/message/Request.h"
#include "net/session/SupportScripts.h"
#include "table/tournament/rooms/ShownTournament.h"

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
    ConnectManager::Instance().sendMess(
        request(TournamentMsg::MSG_GET_CHAT_HISTORY_REQ, {{mGetChatHistoryREQ::TAG_ID, shownTournament().TournID}}));
}

void LayerChatInTourn::progressSendChat() {
    if (!input)
        return;
    const std::string text = SupportScripts::ConvertChat(input->value());
    if (text.empty())
        return;
    ConnectManager::Instance().sendMess(
        request(TournamentMsg::MSG_CHAT_REQ,
                {{mChatREQ::TAG_CONTENT, text}, {mChatREQ::TAG_TOURNAMENT_ID, shownTournament().TournID}}));
    input->setValue("");
}

void LayerChatInTourn::chatEmo(std::int32_t code) {
    if (input)
        input->setValue(input->value() + fmt::format("#{:02}", code));
}

void LayerChatInTourn::onExecuteMessage(const KxMessage& msg) {
    if (msg.msgType() == TournamentMsgNtf::MSG_CHAT_NTF) {
        addMoreInfo(
            ChatInfo(cells::text(msg.getAt(mChatNTF::TAG_FULLNAME)), cells::text(msg.getAt(mChatNTF::TAG_CONTENT))));
        if (Node* rows = AttachMent())
            rows->sendMessage("Reposition");
        scrollToEnd();
    } else if (msg.msgType() == TournamentMsg::MSG_GET_CHAT_HISTORY_ACK) {
        const auto lines = cells::table(msg.getAt(mGetChatHistoryACK::LIST_CHAT_HISTORY));
        if (!lines)
            return;
        std::vector<ChatInfo> rows;
        for (const auto& [row, cellsOfRow] : lines->table())
            rows.emplace_back(cells::text(*lines, row, 0), cells::text(*lines, row, 1));
        executeInfos(std::move(rows));
        scrollToEnd();
    }
}

} // namespace orvex
