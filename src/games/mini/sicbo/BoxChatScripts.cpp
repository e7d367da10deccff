#include "games/mini/sicbo/BoxChatScripts.h"

#include "engine/core/Node.h"
#include "engine/core/Time.h"
#include "engine/types/Type.h"
#include "engine/widgets/Input.h"
#include "framework/util/Texts.h"
#include "net/ids/SicboMessages.h"
#include "net/message/Cells.h"
#include "net/message/Request.h"
#include "net/session/SupportScripts.h"
#include "shell/overlay/TopLayer.h"

#include <fmt/core.h>

#include <cmath>

namespace orvex {

void BoxChatScripts::describe(Type<BoxChatScripts>& type) {
    type.field("_TypeChat", &BoxChatScripts::_TypeChat)
        .field("InputChat", &BoxChatScripts::InputChat)
        .required()
        .action("progressSendChat", &BoxChatScripts::progressSendChat)
        .action("progressJoinChat", &BoxChatScripts::progressJoinChat)
        .action("OnCloseChat", &BoxChatScripts::OnCloseChat)
        .action("chatEmo", &BoxChatScripts::chatEmo);
}
ORVEX_TYPE(BoxChatScripts, ListBox);

std::uint16_t BoxChatScripts::base() const {
    return _TypeChat == 1 ? SicboDefine::SICBO_MD5_START_DEFINE : SicboDefine::SICBO_NORMAL_START_DEFINE;
}

void BoxChatScripts::onEnable() {
    BaseBox::onEnable();
    joiner = startRoutine(joinSoon());
}

void BoxChatScripts::onDisable() {
    BaseBox::onDisable();
    // The lines still waiting are dropped with the routine that would have shown them, so that the next line
    // heard after reopening starts the display again.
    cacheMessDelay.clear();
}

Routine BoxChatScripts::joinSoon() {
    co_await seconds(0.1f);
    progressJoinChat();
}

void BoxChatScripts::progressJoinChat() {
    ConnectManager::Instance().sendMess(request(std::uint16_t(base() + SicboDefine::MSG_CHAT_GET_HISTORY_REQ)));
}

void BoxChatScripts::OnCloseChat() {
    node().setActive(false);
}

void BoxChatScripts::onExecuteMessage(const KxMessage& msg) {
    const int offset = int(msg.msgType()) - base();
    if (offset == SicboDefine::MSG_CHAT_GET_HISTORY_ACK) {
        std::vector<ChatInfo> lines;
        if (const auto rows = cells::table(msg.getAt(SicboDefine::mChatGetHistoryACK::LIST_HISTORY)))
            for (const auto& [row, cellsOfRow] : rows->table())
                lines.emplace_back(cells::text(*rows, row, 0), cells::text(*rows, row, 1));
        if (lines.size() > keptLines + 1)
            lines.erase(lines.begin(), lines.end() - std::ptrdiff_t(keptLines + 1));
        roomLines = lines;
        executeInfos(std::move(lines));
        // The newest lines are the last: the view opens on them.
        scrollToEnd();
        return;
    }
    if (offset == SicboDefine::MSG_CHAT_NTF) {
        // The line on show stays first; past the lines the box keeps, the oldest waiting one goes.
        if (cacheMessDelay.size() > keptLines)
            cacheMessDelay.erase(cacheMessDelay.begin() + 1);
        cacheMessDelay.emplace_back(cells::text(msg.getAt(SicboDefine::mChatNTF::FULLNAME)),
                                    cells::text(msg.getAt(SicboDefine::mChatNTF::CONTENT)));
        if (cacheMessDelay.size() == 1)
            shower = startRoutine(showQueued());
    }
}

Routine BoxChatScripts::showQueued() {
    while (!cacheMessDelay.empty()) {
        if (roomLines.size() > keptLines) {
            roomLines.erase(roomLines.begin());
            removeFirstInfo();
        }
        // A player reading older lines is left there; one at the newest line follows the chat.
        const bool following = showsEnd();
        roomLines.push_back(cacheMessDelay.front());
        addMoreInfo(cacheMessDelay.front());
        if (following)
            scrollToEnd();
        co_await seconds(0.5f);
        if (!cacheMessDelay.empty())
            cacheMessDelay.pop_front();
    }
}

void BoxChatScripts::progressSendChat() {
    const double now = frameClock().unscaledTime;
    if (now < _timeLimit) {
        const int wait = static_cast<int>(std::floor(_timeLimit - now)) % 10;
        TopLayer::Instance().showToast(uiText("sicbo/chat_too_fast", {std::to_string(wait)}), 3);
        return;
    }
    _timeLimit = now + sendPause;
    const std::string text = SupportScripts::ConvertChat(InputChat->value());
    InputChat->setValueSilently({});
    if (text.find_first_not_of(" \t") == std::string::npos)
        return;
    ConnectManager::Instance().sendMess(
        request(std::uint16_t(base() + SicboDefine::MSG_CHAT_SEND_REQ), {{SicboDefine::mChatSendREQ::CONTENT, text}}));
    // The own line comes back as a line like everybody's, at the end: the view goes there to meet it.
    scrollToEnd();
}

} // namespace orvex
