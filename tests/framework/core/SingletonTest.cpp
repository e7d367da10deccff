/*
 * Contrasts three singleton policies through scenes that are loaded, replaced and torn down. The
 * persistent kind keeps its first instance across scenes and destroys later copies, the
 * scene-bound kind follows the last one created, and the third clears its stored instance when any
 * copy is destroyed. The fixture supplies scenes from maker functions, so each load builds new
 * nodes and wakes their components like a real scene change.
 */
#include "support/Fresh.h"

#include "framework/core/PersistentSingleton.h"
#include "framework/core/Singleton.h"

#include <gtest/gtest.h>

#include <map>

namespace orvex {
namespace {

// Counts its awake() calls, which shows whether set-up runs again when a later scene loads.
class Keeper : public PersistentSingleton<Keeper> {
public:
    int setUps = 0;
    bool kept() const { return _enabled; }

protected:
    void awake() override {
        // The base decides here whether this copy becomes the instance, so it has to be called
        // from the override.
        PersistentSingleton::awake();
        ++setUps;
    }
};

class Manager : public Singleton<Manager> {};

class Watcher : public SingletonStillDestroy<Watcher> {};

/// Scenes made of named roots, each root carrying the components its maker adds.
class Scenes : public testing::Fresh {
protected:
    using Maker = std::function<void(Node&)>;

    // Stores only the recipe. Nodes are built on load, so loading again gives new ones.
    void scene(std::string name, std::vector<std::pair<std::string, Maker>> roots) { makers[std::move(name)] = roots; }
    void load(std::string_view name) {
        // A failed assertion in a helper leaves only the helper: the frame below is skipped, but
        // the test itself goes on.
        ASSERT_TRUE(world().loadScene(name));
        // Nodes marked for destruction, such as those of duplicates, go during this frame.
        frames();
    }

    Scenes() {
        // Reads makers at load time through this, so scenes can be registered after the source is
        // set.
        world().setSceneSource([this](std::string_view name) -> std::optional<std::vector<std::unique_ptr<Node>>> {
            const auto found = makers.find(std::string(name));
            if (found == makers.end())
                return std::nullopt;
            std::vector<std::unique_ptr<Node>> roots;
            for (const auto& [rootName, make] : found->second) {
                roots.push_back(std::make_unique<Node>(rootName));
                make(*roots.back());
            }
            // An empty list is a valid scene without roots, unlike nullopt above, which says that
            // the name is unknown.
            return roots;
        });
    }

    std::map<std::string, std::vector<std::pair<std::string, Maker>>> makers;
};

// "b" is a copy within the same scene and "c" one from a later scene. Both lose to "a", whose
// set-up count stays at 1.
TEST_F(Scenes, ThePersistentInstanceIsTheFirstCreatedAndOutlivesEveryLaterCopy) {
    const Maker keeper = [](Node& node) { node.add<Keeper>(); };
    scene("first", {{"a", keeper}, {"b", keeper}});
    scene("second", {{"c", keeper}});
    load("first");

    Ref<Keeper> first = world().find("a")->get<Keeper>();
    EXPECT_EQ(&Keeper::Instance(), first.get());
    EXPECT_TRUE(first->kept());
    EXPECT_EQ(world().find("b"), nullptr) << "the duplicate destroyed its node";

    load("second");
    ASSERT_TRUE(first);
    EXPECT_EQ(&Keeper::Instance(), first.get());
    EXPECT_EQ(world().find("c"), nullptr);
    EXPECT_EQ(first->setUps, 1);
}

TEST_F(Scenes, AskingForAMissingInstanceMakesOneOnANewRoot) {
    scene("next", {});
    Keeper& made = Keeper::Instance();
    EXPECT_EQ(made.node().name(), "");
    EXPECT_TRUE(world().keptAcrossScenes(made.node()));
    EXPECT_EQ(made.setUps, 1) << "the hook ran once, as the component was added";

    Manager& manager = Manager::Instance();
    EXPECT_FALSE(world().keptAcrossScenes(manager.node()));

    // The plain references would dangle if the load destroys their objects. A Ref tests false
    // instead.
    Ref<Keeper> keeper = made;
    Ref<Manager> scoped = manager;
    load("next");
    EXPECT_TRUE(keeper);
    EXPECT_FALSE(scoped);
}

TEST_F(Scenes, TheRawInstanceGoesStaleWithItsSceneAndNeverMakesOne) {
    scene("one", {{"manager", [](Node& node) { node.add<Manager>(); }}});
    scene("two", {{"other", [](Node&) {}}});
    load("one");
    EXPECT_TRUE(Manager::InstanceRaw());

    load("two");
    EXPECT_FALSE(Manager::InstanceRaw());
    // Asked twice on purpose: neither the first nor a repeated query may create an instance.
    EXPECT_FALSE(Manager::InstanceRaw());
    EXPECT_EQ(world().roots().size(), 1u) << "nothing was made";
}

// The component on the inactive node has not woken and is not found, so Instance() makes a second
// root. Activating the node later wakes its component, which then replaces the made one as the
// instance without destroying it.
TEST_F(Scenes, TheLastCreatedSceneInstanceWinsAndAnInactiveOneIsNotFound) {
    Node& hidden = world().createRoot("hidden");
    hidden.setActive(false);
    hidden.add<Manager>();

    Manager& made = Manager::Instance();
    EXPECT_NE(&made.node(), &hidden);
    EXPECT_EQ(world().roots().size(), 2u);

    hidden.setActive(true);
    EXPECT_EQ(&Manager::Instance(), hidden.get<Manager>());
    EXPECT_TRUE(made.node().alive()) << "no duplicate is destroyed";
}

TEST_F(Scenes, AnInstanceFoundInTheSceneIsStored) {
    Node& root = world().createRoot("root");
    root.setActive(false);
    root.add<Keeper>();
    root.setActive(true);
    EXPECT_EQ(&Keeper::Instance(), root.get<Keeper>());
    // One root means that the existing component was used and no new node was made.
    EXPECT_EQ(world().roots().size(), 1u);
}

// The stored instance is the one on "b", created last. Destroying "a" clears it all the same.
TEST_F(Scenes, TheStillDestroyInstanceClearsWhenAnyIsDestroyed) {
    Node& a = world().createRoot("a");
    a.add<Watcher>();
    Node& b = world().createRoot("b");
    b.add<Watcher>();
    EXPECT_EQ(Watcher::Instance().get(), b.get<Watcher>());

    a.destroy();
    frames();
    EXPECT_FALSE(Watcher::Instance()) << "even though the stored one lives";
    EXPECT_TRUE(b.alive());
}

// Ending the run destroys even the persistent instance. The next request makes a new one, the only
// root in the world.
TEST_F(Scenes, ARunEndsWithItsInstances) {
    Ref<Keeper> first = Keeper::Instance();
    endRun();
    EXPECT_FALSE(first);
    EXPECT_NE(&Keeper::Instance(), nullptr);
    EXPECT_EQ(world().roots().size(), 1u);
}

} // namespace
} // namespace orvex
