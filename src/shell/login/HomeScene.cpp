#include "shell/login/HomeScene.h"

#include "engine/core/Node.h"
#include "shell/overlay/PanelMotion.h"

namespace orvex {

void HomeScene::describe(Type<HomeScene>& type) {
    type.field("layerScene", &HomeScene::layerScene)
        .field("layerLogin", &HomeScene::layerLogin)
        .field("layerRegister", &HomeScene::layerRegister)
        .action("OnOpenLogin", &HomeScene::OnOpenLogin)
        .action("OnOpenRegister", &HomeScene::OnOpenRegister)
        .action("onBack", &HomeScene::onBack);
}
ORVEX_TYPE(HomeScene, Component);

void HomeScene::onEnable() {
    SceneManageState::Instance().addLayerState(*this);
}

void HomeScene::onDisable() {
    if (SceneManageState::exists())
        SceneManageState::Instance().removeLayerState(*this);
}

// A layer is shown as a panel, so that one still closing from the back key stays open when asked for again.
void HomeScene::OnOpenLogin() {
    if (layerLogin)
        showPanel(*layerLogin);
}

void HomeScene::OnOpenRegister() {
    if (layerLogin)
        closePanelNow(*layerLogin);
    if (layerRegister)
        showPanel(*layerRegister);
}

bool HomeScene::onBack() {
    if (!layerRegister || !layerRegister->activeSelf())
        return false;
    closePanelNow(*layerRegister);
    if (layerLogin)
        showPanel(*layerLogin);
    return true;
}

} // namespace orvex
