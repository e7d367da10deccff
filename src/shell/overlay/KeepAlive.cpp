/*
 * Runs the session's ping as a chain of steps that share one flag and one routine handle. A step
 * that finds the flag set clears it, sends, and schedules the next step, which finds it set again
 * only if an answer came between.
 */
#include "shell/overlay/KeepAlive.h"

#include "engine/core/Time.h"
#include "net/connection/ConnectManager.h"
#include "net/ids/MainMessages.h"
#include "net/message/Request.h"
#include "net/session/UserInfo.h"
#include "shell/scenes/SceneManageState.h"

namespace orvex {

void KeepAlive::describe(Type<KeepAlive>& type) {
    type.field("pingSeconds", &KeepAlive::pingSeconds);
}
ORVEX_TYPE(KeepAlive, Component);

void KeepAlive::ProgressPing() {
    if (SceneManageState::currentName().find("login") != std::string::npos) {
        stop();
        return;
    }
    if (_isGetPing) {
        timeCount.stop();
        _isGetPing = false;
        ConnectManager::Instance().sendMess(
            request(MSG_PING_REQ, {{mREQBaseParam::TOKENID, UserInfo::Instance().SessionID()}}), false);
        timeCount = startRoutine(pingAfter(pingSeconds));
        return;
    }
    // Nothing is scheduled here, so the chain rests until it is started again.
    lost();
}

void KeepAlive::stop() {
    timeCount.stop();
    timeCount = {};
    // Set as if answered, so that the first step of a new chain sends a ping instead of raising
    // `lost`.
    _isGetPing = true;
}

Routine KeepAlive::pingAfter(float delay) {
    co_await seconds(delay);
    ProgressPing();
}

} // namespace orvex
