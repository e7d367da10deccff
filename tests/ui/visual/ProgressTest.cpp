/*
 * Checks the cut of a progress bar in two ways: by the values its material holds and by the
 * geometry the canvas builds from it. The fixture registers two pictures and makes one bar; the
 * tests change its fraction, cut and middle point, then compare the box of the vertices and of
 * their texture coordinates. As drawn() expects a single item, just one bar may be on show when it
 * is called.
 */
#include "support/Fresh.h"

#include "engine/assets/Assets.h"
#include "engine/draw/Material.h"
#include "engine/types/SceneFile.h"
#include "engine/widgets/Canvas.h"
#include "engine/widgets/Pictures.h"
#include "engine/widgets/Sprite.h"
#include "ui/visual/ProgressController.h"

#include <gmock/gmock.h>

namespace orvex {
namespace {

/// A bar of a 200 x 40 picture (400 x 80 pixels at 2 a unit) on a controller at the canvas's middle.
class Progress : public testing::Fresh {
protected:
    Progress() {
        root.add<UIRoot>();
        pictures().add("bars/gold", Image(400, 80));
        pictures().add("bars/red", Image(100, 100));
        made = &bar("bar");
    }

    // The controller is inactive until its child and picture are set. The frames at the end let
    // the picture be applied, so the child is already sized on return.
    ProgressController& bar(std::string name) {
        Node& node = root.addChild(std::move(name));
        node.setActive(false);
        Node& child = node.addChild("fill");
        child.add<Sprite>();
        auto& controller = node.add<ProgressController>();
        controller._childProgress = &child.add<ProgressChild>();
        controller.setPicture("bars/gold");
        node.setActive(true);
        frames();
        return controller;
    }
    /// The box of what the list drew, in canvas units, and of its texture coordinates.
    std::pair<Rect, Rect> drawn() {
        canvas().build(list);
        EXPECT_EQ(list.size(), 1);
        const auto item = list.item(0);
        // Both boxes start as a point at the first vertex; started at the origin, they would take
        // the origin in even where nothing is drawn there.
        Rect at{item.vertices[0].position, item.vertices[0].position}, uv{item.vertices[0].uv, item.vertices[0].uv};
        for (const Vertex& v : item.vertices) {
            at = at.united({v.position, v.position});
            uv = uv.united({v.uv, v.uv});
        }
        return {at, uv};
    }

