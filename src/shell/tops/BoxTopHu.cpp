#include "shell/tops/BoxTopHu.h"

#include "engine/core/Time.h"
#include "net/connection/ConnectManager.h"
#include "net/ids/MainMessages.h"
#include "shell/scenes/SceneManageState.h"

#include <memory>

namespace orvex {

void BoxTopHu::describe(Type<BoxTopHu>& type) {
    type.field("delayLoad", &BoxTopHu::delayLoad).action("progressLoadtopHu", &BoxTopHu::progressLoadtopHu);
}
ORVEX_TYPE(BoxTopHu, Component);

void BoxTopHu::onEnable() {
    progressLoadtopHu();
    delayLoad = firstDelay;
}

void BoxTopHu::update() {
    if (delayLoad <= 0)
        return;
    delayLoad -= frameClock().deltaTime;
    if (delayLoad <= 0) {
        delayLoad = period;
        progressLoadtopHu();
    }
}

void BoxTopHu::progressLoadtopHu() {
    const std::string scene = SceneManageState::currentName();
    if (scene.find("login") == std::string::npos && scene.find("main") == std::string::npos)
        return;
    // The jackpot request carries no session id: it goes out before login too.
    ConnectManager::Instance().sendMess(std::make_shared<KxMessage>(MSG_LOAD_BINGO_FUNC_REQ));
}

} // namespace orvex
