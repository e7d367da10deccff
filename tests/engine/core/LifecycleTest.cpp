/*
 * Checks when components get their hooks as nodes are added, switched on and off, destroyed,
 * cloned or replaced by a scene load, and also node lookups and transforms. `Recorder` writes each
 * hook into one shared journal, and a test compares what `take` returns with the exact order it
 * expects. `take` also empties the journal, so each comparison covers only what happened since the
 * one before. Hooks for activation run inside the call that causes them, while start, update and
 * delayed destruction need `frames`.
 */
#include "support/Fresh.h"

#include "engine/types/Type.h"

#include <gmock/gmock.h>

namespace orvex {
namespace {

using ::testing::ElementsAre;

// One list for all recorders, so the order between different nodes can be seen too. It outlives a
// test, which is why the fixture empties it.
std::vector<std::string>& journal() {
    static std::vector<std::string> lines;
    return lines;
}

/// Writes each hook it gets as "tag:hook".
class Recorder : public Component {
public:
    static void describe(Type<Recorder>& type) { type.field("tag", &Recorder::tag); }

    std::string tag;
    std::function<void(Recorder&, std::string_view)> onHook;

protected:
    void note(std::string_view hook) {
        // The line is written before the callback runs, so whatever the callback sets off is
        // journaled after the hook that caused it.
        journal().push_back(tag + ":" + std::string(hook));
        if (onHook)
            onHook(*this, hook);
    }
    void awake() override { note("awake"); }
    void onEnable() override { note("enable"); }
    void onDisable() override { note("disable"); }
    void start() override { note("start"); }
    void update() override { note("update"); }
    void onDestroy() override { note("destroy"); }
};
ORVEX_TYPE(Recorder, Component);

/// Tags the recorder before it joins, since joining an active node wakes it at once.
Recorder& record(Node& node, std::string tag) {
    auto recorder = std::make_unique<Recorder>();
    recorder->tag = std::move(tag);
    // The cast is sound because the component handed over was made as a `Recorder` just above.
    return static_cast<Recorder&>(node.addComponent(std::move(recorder)));
}

class Lifecycle : public testing::Fresh {
protected:
    Lifecycle() { journal().clear(); }
    static std::vector<std::string> take() { return std::exchange(journal(), {}); }
};

TEST_F(Lifecycle, ActivationRunsInsideTheCallParentsFirstComponentsInOrder) {
    // The tree is built outside the world, where adding components wakes nothing.
    auto tree = std::make_unique<Node>("a");
    record(*tree, "a1");
    record(*tree, "a2");
    Node& b = tree->addChild("b");
    record(b, "b");
    EXPECT_TRUE(take().empty()) << "nothing runs before the tree joins the world";

    Node& a = world().addRoot(std::move(tree));
    // Each component is enabled right after it wakes, before the next one wakes. A component must
    // not count on later siblings or children being awake in its own `onEnable`.
    EXPECT_THAT(take(), ElementsAre("a1:awake", "a1:enable", "a2:awake", "a2:enable", "b:awake", "b:enable"));

    a.setActive(false);
    EXPECT_THAT(take(), ElementsAre("a1:disable", "a2:disable", "b:disable"));
    // Switching off the parent leaves the child's own flag alone, so the child comes back along
    // with the parent.
    EXPECT_TRUE(b.activeSelf());
    EXPECT_FALSE(b.activeInScene());

    a.setActive(true);
    EXPECT_THAT(take(), ElementsAre("a1:enable", "a2:enable", "b:enable")) << "awake runs once";
}

TEST_F(Lifecycle, AddingToAnActiveNodeRunsCreationAtOnceAndAnInactiveOneWaits) {
    Node& root = world().createRoot("root");
    record(root, "x");
    EXPECT_THAT(take(), ElementsAre("x:awake", "x:enable"));

    Node& hidden = root.addChild("hidden");
    hidden.setActive(false);
    Recorder& later = record(hidden, "y");
    later.tag = "y2"; // code may touch an object that never woke
    EXPECT_TRUE(take().empty());
    EXPECT_FALSE(later.awoken());

    // Waking follows the node and enabling follows the component, so with the component off the
    // two hooks come apart.
    later.setEnabled(false);
    hidden.setActive(true);
    EXPECT_THAT(take(), ElementsAre("y2:awake")) << "a disabled component still wakes with its node";
    later.setEnabled(true);
    EXPECT_THAT(take(), ElementsAre("y2:enable"));
}

TEST_F(Lifecycle, StartRunsOnceBeforeTheFirstUpdateAfterAllOfTheLoadWoke) {
    Node& root = world().createRoot();
    record(root, "a");
    record(root.addChild(), "b");
    // Drops the awake and enable lines, leaving only what the frames add.
    take();
    // In the first frame both starts come before any update. The second frame has updates only.
    frames(2);
    EXPECT_THAT(take(), ElementsAre("a:start", "b:start", "a:update", "b:update", "a:update", "b:update"));

    // Switching off and on again repeats disable and enable, but not start.
    root.setActive(false);
    root.setActive(true);
    frames();
    EXPECT_THAT(take(), ElementsAre("a:disable", "b:disable", "a:enable", "b:enable", "a:update", "b:update"));
}

TEST_F(Lifecycle, DestructionWaitsForTheFrameEndAndDeactivatesFirst) {
    Node& root = world().createRoot();
    Node& doomed = root.addChild("doomed");
    record(doomed, "d");
    Ref<Node> handle = doomed;
    // Uses up the first frame, so that `start` is out of the way before the destruction is
    // watched.
    frames();
    take();

    // This only marks the node. It still gets its update in the coming frame, and is disabled and
    // destroyed after that.
    doomed.destroy();
    EXPECT_TRUE(handle);
    EXPECT_TRUE(doomed.condemned());
    frames();
    EXPECT_THAT(take(), ElementsAre("d:update", "d:disable", "d:destroy"));
    EXPECT_FALSE(handle);
    // A reference to a destroyed node turns false, and using it throws instead of reaching freed
    // memory.
    EXPECT_THROW((void)handle->name(), DeadReference);
    EXPECT_EQ(root.childCount(), 0u);
}

TEST_F(Lifecycle, DestructionNowLaterOrOfOneComponent) {
    Node& root = world().createRoot();
    Node& now = root.addChild("now");
    record(now, "now");
    Node& later = root.addChild("later");
    record(later, "later");
    Recorder& part = record(root, "part");
    take();

    // Both hooks run inside this call, without waiting for a frame.
    now.destroyImmediate();
    EXPECT_THAT(take(), ElementsAre("now:disable", "now:destroy"));

    // The delay is one second: 30 frames at 1/60 s are 0.5 s, and with the next 40 it is about
    // 1.17 s.
    later.destroy(1.0f);
    part.destroy();
    frames(30, 1.0f / 60);
    // The journal also holds start and update lines here, so only the one that matters is looked
    // for.
    EXPECT_THAT(take(), ::testing::Contains("part:destroy"));
    EXPECT_EQ(root.get<Recorder>(), nullptr);
    EXPECT_NE(root.childNamed("later"), nullptr) << "half a second in";
    frames(40, 1.0f / 60);
    EXPECT_EQ(root.childNamed("later"), nullptr);
}

TEST_F(Lifecycle, NeverActiveNodesEndWithoutHooks) {
    Node& root = world().createRoot();
    Node& hidden = root.addChild();
    hidden.setActive(false);
    record(hidden, "h");
    // A component that never woke gets no destroy hook either, so cleanup in `onDestroy` cannot be
    // relied on for it.
    hidden.destroy();
    frames();
    EXPECT_TRUE(take().empty());
}

TEST_F(Lifecycle, HooksMayChangeTheTreeBeingWalked) {
    Node& root = world().createRoot();
    // The tree is put together while inactive, so that one later call walks all of it and the
    // callback is in place before any hook runs.
    root.setActive(false);
    Node& first = root.addChild("first");
    Node& second = root.addChild("second");
    record(second, "second");
    record(first, "first").onHook = [&](Recorder&, std::string_view hook) {
        // Once "third" exists the change has been made, so a further enable must not add another.
        if (hook == "enable" && root.childNamed("third"))
            return;
        if (hook == "enable") {
            // The walk has not reached `second` yet. Switched off now, it never wakes, while the
            // newly added "third" wakes exactly once.
            second.setActive(false);
            record(root.addChild("third"), "third");
        }
    };
    root.setActive(true);
    EXPECT_THAT(take(), ElementsAre("first:awake", "first:enable", "third:awake", "third:enable"));
}

TEST_F(Lifecycle, ScenesEndBeforeTheNextBeginsAndKeptRootsStay) {
    // Stands in for scene files: each name gives one root with that name and a recorder tagged
    // with it, and "missing" gives no scene.
    world().setSceneSource([](std::string_view name) -> std::optional<std::vector<std::unique_ptr<Node>>> {
        if (name == "missing")
            return std::nullopt;
        std::vector<std::unique_ptr<Node>> roots;
        roots.push_back(std::make_unique<Node>(std::string(name)));
        record(*roots.back(), std::string(name));
        return roots;
    });
    ASSERT_TRUE(world().loadScene("login"));
    Node& kept = world().createRoot("GameTop");
    record(kept, "top");
    // Without this the root would end together with the "login" scene.
    world().keepAcrossScenes(kept);
    take();

    ASSERT_TRUE(world().loadScene("main"));
    // The old scene is destroyed before the new one wakes. The kept root gets no hooks at all, so
    // "top" does not show up.
    EXPECT_THAT(take(), ElementsAre("login:disable", "login:destroy", "main:awake", "main:enable"));
    EXPECT_EQ(world().sceneName(), "main");
    EXPECT_EQ(world().find("GameTop"), &kept);

    EXPECT_TRUE(world().loadScene("main")) << "the current scene can be loaded again";
    EXPECT_THAT(take(), ElementsAre("main:disable", "main:destroy", "main:awake", "main:enable"));
    // A scene that cannot be found leaves the current one standing.
    EXPECT_FALSE(world().loadScene("missing"));
    EXPECT_NE(world().find("main"), nullptr);
}

TEST_F(Lifecycle, BackgroundLoadHoldsActivationUntilReleased) {
    world().setSceneSource([](std::string_view name) {
        std::vector<std::unique_ptr<Node>> roots;
        roots.push_back(std::make_unique<Node>(std::string(name)));
        return std::optional(std::move(roots));
    });
    auto load = world().loadSceneInBackground("table");
    // Set before any frame runs, so the load cannot finish first. Progress then stays at 0.9 and
    // the nodes remain out of the world.
    load->allowSceneActivation = false;
    frames(5);
    EXPECT_FLOAT_EQ(load->progress(), 0.9f);
    EXPECT_EQ(world().find("table"), nullptr);
    // Releasing it is not enough by itself: the scene enters the world during the next frame.
    load->allowSceneActivation = true;
    frames();
    EXPECT_TRUE(load->done());
    EXPECT_NE(world().find("table"), nullptr);
    EXPECT_EQ(world().sceneName(), "table");
}

/// Points at a node and at a recorder, for the copy test.
class Pointer : public Component {
public:
    static void describe(Type<Pointer>& type) { type.field("node", &Pointer::node).field("other", &Pointer::other); }
    Ref<Node> node;
    Ref<Recorder> other;
};
ORVEX_TYPE(Pointer, Component);

TEST_F(Lifecycle, CloningRemapsReferencesInsideAndSharesThoseOutside) {
    Node& outside = world().createRoot("outside");
    Recorder& far = record(outside, "far");
    Node& original = world().createRoot("original");
    Node& inner = original.addChild("inner");
    record(inner, "inner");
    auto& pointer = original.add<Pointer>();
    // One reference points inside the tree to be cloned and the other outside it, and they must
    // come out differently.
    pointer.node = inner;
    pointer.other = far;
    take();

    Node& copy = original.cloneUnder(&outside);
    // The tag is itself a copied field, so seeing "inner" in the very first hook shows that
    // copying came before waking.
    EXPECT_THAT(take(), ElementsAre("inner:awake", "inner:enable"))
        << "the copy's hooks run as it joins, with its fields already copied";
    auto* copied = copy.get<Pointer>();
    ASSERT_NE(copied, nullptr);
    EXPECT_EQ(copied->node.get(), copy.childNamed("inner"));
    EXPECT_EQ(copied->other.get(), &far);
}

TEST_F(Lifecycle, EulerAnglesReadBackInRangeAndReparentingKeepsTheWorldPose) {
    Node& a = world().createRoot("a");
    // Angles read back between 0 and 360, so -90 becomes 270.
    a.setLocalEulerAngles({0, 0, -90});
    EXPECT_NEAR(a.localEulerAngles().z, 270, 1e-3);
    a.setLocalEulerAngles({30, 40, 50});
    const Vec3 back = a.localEulerAngles();
    EXPECT_NEAR(back.x, 30, 1e-3);
    EXPECT_NEAR(back.y, 40, 1e-3);
    EXPECT_NEAR(back.z, 50, 1e-3);

    Node& parent = world().createRoot("parent");
    parent.setLocalPosition(Vec3{100, 50, 0});
    parent.setLocalEulerAngles({0, 0, 90});
    parent.setLocalScale(2);
    Node& child = world().createRoot("child");
    child.setLocalPosition(Vec3{10, 20, 0});
    // Keeps the world pose by changing the local one. The offset (-90, -30) turned back by 90
    // degrees is (-30, 90), and halved for the scale it is (-15, 45).
    child.setParent(&parent);
    EXPECT_NEAR(child.position().x, 10, 1e-3);
    EXPECT_NEAR(child.position().y, 20, 1e-3);
    EXPECT_NEAR(child.lossyScale().x, 1, 1e-5);
    EXPECT_NEAR(child.eulerAngles().z, 0, 1e-3);
    // With false the local values are kept. The parent is already the same, so nothing moves.
    child.setParent(&parent, false);
    // A quarter turn sends local y to negative x, then scale and offset apply: 100 - 2 * 45 = 10.
    EXPECT_NEAR(child.position().x, 100 - 2 * child.localPosition().y, 1e-3);
}

TEST_F(Lifecycle, LookupsByTypeNameIndexAndPath) {
    Node& root = world().createRoot("root");
    Node& panel = root.addChild("panel");
    Node& ok = panel.addChild("ok");
    record(ok, "ok");
    Node& hidden = panel.addChild("hidden");
    hidden.setActive(false);
    record(hidden, "hidden");

    // A node's path starts at its children, while the world's path further down starts with the
    // root's own name.
    EXPECT_EQ(root.find("panel/ok"), &ok);
    EXPECT_EQ(ok.find("../hidden"), &hidden);
    EXPECT_EQ(panel.child(1), &hidden);
    // An index past the last child gives null.
    EXPECT_EQ(panel.child(7), nullptr);
    EXPECT_EQ(world().find("root/panel/ok"), &ok);
    // Inactive nodes are left out unless true is passed.
    EXPECT_EQ(root.getAllInChildren<Recorder>().size(), 1u);
    EXPECT_EQ(root.getAllInChildren<Recorder>(true).size(), 2u);
    EXPECT_EQ(world().findObject<Recorder>()->tag, "ok");
    // The search begins at the node itself, so it finds the recorder on `ok`.
    EXPECT_EQ(ok.getInParents<Recorder>()->tag, "ok");
}

} // namespace
} // namespace orvex
