/*
 * Checks what happens when a moving trigger body meets targets that react to being touched, and
 * when such contacts begin and end. The fixture loads a board with one chip and three targets.
 * Tests move the chip and then run a frame, because contacts are worked out during the frame and
 * not by the move itself.
 */
#include "support/Fresh.h"

#include "engine/assets/Assets.h"
#include "engine/input/Collider.h"
#include "engine/input/TriggerBody.h"
#include "engine/types/SceneFile.h"
#include "framework/util/pools/DestroyWhenCollision.h"

#include <gmock/gmock.h>

namespace orvex {
namespace {

/// A chip that a trigger body carries across a board of three targets: one that goes out, one that only loses its
/// reaction, and one far away.
class Collisions : public testing::Fresh {
protected:
    // The chip reaches 10 units and each target 20 units from its centre, so along x they meet
    // when the centres are less than 30 apart. The chip starts 270 units short of that.
    Collisions() {
        files.files["scenes/board.xml"] = R"xml(<scene>
  <node name="board">
    <node name="chip" at="-300 0"><Collider fitWidget="false" size="20 20"/><TriggerBody/></node>
    <node name="out" at="0 0"><Collider fitWidget="false" size="40 40"/><DestroyWhenCollision/></node>
    <node name="kept" at="100 0"><Collider fitWidget="false" size="40 40"/><DestroyWhenCollision destoryObject="true"/></node>
    <node name="far" at="0 300"><Collider fitWidget="false" size="40 40"/><DestroyWhenCollision/></node>
  </node>
</scene>)xml";
        SceneFiles scenes(files);
        std::vector<SceneError> errors;
        auto roots = scenes.loadScene("board", errors);
        EXPECT_TRUE(roots) << errors[0].text();
        board = &world().addRoot(std::move((*roots)[0]));
        frames(1);
    }

    // The name must exist on the board, since the found node is dereferenced unchecked.
    Node& at(const char* name) { return *board->find(name); }
    // The chip jumps to its place, so nothing between the two positions is touched.
    void moveChip(float x) {
        at("chip").setLocalPosition(Vec3(x, 0, 0));
        frames(1);
    }

    MemorySource files;
    Node* board = nullptr;
};

TEST_F(Collisions, ATouchSwitchesTheNodeOffOrRemovesOnlyTheReaction) {
    EXPECT_TRUE(at("out").activeSelf()) << "nothing touches yet";
    moveChip(-35); // 5 units short of the first target's edge
    EXPECT_TRUE(at("out").activeSelf());
    // The chip's right edge is now at -15, 5 units past the target's edge at -20.
    moveChip(-25);
    EXPECT_FALSE(at("out").activeSelf());
    moveChip(100);
    EXPECT_TRUE(at("kept").activeSelf());
    // With destoryObject set, only the reaction component goes; the node stays on and keeps its
    // collider.
    EXPECT_EQ(at("kept").get<DestroyWhenCollision>(), nullptr);
    EXPECT_NE(at("kept").get<Collider>(), nullptr);
    EXPECT_TRUE(at("far").activeSelf());
}

/// Keeps the names of the nodes whose colliders its node began to touch.
class Heard : public Component, public TriggerTarget {
public:
    void onTriggerEnter2D(Collider& other) override { names.push_back(other.node().name()); }
    std::vector<std::string> names;
};

TEST_F(Collisions, AContactIsToldOnceUntilTheBoxesPart) {
    auto& body = *at("chip").get<TriggerBody>();
    auto& heard = at("chip").add<Heard>();
    moveChip(0);
    // The touched node has switched itself off, so the contact ends although the chip hasn't
    // moved.
    frames(2);
    EXPECT_TRUE(body.touching().empty()) << "a collider switched off is no contact";
    moveChip(100);
    // The chip rests on the target for several frames, which must not add further entries to the
    // list.
    frames(3);
    EXPECT_THAT(body.touching(), ::testing::ElementsAre(at("kept").get<Collider>()));
    moveChip(200);
    EXPECT_TRUE(body.touching().empty());
    moveChip(100);
    // The second "kept" comes from parting at 200 and returning to 100. The collider is still
    // there to be touched, even though its reaction was removed at the first contact.
    EXPECT_THAT(heard.names, ::testing::ElementsAre("out", "kept", "kept"));
}

} // namespace
} // namespace orvex
