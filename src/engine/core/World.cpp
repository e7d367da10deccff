/*
 * Owns the trees of nodes and drives their components through the phases of a frame. Components
 * join the running list through enlist and leave it through dismiss, which only blanks their slot,
 * so a hook may change the list while it is walked. What ends is first moved to a graveyard, and
 * destroyDue frees that late in the frame, so pointers still in use on the call stack stay valid
 * until then. Scenes are swapped by ending the scene roots and installing new ones; kept roots
 * live on.
 */
#include "engine/core/World.h"

#include "engine/base/Log.h"
#include "engine/base/RunLocal.h"

#include <algorithm>

namespace orvex {

World& world() {
    return runLocal<World>();
}

World::World() = default;

World::~World() {
    clear();
}

void World::clear() {
    clearing = true;
    for (auto* list : {&sceneRoots, &keptRoots})
        while (!list->empty()) {
            // The root leaves the list before it ends, so its hooks no longer find it there; the
            // loop also picks up roots added to the same list meanwhile.
            auto root = std::move(list->back());
            list->pop_back();
            root->worldRoot = false;
            root->end();
            graveNodes.push_back(std::move(root));
        }
    graveNodes.clear();
    graveComponents.clear();
    running.clear();
    pendingStarts.clear();
    doomedNodes.clear();
    doomedComponents.clear();
    delayed.clear();
    loads.clear();
    clearing = false;
}

// --- Roots ---

Node& World::createRoot(std::string name) {
    return addRoot(std::make_unique<Node>(std::move(name)));
}

Node& World::addRoot(std::unique_ptr<Node> root) {
    Node& added = *root;
    added.up = nullptr;
    // The flag and the place in the list come before refreshActivity, whose hooks may look the new
    // root up. touchTransform makes world values cached under an earlier parent stale.
    added.worldRoot = true;
    sceneRoots.push_back(std::move(root));
    added.touchTransform();
    added.refreshActivity();
    return added;
}

std::unique_ptr<Node> World::releaseRoot(Node& root) {
    for (auto* list : {&sceneRoots, &keptRoots}) {
        const auto it = std::ranges::find_if(*list, [&](const auto& held) { return held.get() == &root; });
        if (it != list->end()) {
            auto taken = std::move(*it);
            list->erase(it);
            taken->worldRoot = false;
            taken->refreshActivity();
            return taken;
        }
    }
    return nullptr;
}

// Keeps the whole tree that the node belongs to. A tree that is not among the scene roots, being
// kept already or outside the world, is left as it is.
void World::keepAcrossScenes(Node& node) {
    Node& top = node.root();
    const auto it = std::ranges::find_if(sceneRoots, [&](const auto& held) { return held.get() == &top; });
    if (it == sceneRoots.end())
        return;
    keptRoots.push_back(std::move(*it));
    sceneRoots.erase(it);
}

bool World::keptAcrossScenes(const Node& node) const {
    const Node& top = const_cast<Node&>(node).root();
    return std::ranges::any_of(keptRoots, [&](const auto& held) { return held.get() == &top; });
}

std::vector<Node*> World::roots() const {
    std::vector<Node*> list;
    for (const auto* held : {&sceneRoots, &keptRoots})
        for (const auto& root : *held)
            list.push_back(root.get());
    return list;
}

// For "login/form/name" it looks for the root "login" and hands "form/name" on to it. The first
// root of that name that is not condemned decides: if the rest is not found there, a later
// namesake is not tried.
Node* World::find(std::string_view path) const {
    const auto slash = path.find('/');
    const auto first = path.substr(0, slash);
    for (Node* root : roots())
        if (root->name() == first && !root->condemned())
            return slash == std::string_view::npos ? root : root->find(path.substr(slash + 1));
    return nullptr;
}

// --- Scenes ---

void World::endScene() {
    while (!sceneRoots.empty()) {
        auto root = std::move(sceneRoots.back());
        sceneRoots.pop_back();
        root->worldRoot = false;
        root->end();
        graveNodes.push_back(std::move(root));
    }
}

void World::installScene(std::vector<std::unique_ptr<Node>> roots, std::string name) {
    endScene();
    // Set after endScene, so the old name still stands while the old scene's nodes end.
    currentScene = std::move(name);
    // The new roots are all in the list before the first is activated, so its hooks can find the
    // others.
    std::vector<Node*> added;
    for (auto& root : roots) {
        root->worldRoot = true;
        added.push_back(root.get());
        sceneRoots.push_back(std::move(root));
    }
    Node::touchTransform();
    // Hooks of an earlier root may have ended or released a later one, which has then lost its
    // flag and is skipped.
    for (Node* root : added)
        if (root->worldRoot)
            root->refreshActivity();
}

bool World::loadScene(std::string_view name) {
    // The source is asked before anything ends, so an unknown name leaves the current scene
    // running.
    auto roots = sceneSource ? sceneSource(name) : std::nullopt;
    if (!roots) {
        logError("There is no scene named {}", name);
        return false;
    }
    installScene(std::move(*roots), std::string(name));
    return true;
}

std::shared_ptr<SceneLoad> World::loadSceneInBackground(std::string name) {
    auto load = std::make_shared<SceneLoad>();
    load->name = std::move(name);
    loads.push_back(load);
    return load;
}

// Takes each load one stage further per call. A load requested during update in frame 10 gets its
// roots in frame 11, at fraction 0.9, and is installed in frame 12, or later if activation is not
// yet allowed. A failed one is likewise marked finished a call after it failed.
void World::advanceLoads() {
    // Walks a copy, since hooks run by installScene may request further loads.
    const auto due = loads;
    for (const auto& load : due) {
        if (!load->roots && !load->failed) {
            load->roots = sceneSource ? sceneSource(load->name) : std::nullopt;
            load->failed = !load->roots;
            load->fraction = 0.9f;
            if (load->failed)
                logError("There is no scene named {}", load->name);
        } else if (load->failed) {
            load->finished = true;
        } else if (load->allowSceneActivation) {
            load->fraction = 1;
            load->finished = true;
            installScene(std::move(*load->roots), load->name);
            load->roots.reset();
        }
    }
    std::erase_if(loads, [](const auto& load) { return load->finished; });
}

// --- Running components ---

void World::enlist(Component& component) {
    if (component.runningSlot == SIZE_MAX) {
        component.runningSlot = running.size();
        running.push_back(&component);
    }
    if (!component.started)
        pendingStarts.emplace_back(component);
}

// Blanks the slot instead of erasing it, so that the other components' slots stay right and a walk
// in progress keeps its place. The slot is checked first, as the list may have been cleared since.
void World::dismiss(Component& component) {
    if (component.runningSlot < running.size() && running[component.runningSlot] == &component)
        running[component.runningSlot] = nullptr;
    component.runningSlot = SIZE_MAX;
}

void World::runStarts() {
    // A start may enlist more components; they go into a fresh list and are started within this
    // same call.
    while (!pendingStarts.empty()) {
        const auto due = std::exchange(pendingStarts, {});
        for (const auto& component : due)
            if (Component* c = component.get())
                c->runStart();
    }
}

template <class Hook>
void World::forRunning(Hook&& hook) {
    // Goes by index up to the count at the outset: a hook may enlist components, which can
    // reallocate the list, and those wait for the next walk.
    for (std::size_t i = 0, count = running.size(); i < count; ++i)
        if (Component* component = running[i]; component && component->started && component->running)
            hook(*component);
}

Subscription World::onPhase(FramePhase phase, std::function<void()> hook) {
    auto held = std::make_shared<std::function<void()>>(std::move(hook));
    hooks.emplace_back(phase, held);
    // The subscription may outlive the world, so it tests the weak token before it touches the
    // list.
    return Subscription([this, living = std::weak_ptr(alive), weak = std::weak_ptr(held)] {
        if (!living.expired())
            std::erase_if(hooks, [&](const auto& entry) { return entry.second == weak.lock(); });
    });
}

void World::runHooks(FramePhase phase) {
    // The copy keeps its hooks alive, so one that is removed during this run is still called this
    // time.
    const auto due = hooks;
    for (const auto& [at, hook] : due)
        if (at == phase)
            guarded("a frame hook", *hook);
}

void World::frame(float elapsed) {
    FrameClock& time = clock();
    time.advance(elapsed);

    runHooks(FramePhase::Input);
    runHooks(FramePhase::Dispatch);

    runStarts();
    fixedDebt += time.deltaTime;
    // With steps of 0.02, a frame of 0.05 runs two and carries 0.01 over to the next frame.
    for (int steps = 0; fixedDebt >= time.fixedDeltaTime && steps < 5; ++steps) {
        fixedDebt -= time.fixedDeltaTime;
        runHooks(FramePhase::FixedStep);
        forRunning([](Component& c) {
            if (!c.quietFixedUpdate)
                guarded("fixedUpdate", [&] { c.fixedUpdate(); });
        });
    }
    // After a frame of 1 second, five steps leave 0.9 owed; this cuts it to 0.02, so that one slow
    // frame does not burden those after it.
    fixedDebt = std::min<double>(fixedDebt, time.fixedDeltaTime);

    advanceLoads();
    runStarts();
    runHooks(FramePhase::Update);
    forRunning([](Component& c) {
        if (!c.quietUpdate && !c.updatesResting)
            guarded("update", [&] { c.update(); });
    });

    runHooks(FramePhase::Routines);
    Routines::stepAll();

    // Starts what the updates and routines enlisted, as forRunning passes over components that
    // have not started.
    runStarts();
    runHooks(FramePhase::LateUpdate);
    forRunning([](Component& c) {
        if (!c.quietLateUpdate)
            guarded("lateUpdate", [&] { c.lateUpdate(); });
    });

    runHooks(FramePhase::Destruction);
    destroyDue();
    runHooks(FramePhase::Draw);
}

Subscription World::addBusyTest(std::function<bool()> test) {
    auto held = std::make_shared<std::function<bool()>>(std::move(test));
    busyTests.push_back(held);
    return Subscription([this, living = std::weak_ptr(alive), weak = std::weak_ptr(held)] {
        if (!living.expired())
            std::erase_if(busyTests, [&](const auto& entry) { return entry == weak.lock(); });
    });
}

// Real seconds that may pass before a frame is needed: 0 while work is pending or a component
// wants updates, infinity when nothing is due.
double World::idleFor() const {
    if (!pendingStarts.empty() || !doomedNodes.empty() || !doomedComponents.empty() || !loads.empty())
        return 0;
    if (std::ranges::any_of(busyTests, [](const auto& test) { return (*test)(); }))
        return 0;
    if (std::ranges::any_of(running, [](const Component* c) {
            return c && ((!c->quietUpdate && !c->updatesResting) || !c->quietLateUpdate);
        }))
        return 0;
    double idle = Routines::secondsToNextStep();
    const FrameClock& time = frameClock();
    // A node due at 12 when the time is 10 and the scale 2 allows 1 real second. With time stopped
    // the answer is 0.
    for (const Delayed& doomed : delayed)
        idle = std::min(idle, time.timeScale > 0 ? std::max(0.0, (doomed.at - time.time) / time.timeScale) : 0.0);
    return idle;
}

void World::setApplicationPaused(bool value) {
    if (paused == value)
        return;
    paused = value;
    // Walks a copy, because a hook may enlist components; those are not told of this change.
    for (Component* component : std::vector(running))
        if (component && component->running)
            guarded("onApplicationPause", [&] { component->onApplicationPause(value); });
}

// --- Destruction ---

void World::condemn(Node& node, float delay) {
    // A delayed node is not marked as doomed until its time comes, and the reference lets it end
    // earlier by other means.
    if (delay > 0) {
        delayed.push_back({Ref<Node>(node), clock().time + delay});
        return;
    }
    if (!node.doomed) {
        node.doomed = true;
        doomedNodes.emplace_back(node);
    }
}

void World::condemn(Component& component) {
    doomedComponents.emplace_back(component);
}

void World::bury(std::unique_ptr<Node> node) {
    if (node)
        graveNodes.push_back(std::move(node));
}

void World::bury(std::unique_ptr<Component> component) {
    if (component)
        graveComponents.push_back(std::move(component));
}

void World::destroyDue() {
    const double now = clock().time;
    // With a delay of 0, condemn adds to doomedNodes alone, so this list does not change under the
    // loop.
    for (auto& entry : delayed)
        if (entry.at <= now && entry.node)
            condemn(*entry.node, 0);
    std::erase_if(delayed, [&](const Delayed& entry) { return entry.at <= now || !entry.node; });

    // Ending one object may condemn others, so it goes on until both lists stay empty. The
    // graveyard is emptied only after that, when the calls into the buried objects have returned.
    while (!doomedNodes.empty() || !doomedComponents.empty()) {
        for (const auto& component : std::exchange(doomedComponents, {}))
            if (Component* c = component.get())
                c->destroy(true);
        for (const auto& node : std::exchange(doomedNodes, {}))
            if (Node* n = node.get())
                n->destroyImmediate();
    }
    graveComponents.clear();
    graveNodes.clear();
    // Closes the gaps that dismiss left. The slots must be renumbered with it, and no walk by
    // index may be under way.
    std::erase(running, nullptr);
    for (std::size_t i = 0; i < running.size(); ++i)
        running[i]->runningSlot = i;
}

} // namespace orvex