    Node& root = world().createRoot("ui");
    ProgressController* made = nullptr;
    DisplayList list;
};

bool near(Rect a, Rect b) {
    return glm::length(a.min - b.min) < 1e-3f && glm::length(a.max - b.max) < 1e-3f;
}

TEST_F(Progress, TheBarIsCutToItsFraction) {
    EXPECT_EQ(made->_childProgress->node().localScale(), Vec3(200, 40, 1)) << "sized as its picture";
    struct Case {
        TypeProgress cut;
        float amount;
        Vec2 mid;
        Rect at, uv;
    };
    // The bar spans -100 to 100, so a quarter is 50 wide and, from the left, ends at -50. A middle
    // point of 1 keeps the right end instead; 0.3 counts as 0.5, so half the bar lies around the
    // centre, from -50 to 50. Texture v runs downwards, so the lower half has v from 0.5 to 1.
    const std::vector<Case> cases{
        {TypeProgress::Horizontal, 1, {0, 0}, {{-100, -20}, {100, 20}}, {{0, 0}, {1, 1}}},
        {TypeProgress::Horizontal, 0.25f, {0, 0}, {{-100, -20}, {-50, 20}}, {{0, 0}, {0.25f, 1}}},
        {TypeProgress::Horizontal, 0.25f, {1, 0}, {{50, -20}, {100, 20}}, {{0.75f, 0}, {1, 1}}},
        {TypeProgress::Horizontal, 0.5f, {0.3f, 0}, {{-50, -20}, {50, 20}}, {{0.25f, 0}, {0.75f, 1}}},
        {TypeProgress::Vertical, 0.5f, {0, 0}, {{-100, -20}, {100, 0}}, {{0, 0.5f}, {1, 1}}},
        {TypeProgress::Circle, 0.25f, {0, 0}, {{0, 0}, {100, 20}}, {{0.5f, 0}, {1, 0.5f}}},
    };
    for (const Case& c : cases) {
        made->setTypeCut(c.cut);
        made->setPercentage(c.amount);
        made->setMidPoint(c.mid);
        const auto [at, uv] = drawn();
        EXPECT_TRUE(near(at, c.at)) << int(c.cut) << " " << c.amount << ": " << at.min.x << " " << at.min.y << " "
                                    << at.max.x << " " << at.max.y;
        EXPECT_TRUE(near(uv, c.uv)) << int(c.cut) << " " << c.amount << ": " << uv.min.x << " " << uv.max.x;
    }
    // The item itself stays in the list; only its indices go.
    made->setPercentage(0);
    canvas().build(list);
    ASSERT_EQ(list.size(), 1);
    EXPECT_TRUE(list.item(0).indices.empty()) << "nothing of an empty bar";
}

TEST_F(Progress, ValuesReachTheMaterialAsTheCropReadsThem) {
    made->setMidPoint({0.3f, 1});
    EXPECT_EQ(made->MidPoint(), Vec2(0.5f, 1));
    EXPECT_EQ(made->material().getVector("_MidPoint"), glm::vec4(0.5f, 1, 0, 0));
    made->setPercentage(1.5f);
    EXPECT_EQ(made->material().getFloat("_FillAmount"), 1.5f) << "not clamped";
    made->setTypeCut(TypeProgress::Circle);
    EXPECT_EQ(made->material().getFloat("_TypeFill"), 2);

    // Anchored by its lower left corner, the 200 x 40 bar has its centre half its size away from
    // the controller.
    made->setAnchorPoint({0, 0});
    EXPECT_EQ(made->_childProgress->node().localPosition(), Vec3(100, 20, 0));

    // Each bar crops with its own material.
    ProgressController& other = bar("other");
    other.setPercentage(0.2f);
    EXPECT_EQ(made->material().getFloat("_FillAmount"), 1.5f);
    EXPECT_NE(&other.material(), &made->material());
}

TEST_F(Progress, APictureIsAppliedOncePerChange) {
    Sprite& shown = *made->_childProgress->GetSprite();
    EXPECT_EQ(shown.pictureName(), "bars/gold");
    // This scale fits no picture here, so it marks the child: if the picture were applied again, 7
    // would be overwritten.
    made->_childProgress->node().setLocalScale(7);
    made->setPicture("bars/gold");
    frames();
    EXPECT_EQ(made->_childProgress->node().localScale(), Vec3(7)) << "the same picture again changes nothing";
    // 100 pixels at 2 a unit make 50 each way.
    made->setPicture("bars/red");
    frames();
    EXPECT_EQ(shown.pictureName(), "bars/red");
    EXPECT_EQ(made->_childProgress->node().localScale(), Vec3(50, 50, 1));

    made->setUpInfo("bars/none", TypeProgress::Horizontal);
    EXPECT_EQ(made->picture(), "") << "a name with no picture gives none";
    EXPECT_EQ(made->TypeCut(), TypeProgress::Horizontal);
}

TEST_F(Progress, AGaugeFromASceneFileIsCutRound) {
    MemorySource files;
    files.files["scenes/gauge.xml"] = R"xml(<scene>
  <node name="gauge"><ProgressController _Sprite="bars/red" TypeCut="Circle" Percentage="0.25" _childProgress="ring"/>
    <node name="ring"><Sprite/><ProgressChild/></node>
  </node>
</scene>)xml";
    SceneFiles scenes(files);
    std::vector<SceneError> errors;
    auto roots = scenes.loadScene("gauge", errors);
    ASSERT_TRUE(roots) << errors[0].text();
    // Hidden, so that the gauge is the one item drawn() finds.
    made->node().setActive(false);
    Node& gauge = root.adopt(std::move((*roots)[0]));
    frames();
    const auto& controller = *gauge.get<ProgressController>();
    EXPECT_EQ(controller.material().getFloat("_TypeFill"), float(TypeProgress::Circle));
    EXPECT_EQ(controller.material().getFloat("_FillAmount"), 0.25f);
    EXPECT_EQ(gauge.find("ring")->localScale(), Vec3(50, 50, 1)) << "sized as its picture";
    const auto [at, uv] = drawn();
    // The picture is 50 x 50 around the middle, so its upper right quarter runs from 0 to 25 both
    // ways.
    EXPECT_TRUE(near(at, {{0, 0}, {25, 25}})) << "a quarter turn from the top, clockwise";
    EXPECT_TRUE(near(uv, {{0.5f, 0}, {1, 0.5f}}));
}

} // namespace
} // namespace orvex
