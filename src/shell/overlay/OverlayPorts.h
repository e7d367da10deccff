#pragma once
/// The shell's side of the ports that the message layer calls upward: the overlay with its dialog, and the scene
/// switcher. The app installs them in `shellPorts()`.

#include "net/connection/ShellPorts.h"

namespace orvex {

class TopLayerPort : public OverlayPort {
public:
    [[nodiscard]] bool exists() const override;
    void ShowDialogFromClient(ErrorCodeClient errorCode, std::string_view errDes) override;
    void showDialog(std::uint16_t id) override;
    void OnEnableProcess() override;
    void returnToLogin() override;
};

class SceneSwitcherPort : public ScenePort {
public:
    [[nodiscard]] std::string currentScene() const override;
    void loadScene(std::string_view sceneToLoad) override;
};

/// Installs both in `shellPorts()`.
void installShellPorts();

} // namespace orvex
