/*
 * Keeps the id of the one message on its way, which `send` sets and `answered` clears; 0 means
 * free.
 */
#include "wallet/transfer/MoneyRequest.h"

#include "engine/services/WebSocket.h"
#include "framework/util/Texts.h"
#include "net/connection/ConnectManager.h"
#include "shell/overlay/BoxDialogScripts.h"
#include "shell/overlay/TopLayer.h"

namespace orvex {

bool MoneyRequest::send(const KxMessagePtr& message, bool wait) {
    if (waiting != 0)
        return false;
    if (!ConnectManager::Instance().isOpen()) {
        TopLayer::toast(uiText("transfer/offline"), 4);
        return false;
    }
    // The id and the wait choice are kept because `answered` needs both to hide the matching
    // dialog.
    waiting = message->msgType();
    withWait = wait;
    ConnectManager::Instance().sendMess(message, wait);
    return true;
}

void MoneyRequest::answered() {
    if (waiting == 0)
        return;
    if (withWait)
        if (const Ref<TopLayer> top = TopLayer::InstanceRaw())
            top->BoxDialog().onHideDialog(waiting);
    waiting = 0;
}

} // namespace orvex
