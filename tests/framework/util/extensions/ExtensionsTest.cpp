/*
 * Pins down the results of small helpers for grid positions, arrays, angles, node transforms,
 * fixed slot lists, dictionaries, field copying and widgets. The plain tests work on local values
 * and free-standing nodes. The Panels tests use a fixture, because they need a world, registered
 * types or a picture store. Most checks aim at the edge of a helper: ties, empty lists, missing
 * entries, equal end points and repeated keys. Within a test the steps often build on each other,
 * so a slot list or a node's rotation carries over from one check to the next.
 */
#include "support/Fresh.h"

#include "engine/base/Log.h"
#include "engine/widgets/Panel.h"
#include "engine/widgets/Sprite.h"
#include "framework/util/extensions/ArrayExtension.h"
#include "framework/util/extensions/CacheBehaviorExtension.h"
#include "framework/util/extensions/MathExtends.h"
#include "framework/util/extensions/SceneNodeExtensions.h"
#include "framework/util/extensions/SerializableDictionary.h"
#include "framework/util/extensions/TranformExtension.h"
#include "framework/util/extensions/VectorExtension.h"
#include "framework/util/extensions/WidgetExtension.h"
#include "framework/util/extensions/objExtend.h"

#include <gmock/gmock.h>

namespace orvex {
namespace {

using ::testing::ElementsAre;

// Compares part by part with a tolerance of 0.0001, since rotations and arcs go through
// floating-point trigonometry and seldom land on exact values.
void expectNear(Vec3 actual, Vec3 expected) {
    EXPECT_NEAR(actual.x, expected.x, 1e-4f);
    EXPECT_NEAR(actual.y, expected.y, 1e-4f);
    EXPECT_NEAR(actual.z, expected.z, 1e-4f);
}

TEST(Extensions, PosArithmetic) {
    // This sum holds only while None lies one below Zero in both parts.
    EXPECT_EQ(Pos::None + Pos(1, 1), Pos::Zero);
    EXPECT_EQ(Pos(2, 3) * 4, Pos(8, 12));
    EXPECT_EQ(4 * Pos(2, 3) - Pos(8, 0), Pos(0, 12));
    // Fractions are cut off towards zero: -2.7 becomes -2, where rounding down would give -3, and
    // 3.9 becomes 3, not 4.
    EXPECT_EQ(VectorExtension::ConvetPos({-2.7f, 3.9f}), Pos(-2, 3));
}

TEST(Extensions, ArraySearches) {
    const std::int32_t values[] = {10, 20, 30};
    EXPECT_EQ(ArrayExtension::ClosestTo(values, 25), 20) << "the earlier wins a tie";
    EXPECT_EQ(ArrayExtension::ClosestTo(values, 29), 30);
    // With nothing to choose from, the result is the largest 32-bit integer, so a caller has to
    // rule out an empty list before using it as an entry.
    EXPECT_EQ(ArrayExtension::ClosestTo({}, 5), 2147483647);
    // The distance from the lowest to the highest value is 4294967295. In 32 bits it would wrap to
    // -1 and seem closer than 0, whose true distance is 2147483647.
    const std::int32_t extremes[] = {std::numeric_limits<std::int32_t>::min(), 0};
    EXPECT_EQ(ArrayExtension::ClosestTo(extremes, std::numeric_limits<std::int32_t>::max()), 0)
        << "differences are taken in 64 bits";

    const std::vector<std::string> names = {"open", "close"};
    EXPECT_EQ(ArrayExtension::findIndex(names, "close"), 1);
    // Because 0 is also the index of a real first match, the result alone can't tell a caller that
    // the text is missing.
    EXPECT_EQ(ArrayExtension::findIndex(names, "none"), 0) << "a missing text gives the first entry";

    Node a, b, c;
    const std::vector<Node*> nodes = {&a, &b};
    EXPECT_EQ(ArrayExtension::findIndex(nodes, &b), 1);
    // Nodes are matched by address, and here a missing one gives -1, unlike the text form above.
    EXPECT_EQ(ArrayExtension::findIndex(nodes, &c), -1);
    EXPECT_FALSE(ArrayExtension::checkExist(nodes, &c));

    b.setActive(false);
    EXPECT_EQ(SceneNodeExtensions::findInActiveObject(nodes), &b);
}

TEST(Extensions, AnglesAndArcs) {
    // Angles are measured clockwise from straight up: right is 90, down 180, left 270, and up is 0
    // rather than 360.
    EXPECT_FLOAT_EQ(VectorExtension::Angle({1, 0}), 90);
    EXPECT_FLOAT_EQ(VectorExtension::Angle({0, -1}), 180);
    EXPECT_FLOAT_EQ(VectorExtension::Angle({-1, 0}), 270);
    EXPECT_FLOAT_EQ(VectorExtension::Angle({0, 1}), 0);
    // The result lies 2 from the centre (0, 0) at 90 degrees clockwise from up, which is (2, 0).
    // The distance and direction of the starting point (9, 9) leave no trace in it.
    const Vec2 around = VectorExtension::Rotate2DAround({9, 9}, {0, 0}, 2, 90);
    EXPECT_NEAR(around.x, 2, 1e-5f);
    EXPECT_NEAR(around.y, 0, 1e-5f);
    // A positive turn here goes counterclockwise, from right to up, the opposite sense to Angle.
    const Vec2 turned = VectorExtension::Rotate({1, 0}, 90);
    EXPECT_NEAR(turned.x, 0, 1e-5f);
    EXPECT_NEAR(turned.y, 1, 1e-5f);
    expectNear(VectorExtension::changeDestinationByDirection({0, 0, 0}, {10, 0, 0}, 3), {3, 0, 0});
    // Equal points give no direction to move in, so the point comes back unchanged and no division
    // by a zero length shows up in the result.
    expectNear(VectorExtension::changeDestinationByDirection({1, 1, 1}, {1, 1, 1}, 3), {1, 1, 1});

    // The height is added on top of the straight line between the ends. Halfway from (0, 0) to
    // (10, 5) the line is at 2.5 and the arc adds 4, giving 6.5; swapping which end is higher
    // gives the same height.
    expectNear(MathExtends::paraboldDraw({0, 0, 0}, {10, 0, 0}, 4, 0.5f), {5, 4, 0});
    expectNear(MathExtends::paraboldDraw({0, 0, 0}, {10, 5, 0}, 4, 0.5f), {5, 6.5f, 0});
    expectNear(MathExtends::paraboldDraw({0, 5, 0}, {10, 0, 0}, 4, 0.5f), {5, 6.5f, 0});
    // With both ends at the same x there is no arc: the point stays on the straight line, at 2.5.
    expectNear(MathExtends::paraboldDraw({0, 0, 0}, {0, 5, 0}, 4, 0.5f), {0, 2.5f, 0});
    // The 5 is the one end of 5 to 15 that lies within 0 to 10. Neither end of -5 to 15 does, and
    // the list is empty although that range covers the other.
    EXPECT_THAT(MathExtends::intersectLine(0, 10, 5, 15), ElementsAre(5));
    EXPECT_TRUE(MathExtends::intersectLine(0, 10, -5, 15).empty());
    // A range of no width has no fraction to give, so 1 is returned instead of dividing by zero.
    EXPECT_FLOAT_EQ(MathExtends::InverseLerpWithOutClamp(2, 2, 7), 1);
    EXPECT_FLOAT_EQ(MathExtends::InverseLerpWithOutClamp(10, 0, 5), -0.5f);
}

TEST(Extensions, Transforms) {
    Node node;
    node.setLocalPosition(Vec3(3, 0, 7));
    // The node keeps its distance of 3 from the centre and is placed at 180 degrees, straight down
    // in the convention of Angle. Its z of 7 must survive, as the turn is in the plane only.
    TranformExtension::TranposeAroundLocal2D(node, {0, 0}, 180);
    expectNear(node.localPosition(), {0, -3, 7});

    // The 2D form aims the node's y axis along the direction; the forms below aim its z axis.
    TranformExtension::RotationDirect2D(node, {-1, 0});
    expectNear(node.rotation() * Vec3(0, 1, 0), {-1, 0, 0});
    TranformExtension::RotationDirect(node, {0, 0, 5});
    EXPECT_EQ(node.rotation(), Quaternion(1, 0, 0, 0)) << "a zero direction turns nothing";
    TranformExtension::RotationLocalDirect(node, {1, 0, 0});
    expectNear(node.localRotation() * Vec3(0, 0, 1), {1, 0, 0});
    TranformExtension::RotationDirect(node, {0, 1, 0});
    expectNear(node.rotation() * Vec3(0, 0, 1), {0, 1, 0});
}

TEST(Extensions, FixedSlots) {
    Node a, b, c, d;
    using Slots = std::vector<Node*>;
    // One call of pushBack with the second node: the row before it, the result expected from the
    // call, and the row after it.
    struct PushCase {
        Slots before;
        bool stored;
        Slots after;
    };
    // The node goes into the first empty slot, even with occupied ones behind it, and the row
    // never grows. A full row, an empty row and a row whose only gap is slot 0 refuse the node and
    // stay as they were.
    const PushCase pushes[] = {
        {{&a, nullptr, nullptr}, true, {&a, &b, nullptr}},
        {{nullptr, nullptr}, true, {&b, nullptr}},
        {{&a, nullptr, &c}, true, {&a, &b, &c}},
        {{nullptr, nullptr, &c}, true, {&b, nullptr, &c}},
        {{&a, &c, &d}, false, {&a, &c, &d}},
        {{nullptr, &c, &d}, false, {nullptr, &c, &d}},
        {{}, false, {}},
    };
    for (const PushCase& push : pushes) {
        // The table is const and pushBack changes the row it is given, so each case works on a
        // copy.
        Slots slots = push.before;
        EXPECT_EQ(CacheBehaviorExtension::pushBack(slots, &b), push.stored);
        EXPECT_EQ(slots, push.after);
    }

    Slots slots = {&a, &b, &c};
    // With true the later entries move up and an empty slot appears at the end; with false only
    // the slot is emptied and the others keep their indexes. The row stays three slots long either
    // way.
    EXPECT_TRUE(CacheBehaviorExtension::removeAtIndex(slots, 0, true));
    EXPECT_EQ(slots, Slots({&b, &c, nullptr}));
    slots = {&a, &b, &c};
    EXPECT_TRUE(CacheBehaviorExtension::removeAtIndex(slots, 0, false));
    EXPECT_EQ(slots, Slots({nullptr, &b, &c}));
    // The two differ once there are gaps: two slots are occupied, but the last occupied one has
    // index 2.
    EXPECT_EQ(CacheBehaviorExtension::LengthObject(slots), 2);
    EXPECT_EQ(CacheBehaviorExtension::LastObjectIndex(slots), 2);
    EXPECT_FALSE(CacheBehaviorExtension::removeAtIndex(slots, 3, false));
    // Moves the occupied slots to the front in their old order. The result tells whether anything
    // moved, so a second call on the packed row gives false.
    EXPECT_TRUE(CacheBehaviorExtension::resort(slots));
    EXPECT_EQ(slots, Slots({&b, &c, nullptr}));
    EXPECT_FALSE(CacheBehaviorExtension::resort(slots));
    CacheBehaviorExtension::clear(slots);
    EXPECT_EQ(CacheBehaviorExtension::LastObjectIndex(slots), -1);

    std::vector<std::string> errors;
    // The callback writes into errors, which is declared first and therefore outlives the
    // subscription.
    Subscription capture = captureLog([&](LogLevel level, std::string_view text) {
        if (level == LogLevel::Error)
            errors.emplace_back(text);
    });
    const std::vector<std::vector<std::string>> nested = {{"a", "b"}, {"c"}};
    EXPECT_EQ(CacheBehaviorExtension::Length(nested), 3);
    // The nested lists are read as one run, a, b, c, so index 2 passes the two entries of the
    // first list and reaches the second.
    EXPECT_EQ(CacheBehaviorExtension::at(nested, 2), "c");
    EXPECT_EQ(CacheBehaviorExtension::at(nested, 3), "");
    EXPECT_EQ(CacheBehaviorExtension::at(nested, -1), "");
    // Each of the two calls outside the run, 3 and -1, logs one error and still returns.
    EXPECT_THAT(errors, ElementsAre("out of index array", "out of index array"));
}

TEST(Extensions, DictionaryRoundTrip) {
    // New hands back a table whose dictionary already exists, so it can be used before anything is
    // loaded into it.
    auto table = StringIntDictionary::New<StringIntDictionary>();
    ASSERT_TRUE(table.dictionary);
    // Keys and values are paired by position and entered in order, so "a" is first 1 and then
    // overwritten with 3.
    table.keys = {"a", "b", "a"};
    table.values = {1, 2, 3};
    table.OnAfterDeserialize();
    EXPECT_EQ(table.dictionary->at("a"), 3) << "a repeated key keeps its last value";
    EXPECT_TRUE(table.keys.empty());
    table.OnBeforeSerialize();
    EXPECT_THAT(table.keys, ElementsAre("a", "b"));
    EXPECT_THAT(table.values, ElementsAre(3, 2));
}

struct Settings {
    std::int64_t count = 0;
    std::string name;
    // CopyAllTo works from the members registered here, so a new member has to be listed as well
    // to be copied.
    static void describe(Type<Settings>& type) { type.field("count", &Settings::count).field("name", &Settings::name); }
};
ORVEX_TYPE(Settings, Settings);

class Panels : public testing::Fresh {};

TEST_F(Panels, ANodeDictionaryKeepsTheOrderItsNodesCameIn) {
    Node& b = world().createRoot("b");
    Node& a = world().createRoot("a");
    SceneNodeFloatDictionary table;
    // The second b replaces the value of the first but keeps its place, so writing back gives b
    // before a. Changing the value of a later on doesn't move it either.
    table.keys = {&b, &a, &b};
    table.values = {1, 2, 3};
    table.OnAfterDeserialize();
    ASSERT_TRUE(table.dictionary);
    EXPECT_EQ(table.dictionary->size(), 2u);
    EXPECT_EQ(*table.dictionary->find(&b), 3) << "a repeated key keeps its last value";
    (*table.dictionary)[&a] = 5;
    table.OnBeforeSerialize();
    EXPECT_THAT(table.keys, ElementsAre(&b, &a));
    EXPECT_THAT(table.values, ElementsAre(3, 5));
}

TEST_F(Panels, CopyAllToCopiesEveryRegisteredMember) {
    Settings source{7, "Lan"}, target;
    objExtend::CopyAllTo(source, target);
    EXPECT_EQ(target.count, 7);
    EXPECT_EQ(target.name, "Lan");
}

TEST_F(Panels, APictureIsFittedIntoItsBox) {
    pictures().add("wide", Image(400, 200));
    pictures().add("tall", Image(200, 400));
    Node& root = world().createRoot();
    root.setLocalScale(3.0f);
    auto& sprite = root.add<Sprite>();
    sprite.setPicture("wide");
    // The picture is scaled by the smaller of the two ratios: for 400 by 200 that is 100/400 =
    // 0.25, giving 100 by 50. The fit goes into the sprite's size, and the node's scale of 3 must
    // stay as it is.
    WidgetExtension::MakePixelPerfectClaimIn(sprite, {100, 100});
    EXPECT_EQ(sprite.size(), Vec2(100, 50));
    EXPECT_EQ(root.localScale(), Vec3(3));
    sprite.setPicture("tall");
    WidgetExtension::MakePixelPerfectClaimIn(sprite, {100, 100});
    EXPECT_EQ(sprite.size(), Vec2(50, 100));
}

TEST_F(Panels, AChildWidgetTakesItsParentsDepth) {
    Node& parent = world().createRoot("parent");
    parent.add<Widget>().setDepth(10);
    // The holder has no widget of its own, so the depth has to be found further up, on the parent.
    Node& holder = parent.addChild("holder");

    Node templ("row");
    templ.setLocalPosition(Vec3(5, 5, 0));
    templ.add<Widget>().setDepth(2);
    templ.addChild("icon").add<Widget>().setDepth(4);

    Node& copy = WidgetSupport::addChildWidget(holder, templ);
    EXPECT_EQ(copy.parent(), &holder);
    EXPECT_EQ(copy.localPosition(), Vec3(0));
    // The whole copy is shifted by the same amount, 10 - 2 = 8, so the icon goes from 4 to 12 and
    // stays two above its row.
    EXPECT_EQ(copy.get<Widget>()->depth(), 10);
    EXPECT_EQ(copy.childNamed("icon")->get<Widget>()->depth(), 12);

    holder.add<Panel>();
    // The same template serves again and still has depth 2, which shows that the first call
    // changed only its copy.
    Node& plain = WidgetSupport::addChildWidget(holder, templ);
    EXPECT_EQ(plain.get<Widget>()->depth(), 2) << "under a panel the depths stay";
}

} // namespace
} // namespace orvex
