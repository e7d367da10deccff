#pragma once

#include "engine/base/Signal.h"
#include "engine/core/Node.h"
#include "engine/core/Time.h"

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace orvex {

/// The steps of one frame, in order.
enum class FramePhase { Input, Dispatch, FixedStep, Update, Routines, LateUpdate, Destruction, Draw };

/// Makes the root nodes of a scene by name, standing alone; null when there is no such scene.
using SceneSource = std::function<std::optional<std::vector<std::unique_ptr<Node>>>(std::string_view name)>;

/// A scene loading in the background. Its activation waits until `allowSceneActivation` is set.
class SceneLoad {
public:
    /// 0 to 0.9 while loading, 0.9 while activation is held, 1 once the scene is in.
    [[nodiscard]] float progress() const { return fraction; }
    [[nodiscard]] bool done() const { return finished; }
    [[nodiscard]] const std::string& sceneName() const { return name; }
    bool allowSceneActivation = true;

private:
    friend class World;

    std::string name;
    float fraction = 0;
    bool finished = false;
    bool failed = false;
    std::optional<std::vector<std::unique_ptr<Node>>> roots;
};

/// Everything that is alive in a run: the scene's root nodes, the roots kept across scenes, and the frame.
class World {
public:
    World();
    World(const World&) = delete;
    World& operator=(const World&) = delete;
    ~World();

    // --- Roots ---

    /// A new, active root of the current scene.
    Node& createRoot(std::string name = {});
    Node& addRoot(std::unique_ptr<Node> root);
    /// Keeps the root of `node`'s tree across scene loads.
    void keepAcrossScenes(Node& node);
    [[nodiscard]] bool keptAcrossScenes(const Node& node) const;
    /// The scene's roots, then the kept ones.
    [[nodiscard]] std::vector<Node*> roots() const;
    /// A root of that name, or a path below one: "GameTop/dialog".
    [[nodiscard]] Node* find(std::string_view path) const;
    /// The first component of type `T` on an active node of the loaded scenes.
    template <class T>
    [[nodiscard]] T* findObject() const {
        for (Node* root : roots())
            if (T* found = root->getInChildren<T>())
                return found;
        return nullptr;
    }

    // --- Scenes ---

    void setSceneSource(SceneSource source) { sceneSource = std::move(source); }
    [[nodiscard]] const std::string& sceneName() const { return currentScene; }
    /// Ends the current scene's roots, then makes the named scene's. May reload the current scene. False, with
    /// the old scene left in place, when there is no such scene.
    bool loadScene(std::string_view name);
    /// Loads over the next frames; see `SceneLoad`.
    std::shared_ptr<SceneLoad> loadSceneInBackground(std::string name);

    // --- The frame ---

    [[nodiscard]] FrameClock& clock() { return frameClock(); }
    /// Runs one frame, `elapsed` real seconds after the last one.
    void frame(float elapsed);
    /// Hooks run at their step, in the order they were added: input, dispatch, drawing.
    [[nodiscard]] Subscription onPhase(FramePhase phase, std::function<void()> hook);
    /// True while something wants frames now: starts, updaters, routines on frame waits or timed waits that are
    /// over, destruction that is due, or a test added with `addBusyTest` that answers true.
    [[nodiscard]] bool busy() const { return idleFor() <= 0; }
    /// Real seconds that can pass before the world wants a frame: 0 while it is busy, else until its first timed
    /// wait or delayed destruction is due, infinity when nothing is.
    [[nodiscard]] double idleFor() const;
    /// Lets a part that steps itself in a frame hook (tweens, action runners) keep the loop drawing.
    [[nodiscard]] Subscription addBusyTest(std::function<bool()> test);
    /// The application was minimised or restored.
    void setApplicationPaused(bool paused);
    [[nodiscard]] bool applicationPaused() const { return paused; }

    /// Ends every root, kept ones too, now.
    void clear();

private:
    friend class Node;
    friend class Component;

    void condemn(Node& node, float delay);
    void condemn(Component& component);
    void bury(std::unique_ptr<Node> node);
    void bury(std::unique_ptr<Component> component);
    void enlist(Component& component);
    void dismiss(Component& component);
    void runStarts();
    template <class Hook>
    void forRunning(Hook&& hook);
    void runHooks(FramePhase phase);
    void advanceLoads();
    void destroyDue();
    void endScene();
    void installScene(std::vector<std::unique_ptr<Node>> roots, std::string name);
    std::unique_ptr<Node> releaseRoot(Node& root);

    struct Delayed {
        Ref<Node> node;
        double at;
    };

    std::vector<std::unique_ptr<Node>> sceneRoots;
    std::vector<std::unique_ptr<Node>> keptRoots;
    std::string currentScene;
    SceneSource sceneSource;
    std::vector<std::shared_ptr<SceneLoad>> loads;

    std::vector<Component*> running;
    std::vector<Ref<Component>> pendingStarts;
    std::vector<Ref<Node>> doomedNodes;
    std::vector<Ref<Component>> doomedComponents;
    std::vector<Delayed> delayed;
    std::vector<std::unique_ptr<Node>> graveNodes;
    std::vector<std::unique_ptr<Component>> graveComponents;
    std::vector<std::pair<FramePhase, std::shared_ptr<std::function<void()>>>> hooks;
    std::vector<std::shared_ptr<std::function<bool()>>> busyTests;
    double fixedDebt = 0;
    bool paused = false;
    bool clearing = false;
    // Last, so that it goes first: a subscription that outlives the world then lets it be.
    std::shared_ptr<char> alive = std::make_shared<char>();
};

/// The world of the present run.
[[nodiscard]] World& world();

} // namespace orvex
