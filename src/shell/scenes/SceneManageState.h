#pragma once
/// The scene switcher: every change of scene goes through `loadScene`, which records the new name, covers the
/// screen for 0.2 s, loads the scene, uncovers it for 0.2 s and moves the overlay's shared pieces (the notice ticker,
/// the mini-game button) for the scene that comes. It keeps the name of the current scene, which many screens test,
/// and the scene layers that answer the back key inside a scene. One for the whole run. Main thread.

#include "engine/core/Routine.h"
#include "engine/types/Type.h"
#include "framework/core/PersistentSingleton.h"

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace orvex {

/// A scene layer that may take the back key; higher `oderLayer` is asked first.
class IStateScene {
public:
    virtual ~IStateScene() = default;
    [[nodiscard]] virtual std::int32_t oderLayer() const = 0;
    /// True when it handled the key.
    virtual bool onBack() = 0;
};

class SceneManageState : public PersistentSingleton<SceneManageState> {
public:
    SceneManageState();
    ~SceneManageState() override;
    static void describe(Type<SceneManageState>& type);

    /// Records `target` as the current scene, then fades over to it. Leaving a lobby ("main") for "login" closes
    /// the game socket once the cover is up, so that a logout sent just before still leaves.
    void loadScene(std::string_view target);

    /// The current scene's name; the empty text when none is set.
    [[nodiscard]] const std::string& CurrentScene() const { return currentScene; }
    void setCurrentScene(std::string value) { currentScene = std::move(value); }
    /// The current scene's name without making a switcher; the empty text when there is none.
    [[nodiscard]] static std::string currentName();
    /// Whether a switcher lives now.
    [[nodiscard]] static bool exists();

    void addLayerState(IStateScene& layer);
    void removeLayerState(IStateScene& layer);
    /// Asks the layers from the highest `oderLayer` down until one handles the back key.
    void onBack();

    /// Starts a routine on the switcher that runs `action` after `seconds`.
    void delayAction(float seconds, std::function<void()> action);

    /// One more, or one fewer, glow-effect user now active (`GlowBehavior`); the count never drops below 0.
    void markDirtyBloom() { ++dirtyBloom; }
    void removeDirtyBloom() { dirtyBloom = dirtyBloom > 0 ? dirtyBloom - 1 : 0; }
    [[nodiscard]] std::int32_t glowUsers() const { return dirtyBloom; }

    /// Its initial value is the first scene's.
    std::string currentScene;

private:
    Routine runAfter(float seconds, std::function<void()> action);

    std::vector<IStateScene*> allState;
    std::int32_t dirtyBloom = 0;
};

/// Counts its node's glow-effect users into the switcher while active: `countMarkDirty` of them (1 unless set).
class GlowBehavior : public Component {
public:
    static void describe(Type<GlowBehavior>& type);

    std::int32_t countMarkDirty = 1;
    /// How many it has counted in and not yet out.
    std::int32_t currentBloom = 0;

protected:
    void onEnable() override;
    void onDisable() override;
};

/// The full-screen cover that the switcher fades in and out. One per scene; the overlay's root carries it.
class FadeLayout : public Singleton<FadeLayout> {
public:
    static void describe(Type<FadeLayout>&) {}

    /// The cover's alpha from 0 to 1 over `seconds`, then `done`.
    void fadeIn(float seconds, std::function<void()> done = {});
    /// From 1 to 0, then `done`.
    void fadeOut(float seconds, std::function<void()> done = {});

protected:
    /// The first cover stays the one: the login scene brings an overlay of its own each time it loads, whose cover
    /// must not take over from the overlay of the run (that one would then stay dark after a logout).
    void awake() override;

private:
    void fade(float from, float to, float seconds, std::function<void()> done);
};

} // namespace orvex
