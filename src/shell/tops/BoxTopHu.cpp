#include "shell/tops/BoxTopHu.h"

#include "engine/core/Node.h"
#include "engine/widgets/Widget.h"
#include "framework/actions/RootMotionController.h"
#include "framework/actions/Sequences.h"
#include "framework/actions/ValueActions.h"
#include "net/connection/ConnectManager.h"
#include "net/ids/MainMessages.h"
#include "shell/scenes/SceneManageState.h"

#include <memory>

namespace orvex {

void BoxTopHu::describe(Type<BoxTopHu>& type) {
    type.action("progressLoadtopHu", &BoxTopHu::progressLoadtopHu);
}
ORVEX_TYPE(BoxTopHu, Component);

void BoxTopHu::onEnable() {
    progressLoadtopHu();
    startRoutine(poll());
}

Routine BoxTopHu::poll() {
    // Each request goes out in the frame after its delay has run out, where the journeys' jackpot counts expect
    // it (the sandbox's funds grow with its clock).
    co_await seconds(firstDelay);
    for (;;) {
        co_await nextFrame();
        progressLoadtopHu();
        co_await seconds(period);
    }
}

void BoxTopHu::progressLoadtopHu() {
    const std::string scene = SceneManageState::currentName();
    if (scene.find("login") == std::string::npos && scene.find("main") == std::string::npos)
        return;
    // The jackpot request carries no session id: it goes out before login too.
    ConnectManager::Instance().sendMess(std::make_shared<KxMessage>(MSG_LOAD_BINGO_FUNC_REQ));
}

void BoxTopHuEffect::describe(Type<BoxTopHuEffect>&) {}
ORVEX_TYPE(BoxTopHuEffect, Component);

Widget* BoxTopHuEffect::widget() {
    if (!_widget)
        _widget = node().get<Widget>();
    return _widget.get();
}

void BoxTopHuEffect::onEnable() {
    cachePos = node().localPosition();
    node().setLocalScale(Vec3(0));
    const Widget* own = widget();
    const float x = own ? float(int(own->width()) / 2) : 0;
    const Vec3 here = node().localPosition();
    RootMotionController::runAction(
        &node(), {Sequences::create({DelayTime::create(0.25f), NimoMove::to(Vec3(x, here.y, here.z), 0.25f, true)}),
                  NimoScale::to(Vec3(1), 0.5f, true)});
}

} // namespace orvex
