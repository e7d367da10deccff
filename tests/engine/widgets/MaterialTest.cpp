/*
 * Checks how materials change the quads a sprite puts into a display list: cropping, tinting, an
 * additive glow and the draw order. The tests set values on a material or on a widget's own
 * properties, have the canvas build the list, and read positions, texture coordinates, colours and
 * blend modes back from its items. Two of them take the material and the sprites from XML through
 * `load` instead of building them in code. The last one covers the colour a skeleton figure hands
 * down to the sprites beneath it.
 */
#include "support/Fresh.h"

#include "../draw/Fakes.h"

#include "engine/anim/SkeletonAnimation.h"
#include "engine/draw/MaterialEffect.h"
#include "engine/types/SceneFile.h"
#include "engine/widgets/Canvas.h"
#include "engine/widgets/Sprite.h"

#include <gmock/gmock.h>

namespace orvex {
namespace {

/// The box around an item's vertices, in positions and in texture coordinates.
struct Extent {
    Rect at;
    Rect uv;
};

Extent extentOf(const DisplayList& list, int item) {
    const auto shown = list.item(item);
    // Starts from the first vertex and not from an empty box, which would pull the origin into the
    // result. The item must therefore have at least one vertex.
    Extent box{{shown.vertices[0].position, shown.vertices[0].position}, {shown.vertices[0].uv, shown.vertices[0].uv}};
    for (const Vertex& v : shown.vertices) {
        box.at = box.at.united({v.position, v.position});
        box.uv = box.uv.united({v.uv, v.uv});
    }
    return box;
}

/// Twice the area of an item's triangles.
float area(const DisplayList& list, int item) {
    const auto shown = list.item(item);
    float sum = 0;
    // Comparing `i + 2` keeps the unsigned arithmetic from wrapping on an empty list, so an item
    // without triangles has area 0.
    for (std::size_t i = 0; i + 2 < shown.indices.size(); i += 3) {
        const Vec2 a = shown.vertices[std::size_t(shown.indices[i])].position;
        const Vec2 b = shown.vertices[std::size_t(shown.indices[i + 1])].position;
        const Vec2 c = shown.vertices[std::size_t(shown.indices[i + 2])].position;
        // The cross product of two edges is twice the triangle's area, and its absolute value
        // makes the winding irrelevant. Overlapping triangles count twice, so a shape covered
        // double shows in the sum even when its box looks right.
        sum += std::abs((b.x - a.x) * (c.y - a.y) - (c.x - a.x) * (b.y - a.y));
    }
    return sum;
}

class Materials : public testing::Fresh {
protected:
    Materials() { root.add<UIRoot>(); }

    /// A plain 200 x 100 sprite in the middle, drawn with `material`.
    Sprite& sprite(Material& material) {
        auto& made = root.addChild("bar").add<Sprite>();
        made.setSize({200, 100});
        made.material = material;
        return made;
    }

    /// Loads the data file and the scene, which takes the place of `root`, and builds the display list.
    void load(std::string data, std::string scene) {
        MemorySource files;
        files.files["data/looks.xml"] = std::move(data);
        files.files["scenes/test.xml"] = std::move(scene);
        SceneFiles scenes(files);
        std::vector<SceneError> errors;
        // The data goes in before the scene, whose `@name` references point at materials the data
        // defines. A failed assertion leaves `load` but not the test that called it.
        ASSERT_TRUE(scenes.loadData("data/looks.xml", errors)) << errors[0].text();
        auto roots = scenes.loadScene("test", errors);
        ASSERT_TRUE(roots) << errors[0].text();
        // From here on the fixture's `root` refers to a destroyed node, so a test that calls
        // `load` must not use `root` or `sprite` afterwards.
        root.destroyImmediate();
        world().addRoot(std::move(roots->front()));
        canvas().build(list);
    }

