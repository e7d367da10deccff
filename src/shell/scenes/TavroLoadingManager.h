#pragma once
/// A scene change through the loading scene: `LoadScene` opens "LoadingScene" at once, and the manager that lives
/// there loads the target in the background with its activation held, then lets it in half a second after the load
/// has reached 90 %, so that even a scene that loads in one frame is not flashed. The app's own scene changes go
/// through `SceneManageState::loadScene`; this is the way for a heavy scene. Main thread.

#include "engine/core/Routine.h"
#include "engine/types/Type.h"
#include "framework/core/Singleton.h"

#include <functional>
#include <memory>
#include <string>
#include <string_view>

namespace orvex {

class SceneLoad;

class TavroLoadingManager : public Singleton<TavroLoadingManager> {
public:
    static void describe(Type<TavroLoadingManager>& type);

    /// The loading scene's name, "LoadingScene"; empty means no loading scene is opened. Kept for the run.
    [[nodiscard]] static std::string& LoadingScreenSceneName();
    /// The scene the loading scene is to open; empty at start. It outlives the loading scene.
    [[nodiscard]] static std::string& sceneToLoad();
    /// Remembers `name` as the target and opens the loading scene, whose manager then loads the target.
    static void LoadScene(std::string_view name);

    /// The background load of `sceneToLoad`: waits for 90 %, then `LoadCompleteDelay`, then `LoadingComplete` and
    /// lets the scene in.
    [[nodiscard]] Routine LoadAsynchronously();
    /// Shows the floating mini-game button.
    void LoadingComplete();
    /// Runs `action` after `seconds` on this manager's clock; nothing once the manager is gone.
    void delayAction(float seconds, std::function<void()> action);

    /// The load in flight, or null before it starts.
    [[nodiscard]] const std::shared_ptr<SceneLoad>& asyncOperation() const { return _asyncOperation; }

    float LoadCompleteDelay = 0.5f;

protected:
    /// Fades the cover in over 0.2 s, then begins the load when there is a target.
    void start() override;

private:
    Routine runAfter(float seconds, std::function<void()> action);

    std::shared_ptr<SceneLoad> _asyncOperation;
};

} // namespace orvex
