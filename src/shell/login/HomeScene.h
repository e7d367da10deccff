#pragma once
/// The root of the login scene: it holds the login layer and the registration layer, opens the login layer on
/// request, and turns the back key into a step from the registration layer back to the login layer. One per scene.

#include "engine/base/Ref.h"
#include "engine/types/Type.h"
#include "framework/core/Singleton.h"
#include "shell/scenes/SceneManageState.h"

#include <cstdint>

namespace orvex {

class Node;

class HomeScene : public Singleton<HomeScene>, public IStateScene {
public:
    static void describe(Type<HomeScene>& type);

    /// Shows the login layer.
    void OnOpenLogin();
    /// Shows the registration layer in place of the login layer.
    void OnOpenRegister();
    [[nodiscard]] std::int32_t oderLayer() const override { return layerScene; }
    /// With the registration layer up: closes it, shows the login layer and answers true; otherwise false.
    bool onBack() override;

    /// The place of this layer among the scene's layers.
    std::int32_t layerScene = 0;
    Ref<Node> layerLogin;
    Ref<Node> layerRegister;

protected:
    void onEnable() override;
    void onDisable() override;
};

} // namespace orvex
