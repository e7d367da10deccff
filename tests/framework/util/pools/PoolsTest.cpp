/*
 * Checks the pools that hand out idle nodes and components by tag, and the layer that calls
 * functions at intervals. A pool keeps its entries when they are handed out, and whether one is
 * free is read from the node's own active flag. The pools are reached through static calls and
 * don't belong to a scene, so one test checks that they let go of objects whose scene has ended.
 * The schedule tests step the clock by fixed amounts and count the calls.
 */
#include "support/Fresh.h"

#include "framework/util/pools/PoolManager.h"
#include "framework/util/pools/ScheduleLayer.h"

#include <gmock/gmock.h>

namespace orvex {
namespace {

using ::testing::ElementsAre;
using ::testing::FloatNear;

class Chip : public Component {};

class Pools : public testing::Fresh {};

TEST_F(Pools, AFreeNodeIsHandedOutOnceAndSwitchedOn) {
    Node& root = world().createRoot();
    Node& a = PoolManager::addSceneNode("chip", root.addChild("a"));
    Node& b = PoolManager::addSceneNode("chip", root.addChild("b"));
    PoolManager::addSceneNode("chip", root.addChild("c"));
    b.setActive(false);

    EXPECT_EQ(PoolManager::getSceneNode("chip"), &b);
    EXPECT_TRUE(b.activeSelf());
    // Handing out b switched it on, so no free node is left. The pool still holds all three.
    EXPECT_EQ(PoolManager::getSceneNode("chip"), nullptr);
    EXPECT_EQ(PoolManager::getSceneNode("unknown"), nullptr);
    ASSERT_NE(PoolManager::getPool("chip"), nullptr);
    EXPECT_EQ(PoolManager::getPool("chip")->size(), 3u);

    root.setActive(false);
    EXPECT_EQ(PoolManager::getSceneNode("chip"), nullptr) << "the node's own flag counts, not its parents'";
    a.setActive(false);
    // The root is still off, yet a is found as soon as its own flag is off.
    EXPECT_EQ(PoolManager::getSceneNode("chip"), &a);
}

TEST_F(Pools, TypedFormsMeetTheTagOfTheFullName) {
    Node& root = world().createRoot();
    Chip& first = PoolManager::addComponent(root.addChild("first").add<Chip>());
    Node& spare = root.addChild("spare");
    // Giving the full type name as the tag puts this component in the same pool as the form
    // without a tag.
    Chip& second = PoolManager::addComponent(fullTypeName(typeid(Chip)), spare.add<Chip>());

    EXPECT_EQ(PoolManager::get<Chip>(), &first) << "active or not";
    // Unlike get, this form wants a component whose node is off, and both nodes are still on.
    EXPECT_EQ(PoolManager::getComponent<Chip>(), nullptr);
    spare.setActive(false);
    EXPECT_EQ(PoolManager::getComponent<Chip>(), &second);
    // The caller has to switch the node on itself, which getSceneNode does on its own.
    EXPECT_FALSE(spare.activeSelf()) << "a component is given without switching it on";
    EXPECT_EQ(PoolManager::getPool(fullTypeName(typeid(Chip)))->size(), 2u);

    PoolManager::clearAll();
    // Clearing removes the pool itself, so the lookup gives null and not an empty pool.
    EXPECT_EQ(PoolManager::getPool(fullTypeName(typeid(Chip))), nullptr);
    EXPECT_EQ(PoolManager::get<Chip>(), nullptr);
}

TEST_F(Pools, ObjectsOfAnEndedSceneAreNeverHandedOut) {
    // The result holds an empty list of roots: the next scene loads successfully but contains
    // nothing.
    world().setSceneSource(
        [](std::string_view) { return std::optional<std::vector<std::unique_ptr<Node>>>(std::in_place); });
    Node& old = world().createRoot("old");
    old.setActive(false);
    PoolManager::addSceneNode("card", old);
    PoolManager::addComponent(old.add<Chip>());
    ASSERT_TRUE(world().loadScene("next"));
    // The old nodes are gone after this, and the pools must not return pointers to them.
    frames();

    EXPECT_EQ(PoolManager::getSceneNode("card"), nullptr);
    EXPECT_EQ(PoolManager::get<Chip>(), nullptr);
    EXPECT_EQ(PoolManager::getComponent<Chip>(), nullptr);
    // The pool itself outlives the scene without its entries, and the same tag can be filled again
    // below.
    EXPECT_TRUE(PoolManager::getPool("card")->empty());

    Node& fresh = world().createRoot("fresh");
    fresh.setActive(false);
    PoolManager::addSceneNode("card", fresh);
    EXPECT_EQ(PoolManager::getSceneNode("card"), &fresh);
}

class Schedules : public testing::Fresh {};

TEST_F(Schedules, AnEntryIsCalledWhenItsIntervalHasGathered) {
    auto& layer = world().createRoot().add<ScheduleLayer>();
    std::vector<float> halves, every;
    layer.scheduleUpdate([&](float s) { halves.push_back(s); }, 0.5f);
    layer.scheduleUpdate([&](float s) { every.push_back(s); }, 0);
    frames(9, 0.2f);

    // Frames of 0.2 gather to 0.2, 0.4 and 0.6, which passes 0.5, so the call gets the whole 0.6.
    // Gathering then starts from zero, without carrying over the 0.1, which gives three calls in
    // nine frames.
    EXPECT_THAT(halves, ElementsAre(FloatNear(0.6f, 1e-5f), FloatNear(0.6f, 1e-5f), FloatNear(0.6f, 1e-5f)));
    // An interval of 0 means a call on each frame.
    EXPECT_EQ(every.size(), 9u);
    EXPECT_THAT(every.front(), FloatNear(0.2f, 1e-6f));
}

TEST_F(Schedules, EntriesAreNamedSharedAndSteppedInTheirOwnTime) {
    // Slows the scaled entries to half: a frame of 0.1 s adds 0.05 to them, while the entry marked
    // as real time gathers 0.02 a frame.
    frameClock().timeScale = 0.5f;
    auto& layer = world().createRoot().add<ScheduleLayer>();
    int scaled = 0, real = 0, twice = 0, added = 0;
    auto realEntry = std::make_shared<UpdateObject>([&](float) { ++real; }, 0.04f);
    realEntry->_runOnRealTime = true;
    realEntry->_name = "real";
    layer.scheduleUpdate(realEntry);
    layer.scheduleUpdate([&](float) { ++scaled; }, 0.1f);
    auto shared = std::make_shared<UpdateObject>([&](float) { ++twice; }, 0);
    layer.scheduleUpdate(shared);
    // The same entry is listed twice on purpose; it isn't merged, so it runs twice in a pass.
    layer.scheduleUpdate(shared);
    layer.scheduleUpdate(
        [&](float) {
            // Adds the extra entry on the first call only, otherwise the list would grow on each
            // frame. The list therefore has to bear being added to while it is being walked.
            if (added++ == 0)
                layer.scheduleUpdate([&](float) { ++added; }, 0);
        },
        0);

    frames(1, 0.1f);
    EXPECT_EQ(scaled, 0) << "half of 0.1 s has gathered";
    EXPECT_EQ(real, 0) << "one fixed step of 0.02 s";
    EXPECT_EQ(twice, 2);
    EXPECT_EQ(added, 2) << "an entry added during the pass runs in it";
    frames(1, 0.1f);
    // After two frames 0.05 + 0.05 reaches the interval of 0.1, and 0.02 + 0.02 reaches 0.04, so
    // both entries have run once.
    EXPECT_EQ(scaled, 1);
    EXPECT_EQ(real, 1);
    EXPECT_EQ(layer.getObjectUpdateName("real"), realEntry);
    EXPECT_EQ(layer.getObjectUpdateName("none"), nullptr);
}

} // namespace
} // namespace orvex
