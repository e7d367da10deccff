/*
 * Shows a table's chat and sends the player's lines. At the start the layer stays active but
 * invisible, asks for the history, fills its rows from the reply and then deactivates itself.
 * Afterwards live messages and sent lines both end in addLine, while lines cached during hiding
 * are added in onEnable. Message numbers are offsets from StartDefineMsg, so the same code serves
 * any game that sets its base.
 */
#include "table/social/chat/LayerChatComon.h"

#include "engine/core/Node.h"
#include "engine/types/Type.h"
#include "engine/widgets/Input.h"
#include "engine/widgets/ScrollView.h"
#include "engine/widgets/Widget.h"
#include "net/connection/ConnectManager.h"
#include "net/ids/TableMessages.h"
#include "net/message/Cells.h"
#include "net/message/Request.h"
#include "net/session/SupportScripts.h"
#include "net/session/UserInfo.h"
#include "table/social/chat/BoxQuickChat.h"

#include <fmt/core.h>

namespace orvex {
namespace {

/// Blank text (spaces, tabs, line breaks) is not worth a line.
bool blank(const std::string& text) {
    // Empty text is blank too, as the search finds nothing in it.
    return text.find_first_not_of(" \t\r\n") == std::string::npos;
}

} // namespace

void LayerChatComon::describe(Type<LayerChatComon>& type) {
    type.field("StartDefineMsg", &LayerChatComon::StartDefineMsg)
        .field("input", &LayerChatComon::input)
        .action("progressloadChatHistory", &LayerChatComon::progressloadChatHistory)
        .action("progressSendChat", &LayerChatComon::progressSendChat)
        .action("progressQuickChat", &LayerChatComon::progressQuickChat)
        .action("chatEmo", &LayerChatComon::chatEmo)
        .action("toggle", &LayerChatComon::toggle);
}
ORVEX_TYPE(LayerChatComon, ListBox);

std::string LayerChatComon::emoCode(std::int32_t number) {
    // Two digits are a minimum, not a limit: 7 gives "#07" and 123 gives "#123".
    return fmt::format("#{:02}", number);
}

Widget* LayerChatComon::widget() const {
    return node().get<Widget>();
}

void LayerChatComon::start() {
    // Present, to hear the history, but unseen and out of the pointer's way until it is in; then hidden until the
    // player opens it.
    if (Widget* shown = widget())
        shown->setAlpha(0);
    for (Node* part : node().children())
        if (part->activeSelf()) {
            // Only parts that were on are remembered, so those the scene keeps off are not
            // switched on with the rest later.
            part->setActive(false);
            waitingParts.emplace_back(part);
        }
    progressloadChatHistory();
}

void LayerChatComon::onEnable() {
    BaseBox::onEnable();
    // The lines are taken out of the cache before they are added, so the next opening does not
    // show them twice.
    std::vector<ChatInfo> waiting = std::move(cacheInfo);
    cacheInfo.clear();
    for (ChatInfo& line : waiting)
        addMoreInfo(std::move(line));
    scrollToEnd();
}

void LayerChatComon::progressloadChatHistory() {
    ConnectManager::Instance().sendMess(request(msgId(GameBaseMsg::LOAD_HITORY_CHAT_REQ)));
}

void LayerChatComon::onExecuteMessage(const KxMessage& msg) {
    if (msg.msgType() == msgId(GameBaseMsg::LOAD_HITORY_CHAT_ACK))
        executeLoadHistoryChat(msg);
    else if (msg.msgType() == msgId(GameBaseMsgNTF::CHAT_BASE_NTF))
        executechatNotify(msg);
}

void LayerChatComon::executeLoadHistoryChat(const KxMessage& message) {
    // Undoes what start hid, before the rows are filled in.
    if (Widget* shown = widget())
        shown->setAlpha(1);
    for (const Ref<Node>& part : waitingParts)
        if (part)
            part->setActive(true);
    waitingParts.clear();
    OnLoadHistoryChat(message.getAt(mGetChatHistoryBaseACK::LIST_HISTORY_CHAT));
    // Each history reply ends with the layer hidden, whichever call asked for it.
    node().setActive(false);
}

void LayerChatComon::OnLoadHistoryChat(const KxValue& lines) {
    std::vector<ChatInfo> rows;
    // Column 0 of a history row is the name and column 1 the text.
    if (const auto table = cells::table(lines))
        for (const auto& [row, cellsOfRow] : table->table())
            rows.emplace_back(cells::text(*table, row, 0), cells::text(*table, row, 1));
    // The newest lines are last, and the box holds the last it can show.
    if (maxItems > 0 && rows.size() > std::size_t(maxItems))
        rows.erase(rows.begin(), rows.end() - std::ptrdiff_t(maxItems));
    // With maxItems at 50 and 70 rows received, the first 20 are gone by now; a maxItems of 0
    // keeps them all.
    executeInfos(std::move(rows));
    scrollToEnd();
}

void LayerChatComon::executechatNotify(const KxMessage& message) {
    const std::string name = cells::text(message.getAt(mChatBaseNTF::FULLNAME));
    // A message of another type adds no row here, although BoxMessCount counts it, as it does not
    // look at the type.
    if (cells::number(message.getAt(mChatBaseNTF::TYPE)) == 0 && name != UserInfo::Instance().Fullname())
        addLine(ChatInfo(name, cells::text(message.getAt(mChatBaseNTF::CONTENT))));
}

void LayerChatComon::progressSendChat() {
    Input* from = input.get();
    if (!from)
        return;
    // Blankness is judged on the converted text, because that is what would be sent. A blank line
    // leaves the input as it was.
    const std::string text = SupportScripts::ConvertChat(from->value());
    if (blank(text))
        return;
    send(text);
    from->setValue("");
    if (UserInfo::Instance().GameId() != 0)
        node().setActive(false);
}

void LayerChatComon::progressQuickChat(Ref<DataItem> phrase) {
    if (!phrase)
        return;
    const auto* info = phrase->as<ChatQuickInfo>();
    if (!info)
        return;
    const std::string text = SupportScripts::ConvertChat(info->value);
    if (!blank(text))
        send(text);
}

void LayerChatComon::chatEmo(std::int32_t number) {
    // Emoticons are numbered from 1, so 0 and below add nothing.
    if (input && number >= 1)
        input->setValue(input->value() + emoCode(number));
}

void LayerChatComon::toggle() {
    // Flips the layer's own switch, whatever its parents' state; BoxMessCount asks instead whether
    // the layer is active in the scene.
    node().setActive(!node().activeSelf());
}

void LayerChatComon::send(const std::string& text) {
    ConnectManager::Instance().sendMess(request(msgId(GameBaseMsg::CHAT_REQ), {{mChatReq::CONTENT, text}}));
    // The row does not wait for the server. It carries the full name by which executechatNotify
    // later recognises the echo.
    addLine(ChatInfo(UserInfo::Instance().Fullname(), text));
}

void LayerChatComon::addLine(ChatInfo line) {
    addMoreInfo(std::move(line));
    scrollToEnd();
}

} // namespace orvex