    // Initialised before the constructor's body runs, which is what lets the body add a UIRoot to
    // it.
    Node& root = world().createRoot("ui");
    DisplayList list;
    testing::RecordingDevice device;
};

TEST_F(Materials, CropCutsTheGeometryAndItsTextureCoordinates) {
    struct Case {
        float type, amount;
        Vec2 mid;
        Rect at, uv;
    };
    // The kept window starts at `mid * (1 - amount)` of the side. With amount 0.5 and mid 0.5 that
    // is 0.25, so u runs from 0.25 to 0.75 and x from -100 + 0.25 * 200 = -50 to 50. Type 0 uses
    // mid.x, type 1 uses mid.y counted from the bottom, and type 2 sweeps by angle.
    const std::vector<Case> cases = {
        {0, 0.25f, {0, 0}, {{-100, -50}, {-50, 50}}, {{0, 0}, {0.25f, 1}}},
        {0, 0.25f, {1, 0}, {{50, -50}, {100, 50}}, {{0.75f, 0}, {1, 1}}},
        {0, 0.5f, {0.5f, 0}, {{-50, -50}, {50, 50}}, {{0.25f, 0}, {0.75f, 1}}},
        // Texture rows run down, so the bottom quarter is v from 0.75 to 1.
        {1, 0.25f, {0, 0}, {{-100, -50}, {100, -25}}, {{0, 0.75f}, {1, 1}}},
        {1, 0.25f, {0, 1}, {{-100, 25}, {100, 50}}, {{0, 0}, {1, 0.25f}}},
        // A quarter sweep from the top, clockwise: the top-right quarter.
        {2, 0.25f, {0, 0}, {{0, 0}, {100, 50}}, {{0.5f, 0}, {1, 0.5f}}},
    };
    Material crop("Custom/Cropped");
    Sprite& bar = sprite(crop);
    for (const Case& c : cases) {
        // The values go on the sprite's own properties, so one material serves the whole table
        // unchanged.
        bar.properties.setFloat("_TypeFill", c.type);
        bar.properties.setFloat("_FillAmount", c.amount);
        bar.properties.setVector("_MidPoint", {c.mid, 0, 0});
        canvas().build(list);
        // One item after each rebuild also shows that `build` starts the list over rather than
        // adding to it.
        ASSERT_EQ(list.size(), 1);
        const Extent box = extentOf(list, 0);
        const auto near = [](Vec2 a, Vec2 b) { return glm::length(a - b) < 1e-3f; };
        EXPECT_TRUE(near(box.at.min, c.at.min) && near(box.at.max, c.at.max))
            << "kind " << c.type << " mid " << c.mid.x << "," << c.mid.y << ": " << box.at.min.x << "," << box.at.min.y
            << " " << box.at.max.x << "," << box.at.max.y;
        EXPECT_TRUE(near(box.uv.min, c.uv.min) && near(box.uv.max, c.uv.max)) << "kind " << c.type;
        // The box can't tell a sweep from a full rectangle, so the area is checked too. For a
        // quarter it is 2 * 200 * 100 * 0.25 = 10000.
        EXPECT_NEAR(area(list, 0), 2 * 200 * 100 * c.amount, 1e-1) << "kind " << c.type;
    }

    // Three quarters of a turn cover three quarters of the area, and nothing is left at 0.
    bar.properties.setFloat("_TypeFill", 2);
    // Quarter turns end on the sprite's axes, where the share of the angle and the share of the
    // area agree although the box is twice as wide as it is high.
    bar.properties.setFloat("_FillAmount", 0.75f);
    canvas().build(list);
    EXPECT_NEAR(area(list, 0), 2 * 200 * 100 * 0.75f, 1e-1);
    bar.properties.setFloat("_FillAmount", 0);
    canvas().build(list);
    // The item stays in the list with no indices, so `item(0)` is still valid here.
    EXPECT_TRUE(list.item(0).indices.empty());
}

TEST_F(Materials, FillTintsAndGlowAddsALargerAdditiveCopy) {
    Material fill("Custom/Fill");
    fill.setColor("_FillColor", Color{1, 0, 0, 1});
    Sprite& tinted = sprite(fill);
    tinted.properties.setFloat("_FillPhase", 0.5f);
    canvas().build(list);
    ASSERT_EQ(list.size(), 2);
    // At phase 0.5 white goes half way to red, which leaves 0.5 in green and blue. The added copy
    // keeps the full fill colour and carries the phase as its alpha.
    EXPECT_EQ(list.item(0).vertices[0].color, (Color{1, 0.5f, 0.5f, 1})) << "multiplied half way to red";
    EXPECT_EQ(list.item(1).blend, BlendMode::Add);
    EXPECT_EQ(list.item(1).vertices[0].color, (Color{1, 0, 0, 0.5f}));
    tinted.properties.setFloat("_FillPhase", 0);
    canvas().build(list);
    // Phase 0 drops the second item altogether instead of drawing it with alpha 0.
    ASSERT_EQ(list.size(), 1) << "no tint at phase 0";
    EXPECT_EQ(list.item(0).vertices[0].color, Color{});

    Material glow("Custom/Glow");
    glow.setColor("_GlowColor", Color{1, 0.8f, 0, 0.5f});
    glow.setFloat("_GlowSize", 10);
    tinted.material = glow;
    canvas().build(list);
    ASSERT_EQ(list.size(), 2);
    EXPECT_EQ(list.item(1).blend, BlendMode::Add);
    // A glow size of 10 widens the 200 x 100 quad on each side, so its corner moves from (100, 50)
    // to (110, 60).
    const Extent halo = extentOf(list, 1);
    EXPECT_LT(glm::length(halo.at.min - Vec2(-110, -60)), 1e-3f);
    EXPECT_LT(glm::length(halo.at.max - Vec2(110, 60)), 1e-3f);
    EXPECT_EQ(list.item(1).vertices[0].color, (Color{1, 0.8f, 0, 0.5f}));
}

TEST_F(Materials, RenderQueueOrdersWithinADepthAndDataNamesTheMaterial) {
    load(R"(<data>
  <Material name="front" renderQueue="1"/>
  <Material name="cut" shader="Custom/Cropped">
    <floats><item name="_FillAmount" value="0.5"/></floats>
    <vectors><item name="_MidPoint" value="1 0"/></vectors>
  </Material>
</data>)",
         R"(<scene><node name="ui"><UIRoot/>
  <node name="a"><Sprite size="10 10" material="@front"/></node>
  <node name="b"><Sprite size="20 20" material="@cut"/></node>
</node></scene>)");
    ASSERT_EQ(list.size(), 2);
    // The list keeps tree order, a before b; the queue takes effect when `render` sorts it. b
    // names no queue and goes before a's 1.
    EXPECT_EQ(list.item(0).key.renderQueue, 1);
    // b spans x from -10 to 10; amount 0.5 with mid 1 keeps u from 0.5 on, which is x from 0 to
    // 10.
    const Extent cut = extentOf(list, 1);
    EXPECT_EQ(cut.at.min.x, 0) << "the right half of b";
    EXPECT_EQ(cut.at.max.x, 10);

