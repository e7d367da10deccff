#include "shell/login/HomeScene.h"

#include "engine/core/Node.h"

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

void HomeScene::OnOpenLogin() {
    if (layerLogin)
        layerLogin->setActive(true);
}

void HomeScene::OnOpenRegister() {
    if (layerLogin)
        layerLogin->setActive(false);
    if (layerRegister)
        layerRegister->setActive(true);
}

bool HomeScene::onBack() {
    if (!layerRegister || !layerRegister->activeSelf())
        return false;
    layerRegister->setActive(false);
    if (layerLogin)
        layerLogin->setActive(true);
    return true;
}

} // namespace orvex
