/*
 * Passes the message layer's calls on to the overlay and the scene switcher. The ports keep no
 * state and look up their target on each call, so installing them needs neither to exist yet.
 */
#include "shell/overlay/OverlayPorts.h"

#include "shell/overlay/BoxDialogScripts.h"
#include "shell/overlay/TopLayer.h"
#include "shell/scenes/SceneManageState.h"

namespace orvex {

bool TopLayerPort::exists() const {
    const Ref<TopLayer> top = TopLayer::InstanceRaw();
    // An overlay without its box counts as absent, because the dialog calls below act on that box.
    return top && top->boxDialog;
}

void TopLayerPort::ShowDialogFromClient(ErrorCodeClient errorCode, std::string_view errDes) {
    TopLayer::Instance().ShowDialogFromClient(errorCode, errDes);
}

void TopLayerPort::showDialog(std::uint16_t id) {
    TopLayer::Instance().BoxDialog().showDialog(id);
}

void TopLayerPort::OnEnableProcess() {
    TopLayer::Instance().BoxDialog().OnEnableProcess();
}

void TopLayerPort::returnToLogin() {
    TopLayer::Instance().returnToLogin();
}

std::string SceneSwitcherPort::currentScene() const {
    return SceneManageState::Instance().CurrentScene();
}

void SceneSwitcherPort::loadScene(std::string_view sceneToLoad) {
    SceneManageState::Instance().loadScene(sceneToLoad);
}

void installShellPorts() {
    // Installing again replaces the earlier ports.
    shellPorts().overlay = std::make_unique<TopLayerPort>();
    shellPorts().scenes = std::make_unique<SceneSwitcherPort>();
}

} // namespace orvex