    // One batch: b's cut square (x from 640 to 650 in pixels) comes before a's (635 to 645).
    list.render(device, canvas().viewport());
    ASSERT_EQ(device.calls.size(), 1u);
    EXPECT_GE(device.lastVertices.front().x, 640);
    EXPECT_EQ(device.lastVertices.back().x, 645) << "a, first in the tree, is drawn last";
}

TEST_F(Materials, AColourComesFromTheDataAndAWidgetsOwnValuesFromItsScene) {
    load(R"(<data>
  <Material name="wash" shader="Custom/Fill"><colors><item name="_FillColor" value="#ff0000"/></colors></Material>
</data>)",
         R"(<scene><node name="ui"><UIRoot/>
  <node name="tile"><Sprite size="10 10" material="@wash">
    <properties><floats><item name="_FillPhase" value="0.5"/></floats></properties>
  </Sprite></node>
</node></scene>)");
    ASSERT_EQ(list.size(), 2);
    // The numbers are those of the tint test above, so values read from XML and values set in code
    // must lead to the same items.
    EXPECT_EQ(list.item(0).vertices[0].color, (Color{1, 0.5f, 0.5f, 1})) << "half way to the data's red";
    EXPECT_EQ(list.item(1).vertices[0].color, (Color{1, 0, 0, 0.5f}));
}

TEST_F(Materials, AFigureTintsEveryPartBelowIt) {
    auto& figure = root.addChild("hero").add<SkeletonAnimation>();
    auto& arm = figure.node().addChild("arm").add<Sprite>();
    arm.setColor(Color{0.5f, 1, 1, 1});
    figure.setSkeletonColor(Color{1, 0, 1, 0.5f});
    canvas().build(list);
    ASSERT_EQ(list.size(), 1) << "the figure draws nothing itself";
    // The two colours multiply channel by channel: 0.5 * 1, 1 * 0, 1 * 1 and 1 * 0.5.
    EXPECT_EQ(list.item(0).vertices[0].color, (Color{0.5f, 0, 1, 0.5f}));
}

} // namespace
} // namespace orvex
