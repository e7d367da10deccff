/*
 * Checks a registry that keeps one object per id alive across scenes and settles what happens when
 * a second object claims a taken id. Objects are created through make(), which returns a weak
 * view: a Ref that tests false means the object was destroyed. The cases differ in how an id
 * becomes free, either through forceDestroy(), which removes the entry, or through plain node
 * destruction, which leaves a dead one.
 */
#include "support/Fresh.h"

#include "framework/core/BaseDontDestroy.h"

#include <gtest/gtest.h>

namespace orvex {
namespace {

class KeptAlive : public testing::Fresh {
protected:
    /// Creates it and runs a frame, in which a destroyed one goes.
    static Ref<BaseDontDestroy> make(const std::string& name, const std::string& id, bool destroyNew = true) {
        Node& node = world().createRoot(name);
        // Kept inactive while the id and the flag are set, because the component registers on
        // activation and must see its final values then.
        node.setActive(false);
        auto& kept = node.add<BaseDontDestroy>();
        kept.selfID = id;
        kept.isDestroyNew = destroyNew;
        node.setActive(true);
        // Taken before the frame runs. The plain reference would dangle if the newcomer is
        // destroyed in that frame.
        Ref<BaseDontDestroy> made = kept;
        frames();
        return made;
    }
};

TEST_F(KeptAlive, AnUnknownIdIsNone) {
    EXPECT_FALSE(BaseDontDestroy::getInstance("GameTop"));
    EXPECT_FALSE(BaseDontDestroy::listBase()) << "no registry before the first object";
    make("top", "GameTop");
    EXPECT_FALSE(BaseDontDestroy::getInstance("Other"));
}

// The newcomer's own flag decides: "second" has it set and goes itself, while "third" has it clear
// and takes the place of "first".
TEST_F(KeptAlive, ATakenIdDestroysTheNewcomerOrTheEarlierOne) {
    Ref<BaseDontDestroy> first = make("first", "GameTop");
    EXPECT_TRUE(world().keptAcrossScenes(first->node()));

    Ref<BaseDontDestroy> second = make("second", "GameTop", true);
    EXPECT_FALSE(second);
    EXPECT_EQ(BaseDontDestroy::getInstance("GameTop"), first);

    Ref<BaseDontDestroy> third = make("third", "GameTop", false);
    EXPECT_FALSE(first);
    ASSERT_TRUE(third);
    EXPECT_EQ(BaseDontDestroy::getInstance("GameTop"), third);
    EXPECT_TRUE(world().keptAcrossScenes(third->node()));
}

TEST_F(KeptAlive, ForceDestroyFreesTheIdForTheNextObject) {
    Ref<BaseDontDestroy> first = make("first", "GameTop");
    first->forceDestroy();
    frames();
    EXPECT_FALSE(BaseDontDestroy::getInstance("GameTop"));
    // The registry itself remains after its last entry goes, unlike the state before the first
    // object, when there is none.
    EXPECT_TRUE(BaseDontDestroy::listBase()->empty());

    Ref<BaseDontDestroy> next = make("next", "GameTop");
    EXPECT_TRUE(next);
    EXPECT_EQ(BaseDontDestroy::getInstance("GameTop"), next);
}

TEST_F(KeptAlive, AnObjectDestroyedOtherwiseLeavesAnEntryThatCountsAsAbsent) {
    Ref<BaseDontDestroy> first = make("first", "GameTop");
    // Going through the node bypasses forceDestroy(), so the lookup has to treat the leftover
    // entry as empty.
    first->node().destroy();
    frames();
    EXPECT_FALSE(BaseDontDestroy::getInstance("GameTop"));

    Ref<BaseDontDestroy> next = make("next", "GameTop", true);
    ASSERT_TRUE(next) << "the dead entry does not make the newcomer destroy itself";
    EXPECT_EQ(BaseDontDestroy::getInstance("GameTop"), next);
    EXPECT_TRUE(world().keptAcrossScenes(next->node()));
}

} // namespace
} // namespace orvex
